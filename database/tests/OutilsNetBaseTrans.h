#pragma once
// What the tests of the transactional engine share: an engine over the
// small table base whose parents are a transactional persistent table and
// whose parameter group publishes through "PARAMBASE", a formatter list so
// that it has a command journal, receivers that note each array of
// commands they get, and a work session that counts its starts.

#include <string>
#include <vector>

#include "database/base/ConsultationEtatModeExclusif.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/fichier/NetFormatter.h"
#include "database/tests/OutilsNetXi.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/transactions/NetXiTrans.h"

namespace vx::tests {

class TSessionComptee : public Implements<TObjetInterfacable, ISessionDeTravail> {
public:
    void TerminerSession() override { Active = false; }
    void DebuterSession(std::int32_t, std::int32_t, std::int32_t) override {
        ++Debuts;
        Active = true;
    }
    bool EstActive() override { return Active; }
    int Debuts = 0;
    bool Active = false;
};

// A file object whose writes wait for a flush until told otherwise; its
// flush may fail as a disk does.
class TFichierFlushNote : public TFichierNetBaseNote {
public:
    bool GetEcritureEnAttente() override { return EnAttente; }
    void Flush() override {
        ++Flushs;
        if (Echouer) throw EExceptionEcritureFichierPhysique(nullptr);
        EnAttente = false;
    }
    bool EnAttente = false;
    bool Echouer = false;
    int Flushs = 0;
};

// The engine's own serialisation context (nil here), a journal, a counted
// session, a file whose flushes are noted.
class TPersonnalisationTrans : public TPersonnalisationNotee {
public:
    TPersonnalisationTrans() {
        Liste = RefPtr<IListeNetFormatterClass>(Creer<TListeBaseFichier>(nullptr));
    }
    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
        return nullptr;
    }
    RefPtr<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples*, TNetBase*,
                                                    IControleBase*, std::int32_t) override {
        return RefPtr<ISessionDeTravail>(Session.get());
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase*) override {
        return RefPtr<IFichierNetBase>(FichierFlush.get());
    }
    RefPtr<TSessionComptee> Session{Creer<TSessionComptee>()};
    RefPtr<TFichierFlushNote> FichierFlush{Creer<TFichierFlushNote>()};
};

class TNetXiTransParents : public TNetXiTrans {
public:
    TNetXiTransParents(TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable)
        : TNetXiTrans(ABase, ABaseXi, ATable, u"PARENTS", nullptr, {1}, 28, false, nullptr, false,
                      SD_Normale) {}
    RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(const TypeInfosArticle&) override {
        return CustomNetTable::CreerSerialisateurEnregistrement(TypeInfoDe<TypeParentTest>());
    }
    void ConvertirEnregistrementEnArticle(RefPtr<IResultat>& AResultat, const void* AEnregistrement,
                                          void* AArticle, std::int32_t) override {
        GetTable()->CopierContenu(AEnregistrement, AArticle);
        AResultat = nullptr;
    }
    void ConvertirArticleEnEnregistrement(RefPtr<IResultat>& AResultat, const void* AArticle,
                                          void* AEnregistrement, std::int32_t,
                                          std::uint32_t) override {
        GetTable()->CopierContenu(AArticle, AEnregistrement);
        AResultat = nullptr;
    }
};

class TNetBaseTransEssai : public TNetBaseTrans {
public:
    TNetBaseTransEssai(TBaseEssai* ABaseXi, RefPtr<IPersonnalisationNetBase> APersonnalisation)
        : TNetBaseTrans(0, ABaseXi, 0, std::move(APersonnalisation), nullptr),
          FBaseEssai(ABaseXi) {}
    void CreerNetDonneesSpecifiques() override {
        CreerNetDonnee(
            [](TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable,
               const RefPtr<ISessionDeTravail>&, const PChiffreurBase&) {
                return vx::Creer<TNetXiTransParents>(ABase, ABaseXi, ATable);
            },
            &typeid(TXiParentsBase), {1});
        auto* parametres = vx::Creer<TNetDonneeParametresBase>(this);
        parametres->AjouterNetParametresBase(
            vx::Creer<TNetParametresBase>(this, u"ESSAI", FBaseEssai->Parametres()));
        EnregistrerNetDonnee(parametres);
    }
    TNetXiTransParents* Parents() {
        return static_cast<TNetXiTransParents*>(RechercherNetDonnee(u"PARENTS"));
    }

private:
    TBaseEssai* FBaseEssai;
};

// Both receivers: notes each array it gets, and the source of those to send.
class TDestinatairesNotes : public Implements<TObjetInterfacable, IDestinataireLocalCommandes,
                                              IDestinataireDiffusionCommandes> {
public:
    void RecevoirCommandes(const TypeCommandesSerialisees& ACommandes) override {
        Locaux.push_back(ACommandes);
    }
    void DiffuserCommandes(const TypeCommandesSerialisees& ACommandes,
                           const TGUID& AIdSource) override {
        Diffuses.push_back(ACommandes);
        Sources.push_back(AIdSource);
    }
    std::vector<TypeCommandesSerialisees> Locaux;
    std::vector<TypeCommandesSerialisees> Diffuses;
    std::vector<TGUID> Sources;
};

// The bytes of an array of commands, one block after the other.
inline Octets Flux(const TypeCommandesSerialisees& ACommandes) {
    Octets flux;
    for (const TypeCommandeSerialisee& c : ACommandes)
        flux.insert(flux.end(), c.Flux.begin(), c.Flux.end());
    return flux;
}

// A loaded engine at version 1 with emission enabled and both receivers.
struct TMoteurTransEssai {
    TMoteurTransEssai()
        : BaseXi(CreerBaseXi<TBaseEssai>()),
          Perso(vx::Creer<TPersonnalisationTrans>()),
          Base(vx::Creer<TNetBaseTransEssai>(BaseXi.get(),
                                             RefPtr<IPersonnalisationNetBase>(Perso.get()))),
          Destinataires(vx::Creer<TDestinatairesNotes>()) {
        Base->SetVersion(TypeVersion{1, 0, 0, 0}, true);
        Base->AjouterEtat(EtatNetBase::Chargee);
        Base->SetEmissionCommandesActive(true, 0);
        RefPtr<IInterface> d(static_cast<IDestinataireLocalCommandes*>(Destinataires.get()));
        Base->DefinirDestinatairesCommandes(d, d);
    }
    ~TMoteurTransEssai() { Base.reset(); }

    TXiParentsBase* Table() const { return BaseXi->Parents(); }
    std::uint32_t Creer(const String& ANom) {
        auto p = Parent(ANom);
        return Table()->CreerArticleCS(p);
    }
    void Renommer(std::uint32_t ANumero, const String& ANom) {
        TypeParentTest p = *Table()->Contenu(ANumero);
        p.Nom = ANom;
        Table()->ModifierArticleCS(ANumero, p);
    }
    RefPtr<ITransactionBase> Demarrer(bool ALocale = false) {
        RefPtr<ITransactionBase> t;
        Base->DemarrerTransaction(t, ALocale);
        return t;
    }
    // The names of the parents, by identifier order.
    std::vector<std::string> Noms() const {
        std::vector<std::pair<std::uint32_t, std::string>> paires;
        for (std::uint32_t n : Table()->GetNumerosArticles()) {
            const TypeParentTest* p = Table()->Contenu(n);
            paires.emplace_back(p->Ident, Utf16VersUtf8(p->Nom));
        }
        std::sort(paires.begin(), paires.end());
        std::vector<std::string> noms;
        for (auto& [ident, nom] : paires) noms.push_back(nom);
        return noms;
    }
    // Applies commands received from another process, through the journal.
    void Recevoir(const TypeCommandesSerialisees& ACommandes) {
        Base->GetJournalCommandes()->LireCommandes(Flux(ACommandes), nullptr, false);
    }

    std::unique_ptr<TBaseEssai> BaseXi;
    RefPtr<TPersonnalisationTrans> Perso;
    RefPtr<TNetBaseTransEssai> Base;
    RefPtr<TDestinatairesNotes> Destinataires;
};

// The exclusive-use state a test sets: the server's, and whether a client
// holds the base.
class TModeExclusifEssai : public Implements<TObjetInterfacable, IConsultationEtatModeExclusif> {
public:
    bool Serveur = false;  // the server is in exclusive use
    bool Client = false;   // held by a client
    bool GetModeExclusifServeur() override { return Serveur; }
    bool GetModeExclusifClients(const TGUID&) override { return Client; }
    bool GetModeExclusifClient() override { return Client; }
    bool GetVerrouModeExclusifServeur() override { return false; }
    bool GetVerrouModeExclusifClients(const TGUID&) override { return false; }
    bool GetVerrouModeExclusifClient() override { return false; }
    TypeActionExclusive GetActionModeExclusif() override { return AE_ChangementManuelMode; }
    bool GetModificationsValidees() override { return false; }
    TGUID GetIdInterlocuteurDemandeur() override { return {}; }
    std::int32_t GetIdentUtilisateurDemandeur() override { return 0; }
    void ViderAbonnes() override {}
    TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours() override { return {}; }
    void DeverrouillerNotificationsApplicatif() override {}
};

}  // namespace vx::tests
