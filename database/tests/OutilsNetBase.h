/*
 * Stands in for the surroundings of an engine so that a test can drive it without a disk, a
 * session or a real application. The engine asks the personalisation for its collaborators and
 * gets back the file object, a serialisation context, or null where nothing is supplied. The
 * doubles mostly return fixed neutral answers and append to public vectors, which the test reads
 * afterwards or presets to provoke a failure. Derived doubles elsewhere in these test tools
 * override a few methods and inherit the rest, so changing a default answer here also changes
 * their behaviour.
 */
#pragma once
// What the engine and item tests share: a file object and a
// personalisation that note what they are told, an engine over the small
// table base of OutilsBaseXi.h, and an item whose four steps each give the
// result it is told to.

#include <string>
#include <vector>

#include "database/donnees/CustomNetDonnee.h"
#include "database/netbase/NetBase.h"
#include "database/tests/OutilsBaseXi.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"

namespace vx::tests {

// Methods that return an IResultat give null when there is nothing to report, so an engine using
// this object sees its opens, reads and writes succeed although no file is touched.
class TFichierNetBaseNote
    : public Implements<TObjetInterfacable, IFichierNetBase, INetEnvoiPartiel> {
public:
    std::vector<std::string> Journal;
    String Nom;
    String Extension;
    // Makes SetNomFichier refuse a change of name; clearing the name or giving the current one
    // again still succeeds.
    bool RefuserNom = false;
    // Raw pointers in the order of registration, duplicates included. Nothing here owns the items,
    // so an entry must not be dereferenced once its item is destroyed.
    std::vector<TCustomNetDonnee*> Donnees;

    // INetEnvoiPartiel
    void DebuterEnvoiPartiel() override {}
    void TerminerEnvoiPartiel() override {}
    bool GetActif() override { return Actif; }
    void SetActif(bool AValeur) override {
        Actif = AValeur;
        // Noted on each call, even when the value does not change, so a test can count redundant
        // activations.
        Journal.push_back(AValeur ? "envoi partiel 1" : "envoi partiel 0");
    }
    bool Actif = false;

    // IFichierNetBase
    void SetExtension(const String& AExtension) override { Extension = AExtension; }
    String GetExtension() override { return Extension; }
    String GetNomFichier() override { return Nom; }
    RefPtr<IResultat> SetNomFichier(const String& ANom, bool) override {
        // With RefuserNom set and Nom at "a", asking for "b" returns the error and leaves Nom at
        // "a", while "a" or an empty name passes. The vx:: prefix is needed because the member
        // Creer of this class hides the free function template of the same name.
        if (RefuserNom && !ANom.empty() && ANom != Nom)
            return RefPtr<IResultat>(vx::Creer<TErreur>(u"nom refusé"));
        Nom = ANom;
        return nullptr;
    }
    bool EstOuvertValide() override { return false; }
    bool Existe() override { return false; }
    bool Supprimer() override { return true; }
    TFichierReseau* GetFichierReseau() override { return nullptr; }
    void SetFichierReseau(TFichierReseau*) override {}
    TNetBase* GetNetBase() override { return nullptr; }
    RefPtr<IResultat> ViderFichierExistant(const String&) override { return nullptr; }
    RefPtr<IResultat> CopierVers(const String&, bool) override { return nullptr; }
    void EcrireVersFormateur(IFormatter*, bool) override {}
    bool Archiver(IArchiveFlux*, ITransformateurFlux*, std::int32_t, double,
                  const String&) override {
        return false;
    }
    RefPtr<IResultat> Creer(TypeModeOuvertureFichier) override { return nullptr; }
    RefPtr<IResultat> Ouvrir(TypeModeOuvertureFichier, bool) override { return nullptr; }
    void Fermer() override {}
    void Flush() override {}
    std::int32_t GetTaille() override { return 0; }
    std::int32_t GetOptionEcriture() override { return 0; }
    void VerifierOuverture(bool) override {}
    void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) override { Donnees.push_back(ANetDonnee); }
    bool GetEcritureEnAttente() override { return false; }
    RefPtr<IResultat> EcrireCommandes(const std::vector<TypeCommandeSerialisee>&) override {
        return nullptr;
    }
    RefPtr<IResultat> Lire(std::int32_t, std::vector<String>*, IProgression*) override {
        return nullptr;
    }
    RefPtr<IResultat> Ecrire(IFormatter*, std::int32_t, double, bool, bool, bool, IProgression*,
                             bool) override {
        return nullptr;
    }
    RefPtr<IResultat> LireParametres(IFormatter*) override { return nullptr; }
    RefPtr<IResultat> EcrireParametres(IFormatter*) override { return nullptr; }
    TCustomNetDonnee* PermuterNetDonnees(const String&, const String&) override { return nullptr; }
    RefPtr<IInterface> GetDuplicateur() override { return nullptr; }
    void SetDuplicateur(const RefPtr<IInterface>&) override {}
};

class TPersonnalisationNotee : public Implements<TObjetInterfacable, IPersonnalisationNetBase> {
public:
    // Separate from the file object's Journal: the order of calls within one journal is known, but
    // not the order between the two.
    std::vector<std::string> Journal;
    RefPtr<TFichierNetBaseNote> Fichier{Creer<TFichierNetBaseNote>()};

    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
        return RefPtr<IContexteSerialisation>(Creer<TContexteSerialisation>());
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase*) override {
        // Hands out the same object on each call and ignores the engine, so two engines sharing
        // this personalisation would also share one name, journal and list of items. A test that
        // needs one file per engine must override this method, as TPersonnalisationDisque does.
        return RefPtr<IFichierNetBase>(Fichier.get());
    }
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) override {
        AModes = {GOF_LectureEcriture};
    }
    RefPtr<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples*, TNetBase*,
                                                    IControleBase*, std::int32_t) override {
        return nullptr;
    }
    RefPtr<IInterface> GetCorrecteur(TNetBase*) override { return nullptr; }
    // Each noted method pushes its own fixed number as text, so tests compare exact strings and
    // their order; renumbering one would break those comparisons.
    void ActiverInterlocuteur(TNetBase*) override { Journal.push_back("6"); }
    void AttacherInterlocuteurSecondaire(TNetBase*) override { Journal.push_back("7"); }
    void DetacherInterlocuteurSecondaire(TNetBase*) override { Journal.push_back("8"); }
    void SurApresFermeture(TNetBase*) override { Journal.push_back("9"); }
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return Liste; }
    // Null unless a test or a derived class fills it, as the constructor of TPersonnalisationTrans
    // does.
    RefPtr<IListeNetFormatterClass> Liste;
    TObject* CreerRapportVerification(TBaseXi*) override { return nullptr; }
    bool AutoriserOperation() override { return true; }
    void SurViderContenu(TNetBase*) override { Journal.push_back("13"); }
    RefPtr<IInterface> GetParametreFichier() override { return nullptr; }
    void ActualiserInterlocuteurSecondaire(TNetBase*) override { Journal.push_back("15"); }
};

class TInfosApplicationEssai : public Implements<TObjetInterfacable, IInfosApplicationNetBase> {
public:
    // The same four numbers that BaseSurDisque gives its engine, so there the application and the
    // base have equal versions; change both together.
    TypeVersion GetVersionLogiciel() override { return TypeVersion{2026, 1, 0, 3}; }
};

// Writes down the events an engine announces, while it lives.
class TEvenementsNotes {
public:
    explicit TEvenementsNotes(TNetBase& ABase)
        : FInvocateur(
              ABase.GestionnaireEvenements().GetInvocateurMultipleMethode<TEvenementNetBase>()) {
        // The subscription holds a pointer to this object, which is why copying is deleted and the
        // destructor must unsubscribe.
        FInvocateur->Abonner(Abonne());
    }
    // Abonne() builds a new value here from the same method and object as at subscription, and
    // unsubscribing relies on the two matching.
    ~TEvenementsNotes() { FInvocateur->Desabonner(Abonne()); }
    TEvenementsNotes(const TEvenementsNotes&) = delete;
    TEvenementsNotes& operator=(const TEvenementsNotes&) = delete;
    void Noter(TNetBase*, TypeEvenementNetBase AEvenement) { Evenements.push_back(AEvenement); }
    std::vector<std::int32_t> Evenements;

private:
    TypePtrMethode<TEvenementNetBase> Abonne() {
        return TypePtrMethode<TEvenementNetBase>::De<&TEvenementsNotes::Noter>(this);
    }
    // Counted reference taken from the engine's events manager; it keeps the invoker alive until
    // the destructor has unsubscribed.
    RefPtr<TObjInvocateurMultiplePtrMethode<TEvenementNetBase>> FInvocateur;
};

// An item whose four steps each give the error they are told to (nil: none).
class TDonneeEtapes : public TCustomNetDonnee {
public:
    using TCustomNetDonnee::TCustomNetDonnee;
    // Writing and reading share these slots: a text in Erreurs[1] makes both EcrireEntete and
    // LireEntete fail. Clear it between the two phases if only one should fail.
    String Erreurs[4];  // before, header, data, after
    // Debuts and Fins count the partial-send calls separately, so a test can check that each start
    // was matched by an end, even after a failing step.
    int Debuts = 0;
    int Fins = 0;

    void DebuterEnvoiPartiel() override { ++Debuts; }
    void TerminerEnvoiPartiel() override { ++Fins; }
    RefPtr<IResultat> AvantEcriture() override { return Erreur(0); }
    RefPtr<IResultat> EcrireEntete(IFormatter*, TypeClasseFormatSerialisation) override {
        return Erreur(1);
    }
    RefPtr<IResultat> EcrireDonnees(IFormatter*, TypeClasseFormatSerialisation) override {
        return Erreur(2);
    }
    RefPtr<IResultat> ApresEcriture() override { return Erreur(3); }
    RefPtr<IResultat> AvantLecture() override { return Erreur(0); }
    RefPtr<IResultat> LireEntete(IFormatter*, TypeClasseFormatSerialisation) override {
        return Erreur(1);
    }
    RefPtr<IResultat> LireDonnees(IFormatter*, TypeClasseFormatSerialisation) override {
        return Erreur(2);
    }
    RefPtr<IResultat> ApresLecture() override { return Erreur(3); }

private:
    RefPtr<IResultat> Erreur(int AEtape) {
        // An empty text means success. With only Erreurs[2] set, steps 0 and 1 return null and
        // step 2 returns a new error carrying that text; whether step 3 still runs is up to the
        // caller. AEtape is not checked and must stay within 0 to 3.
        if (Erreurs[AEtape].empty()) return nullptr;
        return RefPtr<IResultat>(Creer<TErreur>(Erreurs[AEtape]));
    }
};

}  // namespace vx::tests
