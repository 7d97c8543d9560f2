#pragma once
// Helpers of the window tests: Qt's pending events handled (until a
// predicate holds), and a fixture with the application's Qt loop registered
// as the main loop, for ShowModal and the posted messages.

#include <QCoreApplication>
#include <QThread>
#include <chrono>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/boucle/BoucleQt.h"

namespace vx::tests {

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

// The fixture of the window tests: a Qt loop registered as the main loop,
// the idle services emptied after.
class TestFenetres : public TestReglagesRestaures {
protected:
    TestFenetres() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
    }
    ~TestFenetres() override {
        TServicesApplication::Arreter();
        Pomper();
    }

    RefPtr<TBoucleQt> Boucle;
};

}  // namespace vx::tests
