#pragma once
// TTimer: a component that calls OnTimer every Interval ms while Enabled.
// It runs only with an Interval above 0 and an OnTimer; changing Interval,
// Enabled or OnTimer starts the period again. An exception of OnTimer goes
// to Application.HandleException and the timer goes on.

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/window/controles/Composant.h"

namespace vx {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t AIntervalle);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AEnabled);
    const std::function<void(TTimer* ASender)>& OnTimer() const { return FOnTimer; }
    void SetOnTimer(std::function<void(TTimer* ASender)> AOnTimer);

private:
    class TMinuterieQt;
    void Relancer();

    std::uint32_t FInterval = 1000;
    bool FEnabled = true;
    std::function<void(TTimer*)> FOnTimer;
    std::unique_ptr<TMinuterieQt> FMinuterie;
};

}  // namespace vx
