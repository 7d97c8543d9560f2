#pragma once
// TSessionSaisieEnPlace: what an in-place entry changes around itself while
// its nested loop runs, put back in every case, also when an exception
// leaves the opening function: the KeyPreview of the control's form (off,
// so the form does not see the entry's keys), the entry state's
// registration (and its click watch), and the application's handling of
// escaped exceptions (an exception ends the entry with esError after the
// usual display).
//
//   TSessionSaisieEnPlace session(AControle);
//   session.Enregistrer(champ);
//   session.RemplacerTraitementException();
//   ... place and show the field ...
//   while (TSingletonGestionSaisies::EtatSaisie() == esInit) session.TournerUneFois();
//   session.RestaurerTraitementException();
//
// UI thread only.

#include <memory>

#include "foundation/core/Rect.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SuiviDestruction.h"
#include "ui/window/Application.h"

namespace vx {

class TControl;
class TCustomForm;
class TFont;

class TSessionSaisieEnPlace {
public:
    // Turns off the KeyPreview of AControle's form, if it has one.
    explicit TSessionSaisieEnPlace(TControl* AControle);
    ~TSessionSaisieEnPlace();
    TSessionSaisieEnPlace(const TSessionSaisieEnPlace&) = delete;
    TSessionSaisieEnPlace& operator=(const TSessionSaisieEnPlace&) = delete;

    // The field becomes the entry in progress (state esInit, click watch on).
    // AComposant, the field as a component: should it be freed while the
    // entry runs (its form released), the entry is unregistered at once and
    // ends cancelled, and ChampPresent answers False.
    void Enregistrer(IControleDynamiqueSaisie* AChamp, TComponent* AComposant = nullptr);
    bool ChampPresent() const { return !FSuiviChamp || FSuiviChamp->Present(); }
    // Until RestaurerTraitementException (or the end of the session), an
    // escaped exception sets esError and is shown as the application shows
    // them.
    void RemplacerTraitementException();
    void RestaurerTraitementException();
    // One turn of the main loop, waiting for an event when none is pending
    // (the idle services run meanwhile). An exception that comes out of the
    // turn goes to the application's handling. When the program is ending,
    // a running entry is cancelled. Raises EInvalidOperation without a main
    // loop.
    void TournerUneFois();

private:
    TCustomForm* FForme = nullptr;
    // The form may be freed while the entry runs: its KeyPreview is then
    // nobody's to put back.
    std::unique_ptr<TSuiviDestruction> FSuiviForme;
    std::unique_ptr<TSuiviDestruction> FSuiviChamp;
    bool FKeyPreview = false;
    bool FEnregistre = false;
    bool FTraitementRemplace = false;
    TApplication::TTraitementException FTraitementPrecedent;
};

namespace SessionSaisie {

// Where an entry field lies: over a grid, the text rectangle of the cell
// under the centre of AZone; otherwise AZone.
TRect BornesChamp(TControl* AControle, const TRect& AZone);
// While the field lies in a grid (AControle), its font is Arial, regular,
// in the grid's text size, keeping its colour; True when it was set.
bool AppliquerPoliceHote(TControl* AControle, TFont& APolice);

}  // namespace SessionSaisie
}  // namespace vx
