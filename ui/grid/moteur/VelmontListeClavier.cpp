// Keyboard navigation: the current cell and the selection moved by the
// navigation keys, grouping rows folded and deployed with the arrows.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below.

void TVelmontListe::KeyDown(WORD& AKey, TShiftState AShift) {
    TCustomControl::KeyDown(AKey, AShift);
}

void TVelmontListe::FocusCellEtClic(std::int32_t ACol, std::int32_t ARow, bool AMoveAnchor) {
    FocusCell(ACol, ARow, AMoveAnchor);
    Click();
}

TAbstractInfoColonne* TVelmontListe::ColonneTriPrincipale() {
    return nullptr;
}

bool TVelmontListe::TriDecroissant() {
    return false;
}

bool TVelmontListe::GetInfosCumulTouche(std::uint32_t, TypeInfoCumul&) {
    return false;
}

}  // namespace vx
