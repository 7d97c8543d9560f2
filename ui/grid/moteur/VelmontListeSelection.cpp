// The selection model: what may be selected, the row set and the cell
// list, the click rule, and what the data source selects by keys.
//
// Row mode keeps a sorted set of data rows, cell mode (goCellSelect) a
// list of grid cells in the order they were added, its first cell being
// the anchor of a Shift block. Every entry passed PeutSelectionnerCellule
// when it came in; a cell of a merged span is kept as the span's first
// cell; a row of height 0 never stays in the set.

#include <algorithm>
#include <unordered_set>

#include "foundation/objects/GardeSortie.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {

namespace {

// A cell as one number, for the sets that keep a block free of doubles.
std::uint64_t CleCellule(const TListCoord& ACellule) {
    // X fills the high 32 bits and Y the low ones: {2, 5} gives 0x0000000200000005. The inner
    // casts to 32 bits come first because a negative Y widened directly would be sign-extended and
    // would overwrite the half that holds X.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ACellule.X)) << 32) |
           static_cast<std::uint32_t>(ACellule.Y);
}

// Compared as a whole in SelectionnerBlocCellules, where either end equal to it means that there
// is no block to build.
constexpr TListCoord kAucuneCellule{-1, -1};

}  // namespace

// --- What may be selected -------------------------------------------------------

bool TVelmontListe::CelluleAtteignable(const TListCoord& ACoord, bool AVerifierColonneFixe) {
    // The row is checked against the grid before its height is read below. The column has no upper
    // bound here: callers pass one that exists.
    if (ACoord.Y < FFixedRows || ACoord.Y >= FRowCount) return false;
    // Everything shown is selectable in the spreadsheet mode, whatever the
    // options say.
    if (FListe->ModeTableurStatistiques()) return GetRowHeights(ACoord.Y) > 0;
    if (FKlxOptions.Contient(SansSelection)) return false;
    // A hidden row is a row of height 0, and it is refused whatever the column.
    if (GetRowHeights(ACoord.Y) == 0) return false;
    // The fixed columns count only when the caller asks for it and the option does not open them:
    // with two fixed columns and no AvecSelectionFixedCol, X = 1 is refused with true and accepted
    // with false.
    return !AVerifierColonneFixe || ACoord.X >= FFixedCols ||
           FKlxOptions.Contient(AvecSelectionFixedCol);
}

bool TVelmontListe::PeutSelectionnerCellule(const TListCoord& ACoord, bool AVerifierColonneFixe) {
    if (!CelluleAtteignable(ACoord, AVerifierColonneFixe)) return false;
    if (FListe->ModeTableurStatistiques()) return true;
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    // A cumul row answers by its own options alone; the list's RequeteSelection is asked only
    // about the other rows.
    if (GetInfosCumulCellule(ACoord.X, ACoord.Y, cumul, infos))
        return cumul.OptionsCumul.Contient(ocSelectionnable);
    return FListe->RequeteSelection(ACoord);
}

// The same tests on position and cumul options as PeutSelectionnerCellule, but without asking
// RequeteSelection: a cell the list refuses to select can still be reached.
bool TVelmontListe::PeutAtteindreCellule(const TListCoord& ACoord, bool AVerifierColonneFixe) {
    if (!CelluleAtteignable(ACoord, AVerifierColonneFixe)) return false;
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    if (GetInfosCumulCellule(ACoord.X, ACoord.Y, cumul, infos))
        return cumul.OptionsCumul.Contient(ocSelectionnable);
    return true;
}

// --- The row set -------------------------------------------------------------------

void TVelmontListe::RetirerLignesInsaisissables(std::vector<std::uint32_t>& ALignes) {
    // Hidden rows, and rows the grid does not have, never stay selected.
    const auto nombreLignes = static_cast<std::uint32_t>(std::max(FRowCount - FFixedRows, 0));
    // Data rows are numbered from 1 and grid row = data row + FFixedRows - 1. With 10 grid rows of
    // which 2 are titles, the data rows are 1 to 8, and 8 is grid row 9. The range is tested
    // before the height, so that GetRowHeights is not asked for a row outside the grid.
    std::erase_if(ALignes, [this, nombreLignes](std::uint32_t ALigne) {
        return ALigne == 0 || ALigne > nombreLignes ||
               GetRowHeights(static_cast<std::int32_t>(ALigne) + FFixedRows - 1) == 0;
    });
}

// Replaces the whole row set: the unusable rows are dropped, the columns and cells are deselected,
// and the list is told last, once the three agree. The notification goes out even when the rows
// did not change.
void TVelmontListe::AffecterSelectionLignes(const TypeEnsemble<std::uint32_t>& ASelection) {
    std::vector<std::uint32_t> lignes = ASelection.Items();
    RetirerLignesInsaisissables(lignes);
    if (!FLignesSelectionnees.IsEqual(lignes))
        FLignesSelectionnees.Assign(std::span<const std::uint32_t>(lignes));
    EffacerSelectionColonnes();
    FCellulesSelectionnees.clear();
    FListe->NotifierChangementSelection();
}

void TVelmontListe::SelectionnerUniquementLigne(const TListCoord& ACoord) {
    // A refused cell leaves the present selection and the focus as they were.
    if (ACoord.Y < FFixedRows || !PeutSelectionnerCellule(ACoord, true)) return;
    TypeEnsemble<std::uint32_t> ensemble;
    ensemble.Add(static_cast<std::uint32_t>(ACoord.Y - FFixedRows + 1));
    AffecterSelectionLignes(ensemble);
    FocusCell(ACoord.X, ACoord.Y, false);
}

void TVelmontListe::EtendreSelectionLignes(const TListCoord& ACoord) {
    // Shift without a selection has nothing to extend from.
    if (FLignesSelectionnees.IsEmpty()) return;
    // The anchor outlives one Shift click, so that successive ones pivot on the same row. When it
    // has left the set, the lowest selected row takes its place: with {4, 7} selected and an
    // anchor of 9, the anchor becomes 4.
    if (FLigneAncre == 0 || !FLignesSelectionnees.Contains(FLigneAncre))
        FLigneAncre = FLignesSelectionnees[0];
    const std::int32_t ligne = ACoord.Y - FFixedRows + 1;
    const auto ancre = static_cast<std::int32_t>(FLigneAncre);
    std::vector<std::uint32_t> lignes;
    // Walking from the smaller to the larger end works in both directions: an anchor of 6 and a
    // click on 3 give 3, 4, 5, 6. The rows come out in increasing order, as the sorted set holds
    // them, which the comparison below relies on. Refused rows are skipped, so the block may have
    // holes.
    for (std::int32_t d = std::min(ligne, ancre); d <= std::max(ligne, ancre); ++d)
        if (PeutSelectionnerCellule({ACoord.X, d + FFixedRows - 1}, true))
            lignes.push_back(static_cast<std::uint32_t>(d));
    // An unchanged block sends neither the selection notification nor the block request, for
    // instance when Shift is pressed again on the same row.
    if (FLignesSelectionnees.IsEqual(lignes)) return;
    AffecterSelectionLignes(TypeEnsemble<std::uint32_t>(std::span<const std::uint32_t>(lignes)));
    FListe->DoRequeteSelectionBloc();
}

void TVelmontListe::BasculerSelectionLigne(const TListCoord& ACoord) {
    if (ACoord.Y < FFixedRows) return;
    // What the press left for the release (a drag, a deletion by dragging
    // out, an edit) no longer applies; a row being created stays so.
    FActionsEnAttente &=
        static_cast<std::uint8_t>(~(kActionSuppression | kActionEdition | kActionGlisser));
    const auto ligne = static_cast<std::uint32_t>(ACoord.Y - FFixedRows + 1);
    // The change is made on a copy and handed to AffecterSelectionLignes, which compares it with
    // the current set and does the clearing and notifying.
    TypeEnsemble<std::uint32_t> ensemble = FLignesSelectionnees;
    if (ensemble.Contains(ligne)) {
        // Removal asks nothing of PeutSelectionnerCellule, so a row that has since become
        // unselectable can still be taken out. The anchor moves only when a row is added.
        ensemble.Remove(ligne);
    } else if (PeutSelectionnerCellule(ACoord, true)) {
        ensemble.Add(ligne);
        FLigneAncre = ligne;
    }
    AffecterSelectionLignes(ensemble);
}

// Adds one data row, numbered from 1, to the set without emptying it. It does not notify the list,
// unlike the paths that go through AffecterSelectionLignes.
bool TVelmontListe::SelectionnerLigne(std::int32_t ALigne) {
    const std::int32_t rangee = ALigne + FFixedRows - 1;
    // Tested on column 0 with the fixed-column rule off: here a row is selected as a whole, and no
    // clicked column has to be allowed.
    if (ALigne <= 0 || !PeutSelectionnerCellule({0, rangee}, false)) return false;
    const bool ajoutee = FLignesSelectionnees.Add(static_cast<std::uint32_t>(ALigne));
    // The focus follows even when the row was already in the set; the result then tells only what
    // Add answered.
    FocusCell(FCurrent.X, rangee, false);
    return ajoutee;
}

bool TVelmontListe::DeselectionnerLigne(std::int32_t ALigne) {
    if (ALigne <= 0) return false;
    return FLignesSelectionnees.Remove(static_cast<std::uint32_t>(ALigne));
}

void TVelmontListe::SelectionnerLignes(std::span<const std::int32_t> ALignes) {
    FLignesSelectionnees.Clear();
    // Each accepted row takes the focus in turn, so it ends on the last accepted one in the
    // caller's order, not on the lowest. Rows that are refused, zero or negative are passed over,
    // and an empty list simply empties the selection.
    for (std::int32_t ligne : ALignes) SelectionnerLigne(ligne);
    Invalidate();
}

void TVelmontListe::ViderSelection() {
    FLignesSelectionnees.Clear();
}

void TVelmontListe::AnnulerSelection() {
    AffecterSelectionLignes({});
    // The last title row, or -1 without title rows: the focus is left on no data row.
    FocusCell(FCurrent.X, FFixedRows - 1, false);
}

std::uint32_t TVelmontListe::GetLigneSelectionnee(std::int32_t AIndice) {
    // AIndice counts from 1 while the set is read from 0. The answer 0 means no such entry, which
    // cannot be confused with a row since data rows start at 1.
    if (AIndice <= 0 || AIndice > FLignesSelectionnees.Count()) return 0;
    return FLignesSelectionnees[AIndice - 1];
}

std::int32_t TVelmontListe::GetNombreLignesSelectionnees() const {
    return FLignesSelectionnees.Count();
}

bool TVelmontListe::EstLigneSelectionnee(std::int32_t ALigne) const {
    if (FLignesSelectionnees.IsEmpty() || ALigne <= 0) return false;
    return FLignesSelectionnees.Contains(static_cast<std::uint32_t>(ALigne));
}

void TVelmontListe::RendreSelectionVisible() {
    if (FLignesSelectionnees.IsEmpty()) return;
    TypeInfosDessin info;
    CalcDrawInfo(info);
    // The visible range as data rows: with 2 title rows and FTopLeft.Y at 7, the first one is 6.
    const std::int32_t premiere = FTopLeft.Y - FFixedRows + 1;
    // When the top row is itself too tall to be complete, the last complete row can fall above it;
    // the maximum still counts that top row as visible.
    const std::int32_t derniere = std::max(info.DerniereLigComplete, FTopLeft.Y) - FFixedRows + 1;
    for (std::uint32_t ligne : FLignesSelectionnees) {
        const auto l = static_cast<std::int32_t>(ligne);
        // The set is sorted, so the first row past the view ends the search. One selected row
        // within the view is enough to leave the scrolling alone.
        if (l > derniere) break;
        if (l >= premiere) return;
    }
    // With nothing selected in view, the lowest selected row is brought in; passing the current
    // left column avoids a sideways move.
    ClampInView({FTopLeft.X, static_cast<std::int32_t>(FLignesSelectionnees[0]) + FFixedRows - 1});
}

// --- The click rule -------------------------------------------------------------------

bool TVelmontListe::SelectionnerAuClic(const TListCoord& ACoord, TShiftState AShift) {
    const bool surColonneFixe =
        ACoord.X < FFixedCols && !FKlxOptions.Contient(AvecSelectionFixedCol);
    // False tells the caller that the click was not one for the selection. Past this point the
    // answer is true, even if the cell is then refused.
    if (surColonneFixe || ACoord.Y < FFixedRows) return false;
    FocusCell(ACoord.X, ACoord.Y, false);
    const bool shift = (AShift & ssShift) != 0;
    const bool ctrl = (AShift & ssCtrl) != 0;
    const bool multi = FKlxOptions.Contient(AvecMultiSelec);
    const bool dragMulti = FKlxOptions.Contient(AvecDragMulti);

    if (!FOptions.Contient(goCellSelect)) {
        const std::int32_t ligne = ACoord.Y - FFixedRows + 1;
        // The order of the tests is the rule: Shift wins over Ctrl when both are held. Without
        // AvecMultiSelec, Ctrl can only deselect the row clicked if it is selected; on another row
        // it acts as a plain click, and so does Shift.
        if (shift && multi)
            EtendreSelectionLignes(ACoord);
        else if (ctrl && (multi || EstLigneSelectionnee(ligne)))
            BasculerSelectionLigne(ACoord);
        else if (dragMulti && EstLigneSelectionnee(ligne))
            ;  // kept whole so that it can be dragged; the release reduces it
        else
            SelectionnerUniquementLigne(ACoord);
        return true;
    }

    if (!multi) {
        // With a single selection, Ctrl empties the cell list whichever cell is clicked; it does
        // not look whether that cell was the selected one.
        if (ctrl) {
            FCellulesSelectionnees.clear();
            FListe->NotifierChangementSelection();
        } else {
            SelectionnerUniquementCellule(ACoord);
        }
        return true;
    }
    // The list holds the first cell of a merged span, so the clicked cell is brought to that same
    // form before it is searched for, removed or added.
    const TListCoord origine = GetCelluleOrigineFusion(ACoord);
    if (shift) {
        // Without an anchor, Shift selects the cell alone, and that cell becomes the anchor of the
        // next Shift click.
        if (FCellulesSelectionnees.empty())
            SelectionnerUniquementCellule(origine);
        else
            SelectionnerBlocCellules(FCellulesSelectionnees.front(), origine);
    } else if (ctrl) {
        const auto trouvee =
            std::find(FCellulesSelectionnees.begin(), FCellulesSelectionnees.end(), origine);
        if (trouvee != FCellulesSelectionnees.end()) {
            // The order of the others is kept. If the cell removed was the first, the next one
            // becomes the Shift anchor.
            FCellulesSelectionnees.erase(trouvee);
            FListe->NotifierChangementSelection();
        } else if (PeutSelectionnerCellule(origine, true)) {
            FCellulesSelectionnees.push_back(origine);
            FListe->NotifierChangementSelection();
        }
    } else if (!(dragMulti && FCellulesSelectionnees.Contains(origine))) {
        // Under AvecDragMulti, a click inside the selection does not come here, so that several
        // cells can be dragged together; a click outside it still reduces the selection to one
        // cell.
        SelectionnerUniquementCellule(origine);
    }
    return true;
}

// --- Cells -------------------------------------------------------------------------

void TVelmontListe::SelectionnerUniquementCellule(const TListCoord& ACoord) {
    FLignesSelectionnees.Clear();
    EffacerSelectionColonnes();
    const TListCoord origine = GetCelluleOrigineFusion(ACoord);
    // The limits are tested on the span's first cell and not on the one received: a span that
    // starts in a fixed column can be clicked through a column that is not fixed.
    const std::int32_t premiereColonne =
        FKlxOptions.Contient(AvecSelectionFixedCol) ? 0 : FFixedCols;
    if (origine.X < premiereColonne || origine.Y < FFixedRows ||
        !PeutSelectionnerCellule(origine, true))
        return;
    // The list is rewritten only if it is not already this one cell; the focus and the
    // notification follow in both cases.
    if (FCellulesSelectionnees.size() != 1 || !FCellulesSelectionnees.Contains(origine))
        FCellulesSelectionnees.assign(1, origine);
    FocusCell(origine.X, origine.Y, false);
    FListe->NotifierChangementSelection();
}

void TVelmontListe::SelectionnerBlocCellules(const TListCoord& AAncre, const TListCoord& ACible) {
    if (AAncre == kAucuneCellule || ACible == kAucuneCellule) return;
    FLignesSelectionnees.Clear();
    EffacerSelectionColonnes();
    // Column by column from the anchor towards the target, and in each
    // column row by row from the anchor's row: the anchor comes first and
    // stays the anchor of the next Shift block.
    TGridCellsSelection bloc;
    // The cells of a merged span all lead to the same first cell, which must enter the block once.
    // The set answers that without rereading the block for every cell.
    std::unordered_set<std::uint64_t> vues;
    const std::int32_t pasX = ACible.X >= AAncre.X ? 1 : -1;
    const std::int32_t pasY = ACible.Y >= AAncre.Y ? 1 : -1;
    // Both loops test their end after the body, because the target is included and the step may be
    // negative. From {4, 7} to {2, 6} the order is (4,7), (4,6), (3,7), (3,6), (2,7), (2,6). When
    // the anchor and the target are equal, one cell is visited.
    for (std::int32_t x = AAncre.X;; x += pasX) {
        for (std::int32_t y = AAncre.Y;; y += pasY) {
            const TListCoord cellule = GetCelluleOrigineFusion({x, y});
            // Only accepted cells are remembered: a refused span is asked about again for each of
            // its cells in the block, and stays out each time.
            if (!vues.contains(CleCellule(cellule)) && PeutSelectionnerCellule(cellule, true)) {
                vues.insert(CleCellule(cellule));
                bloc.push_back(cellule);
            }
            if (y == ACible.Y) break;
        }
        if (x == ACible.X) break;
    }
    // The comparison includes the order, so the same cells built from another anchor do replace
    // the list.
    if (bloc != FCellulesSelectionnees) FCellulesSelectionnees = std::move(bloc);
    FListe->NotifierChangementSelection();
    FListe->DoRequeteSelectionBloc();
}

void TVelmontListe::ToutSelectionner() {
    if (FKlxOptions.Contient(SansSelection) || !FKlxOptions.Contient(AvecMultiSelec)) return;
    FLignesSelectionnees.Clear();
    FCellulesSelectionnees.clear();
    if (FOptions.Contient(goCellSelect)) {
        for (std::int32_t r = FFixedRows; r < FRowCount; ++r)
            for (std::int32_t c = 0; c < FColCount; ++c) {
                // The kind is read first because it is the cheaper filter to reason about: only
                // column and cell kinds go on to the selection test, and the cells are added row
                // by row from the first data row.
                const TypeCellSelectKind genre = FListe->DoSelectKind(c, r);
                // A cell that a click could not select stays out here too.
                if ((genre == ctkCol || genre == ctkCell) && PeutSelectionnerCellule({c, r}, true))
                    FCellulesSelectionnees.push_back({c, r});
            }
    } else {
        // Each row is judged on its first column after the fixed ones, and the rows are gathered
        // in increasing order.
        std::vector<std::uint32_t> lignes;
        for (std::int32_t r = FFixedRows; r < FRowCount; ++r)
            if (PeutSelectionnerCellule({FFixedCols, r}, true))
                lignes.push_back(static_cast<std::uint32_t>(r - FFixedRows + 1));
        FLignesSelectionnees.Assign(std::span<const std::uint32_t>(lignes));
    }
    FListe->NotifierChangementSelection();
}

// --- Whole columns ------------------------------------------------------------------

void TVelmontListe::EffacerSelectionColonnes() {
    // A selected column exists twice, as its Selected flag and as cells in the list. As soon as
    // one flag is found, the whole cell list goes, cells picked one by one included; with no
    // selected column the list is left untouched.
    for (std::int32_t i = 0; i < FColonnesVisibles->Count(); ++i) {
        TAbstractInfoColonne* colonne = FColonnesVisibles->Items(i);
        if (!colonne || !colonne->Selected) continue;
        FCellulesSelectionnees.clear();
        colonne->Selected = false;
    }
}

void TVelmontListe::DefinirSelectionColonne(std::int32_t AIndex, bool ASelected) {
    if (!FOptions.Contient(goCellSelect)) return;
    if (AIndex < 0 || AIndex >= FColonnesVisibles->Count()) return;
    TAbstractInfoColonne* colonne = FColonnesVisibles->Items(AIndex);
    // A call that changes nothing stops here, so selecting a column twice does not add its cells
    // twice.
    if (!colonne || colonne->Selected == ASelected) return;
    if (!ASelected) {
        // The cells of the column go whether they came with the whole column or were clicked one
        // by one before.
        std::erase_if(FCellulesSelectionnees,
                      [AIndex](const TListCoord& c) { return c.X == AIndex; });
    } else {
        // Rows of this column already in the list, from earlier clicks: they keep their place, and
        // only the others are appended, so no cell appears twice.
        std::unordered_set<std::int32_t> lignes;
        for (const TListCoord& c : FCellulesSelectionnees)
            if (c.X == AIndex) lignes.insert(c.Y);
        for (std::int32_t r = FFixedRows; r < FRowCount; ++r)
            if (!lignes.contains(r)) FCellulesSelectionnees.push_back({AIndex, r});
    }
    colonne->Selected = ASelected;
}

void TVelmontListe::SelectionnerUniquementColonne(std::int32_t AIndex) {
    FCellulesSelectionnees.clear();
    FLignesSelectionnees.Clear();
    // The flags must be lowered before the next call: if this column were still marked selected,
    // DefinirSelectionColonne would return at once and leave the list just emptied without its
    // cells.
    EffacerSelectionColonnes();
    DefinirSelectionColonne(AIndex, true);
    FListe->NotifierChangementSelection();
}

void TVelmontListe::SelectionnerBlocColonnes(std::int32_t A, std::int32_t B) {
    FLignesSelectionnees.Clear();
    // The two ends may come in either order: 5 and 2 select columns 2 to 5. Columns outside the
    // range are deselected in the same pass, and those already in the wanted state are not
    // touched.
    for (std::int32_t i = 0; i < FColonnesVisibles->Count(); ++i)
        DefinirSelectionColonne(i, std::min(A, B) <= i && i <= std::max(A, B));
    FListe->NotifierChangementSelection();
}

// --- Moving to selectable rows ------------------------------------------------------

bool TVelmontListe::LigneSelectionnableSuivante(TListCoord& ACoord) {
    // Starts below the row received and writes ACoord only on success, so a false answer leaves
    // the caller's row as it was.
    for (std::int32_t r = ACoord.Y + 1; r < FRowCount; ++r)
        if (PeutSelectionnerCellule({ACoord.X, r}, false)) {
            ACoord.Y = r;
            return true;
        }
    return false;
}

bool TVelmontListe::LigneSelectionnablePrecedente(TListCoord& ACoord) {
    const std::int32_t depart = ACoord.Y;
    // The search never goes above the first data row, which it reaches
    // without testing it.
    std::int32_t r = std::max(ACoord.Y - 1, FFixedRows);
    // With 2 title rows and a start at 5, rows 4 and 3 are tested. If both are refused, the loop
    // stops at row 2, the first data row, without asking about it.
    for (; r > FFixedRows; --r)
        if (PeutSelectionnerCellule({ACoord.X, r}, false)) {
            ACoord.Y = r;
            return true;
        }
    // False does not mean unmoved: ACoord has gone to the first data row, unless that row is
    // hidden, in which case the starting row is put back. The comparison with FRowCount keeps the
    // height from being read in a grid without data rows.
    ACoord.Y = r < FRowCount && GetRowHeights(r) == 0 ? depart : r;
    return false;
}

void TVelmontListe::DemanderSuppressionSelection() {
    if (FLignesSelectionnees.IsEmpty()) return;
    // The question is asked about the lowest selected row only, and Suppression runs only if the
    // answer is true.
    const auto rangee = static_cast<std::int32_t>(FLignesSelectionnees[0]) + FFixedRows - 1;
    if (DemanderSuppression({FFixedCols, rangee})) Suppression();
}

// --- The cells' information for the statistics --------------------------------------

namespace {

// The capture canvas the cells are painted into while their information is
// collected; one already open (a collection of several cells) is used as
// it is.
class TCaptureInfosCellules {
public:
    explicit TCaptureInfosCellules(TVelmontListe& AGrille, TCanvasExportCSV* AOuverte,
                                   TCanvas* AReel, std::int32_t AMarge, std::int32_t AEcart)
        : FGrille(AGrille), FPrecedente(AOuverte) {
        // Reuse depends on the mode: a canvas open for another kind of export is set aside,
        // replaced by one of this object's own, and given back at the end. With neither a matching
        // canvas nor a real one, Canvas() stays null and callers must test it.
        if (AOuverte && AOuverte->ModeExport() == meCalcInfoCell) {
            FCanvas = AOuverte;
        } else if (AReel) {
            FPropre = std::make_unique<TCanvasExportCSV>(*AReel, AMarge, AEcart, meCalcInfoCell);
            FCanvas = FPropre.get();
            FGrille.SetCanvasExport(FCanvas);
        }
    }
    TCaptureInfosCellules(const TCaptureInfosCellules&) = delete;
    TCaptureInfosCellules& operator=(const TCaptureInfosCellules&) = delete;
    ~TCaptureInfosCellules() {
        // Only a canvas installed here is withdrawn; a reused one belongs to whoever opened it.
        // The grid gets its previous pointer back before FPropre is destroyed, since members die
        // after this body, so it does not keep a pointer to a freed canvas.
        if (FPropre) FGrille.SetCanvasExport(FPrecedente);
    }
    TCanvasExportCSV* Canvas() const { return FCanvas; }

private:
    TVelmontListe& FGrille;
    TCanvasExportCSV* FPrecedente;
    std::unique_ptr<TCanvasExportCSV> FPropre;
    TCanvasExportCSV* FCanvas = nullptr;
};

}  // namespace

void TVelmontListe::GetInfosCelluleCapturee(TypeInfosCell& AInfos, const TypeInfosDessin& AInfo,
                                            const TListCoord& ACoord, std::int32_t AMode) {
    TypeInfoCumul cumul;
    // The level is 0 for a row without cumul information, and it is written at the end whichever
    // way the cell was filled.
    const bool estCumul = GetInfosCumulLigne(ACoord.Y, cumul);
    const std::int32_t niveau = estCumul ? cumul.FLevel : 0;
    const TRect rect = CellRect(ACoord.X, ACoord.Y, false);
    // A grouping row above the leaf level keeps what its caller already
    // gathered for it.
    const bool garder = AInfos.Initialized() && estCumul && cumul.FLevel < cumul.FLevelMax;
    if (!garder) {
        // The cell's own information comes first; painting it to collect its text is the fallback
        // when GetInfosCellule gives none.
        TypeInfosCell infos;
        if (GetInfosCellule(ACoord.X, ACoord.Y, rect, infos)) {
            // A span belongs to its first column: the columns it covers
            // tell nothing of their own.
            TypeFusionCellule fusion;
            if (GetFusionCellule(ACoord, fusion) && fusion.PremiereColonne != ACoord.X)
                infos = TypeInfosCell();
            AInfos = std::move(infos);
        } else {
            AInfos = TypeInfosCell();
            {
                ReinitialiserPoliceCanvas();
                // Nested in CapturerInfosCellules, this finds the canvas already installed and
                // reuses it; called alone, it opens one for this single cell. The inner block
                // closes it before the information is completed below.
                TCaptureInfosCellules capture(*this, FCanvasExport, GetCanvasDessin(),
                                              GetMargeCellule(), GetEcartElements());
                if (TCanvasExportCSV* canvas = capture.Canvas()) {
                    // The canvas is told of the new cell before the painting, and its text is read
                    // after it: one canvas can serve many cells in turn.
                    canvas->PrepareNextCellExportCSV(rect);
                    TListKlxDrawState etat;
                    if (ACoord.X < FFixedCols || ACoord.Y < FFixedRows) etat.Inclure(gdFixed);
                    TypeInfosCell dessinees;
                    DessinerCellule(AInfo, ACoord.X, ACoord.Y, rect, etat, dessinees);
                    const String texte = canvas->GetTexte();
                    if (!texte.empty()) {
                        AInfos = TypeInfosCell::CreateDepuisTexte(texte);
                    } else if (canvas->Graphic()) {
                        // A picture has no text of its own: the application's
                        // hint for the cell stands for it. No application
                        // provides hints for pictures yet, so such a cell
                        // reads empty until one does.
                        TAbstractInfoColonne* colonne = GetColonneGrille(ACoord.X);
                        std::int32_t largeurSup = 0;
                        // The hint is asked for with numbers that start at 1: with 2 title rows,
                        // grid cell {3, 5} is column 4, row 4. The extra width it fills in is not
                        // used here.
                        const String hint = FListe->DoAccederHint(
                            ACoord.X + 1, ACoord.Y - FFixedRows + 1,
                            colonne ? String(colonne->Nom) : String(), largeurSup);
                        if (!hint.empty())
                            AInfos = TypeInfosCell::CreateStd(hint, taLeftJustify, u"");
                    }
                }
            }
        }
    }
    // Normalising is left to mode 2; CapturerInfosCellules passes 1 and gets the text as
    // collected.
    if (AMode == 2) AInfos.NormaliserTexte();
    AInfos.DefaultsProps(rect, TPoint{ACoord.X, ACoord.Y});
    AInfos.Level = niveau;
}

std::vector<TypeInfosCell> TVelmontListe::GetInfosCellulesSelectionnees() {
    return CapturerInfosCellules(FCellulesSelectionnees);
}

std::vector<TypeInfosCell> TVelmontListe::GetInfosCellulesColonne(std::int32_t AIndex) {
    if (AIndex < 0 || AIndex >= FColonnesVisibles->Count()) return {};
    std::vector<TListCoord> cellules;
    for (std::int32_t r = FFixedRows; r < FRowCount; ++r) cellules.push_back({AIndex, r});
    return CapturerInfosCellules(cellules);
}

std::vector<TypeInfosCell> TVelmontListe::CapturerInfosCellules(
    std::span<const TListCoord> ACellules) {
    std::vector<TypeInfosCell> infos;
    infos.reserve(ACellules.size());
    ReinitialiserPoliceCanvas();
    // Opened once for the whole list, so that the calls below share it instead of building a
    // canvas per cell.
    TCaptureInfosCellules capture(*this, FCanvasExport, GetCanvasDessin(), GetMargeCellule(),
                                  GetEcartElements());
    FListe->SurSauverPointeurs();
    // Declared after the capture, so on leaving it is undone first: the list's pointers come back
    // before the grid's former canvas does.
    TGardeSortie restaurer([this] { FListe->SurRestaurerPointeurs(); });
    TypeInfosDessin info;
    CalcDrawInfo(info);
    for (const TListCoord& cellule : ACellules) {
        // The list is brought to the cell before its information is read; these moves are why the
        // pointers are saved above. The result holds one entry per cell received, in the same
        // order, even for cells that yield nothing.
        FListe->SurAccederAuPremier(cellule.X, cellule.Y);
        TypeInfosCell cell;
        GetInfosCelluleCapturee(cell, info, cellule, 1);
        infos.push_back(std::move(cell));
    }
    return infos;
}

void TVelmontListe::NotifierSelectionTableur() {
    if (!FListe->ModeTableurStatistiques()) return;
    const std::vector<TypeInfosCell> infos = GetInfosCellulesSelectionnees();
    FListe->DoSelectionTableur(infos, -1);
    FListe->RafraichirStatistiques();
}

// --- What the data source selects and reads ------------------------------------------

class TVelmontListe::TGestionnaireSelection
    : public Implements<TObjetInterfacable, ISelectionManager> {
public:
    explicit TGestionnaireSelection(TVelmontListe* AGrille) : Implements(true), FGrille(AGrille) {}
    // Called when the grid's link dies. A source may still hold its reference: the object then
    // lives on without a grid, its actions do nothing and its readings return 0 or an empty list.
    void Couper() { FGrille = nullptr; }

    void SelectionnerCle(std::uint32_t ACle) override {
        if (FGrille) FGrille->SelectionnerCle(ACle);
    }
    void SelectionnerCles(std::span<const std::uint32_t> ACles) override {
        if (FGrille) FGrille->SelectionnerCles(ACles);
    }
    void SelectionnerChemin(std::span<const std::uint32_t> AChemin) override {
        if (FGrille) FGrille->SelectionnerChemin(AChemin);
    }
    void SelectionnerChemins(std::span<const TClesArticle> AChemins) override {
        if (FGrille) FGrille->SelectionnerChemins(AChemins);
    }
    std::uint32_t GetCleSelectionnee() override {
        return FGrille ? FGrille->GetCleSelectionnee() : 0;
    }
    TClesArticle GetClesSelectionnees() override {
        return FGrille ? FGrille->GetClesSelectionnees() : TClesArticle{};
    }
    TClesArticle GetCheminSelectionne() override {
        return FGrille ? FGrille->GetCheminSelectionne() : TClesArticle{};
    }
    std::vector<TClesArticle> GetCheminsSelectionnes() override {
        return FGrille ? FGrille->GetCheminsSelectionnes() : std::vector<TClesArticle>{};
    }
    // A tree source memorises before it rebuilds its rows: the reloads
    // that follow must not take a memo of their own from the new rows.
    void MemoriserSelectionArbre() override {
        if (FGrille) FGrille->MemoriserSelectionArbreDifferee();
    }
    // The memo the source asked for, unless a reload restored it already
    // (a second restore of a spent memo would empty the selection).
    void RestaurerSelection() override {
        if (!FGrille) return;
        // A deferred memo comes first; otherwise the ordinary restore runs only if paths or keys
        // are still kept.
        if (FGrille->RestaurationSelectionDifferee())
            FGrille->RestaurerSelectionDifferee();
        else if (!FGrille->FCheminsSelection.IsEmpty() ||
                 !FGrille->FClesLignesSelectionnees.empty())
            FGrille->RestaurerSelection();
    }

private:
    TVelmontListe* FGrille;
};

TVelmontListe::TLienGestionnaireSelection::~TLienGestionnaireSelection() {
    // The body runs before the members are destroyed, so Reference still keeps the object alive
    // while it is cut off.
    if (Objet) Objet->Couper();
}

RefPtr<ISelectionManager> TVelmontListe::GestionnaireSelection() {
    // Created at the first request and shared by later ones. Reference holds the object, while
    // Objet is a plain pointer to its concrete type, needed to reach Couper.
    if (!FLienGestionnaireSelection.Objet) {
        auto* objet = Creer<TGestionnaireSelection>(this);
        FLienGestionnaireSelection.Reference = RefPtr<ISelectionManager>(objet);
        FLienGestionnaireSelection.Objet = objet;
    }
    return FLienGestionnaireSelection.Reference;
}

namespace {

std::vector<std::int32_t> EnEntiers(const TypeEnsemble<std::uint32_t>& ALignes) {
    std::vector<std::int32_t> lignes;
    lignes.reserve(static_cast<std::size_t>(ALignes.Count()));
    for (std::uint32_t ligne : ALignes) lignes.push_back(static_cast<std::int32_t>(ligne));
    return lignes;
}

}  // namespace

// An empty selection reads as no key and no path: callers need not count
// the rows first.
std::uint32_t TVelmontListe::GetCleSelectionnee() {
    if (!FInterfaceur || FLignesSelectionnees.IsEmpty()) return 0;
    // The set is sorted, so this is the lowest selected row, not the first one clicked.
    return FInterfaceur->GetCleDeLigne(static_cast<std::int32_t>(FLignesSelectionnees[0]));
}

TClesArticle TVelmontListe::GetClesSelectionnees() {
    if (!FInterfaceur || FLignesSelectionnees.IsEmpty()) return {};
    const std::vector<std::int32_t> lignes = EnEntiers(FLignesSelectionnees);
    return FInterfaceur->GetPremieresClesDeLignes(lignes);
}

TClesArticle TVelmontListe::GetCheminSelectionne() {
    if (!FInterfaceur || FLignesSelectionnees.IsEmpty()) return {};
    return FInterfaceur->GetClesDeLigne(static_cast<std::int32_t>(FLignesSelectionnees[0]));
}

std::vector<TClesArticle> TVelmontListe::GetCheminsSelectionnes() {
    if (!FInterfaceur || FLignesSelectionnees.IsEmpty()) return {};
    const std::vector<std::int32_t> lignes = EnEntiers(FLignesSelectionnees);
    return FInterfaceur->GetClesDeLignes(lignes);
}

void TVelmontListe::SelectionnerCle(std::uint32_t ACle) {
    if (!FInterfaceur) return;
    const std::int32_t ligne = FInterfaceur->LigneDeCle(ACle);
    // A key without a row leaves the selection unchanged. The span over the local variable is
    // valid because SelectionnerLignes only reads it during the call.
    if (ligne > 0) SelectionnerLignes(std::span<const std::int32_t>(&ligne, 1));
}

void TVelmontListe::SelectionnerCles(std::span<const std::uint32_t> ACles) {
    if (!FInterfaceur) return;
    const TLignesListe lignes = FInterfaceur->LignesDeCles(ACles);
    // The set is emptied before the rows are added, so if no key has a usable row the selection
    // ends up empty, unlike the single-key form.
    SelectionnerLignes(lignes);
}

void TVelmontListe::SelectionnerChemin(std::span<const std::uint32_t> AChemin) {
    if (!FInterfaceur) return;
    const std::int32_t ligne = FInterfaceur->LigneDeCles(AChemin);
    if (ligne > 0) SelectionnerLignes(std::span<const std::int32_t>(&ligne, 1));
}

void TVelmontListe::SelectionnerChemins(std::span<const TClesArticle> AChemins) {
    if (!FInterfaceur) return;
    const TLignesListe lignes = FInterfaceur->LignesDeTuples(AChemins);
    SelectionnerLignes(lignes);
}

}  // namespace vx
