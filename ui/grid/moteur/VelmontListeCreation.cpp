// The creation row (its band, glyph and caption, and the creation
// sequence), the cell being edited, and the requests to the owner before
// creating, modifying, deleting or dragging.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below.

bool TVelmontListe::DemanderCreation(const TListCoord& ACell) {
    return FKlxOptions.Contient(AvecCreation) && ACell.Y == FFixedRows - 1;
}

bool TVelmontListe::DemanderModification(const TListCoord&) {
    return FKlxOptions.Contient(AvecModification);
}

bool TVelmontListe::DemanderSuppression(const TListCoord& ACell) {
    return FKlxOptions.Contient(AvecSuppression) && ACell.Y >= FFixedRows;
}

bool TVelmontListe::DemanderDeplacement(const TListCoord& ACell) {
    return FKlxOptions.Contient(AvecDragDrop) && ACell.Y >= FFixedRows && ACell.X >= FFixedCols;
}

std::int32_t TVelmontListe::DebutZoneCreation() {
    return 0;
}

TRect TVelmontListe::RectLibelleCreation(const TypeInfosDessin&) {
    return {};
}

void TVelmontListe::DessinerLibelleCreation(const TypeInfosDessin&) {}

void TVelmontListe::EntrerLigneCreation(std::int32_t) {}

void TVelmontListe::ActiverCellule(const TListCoord& ACell) {
    FEnEdition = true;
    FCelluleEditee = ACell;
}

void TVelmontListe::DesactiverCellule() {
    FEnEdition = false;
    FEnSaisie = false;
    FCelluleEditee = {-1, -1};
}

void TVelmontListe::EditerCellule(TAbstractInfoColonne&, std::int32_t, std::int32_t,
                                  TypeToucheDeValidation& AContinuer, bool& AValide) {
    AContinuer = tvAucune;
    AValide = false;
}

TPoint TVelmontListe::DeplacementApresSaisie(TypeToucheDeValidation) {
    return {};
}

void TVelmontListe::SetLibellesCreation(const String& ACourt, const String& ALong) {
    FLibelleCreationCourt = ACourt;
    FLibelleCreationLong = ALong;
    Invalidate();
}

}  // namespace vx
