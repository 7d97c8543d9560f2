#pragma once
// THoteDrawControls: the host's half of the drawn-control contract, kept
// in one place so that every host (a list's cells, a double-buffered
// control, an editor) routes the mouse, the cursor and the hints alike.
// The host owns one, hands it the drawn controls it creates, and calls it
// from its paint and mouse handlers with client coordinates.
//
// The hover look is drawn on the controls' alternate canvas (the host's
// window image). Before another control takes it, the host's
// OnRestaurerEcran must put the normal picture back (copy its buffer to
// the window), so that the former hover look goes at once.

#include <functional>
#include <optional>
#include <vector>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/window/controles/Controle.h"

namespace vx {

// The radio group rule of a host, for every host of drawn controls: once
// ARadio is checked, every other radio button of AControles in its group
// is unchecked; then AHote (when given) is invalidated, the radio buttons
// having left their painting to it.
void AppliquerGroupeRadio(TDrawRadioButton& ARadio,
                          const std::vector<Possede<TDrawControl>>& AControles, TControl* AHote);

class THoteDrawControls {
public:
    // AHost's Cursor is the control's over a control, its own elsewhere.
    explicit THoteDrawControls(TControl* AHost);
    THoteDrawControls(const THoteDrawControls&) = delete;
    THoteDrawControls& operator=(const THoteDrawControls&) = delete;

    // Takes the control; returns it. A radio button gets the group rule of
    // this host as its FOnChecked.
    TDrawControl* Ajouter(Possede<TDrawControl> AControle);
    // Destroys the control (nothing when it is not held here).
    void Retirer(TDrawControl* AControle);
    const std::vector<Possede<TDrawControl>>& Controles() const { return FControles; }

    // The first visible control, in the order they were added, holding the
    // point and enabled (or disabled too when AAvecDesactives).
    TDrawControl* ControleA(int X, int Y, bool AAvecDesactives) const;
    TDrawControl* Survole() const { return FSurvole; }
    TDrawControl* Capture() const { return FCapture; }

    // Before painting: every control learns the origin of the client area
    // on screen and is hidden; Placer shows again those painted now.
    void PreparerPeinture(const TPoint& AOrigineEcran);
    // Sizes the control (its automatic width when it has one), places it at
    // P, shows it and gives it its colours.
    void Placer(TDrawControl* AControle, const TPoint& P, const TCtrlColors& ACouleurs);
    // Paints every visible control in its normal look; ACharSize is the
    // host's extent of "0".
    void PeindreVisibles(const TSize& ACharSize);

    // Mouse, in client coordinates.
    void SourisEnfoncee(TMouseButton AButton, TShiftState AShift, int X, int Y);
    void SourisDeplacee(TShiftState AShift, int X, int Y);
    void SourisRelachee(TMouseButton AButton, TShiftState AShift, int X, int Y);
    // The mouse left the host: no control stays hot.
    void SourisSortie();

    // The text to show for a hint request at (X, Y): the control's there,
    // else empty.
    String HintA(int X, int Y) const;

    // Puts the host's normal picture back on the screen (erasing a hover
    // look); called before the hot control changes.
    std::function<void()> OnRestaurerEcran;
    TSize CharSize;

private:
    void ChangerSurvole(TDrawControl* ANouveau);
    void RendreCurseur();

    TControl* FHost;
    std::optional<TCursor> FCurseurHote;
    std::vector<Possede<TDrawControl>> FControles;
    TDrawControl* FSurvole = nullptr;
    TDrawControl* FCapture = nullptr;
};

}  // namespace vx
