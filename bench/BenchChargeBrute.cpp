// The load test's shape with bare sockets: one server process and N client
// processes at once over a Unix socket, each client making M round trips
// of the load client's sizes (8 to 71 bytes, with a 4-byte length first),
// every answer checked against its message; the server is one thread over
// epoll, as a server whose main thread does everything would be. Prints
// the calls per second, beside which the load test's figure reads
// (docs/testing.md).
//
//   build/default/bench/vx_bench_charge_brute [--clients 100] [--appels 10000]
//
// The children are this program run again (--serveur <socket>, --client
// <socket> <rank> <calls>).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/octets/PetitBoutiste.h"

extern char** environ;

namespace {

namespace PB = vx::PetitBoutiste;

sockaddr_un Adresse(const std::string& AChemin) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, AChemin.c_str(), sizeof a.sun_path - 1);
    return a;
}

bool EcrireTout(int AFd, const std::uint8_t* AOctets, std::size_t ATaille) {
    while (ATaille > 0) {
        const ssize_t n = ::send(AFd, AOctets, ATaille, MSG_NOSIGNAL);
        if (n <= 0) return false;
        AOctets += n;
        ATaille -= static_cast<std::size_t>(n);
    }
    return true;
}

bool LireTout(int AFd, std::uint8_t* AOctets, std::size_t ATaille) {
    while (ATaille > 0) {
        const ssize_t n = ::read(AFd, AOctets, ATaille);
        if (n <= 0) return false;
        AOctets += n;
        ATaille -= static_cast<std::size_t>(n);
    }
    return true;
}

// One thread, every connection non-blocking; a whole message is echoed
// without its length at once (an answer of at most 71 bytes always fits).
int Serveur(const char* AChemin) {
    const int ecoute = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un a = Adresse(AChemin);
    if (::bind(ecoute, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(ecoute, 256) != 0)
        return 1;
    const int epoll = ::epoll_create1(EPOLL_CLOEXEC);
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.fd = ecoute;
    ::epoll_ctl(epoll, EPOLL_CTL_ADD, ecoute, &e);
    std::printf("PRET\n");
    std::fflush(stdout);
    std::map<int, std::vector<std::uint8_t>> recus;
    epoll_event evenements[64];
    for (;;) {
        const int n = ::epoll_wait(epoll, evenements, 64, -1);
        for (int i = 0; i < n; ++i) {
            const int fd = evenements[i].data.fd;
            if (fd == ecoute) {
                int c;
                while ((c = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >=
                       0) {
                    e.data.fd = c;
                    ::epoll_ctl(epoll, EPOLL_CTL_ADD, c, &e);
                    recus[c];
                }
                continue;
            }
            std::vector<std::uint8_t>& tampon = recus[fd];
            std::uint8_t lu[4096];
            const ssize_t r = ::read(fd, lu, sizeof lu);
            if (r <= 0) {
                ::close(fd);
                recus.erase(fd);
                continue;
            }
            tampon.insert(tampon.end(), lu, lu + r);
            std::size_t position = 0;
            while (tampon.size() - position >= 4) {
                const std::size_t taille = PB::Lire32(tampon.data() + position);
                if (tampon.size() - position < 4 + taille) break;
                EcrireTout(fd, tampon.data() + position + 4, taille);
                position += 4 + taille;
            }
            tampon.erase(tampon.begin(), tampon.begin() + static_cast<std::ptrdiff_t>(position));
        }
    }
}

int ClientBrut(const char* AChemin, long ARang, long AAppels) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = Adresse(AChemin);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) return 2;
    std::vector<std::uint8_t> message(4 + 71), retour(71);
    for (long i = 0; i < AAppels; ++i) {
        const std::size_t taille = 8 + static_cast<std::size_t>(i % 64);
        PB::Ecrire32(message.data(), static_cast<std::uint32_t>(taille));
        for (std::size_t j = 0; j < taille; ++j)
            message[4 + j] = static_cast<std::uint8_t>(ARang * 131 + i * 7 + static_cast<long>(j));
        if (!EcrireTout(s, message.data(), 4 + taille) || !LireTout(s, retour.data(), taille) ||
            std::memcmp(retour.data(), message.data() + 4, taille) != 0)
            return 1;
    }
    return 0;
}

pid_t Lancer(std::vector<std::string> AArgs, int ASortie = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (ASortie >= 0) posix_spawn_file_actions_adddup2(&actions, ASortie, STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& a : AArgs) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string moi = "/proc/self/exe";
    if (argc == 3 && std::string(argv[1]) == "--serveur") return Serveur(argv[2]);
    if (argc == 5 && std::string(argv[1]) == "--client")
        return ClientBrut(argv[2], std::atol(argv[3]), std::atol(argv[4]));
    long clients = 100, appels = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--clients") clients = std::atol(argv[i + 1]);
        if (std::string(argv[i]) == "--appels") appels = std::atol(argv[i + 1]);
    }
    std::string dossier =
        (std::filesystem::temp_directory_path() / "vx-charge-brute-XXXXXX").string();
    if (!::mkdtemp(dossier.data())) return 1;
    const std::string chemin = dossier + "/serveur";
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return 1;
    const pid_t serveur = Lancer({moi, "--serveur", chemin}, tube[1]);
    ::close(tube[1]);
    char pret[8] = {};
    pollfd p{tube[0], POLLIN, 0};
    if (serveur <= 0 || ::poll(&p, 1, 10000) <= 0 || ::read(tube[0], pret, 5) != 5) return 1;
    ::close(tube[0]);
    const auto debut = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (long k = 0; k < clients; ++k)
        pids.push_back(
            Lancer({moi, "--client", chemin, std::to_string(k), std::to_string(appels)}));
    int echecs = 0;
    for (const pid_t pid : pids) {
        int statut = 0;
        if (pid <= 0 || ::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) ||
            WEXITSTATUS(statut) != 0)
            ++echecs;
    }
    const double secondes =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    ::kill(serveur, SIGTERM);
    ::waitpid(serveur, nullptr, 0);
    std::filesystem::remove_all(dossier);
    std::printf(
        "bare sockets: %ld clients x %ld calls in %.1f s: %.0f calls/s, %d clients failed\n",
        clients, appels, secondes, static_cast<double>(clients * appels) / secondes, echecs);
    return echecs == 0 ? 0 : 1;
}
