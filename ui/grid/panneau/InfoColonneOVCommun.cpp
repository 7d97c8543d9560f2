/*
 * Draws a column's title and cells by handing the text to the grid that hosts the column. The grid
 * is looked up again at each drawing call, and nothing is drawn when there is none.
 */
#include "ui/grid/panneau/InfoColonneOVCommun.h"

#include "ui/grid/colonnes/GrilleColonnes.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

TInfoColonneOVCommun::TInfoColonneOVCommun(const String& ANom, std::int32_t ALargeur,
                                           bool AEditable)
    : TInfoColonne(ANom, ALargeur, String{}) {
    SetEditable(AEditable);
}

TVelmontListe* TInfoColonneOVCommun::Grille() const {
    // Null both when the column has no list and when the list's grid window is of another type.
    return KLXStringList ? dynamic_cast<TVelmontListe*>(KLXStringList->FenetreGrille()) : nullptr;
}

void TInfoColonneOVCommun::DessinerCelluleTitre(std::int32_t, std::int32_t, TRect& ARect,
                                                TListKlxDrawState AState) {
    if (TVelmontListe* grille = Grille()) grille->DrawFixedCell(ARect, TexteTitre(), AState);
}

void TInfoColonneOVCommun::DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                                           TListKlxDrawState AState) {
    TVelmontListe* grille = Grille();
    if (!grille) return;
    // Grid rows count the fixed rows, the text's index does not: with 2 fixed rows, grid row 5
    // shows text 3.
    grille->DrawStdCell(ARect, TexteCellule(ARow - grille->FixedRows()), AState);
}

}  // namespace vx
