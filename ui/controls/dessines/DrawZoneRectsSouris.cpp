// The mouse of the drawn zones: selection by click, range drag or toggle,
// the hover frame, and the embedded control's share of the events.

#include <algorithm>

#include "foundation/objects/GardeSortie.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/window/controles/Composant.h"

namespace vx {

// The pressed zone goes into FIndexAppui, which MouseMove uses as the fixed end of a drag and
// MouseUp as the zone to report. A disabled control, a press off the zones or kSelectionAucune
// leaves it at -1, so no drag selects and no zone click follows.
void TDrawZoneRects::MouseDown(TShiftState AShift, int X, int Y) {
    TDrawControl::MouseDown(AShift, X, Y);
    FIndexAppui = -1;
    if (GetEnabled() && FModeSelection != kSelectionAucune) {
        const int i = ZoneAt(X, Y);
        FIndexAppui = i;
        if (i >= 0) {
            switch (FModeSelection) {
                case kSelectionSimple:
                    SelectionnerSeul(i);
                    break;
                case kSelectionPlage:
                    SelectionnerSeul(i);
                    // Copied after SelectionnerSeul, so the drag starts from the pressed zone
                    // selected alone and not from the selection before the press.
                    FZonesCopie = FZones;
                    break;
                default:
                    // The state given here is also the one a drag spreads: pressing a selected
                    // zone deselects it, then deselects the zones dragged over.
                    if (FZones[i].FStates.Contient(zsSelected))
                        FZones[i].FStates.Exclure(zsSelected);
                    else
                        FZones[i].FStates.Inclure(zsSelected);
                    FZonesCopie = FZones;
                    break;
            }
            // A toggle may have cleared the zone: the event says which.
            Declencher(FOnSelection, this, i, i, FZones[i].FStates.Contient(zsSelected));
            Redessiner();
        }
    }
    if (BoutonContient(X, Y)) FBouton->MouseDown(AShift, X, Y);
}

void TDrawZoneRects::MouseMove(TShiftState AShift, int X, int Y) {
    TDrawControl::MouseMove(AShift, X, Y);
    if (!GetEnabled() || FModeSelection == kSelectionAucune) return;
    const bool surBouton = BoutonContient(X, Y);
    // FBoutonSurvole is only compared, never followed, as the control it points to may be gone.
    // After this line it is null or equal to FBouton, so the hover look is only taken back from a
    // control still held.
    if (FBoutonSurvole != FBouton.get()) FBoutonSurvole = nullptr;
    if (surBouton != (FBoutonSurvole != nullptr)) {
        FBoutonSurvole = surBouton ? FBouton.get() : nullptr;
        FBouton->SetEtatSurvol(surBouton, FCharSize);
    }
    const int j = ZoneAt(X, Y);
    // FAncre is the last zone reached, by hover or by drag; moves within one zone stop here, so
    // FOnSelection is raised once per zone entered.
    if (j == FAncre) return;
    TCanvas* canvas = GetCanvas();
    const bool glisse = FIndexAppui >= 0 && j >= 0 && (AShift & ssLeft) != 0;
    if (glisse) {
        FAncre = j;
        int de = j, a = j;
        bool etat = true;
        if (FModeSelection == kSelectionSimple) {
            SelectionnerSeul(j);
        } else {
            // Each move starts again from the press, so that coming back
            // shrinks the range and undoes what it covered.
            for (std::size_t k = 0; k < FZones.size() && k < FZonesCopie.size(); ++k)
                FZones[k].FStates = FZonesCopie[k].FStates;
            // Read after the states are put back, so it is the state the press gave. Press zone 2
            // and drag to 5: zones 2 to 5 take it; come back to 3 and only 2 and 3 do, 4 and 5
            // having their copied states again.
            etat = FZones[FIndexAppui].FStates.Contient(zsSelected);
            de = std::min(FIndexAppui, j);
            a = std::max(FIndexAppui, j);
            for (int k = de; k <= a; ++k) {
                if (etat)
                    FZones[k].FStates.Inclure(zsSelected);
                else
                    FZones[k].FStates.Exclure(zsSelected);
            }
        }
        Declencher(FOnSelection, this, de, a, etat);
        Redessiner();
        if (canvas) EncadrerSelection(*canvas, de, a);
        return;
    }
    // Puts the ordinary border back on the zone left. The upper bound is checked because FZones is
    // public and may have shrunk since FAncre was set.
    if (canvas && FAncre >= 0 && FAncre < static_cast<int>(FZones.size())) {
        canvas->Brush.Color = FColors.FBorderColor;
        canvas->FrameRect(FZones[FAncre].FRect);
    }
    FAncre = j;
    if (canvas && j >= 0) {
        canvas->Brush.Color = CouleurTexteContrastee(FColors.FBorderColor);
        canvas->FrameRect(FZones[j].FRect);
    }
}

// Needs two valid indexes with ADe not after AA, as the frame runs from the left of the first zone
// to the right of the last. Zones 0-20, 20-40 and 40-60 give a highlight frame from 0 to 60 and a
// white one inside it from 1 to 59.
void TDrawZoneRects::EncadrerSelection(TCanvas& ACanvas, int ADe, int AA) {
    TRect r = FZones[ADe].FRect;
    r.Right = FZones[AA].FRect.Right;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = clHighlight;
    ACanvas.FrameRect(r);
    ACanvas.Brush.Color = clWhite;
    ACanvas.FrameRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
}

bool TDrawZoneRects::MouseUp(TShiftState AShift, int X, int Y) {
    TDrawControl::MouseUp(AShift, X, Y);
    // The click is reported for the zone pressed, wherever the release falls. The local copy keeps
    // the result independent of what the event handler does to FIndexAppui.
    const int appui = FIndexAppui;
    if (appui >= 0) {
        Redessiner();
        Declencher(FOnZoneClick, this, appui);
    }
    if (BoutonContient(X, Y)) FBouton->MouseUp(AShift, X, Y);
    FAncre = -1;
    FIndexAppui = -1;
    return appui >= 0;
}

void TDrawZoneRects::Click() {
    // The release of the zones themselves (and their click event) comes
    // with the end of the press, also when the embedded control's handler
    // raises.
    TGardeSortie fin([this] { TDrawControl::Click(); });
    if (Pressed() && BoutonContient(PressPoint().X, PressPoint().Y)) FBouton->Click();
}

void TDrawZoneRects::MouseEnter() {
    FAncre = -1;
    FIndexAppui = -1;
}

void TDrawZoneRects::MouseLeave() {
    FAncre = -1;
    FIndexAppui = -1;
    // Worked out before FBoutonSurvole is cleared, and false when the control was replaced in the
    // meantime.
    const bool survole = FBoutonSurvole && FBoutonSurvole == FBouton.get();
    FBoutonSurvole = nullptr;
    if (survole) FBouton->SetEtatSurvol(false, FCharSize);
}

}  // namespace vx
