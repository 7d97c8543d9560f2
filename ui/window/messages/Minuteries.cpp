/*
 * Runs the window timers on Qt timers held by one QObject, which turns each tick into a WM_TIMER
 * sent directly to the window. Three maps describe the same set of timers, so a start fills all of
 * them and Arreter empties all of them.
 */
#include "ui/window/messages/Minuteries.h"

#include <QObject>
#include <QTimerEvent>
#include <map>
#include <utility>

#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"

namespace vx {

namespace {

using TCle = std::pair<HWND, std::uintptr_t>;

class TMinuteriesFenetres : public QObject {
public:
    std::map<TCle, int> ParCle;  // (window, id) → Qt timer
    std::map<int, TCle> ParMinuterie;
    std::map<TCle, std::uint32_t> Periodes;

    // ParCle goes last because the other removals still read the key and the Qt id through AIt,
    // which is invalid afterwards.
    void Arreter(std::map<TCle, int>::iterator AIt) {
        killTimer(AIt->second);
        ParMinuterie.erase(AIt->second);
        Periodes.erase(AIt->first);
        ParCle.erase(AIt);
    }

protected:
    void timerEvent(QTimerEvent* AEvenement) override {
        auto it = ParMinuterie.find(AEvenement->timerId());
        if (it == ParMinuterie.end()) return;
        // A copy: the window may stop or restart this timer while it handles the message, which
        // erases the entry.
        const TCle cle = it->second;
        Application().Proteger([&] { SendMessage(cle.first, WM_TIMER, cle.second, 0); });
    }
};

TMinuteriesFenetres& Minuteries() {
    static auto* minuteries = new TMinuteriesFenetres;  // lives as long as the process
    return *minuteries;
}

}  // namespace

std::uintptr_t SetTimer(HWND AFenetre, std::uintptr_t AId, std::uint32_t APeriodeMs) {
    if (!IsWindow(AFenetre)) return 0;
    auto& minuteries = Minuteries();
    const TCle cle{AFenetre, AId};
    // The old timer must go first: emplace would keep its entry, and it would go on ticking beside
    // the new one.
    if (auto it = minuteries.ParCle.find(cle); it != minuteries.ParCle.end())
        minuteries.Arreter(it);
    const int id = minuteries.startTimer(static_cast<int>(APeriodeMs), Qt::PreciseTimer);
    if (id == 0) return 0;
    minuteries.ParCle.emplace(cle, id);
    minuteries.ParMinuterie.emplace(id, cle);
    minuteries.Periodes[cle] = APeriodeMs;
    return AId;
}

bool KillTimer(HWND AFenetre, std::uintptr_t AId) {
    auto& minuteries = Minuteries();
    auto it = minuteries.ParCle.find({AFenetre, AId});
    if (it == minuteries.ParCle.end()) return false;
    minuteries.Arreter(it);
    return true;
}

void ArreterMinuteriesFenetre(HWND AFenetre) {
    auto& minuteries = Minuteries();
    // Keys sort by window, then id, so a window's timers are neighbours. With (3,1), (3,7) and
    // (4,1), window 3 visits the first two and stops at the third.
    auto it = minuteries.ParCle.lower_bound({AFenetre, 0});
    while (it != minuteries.ParCle.end() && it->first.first == AFenetre) {
        auto suivant = std::next(it);
        minuteries.Arreter(it);
        it = suivant;
    }
}

std::uint32_t PeriodeMinuterie(HWND AFenetre, std::uintptr_t AId) {
    const auto& periodes = Minuteries().Periodes;
    const auto it = periodes.find({AFenetre, AId});
    return it == periodes.end() ? 0 : it->second;
}

}  // namespace vx
