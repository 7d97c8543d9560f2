/*
 * Places numbered lines and columns on a page, chooses how copies share a sheet and remembers
 * where page numbers go. A block starts with Reset, which sets the rectangle the later
 * computations read. The line height is then chosen, rectangles are asked for by line number, and
 * the reference line moves down as the page fills. A line's position is counted from the reference
 * line, so the number and the position of that line must stay matched.
 */
#include "printing/blocs/ImpressionBloc.h"

#include "foundation/core/Exception.h"

namespace vx {

void TBlocImpression::Reset(TCanvas* ACanvas, const TRect& ARect) {
    FCanvas = ACanvas;
    FRect = ARect;
    FTaille = {ARect.Largeur(), ARect.Hauteur()};
    InitPositions();
    FHauteurCellule = FTaille.cy;
    // Reset drops the column layout, so a layout has to be set after it. The block keeps only a
    // pointer and does not delete the layout.
    FColonnes = nullptr;
}

void TBlocImpression::InitPositions() {
    FNumLigneRef = 0;
    FPosLigneRef = 0;
    FReserve = 0;
}

void TBlocImpression::SetHauteurCellule(int AValue) {
    // With -1 the height is worked out once, from the reserve and reference line of that moment:
    // 1000 high, 100 reserved and the reference at 300 give 600. Later changes to either do not
    // update it.
    FHauteurCellule = AValue == -1 ? FTaille.cy - FReserve - FPosLigneRef : AValue;
}

int TBlocImpression::NbLignesLibres() const {
    // A block with no height left has lines of no height: none is free.
    if (FHauteurCellule <= 0) return 0;
    // The division drops a partial line: 650 left with lines of 100 gives 6.
    return (FTaille.cy - FReserve - FPosLigneRef) / FHauteurCellule;
}

void TBlocImpression::AvancerLigneRef(int ADeltaLignes, bool ANumeroSuit) {
    FPosLigneRef += ADeltaLignes * FHauteurCellule;
    if (ANumeroSuit) FNumLigneRef += ADeltaLignes;
}

TRect TBlocImpression::GetCellulesParNombre(int ANumLigne, int ANumCol, int ANbLignes,
                                            int ANbCols) const {
    TRect r;
    r.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
    r.Bottom = r.Top + ANbLignes * FHauteurCellule;
    if (FColonnes == nullptr && ANumCol == 0 && ANbCols == -1) {
        r.Left = FRect.Left;
        r.Right = FRect.Right;
        return r;
    }
    if (FColonnes == nullptr) {
        throw EArgumentException(String(u"Ce bloc d'impression n'a pas de colonnes"));
    }
    r.Left = FRect.Left + FColonnes->GetOffsetColonne(ANumCol);
    // The right edge is the offset of the column after the last one wanted, so a layout must also
    // answer for the index just past its final column.
    r.Right =
        ANbCols >= 0 ? FRect.Left + FColonnes->GetOffsetColonne(ANumCol + ANbCols) : FRect.Right;
    return r;
}

TRect TBlocImpression::GetLignes(int ANumLigne, int ANbLignes) const {
    return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1);
}

TSize TRepartiteurBloc::RepartirBlocs(int ANbBlocTotal, TPrinterOrientation AOrientation) const {
    // A number outside 2 to 64 keeps this single cell. Numbers between two exact grids take the
    // larger one and leave cells empty: 7 copies use the 2 by 4 grid with one cell free.
    TSize grille{1, 1};
    const int n = ANbBlocTotal;
    if (n == 2)
        grille = {1, 2};
    else if (n == 3)
        grille = {1, 3};
    else if (n == 4)
        grille = {2, 2};
    else if (n >= 5 && n <= 6)
        grille = {2, 3};
    else if (n >= 7 && n <= 8)
        grille = {2, 4};
    else if (n == 9)
        grille = {3, 3};
    else if (n == 10)
        grille = {2, 5};
    else if (n >= 11 && n <= 12)
        grille = {3, 4};
    else if (n >= 13 && n <= 15)
        grille = {3, 5};
    else if (n == 16)
        grille = {4, 4};
    else if (n >= 17 && n <= 18)
        grille = {3, 6};
    else if (n >= 19 && n <= 20)
        grille = {4, 5};
    else if (n >= 21 && n <= 25)
        grille = {5, 5};
    else if (n >= 26 && n <= 36)
        grille = {6, 6};
    else if (n >= 37 && n <= 49)
        grille = {7, 7};
    else if (n >= 50 && n <= 64)
        grille = {8, 8};
    if (AOrientation == poLandscape) std::swap(grille.cx, grille.cy);
    return grille;
}

TypeBytes TRepartiteurBloc::NbExactsPourRepartirBlocs() const {
    // These are the products of the grids in RepartirBlocs, plus 1 for the single cell; a grid
    // changed there must be changed here too.
    return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
}

void TReservationRectsNumeroPage::Vider() {
    FNombreElements = 0;
    FCouples.clear();
}

String TReservationRectsNumeroPage::StrPage() {
    return ChargerChaineRessource(ImpressionBloc_RS_Page);
}

TRect TReservationRectsNumeroPage::GetRectPageNumero(int ANumeroPage) const {
    for (int i = 0; i < FNombreElements; ++i) {
        if (FCouples[static_cast<std::size_t>(i)].NumeroPage == ANumeroPage) {
            return FCouples[static_cast<std::size_t>(i)].Rect;
        }
    }
    return RectParDefaut();
}

TRect TReservationRectsNumeroPage::DernierRect() const {
    if (FNombreElements == 0) return RectParDefaut();
    return FCouples[static_cast<std::size_t>(FNombreElements - 1)].Rect;
}

void TReservationRectsNumeroPage::SetDernierRect(const TRect& ARect) {
    if (FNombreElements == 0) return;
    FCouples[static_cast<std::size_t>(FNombreElements - 1)].Rect = ARect;
}

void TReservationRectsNumeroPage::Ajouter(int ANumeroPage, const TRect& ARect) {
    // The counter decides which pair is the last, so the vector is brought to that length first
    // and the new pair lands at index FNombreElements.
    FCouples.resize(static_cast<std::size_t>(FNombreElements));
    FCouples.push_back({ANumeroPage, ARect});
    ++FNombreElements;
}

}  // namespace vx
