#pragma once
// TSessionSaisieEnPlace: what an in-place entry changes around itself while
// its nested loop runs, put back in every case, also when an exception
// leaves the opening function: the KeyPreview of the control's form (off,
// so the form does not see the entry's keys), the entry state's
// registration (and its click watch), and the application's handling of
// escaped exceptions (an exception ends the entry with esError after the
// usual display).
//
//   TWinControl& controle = SessionSaisie::ControleFenetre(AControle);
//   TSessionSaisieEnPlace session(AControle);
//   auto& champ = session.CreerChamp<TChampsSaisieSimple>(&controle);
//   ... set the field up ...
//   session.RemplacerTraitementException();
//   SessionSaisie::Montrer(champ, AControle, AZone);
//   while (TSingletonGestionSaisies::EtatSaisie() == esInit) session.TournerUneFois();
//   if (!session.ChampPresent()) return false;
//   session.RestaurerTraitementException();
//
// UI thread only.

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/core/Rect.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/SuiviDestruction.h"
#include "ui/window/Application.h"

namespace vx {

class TControl;
class TCustomForm;
class TFont;
class TWinControl;

class TSessionSaisieEnPlace {
public:
    // Turns off the KeyPreview of AControle's form, if it has one.
    explicit TSessionSaisieEnPlace(TControl* AControle);
    ~TSessionSaisieEnPlace();
    TSessionSaisieEnPlace(const TSessionSaisieEnPlace&) = delete;
    TSessionSaisieEnPlace& operator=(const TSessionSaisieEnPlace&) = delete;

    // A new field of type TChamp (built from AArgs) becomes the entry in
    // progress (state esInit, click watch on) and the session's to free at
    // its end, after its registration is undone. Should its owner free it
    // while the entry runs (its form released), the entry is unregistered
    // at once and ends cancelled, and ChampPresent answers False: the
    // field must not be touched any more.
    template <class TChamp, class... TArgs>
    TChamp& CreerChamp(TArgs&&... AArgs) {
        auto* champ = new TChamp(std::forward<TArgs>(AArgs)...);
        Tenir(champ, champ);
        return *champ;
    }
    bool ChampPresent() const { return FSuiviChamp && FSuiviChamp->Present(); }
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
    void Tenir(IControleDynamiqueSaisie* AChamp, TComponent* AComposant);

    TCustomForm* FForme = nullptr;
    TComponent* FChamp = nullptr;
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

// AControle as the windowed control an entry field can lie in;
// EInvalidOperation otherwise.
TWinControl& ControleFenetre(TControl* AControle);
// The edit zone AControle gives (IControleFacadeEdition) in AMode;
// EIntfCastError when it gives none.
TRect ZoneDuControle(TControl* AControle, std::uint8_t AMode);
// The field still holds the focus its form gave it (its form's active
// control): a box shown over the entry leaves it there, a click on another
// control of the form does not.
bool GardeLeFocus(TWinControl& AChamp);

// Where an entry field lies: over a grid, the text rectangle of the cell
// under the centre of AZone; otherwise AZone.
TRect BornesChamp(TControl* AControle, const TRect& AZone);
// While the field lies in a grid (AControle), its font is Arial, regular,
// in the grid's text size, keeping its colour; True when it was set.
bool AppliquerPoliceHote(TControl* AControle, TFont& APolice);

// The field is placed over AZone and given the focus; a field that could
// not show (an empty zone) would leave an entry nobody can reach, so the
// entry ends cancelled.
template <class TChamp>
void Montrer(TChamp& AChamp, TControl* AControle, const TRect& AZone) {
    AChamp.Placer(BornesChamp(AControle, AZone));
    if (!AChamp.Visible()) TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
}

// After an end whose value was refused and explained: while the field
// keeps the focus the entry goes on from ATexteInitial, selected, the key
// of the refused end forgotten; otherwise it ends cancelled.
template <class TChamp>
void ReprendreOuAnnuler(TChamp& AChamp, const String& ATexteInitial) {
    if (!GardeLeFocus(AChamp)) {
        TSingletonGestionSaisies::SetEtatSaisie(esAnnulation);
        return;
    }
    AChamp.SetText(ATexteInitial);
    AChamp.OublierToucheValidation();
    TSingletonGestionSaisies::SetEtatSaisie(esInit);
    AChamp.SelectAll();
}

}  // namespace SessionSaisie
}  // namespace vx
