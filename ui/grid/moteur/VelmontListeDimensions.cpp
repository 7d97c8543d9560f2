// The dimension setters: what each keeps of the grid's invariants, what it
// defers while updates are locked and what it tells the panel.
//
// Invariants: DefaultColWidth >= DefaultMinColWidth, every stored column
// width >= DefaultMinColWidth, RowCount >= 1, SansSelection never with
// AvecMultiSelec. Between DebutMaj and FinMaj the width and height setters
// only record kMajLargeurs / kMajHauteurs; FinMaj applies them once.

#include <algorithm>

#include "foundation/core/ChaineRessource.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/ExceptionsListe.h"

namespace vx {

// The setters' own text; the extents routines keep theirs
// (Etendues_RS_IndexHorsLimites).
VX_RESOURCESTRING(Vcl_Consts_SIndexOutOfRange, u"Indice de grille hors limites");

namespace {

[[noreturn]] void HorsLimites() {
    throw EInvalidListOperation(ChargerChaineRessource(Vcl_Consts_SIndexOutOfRange));
}

}  // namespace

// --- Counts -----------------------------------------------------------------

void TVelmontListe::SetColCount(std::int32_t AValue) {
    if (AValue == FColCount) return;
    // ChangeSize brings the fixed count down to the new count (to 0 with
    // no column).
    if (AValue != 0) AValue = std::max(AValue, 1);
    ChangeSize(AValue, FRowCount, true);
    // At least one column scrolls once there are two. A grid of one column
    // keeps its fixed count: columns are added one at a time (AjouterColonne
    // applies each), and the first one must not cost the list its fixed
    // column.
    // (ChangeSize has asked for the repaint that shows it.)
    if (AValue >= 2 && FFixedCols >= AValue) FFixedCols = AValue - 1;
}

void TVelmontListe::SetRowCount(std::int32_t AValue) {
    AValue = std::max(AValue, 1);
    if (AValue == FRowCount) return;
    // Unlike the columns, every row may be a title row: ChangeSize brings
    // the fixed count down to the new count and no further.
    ChangeSize(FColCount, AValue, true);
}

void TVelmontListe::SetFixedCols(std::int32_t AValue) {
    // A negative count would shift every column's numbering.
    AValue = std::max(AValue, 0);
    if (AValue == FFixedCols) return;
    FFixedCols = AValue;
    InitTopLeft();
    Invalidate();
}

void TVelmontListe::SetFixedRows(std::int32_t AValue) {
    AValue = std::max(AValue, 0);
    if (AValue == FFixedRows) return;
    FFixedRows = AValue;
    InitTopLeft();
    Invalidate();
}

void TVelmontListe::SetNombreLignes(std::int32_t ANombre, std::int32_t AModeSelection,
                                    std::int32_t ALigneHaut) {
    // A grid keeps one row at least, even with no title row and no data.
    const std::int32_t lignes = std::max(std::max(ANombre, 0) + FFixedRows, 1);
    ChangeSize(FColCount, lignes, true);
    if (ALigneHaut > 0) SetTopRow(ALigneHaut + FFixedRows - 1);
    if (AModeSelection == 2) {
        const bool enConstruction = (ComponentState() & (csLoading | csDesigning)) != 0;
        if (!enConstruction || HandleAllocated()) RendreSelectionVisible();
    }
}

// --- Widths and heights -----------------------------------------------------

// The widths go back to the descriptors now, or at the end of the update
// bracket.
void TVelmontListe::LargeursChangees() {
    if (FMajBloquee) {
        FMajEnAttente |= kMajLargeurs;
        return;
    }
    RecopierLargeurs();
    Invalidate();
}

void TVelmontListe::HauteursChangees() {
    if (FMajBloquee) {
        FMajEnAttente |= kMajHauteurs;
        return;
    }
    RowHeightsChanged();
    Invalidate();
}

void TVelmontListe::SetColWidth(std::int32_t ACol, std::int32_t AWidth) {
    // Checked before the block is made, so that a refused call leaves the
    // grid exactly as it was.
    if (ACol < 0 || ACol >= FColCount) HorsLimites();
    if (FColWidths.empty()) UpdateExtents(FColWidths, FColCount, FDefaultColWidth);
    FColWidths[static_cast<std::size_t>(ACol) + 1] = std::max(AWidth, FDefaultMinColWidth);
    LargeursChangees();
}

void TVelmontListe::SetRowHeight(std::int32_t ARow, std::int32_t AHeight) {
    if (ARow < 0 || ARow >= FRowCount) HorsLimites();
    if (FRowHeights.empty()) {
        UpdateExtents(FRowHeights, FRowCount, FDefaultRowHeight);
        OublierLignesMontrees();
    }
    // A zoom step sets its own heights; any other height ends the zoom.
    if (!FZoomEnCours) ReinitialiserZoom();
    // No minimum: a row of height 0 is a hidden row.
    std::int32_t& hauteur = FRowHeights[static_cast<std::size_t>(ARow) + 1];
    const std::int32_t avant = hauteur;
    hauteur = AHeight;
    SuivreHauteurLigne(ARow, avant, AHeight);
    HauteursChangees();
}

// --- The shown data rows' heights --------------------------------------------

TVelmontListe::TLignesMontrees TVelmontListe::LignesDonneesMontrees() {
    const std::int32_t premiere = std::clamp(FFixedRows, 0, FRowCount);
    if (FRowHeights.empty()) {
        if (FDefaultRowHeight <= 0) return {};
        const std::int32_t nombre = FRowCount - premiere;
        return {nombre, static_cast<std::int64_t>(nombre) * FDefaultRowHeight};
    }
    if (CacheLignesMontreesAJour()) return FCacheLignesMontrees.Lignes;
    TLignesMontrees lignes;
    for (std::int32_t r = premiere; r < FRowCount; ++r) {
        const std::int32_t h = TailleEtendue(FRowHeights, r, FRowCount, FDefaultRowHeight);
        if (h <= 0) continue;
        ++lignes.Nombre;
        lignes.Hauteurs += h;
    }
    FCacheLignesMontrees = {true, FRowCount, FFixedRows, FDefaultRowHeight, lignes};
    return lignes;
}

bool TVelmontListe::CacheLignesMontreesAJour() const {
    const TCacheLignesMontrees& c = FCacheLignesMontrees;
    return c.Valide && c.RowCount == FRowCount && c.FixedRows == FFixedRows &&
           c.DefaultRowHeight == FDefaultRowHeight;
}

void TVelmontListe::SuivreHauteurLigne(std::int32_t ARow, std::int32_t AAvant,
                                       std::int32_t AApres) {
    if (ARow < FFixedRows || !CacheLignesMontreesAJour()) return;
    TLignesMontrees& lignes = FCacheLignesMontrees.Lignes;
    if (AAvant > 0) {
        --lignes.Nombre;
        lignes.Hauteurs -= AAvant;
    }
    if (AApres > 0) {
        ++lignes.Nombre;
        lignes.Hauteurs += AApres;
    }
}

void TVelmontListe::SetDefaultColWidth(std::int32_t AValue) {
    // Every column takes the default again.
    FColWidths.clear();
    FDefaultColWidth = std::max(AValue, FDefaultMinColWidth);
    LargeursChangees();
}

void TVelmontListe::SetDefaultMinColWidth(std::int32_t AValue) {
    if (AValue == FDefaultMinColWidth) return;
    if (FDefaultColWidth < AValue) FDefaultColWidth = AValue;
    if (FColWidths.empty()) UpdateExtents(FColWidths, FColCount, FDefaultColWidth);
    FDefaultMinColWidth = AValue;
    for (std::size_t i = 1; i < FColWidths.size(); ++i)
        FColWidths[i] = std::max(FColWidths[i], AValue);
    LargeursChangees();
}

void TVelmontListe::SetDefaultRowHeight(std::int32_t AValue) {
    // A zoom step sets its own height; any other height ends the zoom, and
    // ending it first puts the level-1 height back before this one replaces it.
    if (!FZoomEnCours) ReinitialiserZoom();
    FRowHeights.clear();
    OublierLignesMontrees();
    FDefaultRowHeight = AValue;
    HauteursChangees();
}

void TVelmontListe::SetHauteursTitres(std::int32_t AHauteurTitre,
                                      std::int32_t AHauteurTitreSecondaire) {
    if (AHauteurTitre == FHauteurTitre && AHauteurTitreSecondaire == FHauteurTitreSecondaire)
        return;
    FHauteurTitre = AHauteurTitre;
    FHauteurTitreSecondaire = AHauteurTitreSecondaire;
    Invalidate();
}

// --- Lines, colours and options ----------------------------------------------

void TVelmontListe::SetListLineWidth(std::int32_t AValue) {
    AValue = std::max(AValue, 0);
    if (AValue == FGridLineWidth) return;
    FGridLineWidth = AValue;
    Invalidate();
}

void TVelmontListe::SetCouleurLigneCreation(TColor AValue) {
    if (AValue == FCouleurLigneCreation) return;
    FCouleurLigneCreation = AValue;
    Invalidate();
}

void TVelmontListe::SetOptions(const TListOptions& AValue) {
    if (AValue == FOptions) return;
    const bool parCellule = FOptions.Contient(goCellSelect);
    const bool seraParCellule = AValue.Contient(goCellSelect);
    // One selection kind at a time: the one the grid leaves goes.
    if (seraParCellule && !parCellule) ViderSelection();
    if (!seraParCellule && parCellule) FCellulesSelectionnees.clear();
    FOptions = AValue;
    Invalidate();
}

void TVelmontListe::SetKlxOptions(const TKlxOptions& AValue) {
    TKlxOptions valeur = AValue;
    if (valeur.Contient(SansSelection)) valeur.Exclure(AvecMultiSelec);
    if (valeur == FKlxOptions) return;
    const bool creationAjoutee =
        valeur.Contient(AvecCreation) && !FKlxOptions.Contient(AvecCreation);
    FKlxOptions = valeur;
    // The creation row is a title row: a grid without one gets one.
    if (creationAjoutee && FFixedRows == 0) SetFixedRows(1);
}

// --- Scrolling --------------------------------------------------------------

void TVelmontListe::SetTopRow(std::int32_t AValue) {
    if (AValue != TopRow()) MoveTopLeft(LeftCol(), AValue);
}

void TVelmontListe::SetLeftCol(std::int32_t AValue) {
    if (AValue != LeftCol()) MoveTopLeft(AValue, TopRow());
}

// --- Moves ------------------------------------------------------------------

void TVelmontListe::ColumnMoved(std::int32_t AFrom, std::int32_t ATo) {
    const std::int32_t visibles = FColonnesVisibles->Count();
    if (AFrom < 0 || AFrom >= visibles || ATo < 0 || ATo >= visibles) HorsLimites();
    if (AFrom != ATo) {
        TAbstractInfoColonne* deplacee = FColonnesVisibles->Items(AFrom);
        TAbstractInfoColonne* cible = FColonnesVisibles->Items(ATo);
        FColonnesVisibles->Move(AFrom, ATo);
        // Hidden columns keep their places in the display order: the moved
        // one takes the place of the one it was dropped on.
        FColonnesOrdonnees->Move(FColonnesOrdonnees->IndexOf(deplacee),
                                 FColonnesOrdonnees->IndexOf(cible));
    }
    Invalidate();
    FListe->DoColumnMoved(AFrom, ATo);
}

void TVelmontListe::RowMoved(std::int32_t AFrom, std::int32_t ATo) {
    Invalidate();
    FListe->DoRowMoved(AFrom, ATo);
}

}  // namespace vx
