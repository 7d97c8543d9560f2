// The HTTP request engine against the library under it: N keep-alive GETs
// of 1 KiB and of 1 MiB from a local web server (nginx, started here),
// through TRequeteHttp (one session and one client, a request object per
// GET, as callers make them), through bare libcurl on one handle (one
// connection kept), and through the curl program fetching the same URLs in
// one run. Every body's length is checked. Prints requests per second and
// the ratios of the engine's time to each of the other two (the aim: at
// most 1.3 times bare libcurl).
//
// The engine and bare libcurl take turns, a tenth of the requests each
// time, each keeping its session or handle (and so its connection) from
// turn to turn: a change of the machine's load during the run then weighs
// on both alike. The curl program runs once per size, after them.
//
//   build/default/bench/vx_bench_requete_http [--requetes 5000] [--moteur-seul]
//
// --moteur-seul runs the engine only (for a profiler), without the ratios.

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/client/SessionClientsHttp.h"
#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/ProcessusPair.h"

namespace {

using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point ADebut) {
    return std::chrono::duration<double>(Horloge::now() - ADebut).count();
}

[[noreturn]] void Echouer(const std::string& AMessage) {
    std::fprintf(stderr, "vx_bench_requete_http: %s\n", AMessage.c_str());
    std::exit(1);
}

// One session and one client for every turn, a request object per GET.
class TParMoteur {
public:
    TParMoteur(std::uint16_t APort, const std::string& AChemin, std::size_t ATaille)
        : FSession(vx::TypeInfoCreationSessionClientsHttp{u"vx-bench", {}, true}),
          FClient(FSession, u"127.0.0.1", APort),
          FAttente(vx::Creer<vx::TAttenteBloquante>()),
          FChemin(vx::Utf8VersUtf16(AChemin)),
          FTaille(ATaille) {}

    double Executer(int AN) {
        using namespace vx;
        const auto debut = Horloge::now();
        for (int i = 0; i < AN; ++i) {
            TRequeteHttp requete(FClient, FAttente, u"GET", FChemin, false, false, u"HTTP/1.1");
            requete.Executer({}, u"", true, 0, nullptr);
            if (requete.Reponse().size() != FTaille || requete.StatutReponse() != u"200")
                Echouer("réponse inattendue du moteur");
        }
        return Secondes(debut);
    }

private:
    vx::TSessionClientsHttp FSession;
    vx::TClientHttp FClient;
    vx::RefPtr<vx::IAttente> FAttente;
    vx::String FChemin;
    std::size_t FTaille;
};

std::size_t CompterOctets(char*, std::size_t ATaille, std::size_t ANombre, void* ATotal) {
    *static_cast<std::size_t*>(ATotal) += ATaille * ANombre;
    return ATaille * ANombre;
}

// One handle for every turn: one connection kept.
class TParLibcurl {
public:
    TParLibcurl(const std::string& AUrl, std::size_t ATaille)
        : FHandle(curl_easy_init()), FTaille(ATaille) {
        curl_easy_setopt(FHandle, CURLOPT_URL, AUrl.c_str());
        curl_easy_setopt(FHandle, CURLOPT_PROXY, "");
        curl_easy_setopt(FHandle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &CompterOctets);
        curl_easy_setopt(FHandle, CURLOPT_WRITEDATA, &FRecus);
    }
    ~TParLibcurl() { curl_easy_cleanup(FHandle); }
    TParLibcurl(const TParLibcurl&) = delete;
    TParLibcurl& operator=(const TParLibcurl&) = delete;

    double Executer(int AN) {
        const auto debut = Horloge::now();
        for (int i = 0; i < AN; ++i) {
            FRecus = 0;
            long statut = 0;
            if (curl_easy_perform(FHandle) != CURLE_OK ||
                curl_easy_getinfo(FHandle, CURLINFO_RESPONSE_CODE, &statut) != CURLE_OK ||
                statut != 200 || FRecus != FTaille)
                Echouer("réponse inattendue de libcurl");
        }
        return Secondes(debut);
    }

private:
    CURL* FHandle;
    std::size_t FTaille;
    std::size_t FRecus = 0;
};

// The curl program with every URL in one configuration file: one process,
// one connection kept from URL to URL.
double ParCurl(const std::string& AUrl, int AN) {
    vx::tests::TDossierTemporaire dossier;
    std::string config;
    for (int i = 0; i < AN; ++i) config += "url = \"" + AUrl + "\"\noutput = \"/dev/null\"\n";
    const auto fichier = dossier.Ecrire("urls.txt", config);
    const std::string programme = vx::tests::CheminProgramme("curl", "curl");
    const auto debut = Horloge::now();
    const int statut = vx::tests::ExecuterProgramme(
        programme,
        {"--silent", "--fail", "--noproxy", "*", "--http1.1", "--config", fichier.string()},
        dossier / "curl.log");
    const double duree = Secondes(debut);
    if (statut != 0) Echouer("le programme curl a échoué (" + std::to_string(statut) + ")");
    return duree;
}

}  // namespace

int main(int argc, char** argv) {
    int n = 5000;
    bool moteurSeul = false;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 < argc && std::strcmp(argv[i], "--requetes") == 0)
            n = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--moteur-seul") == 0) moteurSeul = true;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    vx::tests::TPairNginx serveur;
    const std::size_t tailles[] = {1024, 1024 * 1024};
    for (std::size_t taille : tailles)
        serveur.Servir("/corps-" + std::to_string(taille), std::string(taille, 'c'));
    serveur.Demarrer();
    std::printf("%d GET keep-alive par moyen, serveur nginx local\n", n);
    std::printf("%-10s %14s %14s %14s %12s %12s\n", "taille", "moteur req/s", "libcurl req/s",
                "curl req/s", "moteur/lib", "moteur/curl");
    for (std::size_t taille : tailles) {
        const std::string chemin = "/corps-" + std::to_string(taille);
        const std::string url = serveur.Url(chemin);
        TParMoteur parMoteur(serveur.Port(), chemin, taille);
        if (moteurSeul) {
            std::printf("%-10s %14.0f\n", taille == 1024 ? "1 Kio" : "1 Mio",
                        n / parMoteur.Executer(n));
            continue;
        }
        TParLibcurl parLibcurl(url, taille);
        constexpr int kTours = 10;
        double moteur = 0, libcurl = 0;
        for (int tour = 0; tour < kTours; ++tour) {
            const int part = n / kTours + (tour < n % kTours ? 1 : 0);
            if (part == 0) continue;
            moteur += parMoteur.Executer(part);
            libcurl += parLibcurl.Executer(part);
        }
        const double outil = ParCurl(url, n);
        std::printf("%-10s %14.0f %14.0f %14.0f %12.2f %12.2f\n",
                    taille == 1024 ? "1 Kio" : "1 Mio", n / moteur, n / libcurl, n / outil,
                    moteur / libcurl, moteur / outil);
    }
    curl_global_cleanup();
    return 0;
}
