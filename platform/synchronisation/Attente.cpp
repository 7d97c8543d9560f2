#include "platform/synchronisation/Attente.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/horloges/Horloges.h"

namespace vx::plateforme {

namespace {

// The time-out of one poll call: what remains of the delay, cut to what
// poll takes (a longer delay is waited in several calls).
int DelaiPoll(std::int64_t AEcheance) {
    if (AEcheance < 0) return -1;
    const std::int64_t reste = std::max<std::int64_t>(0, AEcheance - TickCountMs());
    return static_cast<int>(std::min<std::int64_t>(reste, INT_MAX));
}

}  // namespace

int AttendreObjets(std::span<ObjetAttendable* const> AObjets, std::int64_t ADelaiMs) {
    if (AObjets.empty()) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return kAttenteEchec;
    }
    std::vector<pollfd> fds(AObjets.size());
    for (std::size_t i = 0; i < AObjets.size(); ++i) {
        const THandle h = AObjets[i] ? AObjets[i]->Descripteur() : INVALID_HANDLE_VALUE;
        if (h < 0 || h > INT_MAX) {
            DefinirDerniereErreur(ERROR_INVALID_HANDLE);
            return kAttenteEchec;
        }
        fds[i] = pollfd{static_cast<int>(h),
                        static_cast<short>(AObjets[i]->EnEcriture() ? POLLOUT : POLLIN), 0};
    }
    // Saturates instead of overflowing for delays near the end of time.
    const std::int64_t echeance =
        ADelaiMs < 0
            ? -1
            : (ADelaiMs > INT64_MAX - TickCountMs() ? INT64_MAX : TickCountMs() + ADelaiMs);
    for (;;) {
        const int delai = DelaiPoll(echeance);
        const int n = ::poll(fds.data(), fds.size(), delai);
        if (n < 0) {
            if (errno == EINTR) continue;
            NoterErrno(errno);
            return kAttenteEchec;
        }
        for (std::size_t i = 0; n > 0 && i < fds.size(); ++i) {
            if (fds[i].revents & POLLNVAL) {
                DefinirDerniereErreur(ERROR_INVALID_HANDLE);
                return kAttenteEchec;
            }
            if ((fds[i].revents & (POLLIN | POLLOUT | POLLERR | POLLHUP)) && AObjets[i]->Prendre())
                return static_cast<int>(i);
        }
        // Nothing signalled, or only signals that another waiter took first.
        if (echeance >= 0 && TickCountMs() >= echeance) return kAttenteDelaiEcoule;
    }
}

int AttendreObjet(ObjetAttendable& AObjet, std::int64_t ADelaiMs) {
    ObjetAttendable* objets[] = {&AObjet};
    return AttendreObjets(objets, ADelaiMs);
}

}  // namespace vx::plateforme
