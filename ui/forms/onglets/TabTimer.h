#pragma once
// TUTabTimer: the one hover timer of every tab of every tab control. It
// follows the tab under the mouse and ticks every 100 ms: after 1.5 s of
// rest on a tab without glyph that tab's menu opens, and at once when a
// menu closed less than 1.5 s ago (moving along the row keeps menus
// coming). While a menu is open, the mouse going anywhere but the tab or
// a menu closes it.
//
// Made at first use, freed with the application object.
//
// The mouse is read through PositionSouris (the pointer by default), so
// that the tests place it where they want; with TicksALaMain they call
// Tick themselves.

#include <cstdint>
#include <functional>

#include "ui/window/Canvas.h"
#include "ui/window/messages/Timer.h"

namespace vx {

class TGraphicTab;

class TUTabTimer : public TTimer {
public:
    static constexpr std::uint32_t kIntervalleMs = 100;
    static constexpr std::int64_t kDelaiMs = 1500;

    // The timer, made when ACreer and there is none yet; nil otherwise.
    static TUTabTimer* Instance(bool ACreer = true);
    // Stops the timer when there is one.
    static void Arreter();

    TGraphicTab* Onglet() const { return FOnglet; }
    // Tick count of the last closing of a hover menu; 0 when none.
    std::int64_t DerniereFermeture() const { return FDerniereFermeture; }
    std::int64_t Ecoule() const { return FEcoule; }

    // Follows ATab from now: elapsed time back to 0, the timer running.
    void Suivre(TGraphicTab* ATab);
    // Follows nothing; the timer stops.
    void Oublier();
    // A menu has just closed.
    void MenuFerme();
    // One period of the timer.
    void Tick();
    // The opening a tick asked for, now that the tick has returned.
    void DemanderMenu();

    // Where the mouse is (screen coordinates); empty: the pointer.
    std::function<TPoint()> PositionSouris;
    // True: the periods of the clock do nothing, whoever set it calls
    // Tick (the tests, which must not see a tick of their own clock's).
    bool TicksALaMain = false;
    TPoint Souris() const;

private:
    explicit TUTabTimer(TComponent* AOwner);

    TGraphicTab* FOnglet = nullptr;
    std::int64_t FDerniereFermeture = 0;
    std::int64_t FDelai = kDelaiMs;
    std::int64_t FEcoule = 0;
    bool FMenuDemande = false;  // the opening is posted, not yet done
};

}  // namespace vx
