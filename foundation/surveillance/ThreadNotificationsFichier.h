#pragma once
// TThreadNotificationsFichier: the worker of the file change watcher.
//
// It waits on the change notifications of the file's folder (not of its
// sub-folders) and on its stop request. At each notification it reads the
// file's last-write time; when the time differs from the one it saw last
// (to the millisecond; a missing file counts as no time), it raises the
// FichierModifie flag and wakes the main thread. Since it starts with no
// time seen, the first notification after its start reports the file when
// the file exists.
//
// It signals the end of its set-up (the watch is in place, or it failed) so
// that its creator can wait for it. Every failure (set-up, wait, re-arming)
// ends the thread with the system error naming the failed call.

#include <atomic>
#include <cstdint>
#include <string>

#include "foundation/core/Types.h"
#include "foundation/threads/VXThread.h"
#include "platform/synchronisation/Evenement.h"

namespace vx {

class TThreadNotificationsFichier : public TVXThread {
public:
    // Created suspended; raises the system error naming "CreateEvent" when
    // the stop event cannot be made.
    TThreadNotificationsFichier(StringView ANomFichier, std::uint32_t AFlagNotifications);
    ~TThreadNotificationsFichier() override;

    // Asks the thread to stop and waits for its end (no time-out).
    void Arreter();

    // A change waits to be delivered. Set by the worker, cleared by the main thread.
    bool GetFichierModifie() const { return FFichierModifie.load(std::memory_order_acquire); }
    void SetFichierModifie(bool AValeur) {
        FFichierModifie.store(AValeur, std::memory_order_release);
    }

protected:
    void Execute() override;

private:
    // The file's last-write time, UTC milliseconds since 1970; 0 when the
    // file cannot be read.
    std::int64_t LireDateModification() const;

    const String FNomFichier;
    const std::string FCheminSysteme;  // absolute, at the system boundary
    plateforme::Evenement FEventFinThreadPrincipal;
    std::atomic<bool> FFichierModifie{false};
    std::int64_t FLastWriteTime = 0;  // the worker's own
    const std::uint32_t FFlagNotifications;
};

}  // namespace vx
