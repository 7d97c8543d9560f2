// The HTTP client under load: 50 threads, each with its own sessions object
// taken from the program's (CreerSessionsPourThread), send 1,000 GETs in
// all through tinyproxy to nginx-light, while a child process keeps
// rewriting the shared configuration file (every 100 ms). Every request
// must end with a 200 and the whole body, the proxy must have carried each
// one, and the second half of the run must not add to the resident memory
// beyond a bound (a leak per request or per sessions object would).

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/certificats/MagasinFichiers.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/TubesBruts.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/PairTinyproxy.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

constexpr int kThreads = 50;
constexpr int kRequetesParThreadEtTour = 10;  // two rounds: 1,000 in all
constexpr std::size_t kTailleCorps = 2048;
constexpr const char* kVariableDossier = "VX_CHARGE_HTTP_DOSSIER";
constexpr const char* kVariableRegistre = "VX_CHARGE_HTTP_REGISTRE";

// The resident size of this process, in bytes.
std::size_t MemoireResidente() {
    std::ifstream statm("/proc/self/statm");
    std::size_t taille = 0;
    std::size_t residente = 0;
    statm >> taille >> residente;
    return residente * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The child: rewrites the configuration every 100 ms (the old TLS versions
// on, then off: the proxy the requests use stays), one line "ecrit" after
// each write, until its parent closes its input.
TEST(ChargeRequetesHttp, EnfantReecrivant) {
    const char* dossier = std::getenv(kVariableDossier);
    const char* registre = std::getenv(kVariableRegistre);
    if (!dossier || !registre) GTEST_SKIP() << "only as the child of the load test";
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, registre);
    RefPtr<ISessionsClientsHttp> sessions(
        Creer<TSessionsClientsHttp>(Utf8VersUtf16(dossier), String(u"Reecriture/1.0")));
    int ecritures = 0;
    for (;;) {
        pollfd entree{0, POLLIN, 0};
        if (::poll(&entree, 1, 100) != 0) break;  // input closed (or an order): the end
        // The copy may be behind a write of the parent's: take it in, retry.
        const bool valeur = !sessions->GetAnciennesVersionsTLS();
        for (int essai = 0; essai < 10 && !sessions->SetAnciennesVersionsTLS(valeur); ++essai)
            sessions->VerifierChangementConfig(false);
        ++ecritures;
        std::cout << "ecrit" << std::endl;
    }
    sessions = nullptr;
    std::_Exit(ecritures > 0 ? 0 : 3);
}

struct Bilan {
    std::atomic<int> Reussies{0};
    std::atomic<int> Echecs{0};
    std::mutex Verrou;
    std::vector<std::string> Erreurs;  // the first few, for the report
    void Echec(std::string AErreur) {
        ++Echecs;
        std::lock_guard verrou(Verrou);
        if (Erreurs.size() < 5) Erreurs.push_back(std::move(AErreur));
    }
};

// One request as the request thread makes it: its own waiter, client and
// request on the thread's sessions.
void Requete(ISessionsClientsHttp& ASessions, std::uint16_t APort, Bilan& ABilan) {
    try {
        RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
        TClientHttp client(*ASessions.GetSessionClientsHttp(), u"127.0.0.1", APort);
        TRequeteHttp requete(client, attente, u"GET", u"/page", false, false, u"HTTP/1.1");
        requete.AffecterTimeOuts(0, 10000, 10000, 10000);
        requete.Executer(Octets{}, u"", true, 0, nullptr);
        if (requete.StatutReponse() == u"200" && requete.Reponse().size() == kTailleCorps)
            ++ABilan.Reussies;
        else
            ABilan.Echec("statut " + Utf16VersUtf8(requete.StatutReponse()) + ", " +
                         std::to_string(requete.Reponse().size()) + " octets");
    } catch (const Exception& e) {
        ABilan.Echec(Utf16VersUtf8(e.Message()));
    }
}

// One round: 50 threads, each on sessions made here, on the main thread,
// from the program's object (as the request thread takes them).
void Tour(ISessionsClientsHttp& AProgramme, std::uint16_t APort, Bilan& ABilan) {
    std::vector<RefPtr<ISessionsClientsHttp>> sessions;
    for (int i = 0; i < kThreads; ++i) sessions.push_back(AProgramme.CreerSessionsPourThread());
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            for (int r = 0; r < kRequetesParThreadEtTour; ++r) Requete(*sessions[i], APort, ABilan);
        });
    for (std::thread& t : threads) t.join();
}

// Reads the child's lines until AMot has come (false: its output ended).
bool AttendreLigne(int ADescripteur, const std::string& AMot) {
    std::string lu;
    char c = 0;
    while (::read(ADescripteur, &c, 1) == 1) {
        if (c != '\n') {
            lu += c;
            continue;
        }
        if (lu == AMot) return true;
        lu.clear();
    }
    return false;
}

// The certificate stores of the test's own folder, without the system's
// authorities: plain requests need none, and each sessions object would
// read and decode the whole system bundle again when it opens.
class TMagasinsVides {
public:
    explicit TMagasinsVides(const fs::path& ADossier) {
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Machine,
                                          (ADossier / "certificats-machine").string());
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Utilisateur,
                                          (ADossier / "certificats-utilisateur").string());
        plateforme::DefinirFichierAutoritesSysteme("");
    }
    ~TMagasinsVides() {
        plateforme::RetablirFichierAutoritesSysteme();
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Machine, "");
        plateforme::DefinirRacineMagasins(plateforme::PorteeMagasin::Utilisateur, "");
    }
};

TEST(ChargeRequetesHttp, CinquanteThreadsPendantLesReecritures) {
    tests::TDossierTemporaire dossier;
    const TMagasinsVides magasins(dossier.Chemin());
    const std::string registre = (dossier.Chemin() / "machine").string();
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, registre);
    const tests::TVariableEnvironnement verrous{"VELMONT_VERROUS_MACHINE",
                                                (dossier.Chemin() / "verrous").string()};
    const std::string commun = (dossier.Chemin() / "Commun").string() + "/";
    fs::create_directories(commun);

    tests::TPairNginx nginx;
    nginx.Servir("/page", std::string(kTailleCorps, 'x'), "text/plain");
    nginx.Demarrer();
    tests::TPairTinyproxy proxy;

    RefPtr<ISessionsClientsHttp> programme(
        Creer<TSessionsClientsHttp>(Utf8VersUtf16(commun), String(u"Charge/1.0")));
    ASSERT_TRUE(programme->SetProxyHttpVelmont(Utf8VersUtf16(proxy.Adresse())));
    ASSERT_TRUE(programme->SetGenreConfigProxy(gcpConfigVelmont));
    // Loopback is left to the proxy: no exception may send it direct.
    programme->SetTabExceptionsProxiesVelmont({});

    // Everything the child needs is made before the fork: between fork and
    // exec a child of a threaded process may not allocate (a lock another
    // thread held at the fork would never be released).
    std::vector<std::string> variables;
    for (char** v = environ; *v != nullptr; ++v) variables.emplace_back(*v);
    variables.push_back(std::string(kVariableDossier) + "=" + commun);
    variables.push_back(std::string(kVariableRegistre) + "=" + registre);
    std::vector<char*> environnement;
    for (std::string& v : variables) environnement.push_back(v.data());
    environnement.push_back(nullptr);
    const char* const arguments[] = {"vx_charge_http_tests",
                                     "--gtest_filter=ChargeRequetesHttp.EnfantReecrivant", nullptr};

    tests::TubeBrut versEnfant;
    tests::TubeBrut deLEnfant;
    ASSERT_EQ(tests::CreerTubeBrut(versEnfant), 0);
    ASSERT_EQ(tests::CreerTubeBrut(deLEnfant), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::dup2(versEnfant.Lecture.Valeur(), 0);
        ::dup2(deLEnfant.Ecriture.Valeur(), 1);
        ::execve("/proc/self/exe", const_cast<char* const*>(arguments), environnement.data());
        ::_exit(127);
    }
    (void)versEnfant.Lecture.Fermer();
    (void)deLEnfant.Ecriture.Fermer();
    // The rewriting has begun before the first request.
    ASSERT_TRUE(AttendreLigne(deLEnfant.Lecture.Valeur(), "ecrit"));

    Bilan bilan;
    Tour(*programme, nginx.Port(), bilan);
    const std::size_t apresPremierTour = MemoireResidente();
    Tour(*programme, nginx.Port(), bilan);
    const std::size_t apresSecondTour = MemoireResidente();
    // One more write after the load, so that the writes spanned it.
    EXPECT_TRUE(AttendreLigne(deLEnfant.Lecture.Valeur(), "ecrit"));
    (void)versEnfant.Ecriture.Fermer();
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "child status " << statut;

    const int total = 2 * kThreads * kRequetesParThreadEtTour;
    EXPECT_EQ(bilan.Reussies.load(), total);
    EXPECT_EQ(bilan.Echecs.load(), 0);
    for (const std::string& e : bilan.Erreurs) ADD_FAILURE() << e;
    // Every one went through the proxy.
    int parLeProxy = 0;
    const std::string attendu = "GET " + nginx.Url("/page") + " HTTP/1.1";
    for (const std::string& r : proxy.Requetes())
        if (r == attendu) ++parLeProxy;
    EXPECT_EQ(parLeProxy, total);
    // The second round, on new sessions objects, adds (almost) nothing.
    const std::size_t croissance =
        apresSecondTour > apresPremierTour ? apresSecondTour - apresPremierTour : 0;
    std::cout << "mémoire résidente : " << apresPremierTour / 1024 << " Kio après 500 requêtes, "
              << apresSecondTour / 1024 << " Kio après 1 000" << std::endl;
    EXPECT_LT(croissance, std::size_t{VX_CHARGE_HTTP_CROISSANCE_MIO} << 20);
    plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
}

}  // namespace
}  // namespace vx
