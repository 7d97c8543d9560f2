// The graphical sessions: proxy credentials asked through the login prompt
// during a test against a squid demanding Digest (asked once, stored
// enciphered, the test repeated; a cancel leaving the demand), and the
// dialog's show (the searches queued before it, the idle check while it is
// open, removed after it whatever happens).

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "application/identite/InformationApplication.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/serveurhttp/adminwindows/ApplicationConfigAdminWindows.h"
#include "console/serveurhttp/adminwindows/ParamConfigAdminWindows.h"
#include "console/tests/DialoguesEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "http/autoproxy/TraitementWpad.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "http/ecrans/SessionsClientsHttpAppGraphique.h"
#include "http/navigateurs/TraitementRechercheParamProxyNavigateurs.h"
#include "http/tests/TestConfigClientsHttpEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/PairSquid.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/boucle/BoucleQt.h"

namespace vx::tests {
namespace {

// Checks the graphical sessions from three sides: a proxy test that has to ask for credentials,
// the show of the dialog, and the making of the sessions by the elevated copy. For the proxy, a
// real squid and nginx serve the suite while a timer answers the modal prompt that blocks
// TesterConfig. For the show, a function takes the dialog's place, so what it does happens while
// the dialog counts as open. Comparing the configuration thread's state with the sessions' copy
// then tells whether the idle check is in place.
std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// The graphical sessions on a configuration file of the test's own, with
// no test URL and no own exception.
class TEnvGraphique {
public:
    TEnvGraphique() {
        FSessions = RefPtr<TSessionsClientsHttpAppGraphique>(
            Creer<TSessionsClientsHttpAppGraphique>(FEnv.DossierCommun(), String(u"Essai/1.0")));
        // The list passed includes the built-in page, yet that page stays: the proxy tests add one
        // URL and get two results.
        FSessions->SupprimerTabUrlTest(FSessions->GetTabUrlTestPlusBuiltIn());
        FSessions->SetTabExceptionsProxiesVelmont({});
    }
    TSessionsClientsHttpAppGraphique& Sessions() { return *FSessions; }
    // The name is joined with no separator, so the folder has to end with one.
    std::string Fichier() const {
        return Utf16VersUtf8(FEnv.DossierCommun()) + "ConfigClientsHttp.xcfg";
    }

private:
    TEnvironnementSessionsHttp FEnv;
    RefPtr<TSessionsClientsHttpAppGraphique> FSessions;
};

// Gives an empty string when the file cannot be opened, so it can be polled before the file has
// been written.
std::string LireFichier(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

class SessionsGraphiquesProxy : public TestDialogues {
protected:
    // Run once for the suite: the two servers are started a single time and shared, whereas the
    // sessions in FEnv are new for each test.
    static void SetUpTestSuite() {
        FOrigine = new TPairNginx;
        FOrigine->Servir("/page", "<html>page</html>", "text/html");
        FOrigine->Demarrer();
        FProxy = new TPairSquid(SchemaPairSquid::Digest, "alice", "s3cr3t-proxy");
    }
    static void TearDownTestSuite() {
        // The proxy goes before the origin it relays to. The pointers are then cleared so that
        // none is left dangling.
        delete FProxy;
        delete FOrigine;
        FProxy = nullptr;
        FOrigine = nullptr;
    }
    static String Proxy() { return Utf8VersUtf16(FProxy->Adresse()); }

    // Sends both HTTP and HTTPS through squid under the own settings, and adds one page to test
    // besides the built-in one.
    SessionsGraphiquesProxy() {
        TSessionsClientsHttpAppGraphique& s = FEnv.Sessions();
        EXPECT_TRUE(s.SetProxyHttpVelmont(Proxy()));
        EXPECT_TRUE(s.SetProxyHttpsVelmont(Proxy()));
        EXPECT_TRUE(s.SetGenreConfigProxy(gcpConfigVelmont));
        EXPECT_TRUE(s.AjouterUrlTest(Utf8VersUtf16(FOrigine->Url("/page"))));
    }

    // Answers every prompt shown during ATester with ALogin/AMotDePasse
    // (OK) or a cancel (empty login), noting its texts.
    TypeTabResultatsTestsConfigClientsHttp TesterEnRepondant(const char* ALogin,
                                                             const char* AMotDePasse) {
        RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
        // The prompt is modal: it is answered from the loop it runs, by a
        // watch that stops with the test (a shared flag, not the frame).
        auto actif = std::make_shared<bool>(true);
        auto guetter = std::make_shared<std::function<void()>>();
        std::weak_ptr<std::function<void()>> faible = guetter;
        *guetter = [this, actif, faible, ALogin, AMotDePasse] {
            if (!*actif) return;
            // Queues another look in 20 ms, as long as the function still has its owner in the
            // frame below.
            auto relancer = [faible] {
                if (auto g = faible.lock()) QTimer::singleShot(20, *g);
            };
            auto* f = dynamic_cast<TDlgVerificationMDP*>(VXControlsUtils::GetFormePremierPlan());
            // No prompt is in front yet, or some other form is: nothing is noted, the watch simply
            // tries again.
            if (!f) return relancer();
            Titres.push_back(f->Caption());
            Explications.push_back(f->LabelExplication->Caption());
            if (Titres.size() == 1) Capturer(*f, "DemandeAuthProxy");
            // An empty login stands for a refusal, so the prompt is cancelled without typing.
            if (*ALogin == 0) {
                f->BtnCancel->Click();
            } else {
                // Typed into the widgets as a user would, so the trimming checked later applies to
                // real input, spaces included.
                TaperTexte(f->PUserName->Widget(), ALogin);
                TaperTexte(f->EditMotDePasse->Widget(), AMotDePasse);
                f->BtnOK->Click();
            }
            // The watch goes on after an answer: a second prompt would be noted and answered too,
            // and the tests would see two titles instead of a blocked run.
            relancer();
        };
        QTimer::singleShot(0, *guetter);
        // Blocks while prompts are open and returns the results of the last run.
        TypeTabResultatsTestsConfigClientsHttp r = FEnv.Sessions().TesterConfig(attente.get());
        *actif = false;
        // Lets a timer still queued fire while guetter is alive; it finds the flag down and does
        // not queue another.
        Pomper();
        return r;
    }

    static TPairNginx* FOrigine;
    static TPairSquid* FProxy;
    TPageIntegreeEssai FPage;
    TFabriqueTraitementsEssai FFabrique;
    TEnvGraphique FEnv;
    std::vector<String> Titres, Explications;
};
TPairNginx* SessionsGraphiquesProxy::FOrigine = nullptr;
TPairSquid* SessionsGraphiquesProxy::FProxy = nullptr;

TEST_F(SessionsGraphiquesProxy, UneDemandeParProxyPuisLeTestReussit) {
    const TypeTabResultatsTestsConfigClientsHttp r = TesterEnRepondant("  alice ", "s3cr3t-proxy");
    // Two URLs go through the proxy but a single prompt is allowed: the answer serves for both.
    ASSERT_EQ(Titres.size(), 1u);
    EXPECT_EQ(U8(Titres[0]), "Demande d'authentification");
    EXPECT_EQ(U8(Explications[0]),
              "Veuillez vous authentifier auprès du serveur proxy " + U8(Proxy()));
    // The test ran again with the credentials, the typed login trimmed.
    ASSERT_EQ(r.size(), 2u);
    for (const auto& resultat : r) EXPECT_EQ(resultat.Etat, etcSucces) << U8(resultat.InfoCompl);
    EXPECT_EQ(FEnv.Sessions().GetTabProxiesAvecInfoAuth(), TypeListeNoms{Proxy()});
    TypeInfoAuthHttp info;
    std::uint32_t schema = 0;
    // Looks the credentials up for the Digest scheme, the one squid demands, rather than only
    // checking that the proxy is listed.
    ASSERT_TRUE(FEnv.Sessions().ThreadConfig()->TryGetInfoAuthProxy(
        Proxy(), WINHTTP_AUTH_SCHEME_DIGEST, WINHTTP_AUTH_SCHEME_DIGEST, schema, info));
    EXPECT_EQ(U8(info.Identifiant.EnClair()), "alice");
    // The file gets the credentials, enciphered only.
    std::string contenu;
    // The file may be written later than the test's return, so it is read every 20 ms for up to 10
    // seconds.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fin) {
        contenu = LireFichier(FEnv.Fichier());
        if (contenu.find("InfoAuthProxy") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Must hold before the two checks below, which an empty or unwritten file would pass without
    // proving anything.
    ASSERT_NE(contenu.find("InfoAuthProxy"), std::string::npos);
    EXPECT_EQ(contenu.find("s3cr3t-proxy"), std::string::npos);
    EXPECT_EQ(contenu.find("alice"), std::string::npos);
}

TEST_F(SessionsGraphiquesProxy, UnRefusLaisseLaDemandeDansLesResultats) {
    const TypeTabResultatsTestsConfigClientsHttp r = TesterEnRepondant("", "");
    // The cancel counts for the whole test: the second URL does not bring the prompt back, and
    // both results keep the demand.
    ASSERT_EQ(Titres.size(), 1u);
    ASSERT_EQ(r.size(), 2u);
    for (const auto& resultat : r) EXPECT_EQ(resultat.Etat, etcAuthProxyNecessaire);
    EXPECT_TRUE(FEnv.Sessions().GetTabProxiesAvecInfoAuth().empty());
}

// --- the dialog's show ---

class AffichageConfigGraphique : public TestDialogues {
protected:
    // Puts back the function that Installer replaced, even when an assertion has ended the test
    // early.
    ~AffichageConfigGraphique() override { DefinirAfficheurFicheConfigClientsHttp(FAncien); }
    // To be called once per test: a second call would overwrite FAncien with the test's own
    // function and lose the one to put back.
    void Installer(TAfficheurFicheConfigClientsHttp A) {
        FAncien = DefinirAfficheurFicheConfigClientsHttp(std::move(A));
    }
    // A change made on the configuration thread behind the sessions' back,
    // as another program's would be.
    void ChangerDansLeThread(const String& AProxy) {
        TypeConfigClientsHttp copie = FEnv.Sessions().ThreadConfig()->GetCopieConfig();
        ASSERT_TRUE(FEnv.Sessions().ThreadConfig()->AjouterProxyConnu(AProxy, copie));
    }
    // Reads the sessions' copy and not the thread's, so it stays false until something brings the
    // thread's change across.
    bool Connu(const String& AProxy) {
        for (const String& p : FEnv.Sessions().GetTabProxiesConnus())
            if (p == AProxy) return true;
        return false;
    }

    TEnvGraphique FEnv;
    TAfficheurFicheConfigClientsHttp FAncien;
};

TEST_F(AffichageConfigGraphique, LaVerificationAuReposSuitLaFicheEtSEnVaApres) {
    bool vuPendant = false, rechercher = false;
    ISessionsClientsHttp* donnees = nullptr;
    // Takes the dialog's place: its body is the time the dialog is open, and its return is the
    // closing.
    Installer([&](TWinControl*, ISessionsClientsHttp* ASessions, IAttente*, bool ARechercher) {
        donnees = ASessions;
        rechercher = ARechercher;
        ChangerDansLeThread(u"pendant:1");
        // The sessions' copy only moves when the idle services run.
        EXPECT_FALSE(Connu(u"pendant:1"));
        // The idle check runs with the other idle services and refreshes the sessions' copy, which
        // the next line must see.
        TServicesApplication::Invoquer(dsiIdle);
        vuPendant = Connu(u"pendant:1");
    });
    FEnv.Sessions().AfficherConfigClientsHttp(nullptr, nullptr, true);
    EXPECT_TRUE(vuPendant);
    EXPECT_TRUE(rechercher);
    EXPECT_EQ(donnees, static_cast<ISessionsClientsHttp*>(&FEnv.Sessions()));
    // The same change and the same idle run as before, now after the show. The copy must stay as
    // it is, which shows that the check was removed.
    ChangerDansLeThread(u"apres:1");
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_FALSE(Connu(u"apres:1"));
}

TEST_F(AffichageConfigGraphique, UneExceptionDeLaFicheEnleveAussiLaVerification) {
    Installer([](TWinControl*, ISessionsClientsHttp*, IAttente*, bool) {
        throw Exception(String(u"fiche en échec"));
    });
    // The exception has to reach the caller unchanged in type, and the check must be gone all the
    // same, as the lines below show.
    EXPECT_THROW(FEnv.Sessions().AfficherConfigClientsHttp(nullptr, nullptr, false), Exception);
    ChangerDansLeThread(u"apres:1");
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_FALSE(Connu(u"apres:1"));
}

TEST_F(AffichageConfigGraphique, SansFicheUneErreurClaire) {
    // An empty function means that no dialog is registered, which must give a message for the
    // user.
    Installer({});
    try {
        FEnv.Sessions().AfficherConfigClientsHttp(nullptr, nullptr, false);
        // Reached only when nothing was thrown; the test would otherwise pass without checking the
        // message.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(U8(e.Message()),
                  "La configuration HTTP n'est pas disponible dans cette application.");
    }
}

// The menu's command reaches the same show, without the search.
TEST_F(AffichageConfigGraphique, LaCommandeDuMenuOuvreSansRecherche) {
    int vues = 0;
    // Starts at true so that the false expected below can only come from the call.
    bool rechercher = true;
    Installer([&](TWinControl*, ISessionsClientsHttp*, IAttente*, bool ARechercher) {
        ++vues;
        rechercher = ARechercher;
    });
    // Goes through the interface the menu uses, whose call takes different arguments and has no
    // search parameter.
    RefPtr<IAfficheurConfigClientsHttp> afficheur =
        Supports<IAfficheurConfigClientsHttp>(&FEnv.Sessions());
    ASSERT_TRUE(afficheur);
    afficheur->AfficherConfigClientsHttp(nullptr, nullptr, nullptr);
    EXPECT_EQ(vues, 1);
    EXPECT_FALSE(rechercher);
    EXPECT_TRUE(Supports<ISessionsClientsHttpAppGraphique>(&FEnv.Sessions()));
}

TEST_F(AffichageConfigGraphique, RecherchesAvantLaFiche) {
    const auto t = FEnv.Sessions().CreerRecherchesPreliminaires();
    // Order matters here: the browsers' proxy settings come first, then two WPAD treatments for
    // targets 1 and 2.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NE(dynamic_cast<TTraitementRechercheParamProxyNavigateurs*>(t[0].get()), nullptr);
    std::vector<std::uint32_t> cibles;
    for (std::size_t i = 1; i < t.size(); ++i) {
        auto* w = dynamic_cast<TTraitementWpad*>(t[i].get());
        ASSERT_NE(w, nullptr);
        cibles.push_back(w->GetCible());
    }
    EXPECT_EQ(cibles, (std::vector<std::uint32_t>{1, 2}));
}

// The elevated Windows-administration copy's phases, opened to the test.
class TCopieEleveeEssai : public TApplicationConfigAdminWindows {
public:
    using TApplicationConfigAdminWindows::Initialiser;
    using TApplicationConfigAdminWindows::TApplicationConfigAdminWindows;
    using TApplicationConfigAdminWindows::Terminer;
};

// Once the graphical sessions are registered, the elevated copy that
// copies the own settings to the system's makes them as the console does
// (a proxy that asks for credentials there gets the login prompt); before,
// it makes the base class, which never asks.
TEST(CopieEleveeSessions, LaCopieEleveeFaitLesSessionsInscrites) {
    TDossierTemporaire dossier;
    // Both folders are redirected before any sessions are made, so the files land in the temporary
    // folder and not in the user's own.
    TVariableEnvironnement donnees("XDG_DATA_HOME", (dossier / "donnees").string());
    TVariableEnvironnement configuration("XDG_CONFIG_HOME", (dossier / "config").string());
    TypeRecensementApplicationConsole& recensement = RecensementApplicationConsole();
    // Three process-wide settings are touched by the registration or by this test. This one and
    // the next are saved to be put back at the end.
    const auto entreeConsole = recensement.CreerSessionsClientsHttp;
    const TCreateurSessionsConfigAdminWindows createur =
        DefinirCreateurSessionsConfigAdminWindows({});
    const RefPtr<TBoucleQt> boucle = Creer<TBoucleQt>();
    const RefPtr<IInformationApplication> information(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
        TypePlateforme::linux64, FRANCE, 1));
    TypeParamConfigAdminWindows p;
    p.Titre = u"Configuration HTTP";
    p.ChangerConfigHttpSysteme = true;
    // The order cannot be swapped: the registration made in the second pass is not undone between
    // passes, so the unregistered case has to come first.
    for (const bool inscrites : {false, true}) {
        SCOPED_TRACE(inscrites ? "registered" : "not registered");
        if (inscrites) InscrireSessionsClientsHttpAppGraphique();
        // The settings are handed over as text, so this also goes through their conversion before
        // the sessions are made.
        TCopieEleveeEssai application(information, ParamConfigAdminWindowsVersTexte(p),
                                      RefPtr<IBouclePrincipale>(boucle.get()));
        application.Initialiser();
        RefPtr<ISessionsClientsHttp> sessions;
        EXPECT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(sessions));
        EXPECT_NE(sessions, nullptr);
        // The exact class tells the two cases apart: the graphical sessions once registered,
        // another implementation before.
        EXPECT_EQ(dynamic_cast<TSessionsClientsHttpAppGraphique*>(sessions.get()) != nullptr,
                  inscrites);
        // Dropped before Terminer, so that the test does not keep the sessions alive past the
        // application's end.
        sessions = nullptr;
        application.Terminer();
    }
    // The next test must find the creator and the console's entry as they were; the dialog hook is
    // left empty.
    DefinirCreateurSessionsConfigAdminWindows(createur);
    recensement.CreerSessionsClientsHttp = entreeConsole;
    DefinirAfficheurFicheConfigClientsHttp({});
}

}  // namespace
}  // namespace vx::tests
