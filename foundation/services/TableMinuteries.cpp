/*
 * Runs a loop's timers from one list of plain pointers. A timer adds itself when built and removes
 * itself when destroyed; arming it sets its deadline on the tick count. DeclencherDue picks one
 * due timer and calls its handler, while DelaiAvantProchaine reads the same deadlines to bound a
 * wait.
 */
#include "foundation/services/TableMinuteries.h"

#include <algorithm>
#include <utility>

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/time/VXTickCount.h"

namespace vx {

// A timer of a loop. It holds the loop, the loop's table only points at it.
class TMinuterieTable : public Implements<TObjetInterfacable, IMinuterie> {
public:
    TMinuterieTable(TTableMinuteries* ATable, IInterface* AProprietaire, std::uint32_t AIntervalle,
                    std::function<void()> ASurMinuterie)
        : FProprietaire(AProprietaire),
          FTable(ATable),
          FIntervalle(AIntervalle),
          FSurMinuterie(std::move(ASurMinuterie)) {
        FTable->FMinuteries.push_back(this);
    }
    // This body runs before FProprietaire is released, so the table still exists here even when
    // the timer holds the loop's last reference.
    ~TMinuterieTable() override {
        auto& liste = FTable->FMinuteries;
        liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
    }
    void SetActive(bool AActive) override {
        FActive = AActive;
        if (FActive) Rearmer();
    }
    bool GetActive() override { return FActive; }
    void SetIntervalle(std::uint32_t AIntervalle) override {
        FIntervalle = AIntervalle;
        if (FActive) Rearmer();
    }
    std::uint32_t GetIntervalle() override { return FIntervalle; }

    // With an interval of 0 a timer stays active but never fires.
    bool EstArmee() const { return FActive && FIntervalle > 0; }
    std::int64_t Echeance() const { return FEcheance; }
    void Declencher() {
        // Rearmed first, so that what the handler does to the interval or the state has the last
        // word. Periods missed are not made up.
        Rearmer();
        if (FSurMinuterie) FSurMinuterie();
    }

private:
    void Rearmer() { FEcheance = VXTickCount::TickCount64() + FIntervalle; }

    RefPtr<IInterface> FProprietaire;
    TTableMinuteries* FTable;
    std::uint32_t FIntervalle;
    std::function<void()> FSurMinuterie;
    bool FActive = false;
    std::int64_t FEcheance = 0;
};

RefPtr<IMinuterie> TTableMinuteries::CreerMinuterie(IInterface* AProprietaire,
                                                    std::uint32_t AIntervalleMs,
                                                    std::function<void()> ASurMinuterie) {
    return RefPtr<IMinuterie>(
        Creer<TMinuterieTable>(this, AProprietaire, AIntervalleMs, std::move(ASurMinuterie)));
}

bool TTableMinuteries::DeclencherDue() {
    const std::int64_t maintenant = VXTickCount::TickCount64();
    TMinuterieTable* due = nullptr;
    // The search ends before the handler runs, which leaves the handler free to add or remove
    // timers. With deadlines 80 and 100 at tick 120, 80 is chosen; on a tie, the earliest created.
    for (TMinuterieTable* minuterie : FMinuteries)
        if (minuterie->EstArmee() && minuterie->Echeance() <= maintenant &&
            (!due || minuterie->Echeance() < due->Echeance()))
            due = minuterie;
    if (!due) return false;
    // The handler may release the timer's last other reference.
    RefPtr<TMinuterieTable> garde(due);
    due->Declencher();
    return true;
}

std::int64_t TTableMinuteries::DelaiAvantProchaine(std::int64_t ADelai) const {
    const std::int64_t maintenant = VXTickCount::TickCount64();
    std::int64_t delai = ADelai;
    // From -1, timers with 30 and 50 ms left give 30; an overdue one gives 0; with none armed,
    // ADelai comes back unchanged.
    for (const TMinuterieTable* minuterie : FMinuteries) {
        if (!minuterie->EstArmee()) continue;
        const std::int64_t reste = std::max<std::int64_t>(0, minuterie->Echeance() - maintenant);
        if (delai < 0 || reste < delai) delai = reste;
    }
    return delai;
}

}  // namespace vx
