#pragma once
// Helpers of the tests of windows and controls: Qt's pending events
// handled (deferred deletions included), until a predicate holds when one
// is given.

#include <QCoreApplication>
#include <QThread>
#include <chrono>

namespace vx::tests {

inline void Pomper() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Handles Qt events until APredicat holds or ADelaiMs ms have passed;
// returns the predicate's last answer.
template <class F>
bool PomperJusqua(F&& APredicat, int ADelaiMs = 3000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    while (!APredicat()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        Pomper();
        QThread::msleep(1);
    }
    return true;
}

}  // namespace vx::tests
