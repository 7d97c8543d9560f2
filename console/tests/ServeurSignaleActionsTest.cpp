// The two actions of a signalled server against the test server and a test
// service of our service manager (this program started again as the
// service's body): when they show and what they read, what they do, and
// that nothing is done without the administrator's login or the right to
// stop the server.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QTimer>
#include <filesystem>

#include "application/services/ParametresServicesNT.h"
#include "application/services/ServiceControlManager.h"
#include "application/services/SingletonServiceNTVelmont.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/administration/ServiceAdministrationApplicatifEssai.vxd.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "users/droits/Droits.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::tests {
namespace {

namespace pf = plateforme;

const String kService = u"VxServeurSignaleEssai";
constexpr std::uint32_t kArrete = 1;
constexpr std::uint32_t kDemarre = 4;

// The test service's body: reports running, stops on SIGTERM.
TEST(ServeurSignaleServiceEssai, Corps) {
    if (!TSingletonServiceNTVelmont::Initialiser()) GTEST_SKIP() << "only run as a test service";
    sigset_t arret;
    sigemptyset(&arret);
    sigaddset(&arret, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &arret, nullptr);
    pf::EtatService etat;
    etat.Etat = pf::SERVICE_RUNNING;
    etat.ControlesAcceptes = pf::SERVICE_ACCEPT_STOP;
    TSingletonServiceNTVelmont::Signaler(etat);
    int signal = 0;
    sigwait(&arret, &signal);
    etat.Etat = pf::SERVICE_STOPPED;
    etat.ControlesAcceptes = 0;
    TSingletonServiceNTVelmont::Signaler(etat);
    TSingletonServiceNTVelmont::Finaliser();
    ::_exit(0);
}

// A test service that does not stop: SIGTERM ignored, a short wait hint
// so that a stop gives up soon.
TEST(ServeurSignaleServiceEssai, Sourd) {
    if (!TSingletonServiceNTVelmont::Initialiser()) GTEST_SKIP() << "only run as a test service";
    ::signal(SIGTERM, SIG_IGN);
    pf::EtatService etat;
    etat.Etat = pf::SERVICE_RUNNING;
    etat.ControlesAcceptes = pf::SERVICE_ACCEPT_STOP;
    etat.DelaiAttente = 1500;
    TSingletonServiceNTVelmont::Signaler(etat);
    for (;;) ::pause();
}

class ServeurSignaleActions : public TestServeurSignale {
protected:
    ServeurSignaleActions() {
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier / "registre").string());
    }
    ~ServeurSignaleActions() override {
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
    }

    static String Programme() {
        return Utf8VersUtf16(std::filesystem::read_symlink("/proc/self/exe").string());
    }
    RefPtr<IParametresServicesNT> Parametres() const {
        return RefPtr<IParametresServicesNT>(Creer<TParametresServiceNTStd>(
            nullptr, kService, u"Serveur d'essai", u"Le serveur d'essai", Programme(),
            u"--gtest_filter=ServeurSignaleServiceEssai.Corps", std::vector<String>{},
            TypeLoginChiffre{}, TypeMotDePasseChiffre{}));
    }
    void InstallerService(bool ADemarrer) {
        RefPtr<IParametresServicesNT> p = Parametres();
        ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
            kService, u"Serveur d'essai", p->GetDescription(), p->GetExecutable(),
            p->GetParametresLigneDeCommande(), u"", u"", {}, true, false));
        if (ADemarrer) {
            ASSERT_TRUE(ChangerEtat(kDemarre));
        }
    }
    bool ChangerEtat(std::uint32_t AEtat) {
        std::uint32_t obtenu = 0, code = 0;
        return TServiceControlManager::ChangerEtatServiceNT(kService, AEtat, Attente.get(), obtenu,
                                                            code);
    }
    std::uint32_t EtatService() const { return TServiceControlManager::EtatDuServiceNT(kService); }

    // The local server connected, its service named and its login decided.
    void ConnecterLocal(bool AAuthentifie) {
        Connecter(TransportSignale::Tube);
        if (HasFatalFailure()) return;
        Serveur->SetNomServiceWindows(kService);
        Serveur->ParametresService = Parametres();
        Serveur->AuthentificationSimulee = AAuthentifie;
    }

    // A session of the server's current user, with the server's
    // administration right of AMasque (none when empty).
    void OuvrirSession(std::optional<std::uint32_t> AMasque) {
        RefPtr<ISessionUtilisateurComplete> session =
            Serveur->GestionSessions().CreerSessionClientHttp(IdSession(1), kPair, nullptr,
                                                              DemandeModif, AutoriseModif, 0, 600,
                                                              PL_Velmont, true, u"");
        ASSERT_TRUE(session);
        if (AMasque)
            session->AjouterExtensionSession(IDroitAdministrationServeur::IID,
                                             static_cast<IDroitAdministrationServeur*>(
                                                 Creer<TDroitAdministrationServeur>(*AMasque)));
        Serveur->SessionCourante().SetSessionCourante(session.get());
    }

    struct Vue {
        bool Visible;
        bool Active;
        String Libelle;
        bool operator==(const Vue&) const = default;
        friend void PrintTo(const Vue& AVue, std::ostream* AFlux) {
            *AFlux << AVue.Visible << " " << AVue.Active << " " << Utf16VersUtf8(AVue.Libelle);
        }
    };
    static Vue Lire(TAction* AAction) {
        AAction->Update();
        return {AAction->GetVisible(), AAction->GetEnabled(), AAction->GetCaption()};
    }

    TDossierTemporaire FDossier;
    TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
};

TEST_F(ServeurSignaleActions, UnServeurDistantNOffreAucuneDesDeuxActions) {
    Connecter(TransportSignale::Tcp);
    if (HasFatalFailure()) return;
    Serveur->SetNomServiceWindows(kService);
    InstallerService(true);
    EXPECT_FALSE(Lire(Serveur->ActionServiceWindows()).Visible);
    EXPECT_FALSE(Lire(Serveur->ActionArretApplication()).Visible);
}

TEST_F(ServeurSignaleActions, SansServiceLActionLInstalleEtLeDemarreApresLeLogin) {
    ConnecterLocal(false);
    if (HasFatalFailure()) return;
    // What the registry does with what a local server announced.
    Serveur->AffecterVersion(TypeVersion{2024, 1, 0, 5}, TypePlateforme::linux64, FRANCE);
    EXPECT_EQ(Lire(Serveur->ActionServiceWindows()), (Vue{true, true, u"Installer le service"}));
    // The application runs outside a service: it may be stopped itself.
    EXPECT_EQ(Lire(Serveur->ActionArretApplication()),
              (Vue{true, true, u"Arrêter l'application ORVANNE"}));

    // Refused login: nothing installed.
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(Serveur->Verifications, 1);
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(kService));

    Serveur->AuthentificationSimulee = true;
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(kService));
    EXPECT_EQ(EtatService(), kDemarre);
    EXPECT_EQ(Lire(Serveur->ActionServiceWindows()), (Vue{true, true, u"Arrêter le service"}));
    EXPECT_FALSE(Lire(Serveur->ActionArretApplication()).Visible);
}

// Cancels the login dialogs as they come up, counting them: a server that
// cannot be logged in to must not offer one.
class TAnnulationLogins {
public:
    TAnnulationLogins() {
        FVeille.setInterval(0);
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            for (TCustomForm* f : FormesVivantes()) {
                auto* login = dynamic_cast<TDlgVerificationMDP*>(f);
                if (!login || !f->Visible() || f->ModalResult() != mrNone) continue;
                ++Dialogues;
                login->BtnCancel->Click();
                return;
            }
        });
        FVeille.start();
    }
    int Dialogues = 0;

private:
    QTimer FVeille;
};

// The server gone, nothing can be logged in to: the server's own lock
// decides whether its service may be started.
TEST_F(ServeurSignaleActions, UnServiceArreteSeDemarreSeulementServeurDeconnecte) {
    InstallerService(false);
    ConnecterLocal(false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Lire(Serveur->ActionServiceWindows()), (Vue{true, false, u"Démarrer le service"}));

    TuerServeurEssai();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    EXPECT_EQ(Serveur->GetEtat(), kEtatServeurInaccessibleServiceInstalle);
    EXPECT_EQ(Lire(Serveur->ActionServiceWindows()), (Vue{true, true, u"Démarrer le service"}));
    EXPECT_FALSE(Lire(Serveur->ActionArretApplication()).Visible);

    TAnnulationLogins logins;
    Serveur->AuthentificationSimulee.reset();
    Serveur->SetAuthentificationNecessaire(true);
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(EtatService(), kArrete);
    Serveur->SetAuthentificationNecessaire(false);
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(EtatService(), kDemarre);
    EXPECT_EQ(logins.Dialogues, 0);
    EXPECT_TRUE(Messages.Messages->Textes.empty());
}

// A service that cannot start: said, and the screen refreshed as before.
TEST_F(ServeurSignaleActions, UnDemarrageEchoueEstSignale) {
    // Its body is a test that does not exist: the program ends at once,
    // never running.
    RefPtr<IParametresServicesNT> p = Parametres();
    ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
        kService, u"Serveur d'essai", p->GetDescription(), p->GetExecutable(),
        u"--gtest_filter=ServeurSignaleServiceEssai.Aucun", u"", u"", {}, true, false));
    ConnecterLocal(false);
    if (HasFatalFailure()) return;
    TuerServeurEssai();
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());

    TAnnulationLogins logins;
    Serveur->AuthentificationSimulee.reset();
    // The server unlocked: nothing stands before the start.
    Serveur->SetAuthentificationNecessaire(false);
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(logins.Dialogues, 0);
    EXPECT_NE(EtatService(), kDemarre);
    EXPECT_EQ(Messages.Messages->Textes,
              (std::vector<std::string>{
                  "Impossible de démarrer le service Windows VxServeurSignaleEssai."}));
}

// A service that does not stop: said, and the server's refreshes, turned
// off for the stop, back on.
TEST_F(ServeurSignaleActions, UnArretEchoueEstSignaleEtLActualisationReprend) {
    RefPtr<IParametresServicesNT> p = Parametres();
    ASSERT_TRUE(TServiceControlManager::InstallerServiceNT(
        kService, u"Serveur d'essai", p->GetDescription(), p->GetExecutable(),
        u"--gtest_filter=ServeurSignaleServiceEssai.Sourd", u"", u"", {}, true, false));
    ASSERT_TRUE(ChangerEtat(kDemarre));
    ConnecterLocal(true);
    if (HasFatalFailure()) return;
    OuvrirSession(0b01000);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Serveur->Actualisation()->EstActif());

    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(EtatService(), kDemarre);
    EXPECT_EQ(Messages.Messages->Textes,
              (std::vector<std::string>{
                  "Impossible d'arrêter le service Windows VxServeurSignaleEssai."}));
    EXPECT_TRUE(Serveur->Actualisation()->EstActif());
}

TEST_F(ServeurSignaleActions, ArreterLeServiceDemandeLeDroitDArret) {
    InstallerService(true);
    ConnecterLocal(true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Lire(Serveur->ActionServiceWindows()), (Vue{true, true, u"Arrêter le service"}));
    EXPECT_FALSE(Lire(Serveur->ActionArretApplication()).Visible);

    // Every permission but the stop.
    OuvrirSession(0b10111);
    if (HasFatalFailure()) return;
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(Messages.Messages->Textes, (std::vector<std::string>{"Droits insuffisants"}));
    EXPECT_EQ(EtatService(), kDemarre);
    EXPECT_TRUE(Verrou->Demandes.empty());

    OuvrirSession(0b01000);
    if (HasFatalFailure()) return;
    Serveur->ActionServiceWindows()->Execute();
    EXPECT_EQ(EtatService(), kArrete);
    EXPECT_EQ(Verrou->Demandes, (std::vector<bool>{true}));
    EXPECT_EQ(Messages.Messages->Textes.size(), 1u);
}

TEST_F(ServeurSignaleActions, ArreterLApplicationDemandeLeLoginPuisLeDroitDArret) {
    ConnecterLocal(false);
    if (HasFatalFailure()) return;
    RefPtr<IServiceScriptAdministrationApplicatifEssai> script;
    ASSERT_TRUE(Serveur->TryGetService(script));

    Serveur->ActionArretApplication()->Execute();
    EXPECT_EQ(Serveur->Verifications, 1);
    EXPECT_TRUE(Messages.Messages->Textes.empty());

    Serveur->AuthentificationSimulee = true;
    Serveur->ActionArretApplication()->Execute();
    // No session: no right.
    EXPECT_EQ(Messages.Messages->Textes, (std::vector<std::string>{"Droits insuffisants"}));
    EXPECT_TRUE(script->EstEnService());

    OuvrirSession(0b01000);
    if (HasFatalFailure()) return;
    // The stop waits a while for what the console queued: the clock moves
    // on as soon as it waits.
    QTimer::singleShot(0, [this] { Horloge += kAttenteArretApplication + 1; });
    Serveur->ActionArretApplication()->Execute();
    EXPECT_FALSE(script->EstEnService());
}

}  // namespace
}  // namespace vx::tests
