#pragma once
// The main loop of the window tests: the landed IBouclePrincipale over
// Qt's event processing, for ShowModal and the posted messages until the
// application's own Qt loop is registered in their place. A turn handles
// the pending Qt events and posted tasks, then is an idle moment (the
// idle services run, the condition is asked) and sleeps a millisecond.

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {

class TBoucleQtEssai : public Implements<TObjetInterfacable, IBouclePrincipale> {
public:
    void TraiterUnTour(IConditionFinDAttente* ACondition, std::uint64_t /*ADelai*/) override {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (std::function<void()> tache = Prendre()) {
            tache();
            return;
        }
        ++ToursAuRepos;
        TServicesApplication::Invoquer(dsiIdle);
        if (ACondition && ACondition->AttenteTerminee(EstTermine(), true)) return;
        QThread::msleep(1);
    }
    void Executer(IConditionFinDAttente* ACondition) override {
        while (!EstTermine()) TraiterUnTour(ACondition, 0);
    }
    void Terminer() override { FTermine = true; }
    bool EstTermine() override { return FTermine; }
    void Reveiller() override {}
    void Poster(std::function<void()> ATache) override {
        std::lock_guard verrou(FVerrou);
        FTaches.push_back(std::move(ATache));
    }
    void* DesactiverFenetres() override {
        return new TFenetresDesactivees(vx::DesactiverFenetres(nullptr));
    }
    void ReactiverFenetres(void* AFenetres) override {
        auto* f = static_cast<TFenetresDesactivees*>(AFenetres);
        vx::ReactiverFenetres(*f);
        delete f;
    }

    int ToursAuRepos = 0;

private:
    std::function<void()> Prendre() {
        std::lock_guard verrou(FVerrou);
        if (FTaches.empty()) return {};
        auto t = std::move(FTaches.front());
        FTaches.pop_front();
        return t;
    }

    bool FTermine = false;
    std::mutex FVerrou;
    std::deque<std::function<void()>> FTaches;
};

// Handles Qt events until APredicat holds or ADelaiMs ms have passed;
// returns the predicate's last answer.
template <class F>
bool PomperJusqua(F&& APredicat, int ADelaiMs = 2000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    while (!APredicat()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

inline void Pomper() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The fixture of the window tests: the test loop registered as the main
// loop, the DPI at 96, the idle services emptied after.
class TestFenetres : public TestReglagesRestaures {
protected:
    TestFenetres() {
        Boucle = Creer<TBoucleQtEssai>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
    }
    ~TestFenetres() override {
        TServicesApplication::Arreter();
        Pomper();
    }

    RefPtr<TBoucleQtEssai> Boucle;
};

}  // namespace vx::tests
