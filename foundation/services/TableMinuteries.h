#pragma once
// The timers of a main loop (IMinuteriesBoucle), kept by deadline on the
// tick count. Every loop that offers timers holds one table: its turn fires
// the most overdue timer (DeclencherDue) and bounds its sleep by the next
// deadline (DelaiAvantProchaine). On the loop's thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/services/MinuteriesBoucle.h"

namespace vx {

class TMinuterieTable;

class TTableMinuteries {
public:
    TTableMinuteries() = default;
    TTableMinuteries(const TTableMinuteries&) = delete;
    TTableMinuteries& operator=(const TTableMinuteries&) = delete;

    // A new timer, off. It holds AProprietaire (the loop owning the table),
    // so the table lives as long as any of its timers.
    RefPtr<IMinuterie> CreerMinuterie(IInterface* AProprietaire, std::uint32_t AIntervalleMs,
                                      std::function<void()> ASurMinuterie);
    // Fires the most overdue timer; False when none is due.
    bool DeclencherDue();
    // ADelai (ms, negative: no limit) shortened to the next deadline.
    std::int64_t DelaiAvantProchaine(std::int64_t ADelai) const;

private:
    friend class TMinuterieTable;
    std::vector<TMinuterieTable*> FMinuteries;  // not owned: each leaves on destruction
};

}  // namespace vx
