// Synchronous calls of IServiceEssai.EchoOctets to the test server over its
// Unix-domain socket, 8 bytes and 64 KiB, beside a ping-pong of the same
// payloads on a socket pair with an echo thread (the bare cost of two
// transfers and two wake-ups); prints the time of a round trip of each and
// the ratio.
//
//   build/default/bench/vx_bench_appels [--serveur <vx_serveur_essai>]
//
// The server is started in a temporary folder with a key file, and
// stopped at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/PolitiqueAllocateur.h"
#include "bench/RapportBench.h"
#include "testing/client_charge/ClientServeurEssai.h"

extern char** environ;

namespace {

using namespace vx;

constexpr char kTube[] = "bench-appels";
constexpr std::int64_t kPetit = 8;
constexpr std::int64_t kGrand = 64 * 1024;

// The test server for the whole run: a temporary folder, a key file, the
// process, and the client connected to it.
class TServeur {
public:
    explicit TServeur(const std::string& AProgramme) {
        std::string modele =
            (std::filesystem::temp_directory_path() / "vx-bench-appels-XXXXXX").string();
        if (!::mkdtemp(modele.data())) return;
        FDossier = modele;
        const std::string cle = FDossier + "/cle";
        {
            std::ofstream f(cle, std::ios::binary);
            f << "clé du banc d'essai des appels";
        }
        ::chmod(cle.c_str(), 0600);
        int tube[2];
        if (::pipe2(tube, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        std::vector<std::string> args = {AProgramme, "--dossier",     FDossier, "--tube",
                                         kTube,      "--fichier-cle", cle};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&FPid, argv[0], &actions, nullptr, argv.data(), environ) != 0) FPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        if (FPid > 0 && LigneDePret(tube[0])) {
            try {
                FClient = std::make_unique<essai::TClientServeurEssai>(FDossier, kTube,
                                                                       essai::LireFichierCle(cle));
                FClient->Connecter(std::chrono::seconds(10));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what());
                FClient = nullptr;
            }
        }
        ::close(tube[0]);
    }
    ~TServeur() {
        FClient = nullptr;
        if (FPid > 0) {
            ::kill(FPid, SIGTERM);
            ::waitpid(FPid, nullptr, 0);
        }
        if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
    }

    IServiceEssai* Service() { return FClient ? &FClient->Service() : nullptr; }

private:
    static bool LigneDePret(int ASortie) {
        std::string ligne;
        for (;;) {
            pollfd p{ASortie, POLLIN, 0};
            char c;
            if (::poll(&p, 1, 10000) <= 0 || ::read(ASortie, &c, 1) != 1) return false;
            if (c == '\n') return ligne.rfind("PRET ", 0) == 0;
            ligne += c;
        }
    }

    std::string FDossier;
    pid_t FPid = -1;
    std::unique_ptr<essai::TClientServeurEssai> FClient;
};

std::string& ProgrammeServeur() {
    static std::string programme = VX_SERVEUR_ESSAI;
    return programme;
}

TServeur& Serveur() {
    static TServeur serveur(ProgrammeServeur());
    return serveur;
}

void Appels(benchmark::State& AEtat) {
    IServiceEssai* service = Serveur().Service();
    if (!service) {
        AEtat.SkipWithError("no test server");
        return;
    }
    const TypeEssaiOctets octets(static_cast<std::size_t>(AEtat.range(0)), 0x5A);
    for (auto _ : AEtat) {
        const TypeEssaiOctets retour = service->EchoOctets(octets);
        if (retour.size() != octets.size()) {
            AEtat.SkipWithError("wrong answer");
            break;
        }
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

bool EcrireTout(int AFd, const std::uint8_t* ADonnees, std::size_t ATaille) {
    while (ATaille > 0) {
        const ssize_t w = ::send(AFd, ADonnees, ATaille, MSG_NOSIGNAL);
        if (w <= 0) return false;
        ADonnees += w;
        ATaille -= static_cast<std::size_t>(w);
    }
    return true;
}

bool LireTout(int AFd, std::uint8_t* ADonnees, std::size_t ATaille) {
    while (ATaille > 0) {
        const ssize_t r = ::read(AFd, ADonnees, ATaille);
        if (r <= 0) return false;
        ADonnees += r;
        ATaille -= static_cast<std::size_t>(r);
    }
    return true;
}

// The same payload sent and read back whole on a socket pair whose other
// end an echo thread serves.
void PingPongBrut(benchmark::State& AEtat) {
    const std::size_t taille = static_cast<std::size_t>(AEtat.range(0));
    int s[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s) != 0) {
        AEtat.SkipWithError("socketpair");
        return;
    }
    std::thread echo([&] {
        std::vector<std::uint8_t> tampon(taille);
        while (LireTout(s[1], tampon.data(), taille) && EcrireTout(s[1], tampon.data(), taille)) {
        }
    });
    std::vector<std::uint8_t> message(taille, 0x5A), retour(taille);
    for (auto _ : AEtat) {
        if (!EcrireTout(s[0], message.data(), taille) || !LireTout(s[0], retour.data(), taille)) {
            AEtat.SkipWithError("echo thread gone");
            break;
        }
    }
    ::shutdown(s[0], SHUT_WR);
    echo.join();
    ::close(s[0]);
    ::close(s[1]);
    AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0));
}

void ResumerAllersRetours(const vx::bench::TRapportAvecResume& ARapport) {
    std::printf("\nround trip (us): raw socket ping-pong against a synchronous call\n");
    for (const std::int64_t taille : {kPetit, kGrand}) {
        const std::string t = std::to_string(taille);
        const double brut = ARapport.Temps("ping_pong_brut/" + t);
        const double appel = ARapport.Temps("appels_echo_octets/" + t);
        std::printf("%6s bytes: raw %8.1f us, call %8.1f us", t.c_str(), brut, appel);
        if (brut > 0 && appel > 0) std::printf(", call is %.2f times raw", appel / brut);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    vx::bench::AppliquerPolitiqueAllocateur(argc, argv);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--serveur") {
            ProgrammeServeur() = argv[i + 1];
            for (int j = i; j + 2 < argc + 1; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    for (const char* nom : {"ping_pong_brut", "appels_echo_octets"})
        benchmark::RegisterBenchmark(nom,
                                     std::string(nom) == "ping_pong_brut" ? PingPongBrut : Appels)
            ->Arg(kPetit)
            ->Arg(kGrand)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    return vx::bench::ExecuterAvecResume(argc, argv, ResumerAllersRetours);
}
