#pragma once
// Timers of the main loop: a handler run on the loop's thread each time the
// interval has passed while the timer is on, as a message of its own (a turn
// that fires a timer does nothing else). The loop of the application offers
// them (the window layer's, or TBouclePrincipaleAutonome); code asks the
// loop for IMinuteriesBoucle.
//
// The timer's holder owns it: the loop does not keep it alive, and a
// timer released stops at once. Intervals and deadlines are measured on the
// tick count (VXTickCount), so tests move them by hand.

#include <cstdint>
#include <functional>

#include "foundation/core/Interface.h"

namespace vx {

class IMinuterie : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B7D3E5A-2C61-4F84-9A1E-6D2B8C4F7A30}");
    // Switching on (or changing the interval of a timer that is on) starts a
    // new interval from now. An interval of 0 never fires.
    virtual void SetActive(bool AActive) = 0;
    virtual bool GetActive() = 0;
    virtual void SetIntervalle(std::uint32_t AIntervalleMs) = 0;
    virtual std::uint32_t GetIntervalle() = 0;
};

class IMinuteriesBoucle : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5F19A7C2-8D34-4B6E-B0F5-3A9E2D1C7B48}");
    // A new timer, off, with the interval given.
    virtual RefPtr<IMinuterie> CreerMinuterie(std::uint32_t AIntervalleMs,
                                              std::function<void()> ASurMinuterie) = 0;
};

}  // namespace vx
