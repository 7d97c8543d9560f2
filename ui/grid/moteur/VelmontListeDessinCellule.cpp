// The cell drawing dispatcher: a first form in which every cell is painted
// by its column; the full dispatcher replaces it.

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::DessinerCellule(const TypeInfosDessin&, std::int32_t ACol, std::int32_t ARow,
                                    const TRect& ARect, TListKlxDrawState AState,
                                    TypeInfosCell&) {
    TRect rect = ARect;
    if (TAbstractInfoColonne* colonne = GetColonneGrille(ACol)) {
        if (ARow < FFixedRows)
            colonne->DessinerCelluleTitre(ACol, ARow, rect, AState);
        else
            colonne->DessinerCellule(ACol, ARow, rect, AState);
    }
    if (FListe) FListe->DoDrawCell(ACol, ARow, ARect, AState);
}

void TVelmontListe::DessinerContenuCellule(TRect, TypeInfosCell&, TListKlxDrawState, bool) {}

void TVelmontListe::DessinerElementsCellule(const TElementInfos&, std::int32_t) {}

void TVelmontListe::AppliquerEtatsInfos(const TypeInfosCell&, TListKlxDrawState&) const {}

void TVelmontListe::DessinerCelluleErreur(const TRect&, const String&) {}

void TVelmontListe::DessinerCelluleTitreProtegee(TAbstractInfoColonne& AColonne, std::int32_t ACol,
                                                 std::int32_t ARow, TRect& ARect,
                                                 TListKlxDrawState AState) {
    AColonne.DessinerCelluleTitre(ACol, ARow, ARect, AState);
}

std::int32_t TVelmontListe::GetTailleCase() const {
    return 0;
}

std::int32_t TVelmontListe::GetMargeCase(std::int32_t) const {
    return 0;
}

TRect TVelmontListe::GetCarreCase(std::int32_t, const TRect& ARect) const {
    return ARect;
}

String TVelmontListe::NomCellule(std::int32_t, std::int32_t) const {
    return {};
}

String TVelmontListe::NomColonneTableur(std::int32_t) {
    return {};
}

String TVelmontListe::NumeroLigneTableur(std::int32_t) const {
    return {};
}

}  // namespace vx
