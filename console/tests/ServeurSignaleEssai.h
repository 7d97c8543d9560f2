#pragma once
// What the tests of the signalled server share: a concrete server (three
// tabs, the service's captions and parameters the test sets, the connect
// action's calls counted), a console lock that notes what the connection
// events ask of it, and the fixture that starts the test server, builds
// the entity on its pipe or its TCP port and waits for the connection.
//
// The reconnection runs on a clock of the test's (not the process's tick
// count, on which the bounded waits of the main loop are measured): a test
// moves it by kDelaiReconnexionServeur to make the next attempt happen.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "console/serveurs/PointsDAttacheServeurSignale.h"
#include "console/tests/ClientSvcMajNeutreEssai.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "invocation/tests/OutilsServiceCommunication.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx::tests {

// The captions the server's service action reads, by kActionService...
inline const String kLibellesActionService[] = {u"Installer le service", u"Démarrer le service",
                                                u"Arrêter le service"};

class TServeurSignaleEssai : public TGestionServeurAdministreSignale {
public:
    // ACle: the channels' key the test server was given, installed on the
    // console's peer before the first attempt (empty: none).
    TServeurSignaleEssai(RefPtr<IInstanciateurPointDAttache> APointDAttache,
                         RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
                         RefPtr<IGestionTraitementDiffere> ATraitements,
                         RefPtr<IInformationApplication> AInformationConsole,
                         RefPtr<IClientSvcMajSecondaire> AClientSvcMaj, RefPtr<IAttente> AAttente,
                         Octets ACle, std::int64_t& AHorloge)
        : TGestionServeurAdministreSignale(std::move(APointDAttache), false, {},
                                           std::move(AVerrouillage), std::move(ATraitements),
                                           std::move(AInformationConsole), std::move(AClientSvcMaj),
                                           true, u"Serveur", u"ServeurGrand", GAI_ServeurHttp,
                                           std::move(AAttente), [&AHorloge] { return AHorloge; }),
          FCle(std::move(ACle)) {}

    void AfterConstruction() override {
        // Before the base's first attempt: the channel must carry the key
        // from its first frame.
        if (!FCle.empty())
            Interlocuteur()->DefinirCleCanaux(FCle, essai::TConnexionServeurEssai::kTypeClient);
        TGestionServeurAdministreSignale::AfterConstruction();
    }

    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return CollectionOngletsEssai();
    }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return {};
    }
    void InitialiserSessions() override {
        GestionSessions().AjouterInstanciateurQui(Creer<TInstanciateurEssai>());
    }
    void ActualiserActionConnexion() override { ++ActionsActualisees; }
    void ExecuterActionConnexion() override { ++ActionsExecutees; }
    String GetLibelleActionServiceWindows(std::uint8_t AAction) override {
        return kLibellesActionService[AAction];
    }
    RefPtr<IParametresServicesNT> GetParametresServiceWindows() override {
        return ParametresService;
    }
    // The administrator's login as the test decides it when set (counted),
    // the real one otherwise.
    bool VerifierAuthentification() override {
        if (!AuthentificationSimulee)
            return TGestionServeurAdministreSignale::VerifierAuthentification();
        ++Verifications;
        if (PendantVerification) PendantVerification();
        return *AuthentificationSimulee;
    }

    RefPtr<IParametresServicesNT> ParametresService;
    std::optional<bool> AuthentificationSimulee;
    int Verifications = 0;
    // Run within a simulated login, as the login's dialog runs the loop.
    std::function<void()> PendantVerification;
    int ActionsActualisees = 0;
    int ActionsExecutees = 0;

private:
    Octets FCle;
};

// A console lock that also notes the entities the connection events lock
// and unlock.
class TVerrouillageASNote : public Implements<TVerrouillageNote, IVerrouillageAdminAS> {
public:
    void DefinirVerrouillageEntite(TEntiteAdministrable* AEntite, bool AVerrouille) override {
        Entites.emplace_back(AEntite, AVerrouille);
    }
    // The tests' server is the displayed one unless a test says otherwise.
    bool EstEntiteAffichee(TEntiteAdministrable*) override { return Affichee; }
    std::vector<std::pair<TEntiteAdministrable*, bool>> Entites;
    bool Affichee = true;
};

// An update client that notes the versions it is given and the proposals.
class TClientSvcMajNote : public TClientSvcMajNeutre {
public:
    TypeVersion GetMeilleureVersion() override { return Version; }
    void SetMeilleureVersion(const TypeVersion& AVersion) override { Version = AVersion; }
    // The console's proposals are automatic: only the user's own search asks.
    bool ProposerMiseAJourVersVersion(const TypeVersion& AVersion, bool AAccepte,
                                      bool AAutomatique) override {
        Propositions.emplace_back(AVersion, AAccepte);
        Automatiques.push_back(AAutomatique);
        return false;
    }
    TypeVersion Version{2024, 1, 0, 5};
    std::vector<std::pair<TypeVersion, bool>> Propositions;
    std::vector<bool> Automatiques;
};

enum class TransportSignale { Tube, Tcp };

class TestServeurSignale : public TestDialogues {
protected:
    ~TestServeurSignale() override {
        Serveur = nullptr;
        ArreterServeurEssai();
    }

    // Starts the test server with AOptions (after its folder, pipe, key and
    // port): the first time in a folder and on a port of its own, then,
    // restarted, on the same pipe and port.
    void DemarrerServeurEssai(const std::vector<std::string>& AOptions = {}) {
        using namespace std::chrono_literals;
        std::vector<std::string> options;
        if (!FDossierTube.empty()) options = {"--dossier", FDossierTube};
        options.insert(options.end(), {"--port", std::to_string(FPort)});
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Processus.push_back(std::make_unique<essai::TProcessusServeurEssai>(options, AvecCle));
        ASSERT_TRUE(Processus.back()->Demarre());
        const auto pret = Processus.back()->AttendrePret(10s, true);
        ASSERT_TRUE(pret) << "no ready line with a port";
        if (FDossierTube.empty()) FDossierTube = Processus.back()->Dossier();
        FPort = *pret->Port;
    }
    // Kills the running test server, as a crash would.
    void TuerServeurEssai() {
        if (!Processus.empty() && Processus.back()->EnCours()) Processus.back()->Arreter(SIGKILL);
    }
    void ArreterServeurEssai() {
        if (!Processus.empty() && Processus.back()->EnCours()) Processus.back()->Arreter(SIGTERM);
    }

    RefPtr<IInstanciateurPointDAttache> PointDAttache(TransportSignale ATransport) const {
        if (ATransport == TransportSignale::Tube)
            return RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheTubeNomme>(
                String(u"" + Utf8VersUtf16(essai::TProcessusServeurEssai::kTube)), FDossierTube));
        plateforme::AdresseSocket adresse{};
        int longueur = 0;
        plateforme::TexteEnAdresseSocket(AF_INET, "127.0.0.1:" + std::to_string(FPort), adresse,
                                         longueur);
        return RefPtr<IInstanciateurPointDAttache>(
            Creer<TInstanciateurPointDAttacheSocket>(adresse));
    }

    // The test server's TCP port (0 before its first start).
    std::uint16_t Port() const { return FPort; }

    // The entity on the test server by ATransport, the channels' key on
    // its peer unless AvecCle is False (the channel then keyed by a login
    // only, as a real console's).
    void CreerServeur(TransportSignale ATransport,
                      RefPtr<IInformationApplication> AConsole = InformationConsoleEssai()) {
        Serveur = Creer<TServeurSignaleEssai>(
            PointDAttache(ATransport),
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), std::move(AConsole),
            RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente,
            AvecCle ? essai::TConnexionServeurEssai::CleEssai() : Octets{}, Horloge);
    }

    // The server's application is reached and its services fetched.
    bool ConnexionActive() const {
        return Serveur->EstConnecte() && Serveur->InterlocuteurDistant()->ProxiesActifs();
    }

    // Starts the server, builds the entity and waits for its connection.
    void Connecter(TransportSignale ATransport, const std::vector<std::string>& AOptions = {}) {
        DemarrerServeurEssai(AOptions);
        if (HasFatalFailure()) return;
        CreerServeur(ATransport);
        AttendreQue([&] { return ConnexionActive(); });
        ASSERT_TRUE(ConnexionActive()) << Utf16VersUtf8(Serveur->DerniereErreur());
    }

    // Runs the main loop until ATest holds, at most 10 s (of the system's
    // clock: a server that never does what is awaited fails the test
    // instead of hanging it).
    void AttendreQue(std::function<bool()> ATest) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        RefPtr<essai::TConditionFonction> condition(Creer<essai::TConditionFonction>(
            [&] { return ATest() || std::chrono::steady_clock::now() > fin; }));
        Attente->Attendre(condition.get(), 100);
    }
    // The next reconnection tick, and the loop run until ATest holds.
    void TickReconnexion(std::function<bool()> ATest) {
        Horloge += kDelaiReconnexionServeur;
        AttendreQue(std::move(ATest));
    }

    std::int64_t Horloge = 80000;
    bool AvecCle = true;
    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageASNote> Verrou = Creer<TVerrouillageASNote>();
    RefPtr<TClientSvcMajNote> ClientMaj = Creer<TClientSvcMajNote>();
    RefPtr<TServeurSignaleEssai> Serveur;
    std::vector<std::unique_ptr<essai::TProcessusServeurEssai>> Processus;

private:
    std::string FDossierTube;
    std::uint16_t FPort = 0;
};

}  // namespace vx::tests
