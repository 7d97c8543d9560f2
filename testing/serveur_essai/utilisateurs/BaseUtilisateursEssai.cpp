#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"

#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/transactions/AbonnesExecutionCommandes.h"
#include "database/transactions/NetXiTrans.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"
#include "users/base/PersonnalisationNetBaseNeutre.h"
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx::essai {

namespace {

// A table whose stored record is its article: what one side writes in a
// command, the other reads into the same table. A table of the users
// database, so that a whole base travels in a stream with the tables'
// state blocks (FluxBaseUtilisateurs.h).
class TNetXiEchangeUTI : public TNetXiBaseUtilisateurs {
public:
    TNetXiEchangeUTI(TNetBaseUTI* AMoteur, TXiClientServeur_* ATable,
                     const TypeDescriptionNetTableUTI& ADescription)
        : TNetXiBaseUtilisateurs(
              {AMoteur, ATable, ADescription.Nom, {}, ADescription.TailleMoyenne}) {}

    // The enciphered texts travel as their bytes, as the console holds
    // them: the files' rule against plain enciphered fields (they store
    // the bytes of the base's own ciphers) does not apply to an exchange.
    RefPtr<ISerialisateurParametre> CreerSerialisateurArticle(const TypeInfosArticle&) override {
        return CreerSerialisateurParametre(GetTable()->Description().TypeInfoContenu, {});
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

// What the engine asks of its maker: the users database's formatter list
// (without it there is no command journal) and its ".profils" file object;
// nothing of a session, a correction or a secondary peer.
class TPersonnalisationEchangeUTI : public TPersonnalisationNetBaseNeutre {
public:
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(
            Creer<TNetFichierParametresUtilisateurs>(&dynamic_cast<TNetBaseUTI&>(*ABase)));
    }
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) override {
        AModes = {GOF_LectureEcriture};
    }
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return FListe; }

private:
    RefPtr<IListeNetFormatterClass> FListe{Creer<TListeNetFormatterClassBaseUtilisateurs>(nullptr)};
};

// The server's receivers: the diffusion one hands every committed array to
// the emitter as one stream; the local one has nothing to do, the server
// keeping no file (an engine without it emits nothing).
class TDestinataireEmetteur : public Implements<TObjetInterfacable, IDestinataireLocalCommandes,
                                                IDestinataireDiffusionCommandes> {
public:
    explicit TDestinataireEmetteur(TBaseUtilisateursEssai::TEmetteur AEmetteur)
        : FEmetteur(std::move(AEmetteur)) {}
    void RecevoirCommandes(const TypeCommandesSerialisees&) override {}
    void DiffuserCommandes(const TypeCommandesSerialisees& ACommandes,
                           const TGUID& AIdSource) override {
        Octets flux;
        for (const TypeCommandeSerialisee& c : ACommandes)
            flux.insert(flux.end(), c.Flux.begin(), c.Flux.end());
        if (!flux.empty() && FEmetteur) FEmetteur(flux, AIdSource);
    }

private:
    TBaseUtilisateursEssai::TEmetteur FEmetteur;
};

}  // namespace

TFabriqueNetTableUTI FabriqueNetTablesEchangeUTI() {
    return [](TNetBaseUTI* AMoteur, TXiClientServeur_* ATable,
              const TypeDescriptionNetTableUTI& ADescription) -> TCustomNetDonnee* {
        // The server profiles of old files have no table in memory.
        if (!ATable) return nullptr;
        return Creer<TNetXiEchangeUTI>(AMoteur, ATable, ADescription);
    };
}

TBaseUtilisateursEssai::TBaseUtilisateursEssai(
    RefPtr<IAccesseurLectureSessionCourante> ASessionConsole)
    : FBase(CreerBaseXi<TBaseXiUTI>(0, std::move(ASessionConsole), nullptr, std::uint8_t{2})),
      FMoteur(Creer<TNetBaseUTI>(
          0, FBase.get(), RefPtr<IPersonnalisationNetBase>(Creer<TPersonnalisationEchangeUTI>()),
          nullptr)) {
    FMoteur->DefinirVersionEtProduits(kProduitBaseUtilisateursEssai, 0, 0);
    FMoteur->SetFabriqueNetTables(FabriqueNetTablesEchangeUTI());
    // Makes the sections of the current version, then the base is loaded
    // (empty): its tables may emit.
    FMoteur->SetVersion(FMoteur->GetVersionLogiciel(), true);
    FMoteur->AjouterEtat(EtatNetBase::Chargee);
}

TBaseUtilisateursEssai::~TBaseUtilisateursEssai() {
    if (FMoteur) FMoteur->DefinirDestinatairesCommandes(nullptr, nullptr);
    // The engine goes first: it holds the base.
    FMoteur.reset();
}

std::unique_ptr<TBaseUtilisateursEssai> TBaseUtilisateursEssai::Serveur(TEmetteur AEmetteur) {
    std::unique_ptr<TBaseUtilisateursEssai> b(new TBaseUtilisateursEssai(nullptr));
    b->FDestinataire = RefPtr<IInterface>(static_cast<IDestinataireDiffusionCommandes*>(
        Creer<TDestinataireEmetteur>(std::move(AEmetteur))));
    b->FMoteur->DefinirDestinatairesCommandes(b->FDestinataire, b->FDestinataire);
    b->FMoteur->SetEmissionCommandesActive(true, 0);
    return b;
}

std::unique_ptr<TBaseUtilisateursEssai> TBaseUtilisateursEssai::Copie(
    RefPtr<IAccesseurLectureSessionCourante> ASessionConsole) {
    return std::unique_ptr<TBaseUtilisateursEssai>(
        new TBaseUtilisateursEssai(std::move(ASessionConsole)));
}

void TBaseUtilisateursEssai::Executer(const std::function<void()>& AOperation) {
    RefPtr<ITransactionBase> transaction;
    FMoteur->DemarrerTransaction(transaction, false);
    try {
        AOperation();
    } catch (...) {
        transaction->Annuler();
        throw;
    }
    transaction->Valider();
}

void TBaseUtilisateursEssai::AppliquerCommandes(const Octets& AFlux) {
    TLectureEcritureCommandesModifications* journal = FMoteur->GetJournalCommandes();
    if (!journal || AFlux.empty()) return;
    TRelaisAbonnesExecutionCommandes abonnes(*FMoteur);
    journal->LireCommandes(AFlux, &abonnes, false);
}

}  // namespace vx::essai
