// The services control over the service manager, with a test service: this
// test program started again on the test ServiceEssai.Corps, which behaves
// as $VX_SERVICE_ESSAI says:
//   (empty)       runs until stopped, then stops;
//   "1001"        gives up while starting: too many instances;
//   "arret-lent"  stops in about two seconds, its check point advancing;
//   "arret-bloque" stays stop-pending, its check point still, until killed.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "application/services/ServiceControlManager.h"
#include "application/services/SingletonServiceNTVelmont.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/registre/Registre.h"
#include "platform/services/GestionnaireServices.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

namespace pf = plateforme;

constexpr const char* kVariableMode = "VX_SERVICE_ESSAI";

pf::EtatService Etat(std::uint32_t AEtat, std::uint32_t AControles, std::uint32_t APoint,
                     std::uint32_t ADelai) {
    pf::EtatService e;
    e.Etat = AEtat;
    e.ControlesAcceptes = AControles;
    e.PointControle = APoint;
    e.DelaiAttente = ADelai;
    return e;
}

TEST(ServiceEssai, Corps) {
    if (!TSingletonServiceNTVelmont::Initialiser()) GTEST_SKIP() << "only run as a test service";
    const std::string mode = ::getenv(kVariableMode) ? ::getenv(kVariableMode) : "";
    sigset_t arret;
    sigemptyset(&arret);
    sigaddset(&arret, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &arret, nullptr);
    TSingletonServiceNTVelmont::Signaler(Etat(pf::SERVICE_START_PENDING, 0, 1, 2000));
    if (mode == "1001") {
        TSingletonServiceNTVelmont::SetRaisonArret(RA_TropInstancesLancees);
        TSingletonServiceNTVelmont::Finaliser();
        ::_exit(0);
    }
    TSingletonServiceNTVelmont::Signaler(Etat(pf::SERVICE_RUNNING, pf::SERVICE_ACCEPT_STOP, 0, 0));
    int signal = 0;
    sigwait(&arret, &signal);
    if (mode == "arret-lent") {
        // The wait hint covers the whole slow stop, so that a loaded
        // machine delaying the progress signals does not end the wait.
        TSingletonServiceNTVelmont::SignalerEnCours(Etat(pf::SERVICE_STOP_PENDING, 0, 1, 3000),
                                                    10000);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    } else if (mode == "arret-bloque") {
        TSingletonServiceNTVelmont::Signaler(Etat(pf::SERVICE_STOP_PENDING, 0, 1, 300));
        for (;;) ::pause();
    } else {
        TSingletonServiceNTVelmont::Signaler(Etat(pf::SERVICE_STOP_PENDING, 0, 1, 1000));
    }
    TSingletonServiceNTVelmont::Finaliser();
    ::_exit(0);
}

// A waiter whose steps are short: the waits' budgets still run on the clock.
class AttenteCourte : public Implements<TObjetInterfacable, IAttente> {
public:
    void Reveiller(TThread*) override {}
    void Attendre(IConditionFinDAttente*, std::uint64_t) override {
        ++Pas;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool AttenteEnCours() override { return false; }
    void* DesactiverFenetres() override { return nullptr; }
    void ReactiverFenetres(void*) override {}
    int Pas = 0;
};

class ServicesTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale,
                                   (FDossier / "registre").string());
        TServiceControlManager::DefinirDossierProduit(
            Utf8VersUtf16(Programme().substr(0, Programme().rfind('/'))));
    }
    void TearDown() override {
        for (const std::string& nom : pf::ListerServices()) {
            pf::EtatService e;
            if (pf::EtatDuService(nom, e) && e.Processus > 0) ::kill(e.Processus, SIGKILL);
        }
        pf::DefinirDossierRegistre(pf::RacineRegistre::MachineLocale, "");
        TServiceControlManager::DefinirDossierProduit(u"");
    }
    // This test program, the test service's executable.
    static std::string Programme() {
        return std::filesystem::read_symlink("/proc/self/exe").string();
    }
    bool Installer(StringView AIdent, const std::vector<String>& ADependances = {},
                   bool ADiffere = false) {
        return TServiceControlManager::InstallerServiceNT(
            AIdent, u"Essai " + String(AIdent), u"Un service d'essai", Utf8VersUtf16(Programme()),
            u"--gtest_filter=ServiceEssai.Corps", u"", u"secret", ADependances, true, ADiffere);
    }
    // A service declared straight to the manager, started from AExe alone.
    static void Declarer(const std::string& ANom, const std::string& ATitre,
                         const std::string& ALigne, const std::string& AExe) {
        pf::DeclarationService d;
        d.Nom = ANom;
        d.Titre = ATitre;
        d.LigneCommande = ALigne;
        d.Arguments = {AExe};
        ASSERT_TRUE(pf::DeclarerService(d));
    }
    bool Changer(StringView AIdent, std::uint32_t AEtat, std::uint32_t& AObtenu,
                 std::uint32_t& ACode) {
        return TServiceControlManager::ChangerEtatServiceNT(AIdent, AEtat, FAttente.get(), AObtenu,
                                                            ACode);
    }

    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FServices{"VELMONT_SERVICES", (FDossier / "services").string()};
    tests::TVariableEnvironnement FMode{kVariableMode, std::nullopt};
    RefPtr<AttenteCourte> FAttente{Creer<AttenteCourte>()};
};

TEST_F(ServicesTest, InstallationEnregistree) {
    ASSERT_TRUE(Installer(u"Essai", {u"A", u"B"}, true));
    pf::DeclarationService d;
    ASSERT_TRUE(pf::LireDeclarationService("Essai", d));
    EXPECT_EQ(d.LigneCommande, "\"" + Programme() + "\" --gtest_filter=ServiceEssai.Corps -svc");
    EXPECT_EQ(d.Arguments,
              (std::vector<std::string>{Programme(), "--gtest_filter=ServiceEssai.Corps", "-svc"}));
    EXPECT_EQ(d.Titre, "Velmont - Essai Essai");
    EXPECT_EQ(d.Description, "Un service d'essai");
    EXPECT_EQ(d.Dependances, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(d.DebutDiffere);
    EXPECT_EQ(d.DelaiRemiseAZeroSecondes, 1800u);
    EXPECT_EQ(d.DelaisRedemarrageMs, (std::vector<std::uint32_t>{60000, 60000, 900000}));
    // The password is nowhere in the store.
    std::ifstream registre(pf::FichierRegistre(pf::RacineRegistre::MachineLocale));
    const std::string texte((std::istreambuf_iterator<char>(registre)), {});
    EXPECT_EQ(texte.find("secret"), std::string::npos);
    TypeInfosServiceNT infos;
    ASSERT_TRUE(TServiceControlManager::GetInfosServiceNT(u"Essai", infos));
    EXPECT_EQ(infos.Titre, u"Velmont - Essai Essai");
    EXPECT_EQ(infos.Etat, 1u);
    EXPECT_EQ(infos.LibelleEtat(), u"Arrêté");
    EXPECT_EQ(infos.ModeDemarrage, 2u);
    EXPECT_EQ(infos.LibelleModeDemarrage(), u"Automatique");
    EXPECT_FALSE(TServiceControlManager::GetInfosServiceNT(u"Absent", infos));
    EXPECT_EQ(infos.Ident, u"");
    // Parameters that cannot be cut into words are refused.
    EXPECT_FALSE(TServiceControlManager::InstallerServiceNT(
        u"Mal", u"T", u"", u"/bin/true", u"\"ouvert", u"", u"", {}, true, false));
}

TEST_F(ServicesTest, DemarrerPuisArreter) {
    ASSERT_TRUE(Installer(u"Essai"));
    std::uint32_t obtenu = 0;
    std::uint32_t code = 99;
    ASSERT_TRUE(Changer(u"Essai", 4, obtenu, code));
    EXPECT_EQ(obtenu, 4u);
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"Essai"));
    // Already there: True at once, without a wait.
    FAttente->Pas = 0;
    ASSERT_TRUE(Changer(u"Essai", 4, obtenu, code));
    EXPECT_EQ(FAttente->Pas, 0);
    ASSERT_TRUE(Changer(u"Essai", 1, obtenu, code));
    EXPECT_EQ(obtenu, 1u);
    EXPECT_EQ(TServiceControlManager::EtatDuServiceNT(u"Essai"), 1u);
    ASSERT_TRUE(Changer(u"Essai", 0, obtenu, code));
    EXPECT_EQ(obtenu, 0u);
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"Essai"));
}

TEST_F(ServicesTest, DemarrageRefuseParLeServiceRendSonCode) {
    tests::TVariableEnvironnement mode(kVariableMode, "1001");
    ASSERT_TRUE(Installer(u"Essai"));
    std::uint32_t obtenu = 0;
    std::uint32_t code = 0;
    EXPECT_FALSE(Changer(u"Essai", 4, obtenu, code));
    EXPECT_EQ(obtenu, 1u);
    EXPECT_EQ(code, 1001u);
}

TEST_F(ServicesTest, ArretDejaEnCoursAttendu) {
    tests::TVariableEnvironnement mode(kVariableMode, "arret-lent");
    ASSERT_TRUE(Installer(u"Essai"));
    std::uint32_t obtenu = 0;
    std::uint32_t code = 0;
    ASSERT_TRUE(Changer(u"Essai", 4, obtenu, code));
    pf::EtatService e;
    ASSERT_TRUE(pf::ArreterService("Essai", e));
    for (int i = 0; i < 200 && TServiceControlManager::EtatDuServiceNT(u"Essai") != 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The manager refuses a second stop (1061): the change waits for the first.
    EXPECT_FALSE(pf::ArreterService("Essai", e));
    EXPECT_EQ(pf::DerniereErreur(), pf::ERROR_SERVICE_CANNOT_ACCEPT_CTRL);
    EXPECT_TRUE(Changer(u"Essai", 1, obtenu, code));
    EXPECT_EQ(obtenu, 1u);
}

TEST_F(ServicesTest, ArretSansProgresAbandonneApresLeDelai) {
    tests::TVariableEnvironnement mode(kVariableMode, "arret-bloque");
    ASSERT_TRUE(Installer(u"Essai"));
    std::uint32_t obtenu = 0;
    std::uint32_t code = 0;
    ASSERT_TRUE(Changer(u"Essai", 4, obtenu, code));
    EXPECT_FALSE(Changer(u"Essai", 1, obtenu, code));
    EXPECT_EQ(obtenu, 3u) << "where it stands";
}

TEST_F(ServicesTest, ServiceInconnuLeve) {
    std::uint32_t obtenu = 0;
    std::uint32_t code = 0;
    try {
        Changer(u"Absent", 4, obtenu, code);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Erreur interne (OpenService, 0x00000424) : Le service spécifié "
                  u"n'existe pas en tant que service installé");
    }
}

TEST_F(ServicesTest, ListeDesServicesVelmont) {
    const auto declarer = [](const std::string& ANom, const std::string& ATitre,
                             const std::string& AExe) {
        Declarer(ANom, ATitre, "\"" + AExe + "\" -svc", AExe);
    };
    declarer("S1", "Velmont - beta", "/opt/Velmont/Bin/a");
    declarer("S2", "velmont - autre", "/opt/velmont/bin/a");
    declarer("S3", "Velmont - Alpha", "/opt/velmont/bin/b");
    declarer("S4", "Velmont - BETA", "/srv/c");
    declarer("S5", "Autre", "/opt/velmont/bin/a");
    std::vector<String> titres;
    for (const auto& s : TServiceControlManager::ListerServicesVelmont(u"", u""))
        titres.push_back(s.Titre);
    EXPECT_EQ(titres,
              (std::vector<String>{u"Velmont - Alpha", u"Velmont - BETA", u"Velmont - beta"}));
    std::vector<String> idents;
    for (const auto& s : TServiceControlManager::ListerServicesVelmont(u"", u"/OPT/velmont/"))
        idents.push_back(s.Ident);
    EXPECT_EQ(idents, (std::vector<String>{u"S3", u"S1"}));
    EXPECT_EQ(TServiceControlManager::ListerServicesVelmont(u"S4", u"").size(), 1u);
    EXPECT_EQ(TServiceControlManager::ListerServicesVelmont(u"alpha", u"").size(), 0u);
}

TEST_F(ServicesTest, DesinstallerSeulementLesProgrammesDuProduit) {
    ASSERT_TRUE(Installer(u"Notre"));
    Declarer("Etranger", "Velmont - Etranger", "\"/usr/bin/ailleurs\" -svc", "/usr/bin/ailleurs");
    String message;
    TServiceControlManager::DesinstallerServicesVelmont(u"", message);
    EXPECT_EQ(message,
              u"Le service Velmont - Essai Notre a été supprimé, il n'est plus enregistré "
              u"comme service Windows.");
    EXPECT_FALSE(TServiceControlManager::ServiceNTEstInstalle(u"Notre"));
    EXPECT_TRUE(TServiceControlManager::ServiceNTEstInstalle(u"Etranger"));
}

TEST_F(ServicesTest, CheminDeLExecutable) {
    EXPECT_EQ(FichierDeLigneCommandeService(u"\"/a b/c\" -x"), u"/a b/c");
    EXPECT_EQ(FichierDeLigneCommandeService(u"C:\\P\\X.EXE -svc"), u"C:\\P\\X.EXE");
    EXPECT_EQ(FichierDeLigneCommandeService(u"/bin/serveur -svc"), u"");
    // No version to read: still True.
    Declarer("SansExe", "Velmont - SansExe", "/bin/serveur -svc", "/bin/serveur");
    TypeInfosServiceNT infos;
    EXPECT_TRUE(TServiceControlManager::GetInfosServiceNT(u"SansExe", infos));
    EXPECT_TRUE(infos.Version.EstVide());
}

TEST_F(ServicesTest, EstLanceSelonLaLigneDeCommande) {
    struct Cas {
        const char16_t* Parametre;
        bool Service;
    };
    const Cas cas[] = {{u"/SVC", true}, {u"-svc", true}, {u"-svcx", false}, {u"svc", false}};
    for (const Cas& c : cas) {
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                        {u"/opt/velmont/Serveur", c.Parametre});
        EXPECT_EQ(TSingletonServiceNTVelmont::EstLance(), c.Service) << Utf16VersUtf8(c.Parametre);
    }
}

TEST(ThreadSignalementStatusEnCours, ArretImmediatEtLimiteDepassee) {
    // Stopped while it waits: it ends on the event, before any report.
    TThreadSignalementStatusEnCours attend("Essai", pf::EtatService{}, INT64_MAX);
    attend.Start();
    attend.Arreter();
    EXPECT_EQ(attend.NombreSignalements(), 0);
    // A limit already past: nothing is sent after the first time-out.
    TThreadSignalementStatusEnCours perime("Essai", pf::EtatService{}, 0);
    perime.Start();
    perime.WaitFor();
    EXPECT_EQ(perime.NombreSignalements(), 0);
}

}  // namespace
}  // namespace vx
