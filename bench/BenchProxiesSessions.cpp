// GETs of 1 KiB from a local nginx through a local squid, made by the
// sessions object as the program makes them (a client, a request object per
// GET), under two configurations of the same run: a configuration script
// (served by the same nginx, naming that squid), found by a discovery of
// the program's own treatment maker before every request, and the
// program's own proxy setting naming the same squid. Every answer is
// checked: a 200, the whole body, the squid as the request's proxy and its
// Via header. Requests per second and the ratio of the script's time to the
// named proxy's are printed (the aim: at most 1.5 times).
//
//   build/default/bench/vx_bench_proxies_sessions [--benchmark_min_time=2]

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/fabrique/FabriqueTraitementsSessions.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/PairSquid.h"

namespace {

using namespace vx;

constexpr std::size_t kTailleCorps = 1024;
constexpr const char* kChemin = "/corps";

// The peers and the sessions object, made once before anything is timed:
// the configuration file, the machine store and the file's lock in a
// temporary folder of the program's own.
struct TBanc {
    TBanc() {
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (Dossier.Chemin() / "machine").string());
        std::filesystem::create_directories(Dossier.Chemin() / "Commun");
        Nginx.Servir(kChemin, std::string(kTailleCorps, 'c'), "text/plain");
        // A script of the usual shape: local names direct, the rest to the
        // proxy.
        Nginx.Servir("/proxies.pac",
                     "function FindProxyForURL(url, host) {\n"
                     "  if (isPlainHostName(host) || shExpMatch(host, '*.local'))\n"
                     "    return 'DIRECT';\n"
                     "  return 'PROXY " +
                         Squid.Adresse() +
                         "';\n"
                         "}\n",
                     "application/x-ns-proxy-autoconfig");
        Nginx.Demarrer();
        Sessions = RefPtr<ISessionsClientsHttp>(Creer<TSessionsClientsHttp>(
            Utf8VersUtf16((Dossier.Chemin() / "Commun").string() + "/"), String(u"Banc/1.0")));
        InscrireFabriqueTraitementsSessions();
        const bool ok = Sessions->SetProxyHttpVelmont(Utf8VersUtf16(Squid.Adresse())) &&
                        Sessions->SetUrlConfigProxies(Utf8VersUtf16(Nginx.Url("/proxies.pac")));
        // Loopback is left to the proxy: no exception may send it direct.
        Sessions->SetTabExceptionsProxiesVelmont({});
        if (!ok) throw std::runtime_error("configuration refusée");
    }
    ~TBanc() {
        Sessions = nullptr;
        RetirerFabriqueTraitementsSessions();
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
    }

    tests::TDossierTemporaire Dossier;
    tests::TVariableEnvironnement Verrous{"VELMONT_VERROUS_MACHINE",
                                          (Dossier.Chemin() / "verrous").string()};
    tests::TPairSquid Squid{tests::MethodesPairSquid::Toutes};
    tests::TPairNginx Nginx;
    RefPtr<ISessionsClientsHttp> Sessions;
};

TBanc& Banc() {
    static TBanc banc;
    return banc;
}

// Empty when the answer is the one expected, else what was wrong.
std::string Controler(const TRequeteHttp& ARequete, const String& ASquid) {
    if (ARequete.StatutReponse() != u"200")
        return "statut " + Utf16VersUtf8(ARequete.StatutReponse());
    if (ARequete.Reponse().size() != kTailleCorps)
        return std::to_string(ARequete.Reponse().size()) + " octets";
    if (ARequete.Proxy() != ASquid) return "proxy « " + Utf16VersUtf8(ARequete.Proxy()) + " »";
    // The proxy's own mark: the answer did come through it.
    if (Utf16VersUtf8(ARequete.TousLesEntetesReponse()).find("Via:") == std::string::npos)
        return "réponse sans en-tête Via";
    return {};
}

void Requetes(benchmark::State& AEtat, TypeGenreConfigProxyClientsHttp AGenre) {
    TBanc& banc = Banc();
    if (!banc.Sessions->SetGenreConfigProxy(AGenre) &&
        banc.Sessions->GetGenreConfigProxy() != AGenre) {
        AEtat.SkipWithError("genre de configuration refusé");
        return;
    }
    const String squid = Utf8VersUtf16(banc.Squid.Adresse());
    RefPtr<IAttente> attente = Creer<TAttenteBloquante>();
    TClientHttp client(*banc.Sessions->GetSessionClientsHttp(), u"127.0.0.1", banc.Nginx.Port());
    for (auto _ : AEtat) {
        TRequeteHttp requete(client, attente, u"GET", Utf8VersUtf16(kChemin), false, false,
                             u"HTTP/1.1");
        requete.AffecterTimeOuts(0, 10000, 10000, 10000);
        requete.Executer({}, u"", true, 0, nullptr);
        const std::string erreur = Controler(requete, squid);
        if (!erreur.empty()) {
            AEtat.SkipWithError(erreur.c_str());
            return;
        }
    }
    AEtat.SetItemsProcessed(AEtat.iterations());
}

void Resumer(const vx::bench::TRapportAvecResume& ARapport) {
    const double script = ARapport.Temps("url_config");
    const double nomme = ARapport.Temps("config_velmont");
    if (script <= 0 || nomme <= 0) {
        std::fprintf(stderr, "vx_bench_proxies_sessions: a side has no figure (see above)\n");
        return;
    }
    // Times are in microseconds per request.
    std::printf(
        "\nGET of %zu bytes through squid: configuration script %.0f requests/s, named proxy "
        "%.0f requests/s, the script takes %.2f times as long (aim: at most 1.5)\n",
        kTailleCorps, 1e6 / script, 1e6 / nomme, script / nomme);
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    try {
        Banc();  // the peers and the sessions object are made before anything is timed
    } catch (const vx::Exception& e) {
        std::fprintf(stderr, "vx_bench_proxies_sessions: %s\n", Utf16VersUtf8(e.Message()).c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vx_bench_proxies_sessions: %s\n", e.what());
        return 1;
    }
    benchmark::RegisterBenchmark("url_config", Requetes, gcpUrlConfig)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("config_velmont", Requetes, gcpConfigVelmont)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    return vx::bench::ExecuterAvecResume(argc, argv, Resumer, {"--benchmark_min_time=2"});
}
