// The mouse over the grid: presses, moves and releases over cells, drawn
// controls, grouping buttons and HTML cells; sizing and moving columns and
// rows; clicks and double clicks passed to the panel.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below.

bool TVelmontListe::PreparerAppui(std::int32_t X, std::int32_t Y) {
    FPointSouris = TPoint{X, Y};
    return true;
}

void TVelmontListe::FaireDefilerPourEdition(const TListCoord& ACoord) {
    if (ACoord.X < FColCount - 1 && FOptions.Contient(goColSizing)) ClampInView(ACoord);
}

void TVelmontListe::CliquerDrawControl(TDrawControl*, std::int32_t, std::int32_t) {}

THtmlContent* TVelmontListe::TrouverControleHtml(std::int32_t, std::int32_t) {
    return nullptr;
}

void TVelmontListe::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseDown(AButton, AShift, X, Y);
}

void TVelmontListe::MouseMove(TShiftState AShift, int X, int Y) {
    TCustomControl::MouseMove(AShift, X, Y);
}

void TVelmontListe::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TCustomControl::MouseUp(AButton, AShift, X, Y);
}

void TVelmontListe::Click() {
    TCustomControl::Click();
    FListe->DoClick();
}

void TVelmontListe::DblClick() {
    TCustomControl::DblClick();
}

void TVelmontListe::AjusterColonneDoubleClic(std::int32_t, std::int32_t) {}

}  // namespace vx
