/*
 * Drives a component's timer through a private QObject that receives the Qt ticks. The setters
 * meet in Relancer, which starts a whole new period or stops the timer, according to the three
 * settings together.
 */
#include "ui/window/messages/Timer.h"

#include <QObject>
#include <QTimerEvent>

#include "ui/window/Application.h"

namespace vx {

class TTimer::TMinuterieQt : public QObject {
public:
    explicit TMinuterieQt(TTimer& ATimer) : FTimer(ATimer) {}
    void Lancer(std::uint32_t AIntervalle) {
        // Without this stop the old id would be overwritten, and its timer could no longer be
        // killed.
        Arreter();
        FId = startTimer(static_cast<int>(AIntervalle), Qt::PreciseTimer);
    }
    void Arreter() {
        if (FId != 0) killTimer(FId);
        FId = 0;
    }

protected:
    void timerEvent(QTimerEvent* E) override {
        // The id is tested first: after Arreter FId is 0, which no running Qt timer has, so a late
        // tick returns before it touches FTimer, which may be destroyed.
        if (E->timerId() != FId || !FTimer.FOnTimer) return;
        // A copy: the handler may replace itself, or free the timer.
        auto surMinuterie = FTimer.FOnTimer;
        Application().Proteger([&] { surMinuterie(&FTimer); });
    }

private:
    TTimer& FTimer;
    int FId = 0;
};

TTimer::TTimer(TComponent* AOwner)
    : TComponent(AOwner), FMinuterie(std::make_unique<TMinuterieQt>(*this)) {}

TTimer::~TTimer() {
    FMinuterie->Arreter();
    // The timer may be freed by its own OnTimer: its Qt object goes after that event.
    FMinuterie.release()->deleteLater();
}

void TTimer::SetInterval(std::uint32_t AIntervalle) {
    // Writing the same interval leaves the current period running.
    if (AIntervalle == FInterval) return;
    FInterval = AIntervalle;
    Relancer();
}

void TTimer::SetEnabled(bool AEnabled) {
    if (AEnabled == FEnabled) return;
    FEnabled = AEnabled;
    Relancer();
}

void TTimer::SetOnTimer(std::function<void(TTimer*)> AOnTimer) {
    FOnTimer = std::move(AOnTimer);
    Relancer();
}

void TTimer::Relancer() {
    if (FEnabled && FInterval > 0 && FOnTimer)
        FMinuterie->Lancer(FInterval);
    else
        FMinuterie->Arreter();
}

}  // namespace vx
