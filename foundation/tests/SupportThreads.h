#pragma once
// Helpers for the tests of threads, waits and services: the hand-driven tick
// count (testing/TickCountManuel.h), a main-thread wake-up hook that counts
// its calls, and a watchdog that rescues a wait that would otherwise never
// end.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "foundation/threads/Thread.h"
#include "foundation/time/VXTickCount.h"
#include "testing/TickCountManuel.h"

namespace vx::test {

// Only a broken wake-up ever waits this long.
inline constexpr auto kFiletSecurite = std::chrono::seconds(30);

// The hand-driven tick count now lives with the shared test helpers.
using tests::TTickCountManuel;

// Installs a main-thread wake-up hook that counts its calls and keeps the
// last thread given; the former hook comes back at the end.
class TCrochetCompteur {
public:
    // AAussi: called too, after counting (to wake a loop, say).
    explicit TCrochetCompteur(std::function<void()> AAussi = {}) : FAussi(std::move(AAussi)) {
        FAncien = DefinirCrochetReveilThreadPrincipal([this](TThread* AThread) {
            {
                std::lock_guard verrou(FVerrou);
                ++FAppels;
                FDernier = AThread;
            }
            FCondition.notify_all();
            if (FAussi) FAussi();
        });
    }
    ~TCrochetCompteur() { DefinirCrochetReveilThreadPrincipal(std::move(FAncien)); }
    TCrochetCompteur(const TCrochetCompteur&) = delete;
    TCrochetCompteur& operator=(const TCrochetCompteur&) = delete;

    int Appels() {
        std::lock_guard verrou(FVerrou);
        return FAppels;
    }
    TThread* Dernier() {
        std::lock_guard verrou(FVerrou);
        return FDernier;
    }
    // True once the hook has been called at least AAppels times.
    bool AttendreAppels(int AAppels) {
        std::unique_lock verrou(FVerrou);
        return FCondition.wait_for(verrou, kFiletSecurite, [&] { return FAppels >= AAppels; });
    }

private:
    std::function<void()> FAussi;
    TCrochetReveilThreadPrincipal FAncien;
    std::mutex FVerrou;
    std::condition_variable FCondition;
    int FAppels = 0;
    TThread* FDernier = nullptr;
};

// Calls ASecours once if it is still alive after the safety delay, so that a
// wait that should have ended does end; the test then fails on Declenche().
class TChienDeGarde {
public:
    explicit TChienDeGarde(std::function<void()> ASecours)
        : FThread([this, secours = std::move(ASecours)] {
              std::unique_lock verrou(FVerrou);
              if (!FCondition.wait_for(verrou, kFiletSecurite, [&] { return FFini; })) {
                  FDeclenche = true;
                  verrou.unlock();
                  secours();
              }
          }) {}
    ~TChienDeGarde() {
        {
            std::lock_guard verrou(FVerrou);
            FFini = true;
        }
        FCondition.notify_all();
        FThread.join();
    }
    TChienDeGarde(const TChienDeGarde&) = delete;
    TChienDeGarde& operator=(const TChienDeGarde&) = delete;

    bool Declenche() {
        std::lock_guard verrou(FVerrou);
        return FDeclenche;
    }

private:
    std::mutex FVerrou;
    std::condition_variable FCondition;
    bool FFini = false;
    bool FDeclenche = false;
    std::thread FThread;
};

// While it lives, the process may open no new descriptor: every creation
// of an event or a thread fails as when the system runs out of them.
class TSansNouveauDescripteur {
public:
    // The sanitizers' run time reads /proc while it checks the unwinding
    // that follows: it cannot work without a descriptor.
    static bool Possible() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        return false;
#else
        return true;
#endif
    }

    TSansNouveauDescripteur() {
        ::getrlimit(RLIMIT_NOFILE, &FAncienne);
        rlimit aucune = FAncienne;
        aucune.rlim_cur = 0;
        ::setrlimit(RLIMIT_NOFILE, &aucune);
    }
    ~TSansNouveauDescripteur() {
        ::setrlimit(RLIMIT_NOFILE, &FAncienne);
    }
    TSansNouveauDescripteur(const TSansNouveauDescripteur&) = delete;
    TSansNouveauDescripteur& operator=(const TSansNouveauDescripteur&) = delete;

private:
    rlimit FAncienne{};
};

}  // namespace vx::test
