#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"

#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/transactions/AbonnesExecutionCommandes.h"
#include "testing/serveur_essai/utilisateurs/ServiceChiffrementAsymEssai.h"
#include "transport/chiffrement/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"
#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"
#include "users/base/NetFichierParametresUtilisateurs.h"
#include "users/base/NetFormatterBaseUtilisateurs.h"
#include "users/base/PersonnalisationNetBaseNeutre.h"
#include "users/fichier/InstanciateursNetTablesUTI.h"

namespace vx::essai {

namespace {

// The test server's asymmetric manager, in process: the secret exchange its
// peers are served (ServiceChiffrementAsymEssai.h, the same fixed keys),
// reached without a peer.
class TConnexionSecretLocale
    : public Implements<TObjetInterfacable, IConnexionServiceChiffrementAsym> {
public:
    PServiceChiffrementAsym ServiceChiffrementAsym(std::int32_t) override { return FService; }

private:
    PServiceChiffrementAsym FService{Creer<TServiceChiffrementAsymEssai>()};
};

PGestionChiffrementAsym GestionSecretLocale() {
    return PGestionChiffrementAsym(Creer<TGestionChiffrementAsymSecretChiffrementSymetriqueClient>(
        RefPtr<IConnexionServiceChiffrementAsym>(Creer<TConnexionSecretLocale>()), 0));
}

// What the engine asks of its maker: the users database's formatter list
// (without it there is no command journal) and its ".profils" file object;
// nothing of a session, a correction or a secondary peer.
class TPersonnalisationBaseEssaiUTI : public TPersonnalisationNetBaseNeutre {
public:
    explicit TPersonnalisationBaseEssaiUTI(PGestionChiffrementAsym AGestionSecret)
        : FListe(Creer<TListeNetFormatterClassBaseUtilisateurs>(std::move(AGestionSecret))) {}
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(
            Creer<TNetFichierParametresUtilisateurs>(&dynamic_cast<TNetBaseUTI&>(*ABase)));
    }
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes) override {
        AModes = {GOF_LectureEcriture};
    }
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return FListe; }

private:
    RefPtr<IListeNetFormatterClass> FListe;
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

TBaseUtilisateursEssai::TBaseUtilisateursEssai(
    RefPtr<IAccesseurLectureSessionCourante> ASessionConsole, bool ASecretPropre)
    : FGestionSecret(GestionSecretLocale()),
      FBase(CreerBaseXi<TBaseXiUTI>(0, std::move(ASessionConsole), nullptr, std::uint8_t{2})) {
    // A server's base has a secret of its own from the start: its
    // enciphered tables can be written before any file gave it one. A copy
    // takes the secret of what it reads.
    if (ASecretPropre)
        FBase->GetChiffreurBase()->AffecterGestionSecret(
            TGestionSecretChiffrementSymetrique::CreateNouveau(FGestionSecret,
                                                               SCC_CertificatConfigure));
    FMoteur = RefPtr<TNetBaseUTI>(Creer<TNetBaseUTI>(
        0, FBase.get(),
        RefPtr<IPersonnalisationNetBase>(Creer<TPersonnalisationBaseEssaiUTI>(FGestionSecret)),
        nullptr));
    FMoteur->DefinirVersionEtProduits(kProduitBaseUtilisateursEssai, 0, 0);
    FMoteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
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
    std::unique_ptr<TBaseUtilisateursEssai> b(new TBaseUtilisateursEssai(nullptr, true));
    b->FDestinataire = RefPtr<IInterface>(static_cast<IDestinataireDiffusionCommandes*>(
        Creer<TDestinataireEmetteur>(std::move(AEmetteur))));
    b->FMoteur->DefinirDestinatairesCommandes(b->FDestinataire, b->FDestinataire);
    b->FMoteur->SetEmissionCommandesActive(true, 0);
    return b;
}

std::unique_ptr<TBaseUtilisateursEssai> TBaseUtilisateursEssai::Copie(
    RefPtr<IAccesseurLectureSessionCourante> ASessionConsole) {
    return std::unique_ptr<TBaseUtilisateursEssai>(
        new TBaseUtilisateursEssai(std::move(ASessionConsole), false));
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

Octets TBaseUtilisateursEssai::BlocSecret() const {
    // The client block as it is: the block a file of this base holds.
    return FBase->GetChiffreurBase()->GestionSecret()->SecretEnOctets(0.0, SCC_CertificatActuel, 0);
}

bool TBaseUtilisateursEssai::ConnaitSecret() const {
    return FBase->GetChiffreurBase()->GestionSecret() != nullptr;
}

void TBaseUtilisateursEssai::AdopterSecret(const Octets& ABloc) {
    FBase->GetChiffreurBase()->AffecterGestionSecret(
        TGestionSecretChiffrementSymetrique::CreateDepuisBloc(FGestionSecret, ABloc, 0, nullptr));
}

void TBaseUtilisateursEssai::AppliquerCommandes(const Octets& AFlux) {
    TLectureEcritureCommandesModifications* journal = FMoteur->GetJournalCommandes();
    if (!journal || AFlux.empty()) return;
    TRelaisAbonnesExecutionCommandes abonnes(*FMoteur);
    journal->LireCommandes(AFlux, &abonnes, false);
}

}  // namespace vx::essai
