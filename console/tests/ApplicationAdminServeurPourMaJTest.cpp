// The update mode against test servers on loopback TCP (each announcing
// the version it is given) and the test update service in the test's
// process: the version installed once every server has answered, the
// servers that do not count (another version at depth 2, another kind, a
// special version, one that cannot be reached or resolved), the run that
// ends at once without servers, its trace, the wait for a service that
// greets its client late (or never), and the start-up chooser's word.
// One run of the application per test: a second one in a process would
// not read the servers' peers (docs/testing.md).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/application/ChoixApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/modes/ApplicationAdminServeurPourMaJ.h"
#include "console/modes/ModeMiseAJour.h"
#include "foundation/paths/CheminsPosix.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "platform/registre/Registre.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/PairsBruts.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"
#include "testing/svcmaj_essai/ServiceMajEssai.h"
#include "ui/window/boucle/BoucleQt.h"
#include "updates/client/ClientSvcMaj.h"
#include "updates/contrat/IdentiteSvcMaj.h"

namespace vx::tests {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the whole update mode in the test and judges it by two witnesses: the requests the update
// service received and the text of the trace file. The fixture's constructor redirects loop,
// registry and folders, Preparer starts the servers, saves their addresses and creates the mode,
// and Executer runs it under a guard timer. Preparer therefore has to come before Executer, and
// settings of the service before Preparer. Two parameterised suites vary the servers' versions and
// the service's greeting; the last test creates an application without running it.
const TypeVersion kVersionConsole{3, 0, 1, 0};

RefPtr<IInformationApplication> IdentiteConsole() {
    return RefPtr<IInformationApplication>(
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, kVersionConsole,
                                       TypePlateforme::linux64, FRANCE, 0));
}

// The mode with its failures noted instead of shown, whether its loop was
// ended as soon as its connections were started, and what it had
// registered while it ran.
class TModeMajObserve : public TApplicationAdminServeurPourMaJ {
public:
    using TApplicationAdminServeurPourMaJ::TApplicationAdminServeurPourMaJ;

    // Errors of the first phase and of the run share this list, so Executer needs a single check
    // that nothing failed.
    std::vector<String> Erreurs;
    // Empty as long as PreparerExecution has not run, which lets a test tell "the loop was not
    // ended" from "preparation was never reached".
    std::optional<bool> TermineApresPreparation;
    bool ExtensionsPendantExecution = false;
    bool ClientsUnSeulObjet = false;

protected:
    void ErreurInitialisation(const String&, const String& AMessage) override {
        Erreurs.push_back(AMessage);
    }
    void ErreurExecution(const String&, const String& AMessage) override {
        Erreurs.push_back(AMessage);
    }
    // The observations are made here because phase 3 removes these extensions: once Execute has
    // returned, there would be nothing left to look up. The base has to run first, as it is its
    // work that is observed.
    void PreparerExecution() override {
        TApplicationAdminServeurPourMaJ::PreparerExecution();
        // Read before the loop has turned, so true means that the preparation itself ended it and
        // not some later event.
        TermineApresPreparation = GetBouclePrincipale()->EstTermine();
        RefPtr<ISessionsClientsHttp> sessions;
        RefPtr<IClientSvcMaj> client;
        RefPtr<IClientSvcMajSecondaire> secondaire;
        RefPtr<IGestionTraitementDiffere> traitements;
        RefPtr<IListeServeursAdministresADistance> liste;
        // The chain stops at the first service not found and leaves the later pointers null, hence
        // the null tests on both clients below.
        ExtensionsPendantExecution = TryGet(sessions) && TryGet(client) && TryGet(secondaire) &&
                                     TryGet(traitements) && TryGet(liste);
        // Pointers to two interfaces of one object may hold different addresses. Both sides are
        // brought to IInterface by way of IClientSvcMaj, so that equal addresses mean one object.
        ClientsUnSeulObjet =
            client && secondaire &&
            static_cast<IInterface*>(client.get()) ==
                static_cast<IInterface*>(static_cast<IClientSvcMaj*>(secondaire.get()));
    }
};

// One remote server of the list: a test server announcing a version and a
// kind, or an address that leads nowhere.
struct ServeurDistant {
    // Passed to the server as its --version argument; read for a Present entry alone, so the two
    // unreachable kinds leave it empty.
    std::string Version;
    int Genre = GAI_ServeurHttp;
    enum { Present, PortFerme, NomInconnu } Sorte = Present;
};

ServeurDistant Serveur(std::string AVersion, int AGenre = GAI_ServeurHttp) {
    return {std::move(AVersion), AGenre, ServeurDistant::Present};
}

// Owns all that a run needs. Members are destroyed in the reverse of their declaration, so the
// server processes end before the temporary folder goes.
class ModeMiseAJour : public TestReglagesRestaures {
protected:
    ModeMiseAJour() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        // Each registry root gets its own folder under the test's, so machine and user values stay
        // apart and the account's real settings are not used.
        for (auto [racine, nom] :
             {std::pair{plateforme::RacineRegistre::MachineLocale, "hklm"},
              std::pair{plateforme::RacineRegistre::UtilisateurCourant, "hkcu"}})
            ReglerVers<std::string>(
                [racine](const std::string& d) { plateforme::DefinirDossierRegistre(racine, d); },
                "", (FDossier.Chemin() / nom).string());
        fs::create_directories(Tubes());
        // Created but not started: a test can still set DelaiAccueil on it before Preparer calls
        // Demarrer.
        Service = Creer<essai::TServiceMajEssai>(Tubes(), false);
    }
    // The mode goes first, while the service its client talks to still exists; the service is then
    // stopped before its reference is dropped.
    ~ModeMiseAJour() override {
        Mode.reset();
        if (Service) Service->Arreter();
        Service = nullptr;
    }

    // Given both to the service and to the mode's connection settings. The two have to agree,
    // otherwise the client would look for the service in another folder.
    std::string Tubes() const { return (FDossier.Chemin() / "tubes").string(); }
    fs::path DossierDonnees() const { return FDossier.Chemin() / "donnees"; }
    // Holds because Preparer sets DossierDonnees() as the application folder; the trace is written
    // below it.
    fs::path FichierTrace() const {
        return DossierDonnees() / "Journaux/TracesMaj/MisesAJour.traces";
    }

    // Starts the servers and lists them, in that order, for the mode made
    // with that command line.
    void Preparer(const std::vector<ServeurDistant>& AServeurs, std::vector<String> AMots,
                  bool AServiceALEcoute = true) {
        if (AServiceALEcoute) {
            // An ASSERT in a helper leaves that helper and not the test, so callers with servers
            // check HasFatalFailure() before they run the mode.
            ASSERT_TRUE(Service->Demarrer());
        }
        // The first word of a command line is the program's path; without it, "-maj" would be
        // taken for that path.
        AMots.insert(AMots.begin(), u"/opt/velmont/Console");
        ReglerVers<std::vector<String>>(&DefinirParametresEssai, {}, std::move(AMots));
        TypeReglagesLiaisonSvcMaj liaison;
        liaison.DossierTubes = Tubes();
        // The service runs inside this process, so its account is the test's own effective user.
        liaison.UidCompteService = ::geteuid();
        Mode = std::make_unique<TModeMajObserve>(IdentiteConsole(), GAI_ServeurHttp,
                                                 RefPtr<IBouclePrincipale>(Boucle.get()), liaison);
        // The test's folders, kept by the application's first phase.
        const RefPtr<TDossierSpecial> dossiers =
            Creer<TDossierSpecial>(Mode->Get<IInformationApplication>().get(), nullptr, nullptr);
        dossiers->SetDossierApplication(Utf8VersUtf16(DossierDonnees().string()));
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IDossierSpecial::IID}, static_cast<IDossierSpecial*>(dossiers.get()));
        // This list is not handed to the mode. The entries reach it through the saved parameters
        // in the test's folder, which the mode's own list reads when it runs.
        const RefPtr<TListeServeursAdministresADistance> liste =
            Creer<TListeServeursAdministresADistance>(
                RefPtr<IPersistanceParametresApplicatif>(
                    TPersistanceParametresApplicatif::CreatePourApplication(dossiers.get(),
                                                                            nullptr)),
                nullptr, std::vector<std::uint16_t>{});
        for (const ServeurDistant& s : AServeurs) {
            TypeServeurAdministreADistance entree;
            entree.AdresseServeur = u"127.0.0.1";
            if (s.Sorte == ServeurDistant::Present) {
                // Port 0 lets the system pick a free port, so tests running side by side do not
                // collide. The port really taken is known once the server reports that it is
                // ready.
                Processus.push_back(std::make_unique<essai::TProcessusServeurEssai>(
                    std::vector<std::string>{"--port", "0", "--version", s.Version, "--genre",
                                             std::to_string(s.Genre)},
                    false));
                const auto pret = Processus.back()->AttendrePret(10s, true);
                // Both halves are needed: the report may not come within 10 s, and the port is
                // dereferenced just below.
                ASSERT_TRUE(pret && pret->Port) << "test server at " << s.Version;
                entree.PortServeur = *pret->Port;
                Ports.push_back(*pret->Port);
            } else if (s.Sorte == ServeurDistant::PortFerme) {
                entree.PortServeur = PortTcpLibre();  // nobody listens there
                Ports.push_back(entree.PortServeur);
            } else {
                // The top-level name "invalid" is reserved and does not exist in the DNS, so this
                // entry fails at name resolution and not at connection. The port is then of no
                // effect.
                entree.AdresseServeur = u"serveur-inexistant.invalid";
                entree.PortServeur = 4430;
                Ports.push_back(entree.PortServeur);
            }
            String identifiant;
            liste->AjouterServeur(identifiant, entree);
        }
    }

    // Runs the mode to its end (a run that does not end within 30 s is
    // stopped and fails the test).
    void Executer() {
        // TerminerApplication makes Execute return just as a normal end does. Without this flag, a
        // run that hangs would look like one that ended by itself.
        bool bloque = false;
        QTimer garde;
        garde.setSingleShot(true);
        // The timer fires from the mode's own loop, on this thread. It is a local, so a run that
        // ends earlier destroys it and it cannot reach into a later test.
        QObject::connect(&garde, &QTimer::timeout, [&] {
            bloque = true;
            Mode->TerminerApplication();
        });
        garde.start(30000);
        Mode->Execute();
        EXPECT_FALSE(bloque) << "the update mode did not end by itself";
        // The message is evaluated when the check fails, that is when the list has an element, so
        // at(0) does not throw on an empty list.
        EXPECT_TRUE(Mode->Erreurs.empty()) << Utf16VersUtf8(Mode->Erreurs.at(0));
    }

    // Gives an empty string when the file does not exist; every search in it then ends in npos.
    std::string Trace() const {
        std::ifstream f(FichierTrace());
        std::stringstream texte;
        texte << f.rdbuf();
        return texte.str();
    }

    RefPtr<TBoucleQt> Boucle;
    // Has to stay above the three variables below: their initialisers ask it for folders, and it
    // must outlive them.
    TDossierTemporaire FDossier;
    TVariableEnvironnement FDonnees{"XDG_DATA_HOME", FDossier.Dossier("xdg-data").string()};
    TVariableEnvironnement FConfig{"XDG_CONFIG_HOME", FDossier.Dossier("xdg-config").string()};
    TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    RefPtr<essai::TServiceMajEssai> Service;
    std::vector<std::unique_ptr<essai::TProcessusServeurEssai>> Processus;
    // One entry for each listed server, reachable or not, in list order, so that an index here
    // matches the index in the list given to Preparer.
    std::vector<std::uint16_t> Ports;
    // Null until Preparer creates it; Executer uses it without a check.
    std::unique_ptr<TModeMajObserve> Mode;
};

TEST_F(ModeMiseAJour, LaMeilleureVersionDesServeursEstInstalleeUneFoisQueTousOntRepondu) {
    Preparer({Serveur("3.0.1.0"), Serveur("3.0.2.0")}, {u"-maj", u"-traces"});
    if (HasFatalFailure()) return;
    Executer();
    EXPECT_EQ(Mode->GetMeilleureVersion(), (TypeVersion{3, 0, 2, 0}));
    EXPECT_EQ(Mode->NombreConnexions(), 0u);
    const TypeVersionV1 attendue = VersionV1(TypeVersion{3, 0, 2, 0});
    // Comparing the whole list also proves the count: a second request for the same version would
    // give two entries and fail.
    EXPECT_EQ(Service->Telechargements, std::vector<TypeVersionV1>{attendue})
        << "the service did not hold it: it is downloaded first";
    EXPECT_EQ(Service->Installations, std::vector<TypeVersionV1>{attendue});

    const std::string trace = Trace();
    const std::string port1 = std::to_string(Ports[0]), port2 = std::to_string(Ports[1]);
    const std::size_t lancement = trace.find("Lancement de la mise à jour de ");
    const std::size_t connexion =
        trace.find("Demarrage connexion sur 127.0.0.1 (port " + port1 + ")");
    const std::size_t reception1 =
        trace.find("Réception version 3.0.1.0 de 127.0.0.1 (port " + port1 + ")");
    const std::size_t reception2 =
        trace.find("Réception version 3.0.2.0 de 127.0.0.1 (port " + port2 + ")");
    // The line names the server that decided what was installed.
    const std::size_t meilleure =
        trace.find("Meilleure version 3.0.2.0 annoncée par 127.0.0.1 (port " + port2 + ")");
    ASSERT_NE(lancement, std::string::npos) << trace;
    // The trace writes the folder with a final separator, so the expected text is given one too.
    EXPECT_NE(
        trace.find(Utf16VersUtf8(AvecSeparateurFinal(Utf8VersUtf16(DossierDonnees().string())))),
        std::string::npos)
        << "the data folder is named: " << trace;
    EXPECT_NE(connexion, std::string::npos) << trace;
    // Ends in a full stop where the opening line goes on with "de ", so this search cannot be
    // satisfied by that first line.
    EXPECT_NE(trace.find("Lancement de la mise à jour."), std::string::npos) << trace;
    ASSERT_NE(reception1, std::string::npos) << trace;
    ASSERT_NE(reception2, std::string::npos) << trace;
    // These have to stop the test: npos is the largest size_t, so a line not found would pass the
    // order check below as "greater".
    ASSERT_NE(meilleure, std::string::npos) << trace;
    // Offsets in the file follow the order of writing. The two reports may arrive in either order,
    // hence the later of them.
    EXPECT_GT(meilleure, std::max(reception1, reception2)) << "decided after the second report";
}

// The command line differs from the previous test's by the "-traces" switch it leaves out, which
// ties the absent file to that switch.
TEST_F(ModeMiseAJour, SansServeurLeProgrammeSeTermineDesLaPreparationEtNeTraceRienSansLeSwitch) {
    Preparer({}, {u"-maj"});
    Executer();
    EXPECT_EQ(Mode->TermineApresPreparation, std::optional<bool>(true));
    EXPECT_TRUE(Mode->ExtensionsPendantExecution);
    EXPECT_TRUE(Mode->ClientsUnSeulObjet) << "both update interfaces are one client";
    EXPECT_TRUE(Service->Installations.empty());
    EXPECT_FALSE(fs::exists(FichierTrace())) << "no trace without the switch";
    auto& dictionnaire = TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
    for (const TGUID& g :
         {ISessionsClientsHttp::IID, IClientSvcMaj::IID, IClientSvcMajSecondaire::IID,
          IGestionTraitementDiffere::IID, IListeServeursAdministresADistance::IID})
        EXPECT_FALSE(dictionnaire.Connait(g)) << "removed in phase 3";
}

struct CasVersions {
    const char* Nom;
    std::vector<ServeurDistant> Serveurs;
    // The best version counted, and the one installed (empty: none).
    TypeVersion Meilleure;
    TypeVersion Installee;
    // A server's name does not resolve: the trace says so.
    bool Introuvable = false;
};

// The case's name in the test's, not the record's bytes.
void PrintTo(const CasVersions& ACas, std::ostream* ASortie) {
    *ASortie << ACas.Nom;
}

// googletest builds a new fixture for each case, so the servers, the trace and the service's
// records of one case do not reach the next.
class ModeMiseAJourVersions : public ModeMiseAJour,
                              public ::testing::WithParamInterface<CasVersions> {};

TEST_P(ModeMiseAJourVersions, SeuleUneVersionPlusRecenteDeLaMemeApplicationEstInstallee) {
    const CasVersions& cas = GetParam();
    Preparer(cas.Serveurs, {u"-maj", u"-traces"});
    if (HasFatalFailure()) return;
    Executer();
    EXPECT_EQ(Mode->GetMeilleureVersion(), cas.Meilleure)
        << Utf16VersUtf8(Mode->GetMeilleureVersion().EnChaine(u"."));
    if (cas.Introuvable) {
        const std::string trace = Trace();
        EXPECT_NE(trace.find("Exception "), std::string::npos) << "why it was left out: " << trace;
        EXPECT_NE(trace.find("serveur-inexistant.invalid"), std::string::npos) << trace;
    }
    // An empty expected version means that the service was asked for nothing at all, not even a
    // download without an installation.
    if (cas.Installee.EstVide()) {
        EXPECT_TRUE(Service->Telechargements.empty());
        EXPECT_TRUE(Service->Installations.empty());
    } else {
        EXPECT_EQ(Service->Installations, std::vector<TypeVersionV1>{VersionV1(cas.Installee)});
    }
}

ServeurDistant PortSansEcoute() {
    return {"", 0, ServeurDistant::PortFerme};
}
ServeurDistant NomIntrouvable() {
    return {"", 0, ServeurDistant::NomInconnu};
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ModeMiseAJourVersions,
    ::testing::Values(
        CasVersions{"RienDePlusRecent", {Serveur("3.0.1.0"), Serveur("3.0.0.9")}, {3, 0, 1, 0}, {}},
        CasVersions{"AutreVersionMineure", {Serveur("3.1.0.0")}, {}, {}},
        CasVersions{"AutreGenre", {Serveur("3.0.2.0", GAI_Controleur)}, {}, {}},
        CasVersions{"InjoignableLaisseDeCote",
                    {PortSansEcoute(), Serveur("3.0.2.0")},
                    {3, 0, 2, 0},
                    {3, 0, 2, 0}},
        CasVersions{"IntrouvableLaisseDeCote",
                    {NomIntrouvable(), Serveur("3.0.3.0")},
                    {3, 0, 3, 0},
                    {3, 0, 3, 0},
                    true},
        CasVersions{"VersionSpecialeEcartee",
                    {Serveur("3.0.2.200"), Serveur("3.0.1.5")},
                    {3, 0, 1, 5},
                    {3, 0, 1, 5}},
        CasVersions{"ToutInjoignable", {PortSansEcoute()}, {}, {}}),
    [](const ::testing::TestParamInfo<CasVersions>& AInfo) {
        // googletest accepts ASCII letters, digits and underscores in these names and wants them
        // unique, hence names without spaces or accents.
        return std::string(AInfo.param.Nom);
    });

// Sets the greeting against the limit: 2000 ms under the mode's own limit ends in an installation,
// while no greeting or no service under 500 ms ends without one.
struct CasAccueil {
    const char* Nom;
    // The service's greeting after the client's peer is declared (ms;
    // negative: never), whether the service listens at all, and the
    // mode's limit (0: its own).
    std::int32_t DelaiAccueil;
    bool ServiceALEcoute;
    std::uint32_t Limite;
    bool Installee;
};

void PrintTo(const CasAccueil& ACas, std::ostream* ASortie) {
    *ASortie << ACas.Nom;
}

class ModeMiseAJourAccueil : public ModeMiseAJour,
                             public ::testing::WithParamInterface<CasAccueil> {};

// The servers answer within milliseconds; a greeting 2 s later reaches the
// client after the last report, and the decision waits for it.
TEST_P(ModeMiseAJourAccueil, LaDecisionAttendQueLeClientSoitPretDansLaLimite) {
    const CasAccueil& cas = GetParam();
    // Set before Preparer, which starts the service.
    Service->DelaiAccueil = cas.DelaiAccueil;
    Preparer({Serveur("3.0.1.0"), Serveur("3.0.2.0")}, {u"-maj", u"-traces"}, cas.ServiceALEcoute);
    if (HasFatalFailure()) return;
    // The mode exists only after Preparer, so its limit is set here; 0 leaves the limit it was
    // built with.
    if (cas.Limite) Mode->SetDelaiAttenteClientPret(cas.Limite);
    Executer();
    // The same in all three cases: the best version comes from the servers' reports and does not
    // depend on the update service.
    EXPECT_EQ(Mode->GetMeilleureVersion(), (TypeVersion{3, 0, 2, 0}));
    const std::string trace = Trace();
    // The number is read back from the mode, so the text fits a set limit as well as its own: with
    // 500 it ends in "après 500 ms".
    const std::string limite =
        "Version 3.0.2.0 non installée : le service de mise à jour "
        "n'est pas prêt après " +
        std::to_string(Mode->GetDelaiAttenteClientPret()) + " ms";
    if (cas.Installee) {
        EXPECT_EQ(Service->Installations,
                  std::vector<TypeVersionV1>{VersionV1(TypeVersion{3, 0, 2, 0})});
        EXPECT_EQ(trace.find(limite), std::string::npos) << trace;
        EXPECT_NE(trace.find("Meilleure version 3.0.2.0"), std::string::npos) << trace;
    } else {
        EXPECT_TRUE(Service->Telechargements.empty());
        EXPECT_TRUE(Service->Installations.empty());
        // Not a silent end: the trace says what was not installed and why.
        EXPECT_NE(trace.find(limite), std::string::npos) << trace;
        EXPECT_EQ(trace.find("Meilleure version"), std::string::npos)
            << "nothing proposed to a client that is not ready: " << trace;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ModeMiseAJourAccueil,
    ::testing::Values(CasAccueil{"AccueilApresLeDernierServeur", 2000, true, 0, true},
                      CasAccueil{"AccueilJamaisVenu", -1, true, 500, false},
                      CasAccueil{"ServiceAbsent", 0, false, 500, false}),
    [](const ::testing::TestParamInfo<CasAccueil>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ModeMiseAJourChoix, LeMotMajDonneLeModeQuiCompteLesServeursWeb) {
    // A copy of the process-wide record, put back below, so that the mode recorded here does not
    // stay for other tests.
    const TypeRecensementApplicationConsole avant = RecensementApplicationConsole();
    RecenserModeMiseAJour();
    // The other mode's word comes first on purpose of the check: "-maj" has to win over it from
    // the second place.
    DefinirParametresEssai({u"/opt/velmont/Console", u"INSTALLATION_ADMINADISTANCE", u"-maj"});
    // No loop is given: the application is created and examined but not run.
    std::unique_ptr<TApplicationVelmont> application =
        CreerApplication(IdentiteConsole(), RefPtr<IBouclePrincipale>());
    // The command line and the record are put back before the first ASSERT, so a failure cannot
    // leave them changed.
    DefinirParametresEssai({});
    RecensementApplicationConsole() = avant;
    auto* mode = dynamic_cast<TApplicationAdminServeurPourMaJ*>(application.get());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->GetApplicationCompatible(), GAI_ServeurHttp);
    EXPECT_EQ(mode->GetVersionActuelle(), kVersionConsole);
    EXPECT_TRUE(mode->GetMeilleureVersion().EstVide());
}

}  // namespace
}  // namespace vx::tests
