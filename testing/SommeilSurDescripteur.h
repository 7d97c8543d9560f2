#pragma once
// A thread asleep in poll() on a descriptor, as the main loop sleeps on the
// socket of a channel it reads: while the poll sleeps, the system holds the
// descriptor's file, so a close made meanwhile by another thread frees
// nothing yet (for a socket, its connection stays up). Endormi waits until
// the thread really sleeps there (its state, read from /proc); the
// destructor wakes it and waits for its end.

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/handles/DescripteurPossede.h"

namespace vx::tests {

class TSommeilSurDescripteur {
public:
    explicit TSommeilSurDescripteur(int ADescripteur)
        : FReveil(::eventfd(0, EFD_CLOEXEC)), FThread([this, ADescripteur] {
              FTid.store(static_cast<pid_t>(::syscall(SYS_gettid)));
              pollfd attendus[2] = {{ADescripteur, POLLIN, 0}, {FReveil.Valeur(), POLLIN, 0}};
              ::poll(attendus, 2, -1);
              FReveille.store(true);
          }) {}
    ~TSommeilSurDescripteur() {
        const std::uint64_t un = 1;
        (void)::write(FReveil.Valeur(), &un, sizeof un);
        FThread.join();
    }
    TSommeilSurDescripteur(const TSommeilSurDescripteur&) = delete;
    TSommeilSurDescripteur& operator=(const TSommeilSurDescripteur&) = delete;

    // True once the thread sleeps in its poll (it has looked at the
    // descriptor then); False when it did not within ADelai, or woke.
    bool Endormi(std::chrono::milliseconds ADelai = std::chrono::seconds(10)) const {
        const auto fin = std::chrono::steady_clock::now() + ADelai;
        while (std::chrono::steady_clock::now() < fin) {
            if (FReveille.load()) return false;
            if (const pid_t tid = FTid.load(); tid != 0 && DortDansPoll(tid)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool Reveille() const { return FReveille.load(); }

private:
    static bool DortDansPoll(pid_t ATid) {
        const std::string tache = "/proc/self/task/" + std::to_string(ATid);
        std::ifstream etat(tache + "/stat");
        std::string ligne;
        if (!std::getline(etat, ligne)) return false;
        // The state follows the command's closing parenthesis.
        const std::size_t fin = ligne.rfind(')');
        if (fin == std::string::npos || fin + 2 >= ligne.size() || ligne[fin + 2] != 'S')
            return false;
        std::ifstream appel(tache + "/syscall");
        long numero = -1;
        if (!(appel >> numero)) return false;
#ifdef SYS_poll
        if (numero == SYS_poll) return true;
#endif
        return numero == SYS_ppoll;
    }

    plateforme::DescripteurPossede FReveil;
    std::atomic<pid_t> FTid{0};
    std::atomic<bool> FReveille{false};
    std::thread FThread;  // last: it uses the members above
};

}  // namespace vx::tests
