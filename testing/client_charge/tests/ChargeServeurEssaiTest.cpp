// The test server under load: client processes at once, each making its
// own numbered calls (vx_client_charge checks every answer against its
// call), on one server whose private bytes must not grow once it is warm.
// The numbers come from the build (VX_CHARGE_CLIENTS, VX_CHARGE_APPELS: the
// sanitizer build makes fewer calls per client).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/systeme/Memoire.h"
#include "invocation/tests/ProcessusServeurEssai.h"

extern char** environ;

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

constexpr int kClients = VX_CHARGE_CLIENTS;
constexpr int kAppels = VX_CHARGE_APPELS;
// Within the test's time-out (60 s, 120 s with the sanitizers).
constexpr auto kDelai = std::chrono::seconds(VX_CHARGE_DELAI);
// The second wave only connects, calls a little and leaves.
constexpr int kAppelsSecondeVague = kAppels < 1000 ? kAppels : kAppels / 100;

// One load client: its pid, its standard input (closed to let it go) and
// what it prints (its lines and its errors).
struct Client {
    pid_t Pid = -1;
    int Entree = -1;
    int Sortie = -1;
    std::string Texte;
    bool Jalon = false;
    bool Fini = false;
    bool Ferme = false;  // its output ended
    int Statut = -1;
};

// Starts vx_client_charge k against the server; its standard output and
// error go to one pipe, its standard input comes from another.
Client LancerClient(const TProcessusServeurEssai& AServeur, int AClient, int AAppels,
                    bool AAttendreFin) {
    Client c;
    int entree[2], sortie[2];
    if (::pipe2(entree, O_CLOEXEC) != 0) return c;
    if (::pipe2(sortie, O_CLOEXEC) != 0) {
        ::close(entree[0]);
        ::close(entree[1]);
        return c;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDERR_FILENO);
    std::vector<std::string> args = {VX_CLIENT_CHARGE,
                                     "--dossier",
                                     AServeur.Dossier(),
                                     "--tube",
                                     TProcessusServeurEssai::kTube,
                                     "--fichier-cle",
                                     AServeur.Dossier() + "/cle",
                                     "--client",
                                     std::to_string(AClient),
                                     "--appels",
                                     std::to_string(AAppels),
                                     "--jalon",
                                     std::to_string(std::max(1, AAppels / 10))};
    if (AAttendreFin) args.push_back("--attendre-fin");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&c.Pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(entree[0]);
    ::close(sortie[1]);
    c.Entree = entree[1];
    c.Sortie = sortie[0];
    return c;
}

// Reads what the clients printed, until ATest holds or the deadline passes.
template <class Test>
bool LireJusqua(std::vector<Client>& AClients, std::chrono::steady_clock::time_point AFin,
                Test ATest) {
    while (!ATest()) {
        std::vector<pollfd> attentes;
        std::vector<Client*> lus;
        for (Client& c : AClients)
            if (!c.Ferme && c.Sortie >= 0) {
                attentes.push_back({c.Sortie, POLLIN, 0});
                lus.push_back(&c);
            }
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
            AFin - std::chrono::steady_clock::now());
        if (attentes.empty() || reste.count() <= 0) return ATest();
        if (::poll(attentes.data(), attentes.size(), static_cast<int>(reste.count())) < 0)
            return false;
        for (std::size_t i = 0; i < attentes.size(); ++i) {
            if (attentes[i].revents == 0) continue;
            Client& c = *lus[i];
            char tampon[512];
            const ssize_t n = ::read(c.Sortie, tampon, sizeof tampon);
            if (n <= 0) {
                c.Ferme = true;
                continue;
            }
            c.Texte.append(tampon, static_cast<std::size_t>(n));
            c.Jalon = c.Texte.find("JALON\n") != std::string::npos;
            c.Fini = c.Texte.find("FINI\n") != std::string::npos;
        }
    }
    return true;
}

// Lets every client go (or, when ATuer, ends those still running: one
// stuck in a call would never read its input) and collects its exit status.
void Liberer(std::vector<Client>& AClients, bool ATuer = false) {
    for (Client& c : AClients) {
        if (ATuer && c.Pid > 0) ::kill(c.Pid, SIGKILL);
        if (c.Entree >= 0) ::close(c.Entree);
        c.Entree = -1;
    }
    for (Client& c : AClients) {
        if (c.Pid > 0) {
            int statut = 0;
            ::waitpid(c.Pid, &statut, 0);
            c.Statut = statut;
            c.Pid = -1;
        }
        if (c.Sortie >= 0) ::close(c.Sortie);
        c.Sortie = -1;
    }
}

std::uint64_t OctetsPrives(pid_t APid) {
    return TMemory::ProcessMemory(static_cast<std::uint32_t>(APid));
}

// The process's peak resident size in bytes (VmHWM), 0 when unknown.
std::uint64_t PicResident(pid_t APid) {
    std::ifstream statut("/proc/" + std::to_string(APid) + "/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0) return std::stoull(ligne.substr(6)) * 1024;
    return 0;
}

// What one client's output says of its calls: all answered ("FINI"), or
// the rank of the one whose answer was not its own (its earlier calls were
// answered); -1 when it says neither (it was stopped in a call: lost).
int AppelsRepondus(const Client& AClient, int AAppels) {
    if (AClient.Fini) return AAppels;
    const std::size_t appel = AClient.Texte.find(", appel ");
    if (appel == std::string::npos) return -1;
    return std::atoi(AClient.Texte.c_str() + appel + 8);
}

// Every client answered all its calls with its own answers, and the server
// did not grow from the first tenth of the calls to the last: all clients
// stay connected until both samples are taken, so the two readings see the
// same channels and differ only by what the calls in between kept.
#if defined(__SANITIZE_ADDRESS__)
// Freed blocks wait in the address sanitizer's quarantine, 256 MiB per
// process by default: the processes this test starts would each grow by
// that much (gigabytes for all the clients) and the server's growth would
// say nothing about leaks. They get a small one (the test's own sanitizer
// has read its options already).
constexpr std::uint64_t kQuarantaine = 4u << 20;
void ReduireQuarantaine() {
    const char* options = std::getenv("ASAN_OPTIONS");
    std::string nouvelles = options ? std::string(options) + ":" : std::string();
    nouvelles += "quarantine_size_mb=4:thread_local_quarantine_size_kb=256";
    ::setenv("ASAN_OPTIONS", nouvelles.c_str(), 1);
}
#else
constexpr std::uint64_t kQuarantaine = 0;
void ReduireQuarantaine() {}
#endif

TEST(ChargeServeurEssai, DesClientsSimultanesRecoiventChacunLeursReponses) {
    ReduireQuarantaine();
    TProcessusServeurEssai serveur;
    ASSERT_TRUE(serveur.Demarre());
    ASSERT_TRUE(serveur.LigneDePret(10s)) << "no ready line";
    const auto debut = std::chrono::steady_clock::now();
    const auto fin = debut + kDelai;

    std::vector<Client> clients;
    for (int k = 0; k < kClients; ++k) {
        clients.push_back(LancerClient(serveur, k, kAppels, true));
        ASSERT_GT(clients.back().Pid, 0) << "client " << k << " not started";
    }
    const auto tous = [&](bool Client::*AEtat) {
        return [&clients, AEtat] {
            for (const Client& c : clients)
                if (!(c.*AEtat) && !c.Ferme) return false;
            return true;
        };
    };
    const bool jalons = LireJusqua(clients, fin, tous(&Client::Jalon));
    const std::uint64_t apresEchauffement = OctetsPrives(serveur.Pid());
    const bool finis = LireJusqua(clients, fin, tous(&Client::Fini));
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    const std::uint64_t aLaFin = OctetsPrives(serveur.Pid());
    std::uint64_t octetsClients = 0;
    for (const Client& c : clients)
        if (!c.Ferme) octetsClients += OctetsPrives(c.Pid);
    Liberer(clients, !(jalons && finis));
    EXPECT_TRUE(jalons && finis) << "the clients did not finish within the delay";

    int reussis = 0, perdus = 0, erreurs = 0;
    long repondus = 0;
    for (std::size_t k = 0; k < clients.size(); ++k) {
        const Client& c = clients[k];
        const bool reussi = WIFEXITED(c.Statut) && WEXITSTATUS(c.Statut) == 0 && c.Fini;
        reussis += reussi;
        const int n = AppelsRepondus(c, kAppels);
        if (n < 0)
            ++perdus;
        else
            repondus += n;
        erreurs += !reussi && n >= 0;
        EXPECT_TRUE(reussi) << "client " << k << ": " << c.Texte;
    }
    EXPECT_EQ(reussis, kClients);
    EXPECT_EQ(perdus, 0) << "calls that never got an answer";
    EXPECT_EQ(erreurs, 0) << "clients given an answer that was not theirs, or a failure";
    // Every client gone: the server gives back what their channels held.
    std::this_thread::sleep_for(500ms);
    const std::uint64_t apresDepart = OctetsPrives(serveur.Pid());
    const std::uint64_t pic = PicResident(serveur.Pid());
    std::printf(
        "load: %d clients x %d calls, %ld answered in %.1f s: %.0f calls/s, %d lost, %d errors; "
        "server peak resident %llu KiB\n",
        kClients, kAppels, repondus, secondes, static_cast<double>(repondus) / secondes, perdus,
        erreurs, static_cast<unsigned long long>(pic >> 10));

    // Calls allocate and free in the server's main thread and its
    // communication thread; the allocator may keep a few freed pages per
    // thread and the channels' buffers settle at their largest message.
    // 4 MiB of slack covers that (plus the quarantine with the address
    // sanitizer), while one block kept per call (at least 32 bytes) over the
    // last nine tenths of 100 x 10,000 calls would show beyond it. The
    // sanitizer build makes too few calls for that; there, the leak check
    // at the server's exit stands in.
    constexpr std::uint64_t kMarge = (4u << 20) + kQuarantaine;
    EXPECT_LE(aLaFin, apresEchauffement + kMarge)
        << "server private bytes after warm-up " << apresEchauffement << ", at the end " << aLaFin;
    // A hundred clients leaving at once queue their channels' closing: the
    // heap keeps that high-water mark (the allocator gives back only large
    // free tops). What their departure must not do is keep something per
    // client: a second wave as large leaves the server where the first left
    // it.
    std::vector<Client> seconde;
    for (int k = 0; k < kClients; ++k) {
        seconde.push_back(LancerClient(serveur, kClients + k, kAppelsSecondeVague, true));
        ASSERT_GT(seconde.back().Pid, 0) << "client " << kClients + k << " not started";
    }
    const bool secondeFinie = LireJusqua(seconde, std::chrono::steady_clock::now() + kDelai, [&] {
        for (const Client& c : seconde)
            if (!c.Fini && !c.Ferme) return false;
        return true;
    });
    Liberer(seconde, !secondeFinie);
    EXPECT_TRUE(secondeFinie) << "the second wave did not finish within the delay";
    std::this_thread::sleep_for(500ms);
    const std::uint64_t apresSecondDepart = OctetsPrives(serveur.Pid());
    EXPECT_LE(apresSecondDepart, apresDepart + kMarge)
        << "server private bytes once the first clients left " << apresDepart
        << ", once the second wave left " << apresSecondDepart;
    std::printf(
        "server private bytes: %llu after warm-up, %llu at the end, %llu once the clients left, "
        "%llu once a second wave left; the %d clients: %llu\n",
        static_cast<unsigned long long>(apresEchauffement), static_cast<unsigned long long>(aLaFin),
        static_cast<unsigned long long>(apresDepart),
        static_cast<unsigned long long>(apresSecondDepart), kClients,
        static_cast<unsigned long long>(octetsClients));

    // Still serving after them all, and stops cleanly (with the sanitizers,
    // a leak found at its exit would change its exit code).
    const int statut = serveur.Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
}

// A client that leaves does not take the server away from the next ones.
TEST(ChargeServeurEssai, UnClientPartiNEmpechePasLesSuivants) {
    TProcessusServeurEssai serveur;
    ASSERT_TRUE(serveur.Demarre());
    ASSERT_TRUE(serveur.LigneDePret(10s)) << "no ready line";
    for (int k = 0; k < 3; ++k) {
        std::vector<Client> un{LancerClient(serveur, k, 20, false)};
        ASSERT_GT(un.front().Pid, 0);
        const bool fini = LireJusqua(un, std::chrono::steady_clock::now() + 20s,
                                     [&] { return un.front().Ferme; });
        Liberer(un, !fini);
        EXPECT_TRUE(WIFEXITED(un.front().Statut) && WEXITSTATUS(un.front().Statut) == 0)
            << "client " << k << ": " << un.front().Texte;
    }
}

}  // namespace
}  // namespace vx::essai
