#pragma once
// TFichierNetBase: the one file of a database engine. It keeps the file's
// name and extension, holds the open file (a TFichierReseau, with the
// sharing between openers of its open mode), reads the whole base through
// a formatter of the engine's list, writes the whole base (built in memory
// first), appends journal blocks, flushes and copies the file, and keeps
// the ordered list of the data items to write.
//
// A save never leaves the file half-written: the new image is first made
// durable beside the file ("<file>.reprise", FichierReprise.h), then the
// file is rewritten in place (its holders keep their locks on the same
// file) and synced, then the image is deleted. The next opening finishes a
// save cut short (RepriseOuverture.h).
//
// A read that loses data (journal commands that fail, unreadable journal
// bytes, errors reported by the items) marks the base damaged: a copy of
// the file as read is kept, and the file is not rewritten until the caller
// confirms (IBaseEndommagee). A last journal block cut short by a crash is
// dropped with a trace, and cut off the file before the next append.

#include <cstdint>
#include <memory>
#include <vector>

#include "database/netbase/FichierNetBase.h"
#include "database/netbase/NetEnvoiPartiel.h"
#include "database/ouverture/BaseEndommagee.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/objects/Possede.h"

namespace vx {

VX_RESOURCESTRING(NetFichier_RS_OuvertureImpossible_S, u"Impossible d'ouvrir le fichier %s");
VX_RESOURCESTRING(NetFichier_RS_FichierAbsent_S, u"Le fichier %s n'existe pas");
VX_RESOURCESTRING(NetFichier_RS_FichierOuvertInvalide, u"Fichier ouvert invalide");
VX_RESOURCESTRING(NetFichier_RS_ReouvertureImpossible, u"RéOuverture fichier impossible");
VX_RESOURCESTRING(NetFichier_RS_ErreurLecture_S, u"TNetFichier.Lire : Erreur de lecture %s");
VX_RESOURCESTRING(NetFichier_RS_FormatInconnu, u"TNetFichier.Lire : Format de fichier inconnu");
VX_RESOURCESTRING(NetFichier_RS_ErreurLectureDonnees, u"Erreur de lecture donnees");
VX_RESOURCESTRING(NetFichier_RS_ErreurLectureFichier_S, u"%s : Erreur de lecture");
VX_RESOURCESTRING(NetFichier_RS_ErreurEcriture_S, u"TNetFichier.Ecrire : Erreur sur écriture %s");
VX_RESOURCESTRING(NetFichier_RS_AucuneClasseEcriture,
                  u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
VX_RESOURCESTRING(NetFichier_RS_ErreurEcritureDonnees_S, u"%s : Erreur d'écriture");
VX_RESOURCESTRING(NetFichier_RS_ErreurEcritureCommandes_S,
                  u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s");
VX_RESOURCESTRING(NetFichier_RS_TailleEcriteInvalide, u"Taille écrite non valide");
VX_RESOURCESTRING(NetFichier_RS_ErreurFlush, u"Erreur Flush");
VX_RESOURCESTRING(NetFichier_RS_CopieImpossible_SS, u"Impossible de copier le fichier %s en %s");
VX_RESOURCESTRING(NetFichier_RS_RepriseImpossible_S,
                  u"Impossible de préparer l'image de reprise de %s");
VX_RESOURCESTRING(NetFichier_RS_RepriseNonSupprimee_S,
                  u"Image de reprise non supprimée après l'enregistrement de %s");
VX_RESOURCESTRING(NetFichier_RS_BlocJournalInterrompu_SD,
                  u"Bloc de journal interrompu ignoré : %s, position %d");
VX_RESOURCESTRING(NetFichier_RS_OctetsJournalIllisibles_SD,
                  u"Fin de journal illisible ignorée : %s, position %d");
VX_RESOURCESTRING(NetFichier_RS_CommandeEchouee_S,
                  u"Une commande du journal n'a pu être appliquée : %s");

class TNetFormatter;
class TCustomNetDonnee;

class TFichierNetBase
    : public Implements<TObjetInterfacable, INetEnvoiPartiel, IFichierNetBase, IBaseEndommagee> {
public:
    // Frees itself on its last release; takes the engine's formatter list
    // and serialisation context. The engine owns the file object.
    TFichierNetBase(TNetBase* ANetBase, String AExtension);
    // Not freed on its last release, nothing set (a descendant's start).
    TFichierNetBase();
    ~TFichierNetBase() override;

    // --- INetEnvoiPartiel ----------------------------------------------------------------
    void DebuterEnvoiPartiel() override;
    void TerminerEnvoiPartiel() override;
    bool GetActif() override { return FActif; }
    void SetActif(bool AValeur) override;

    // --- IFichierNetBase -----------------------------------------------------------------
    void SetExtension(const String& AExtension) override;
    String GetExtension() override { return FExtension; }
    String GetNomFichier() override { return FNomFichier; }
    RefPtr<IResultat> SetNomFichier(const String& ANom, bool APrendreExtension) override;
    bool EstOuvertValide() override;
    bool Existe() override;
    bool Supprimer() override;
    TFichierReseau* GetFichierReseau() override { return FFichier; }
    // Installs AFichier without freeing the one in place (the caller keeps it).
    void SetFichierReseau(TFichierReseau* AFichier) override { FFichier = AFichier; }
    TNetBase* GetNetBase() override { return FNetBase; }
    RefPtr<IResultat> ViderFichierExistant(const String& ANomFichier) override;
    RefPtr<IResultat> CopierVers(const String& ADestination, bool ADepuisDisque) override;
    void EcrireVersFormateur(IFormatter* AFormateur, bool AAvecTaille) override;
    // False when the file is missing or not open; the archive's and the
    // transformer's exceptions pass.
    bool Archiver(IArchiveFlux* AArchive, ITransformateurFlux* ATransformateur,
                  std::int32_t AOption, double ADate, const String& ARepertoireBase) override;
    RefPtr<IResultat> Creer(TypeModeOuvertureFichier AMode) override;
    RefPtr<IResultat> Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer) override;
    void Fermer() override;
    void Flush() override;
    std::int32_t GetTaille() override;
    std::int32_t GetOptionEcriture() override;
    void VerifierOuverture(bool AReouvrir) override;
    void AjouterNetDonnee(TCustomNetDonnee* ANetDonnee) override;
    bool GetEcritureEnAttente() override { return FEcritureEnAttente; }
    RefPtr<IResultat> EcrireCommandes(
        const std::vector<TypeCommandeSerialisee>& ACommandes) override;
    RefPtr<IResultat> Lire(std::int32_t AOptionLecture, std::vector<String>* ANomsTables,
                           IProgression* AProgression) override;
    RefPtr<IResultat> Ecrire(IFormatter* AFormateurCible, std::int32_t AOption, double ADate,
                             bool AAvecTaille, bool ADupliquerAvant, bool ADupliquerApres,
                             IProgression* AProgression, bool AReessayer) override;
    RefPtr<IResultat> LireParametres(IFormatter*) override { return nullptr; }
    RefPtr<IResultat> EcrireParametres(IFormatter*) override { return nullptr; }
    TCustomNetDonnee* PermuterNetDonnees(const String& ANom1, const String& ANom2) override;
    RefPtr<IInterface> GetDuplicateur() override { return FDuplicateur; }
    void SetDuplicateur(const RefPtr<IInterface>& ADuplicateur) override {
        FDuplicateur = ADuplicateur;
    }

    // --- IBaseEndommagee -----------------------------------------------------------------
    bool EstEndommagee() override { return FEndommagee; }
    void MarquerEndommagee() override;
    void ConfirmerEcrasement() override { FEcrasementConfirme = true; }

    const std::vector<TCustomNetDonnee*>& NetDonnees() const { return FNetDonnees; }
    // The mode of the last successful Creer or Ouvrir.
    TypeModeOuvertureFichier GetModeOuverture() const { return FModeOuverture; }
    // Where the journal's whole blocks end when the last read dropped a
    // block cut short (-1: nothing dropped).
    std::int64_t GetFinJournalValide() const { return FFinJournalValide; }

protected:
    virtual void LireEntete(RefPtr<IResultat>& AResultat, std::int32_t AOptionLecture);
    virtual void LireDonnees(RefPtr<IResultat>& AResultat, std::vector<String>* ANomsTables,
                             IProgression* AProgression);
    virtual void LireCommandes(RefPtr<IResultat>& AResultat);
    virtual void EcrireEntete(RefPtr<IResultat>& AResultat, std::int32_t AOption, double ADate);
    virtual void EcrireDonnees(RefPtr<IResultat>& AResultat, IProgression* AProgression);

private:
    void SurSuppressionNetDonnee(TCustomNetDonnee* ADonnee);
    void LibererFichier();
    RefPtr<IInterface> ContexteSerialisation() const;
    PGestionChiffrementAsym GestionChiffrement() const;
    // Whether the read should stop at the bytes left: a block cut short
    // (dropped) or unreadable bytes (a loss).
    bool FinJournalInterrompue(TStream& AFlux, std::int64_t ADebut);
    void CouperJournalInterrompu();
    // The image to the file: sidecar, rewrite in place, duplicator.
    void TransfererVersFichier(Octets AImage, TFichierReseau* AFichier, bool ADupliquerApres);
    // One attempt of Ecrire: the base to an image in memory, then to its
    // target.
    RefPtr<IResultat> EcrireImage(IFormatter* AFormateurCible, std::int32_t AOption, double ADate,
                                  bool AAvecTaille, bool ADupliquerAvant, bool ADupliquerApres,
                                  IProgression* AProgression);

    bool FActif = false;
    String FExtension;
    String FNomFichier;
    std::vector<TCustomNetDonnee*> FNetDonnees;
    Possede<TNetFormatter> FFormateurLecture;
    Possede<TNetFormatter> FFormateurEcriture;
    RefPtr<IListeNetFormatterClass> FListeFormatters;
    bool FEcritureEnAttente = false;
    RefPtr<IInterface> FDuplicateur;
    TNetBase* FNetBase = nullptr;
    RefPtr<IContexteSerialisation> FContexteSerialisation;
    // The file this object opened (Creer, Ouvrir), and the file in use:
    // that one, or one that SetFichierReseau or a write installed for a time.
    Possede<TFichierReseau> FFichierOuvert;
    TFichierReseau* FFichier = nullptr;
    TypeModeOuvertureFichier FModeOuverture = GOF_Aucun;
    bool FEndommagee = false;
    bool FEcrasementConfirme = false;
    bool FPertesLecture = false;
    std::int64_t FFinJournalValide = -1;
    std::int64_t FTailleLue = -1;
};

}  // namespace vx
