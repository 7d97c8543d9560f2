#pragma once
// IPanneauGrille: what the grid engine asks of the list panel that owns
// it. The panel (TVXCustomSkinListe) implements it; the engine reaches its
// panel only through it (FListe), so that the engine stands below the
// panel that makes it.
//
// Each event member raises the panel's published handler when one is
// bound; the notices do what a list panel does with them (relayout,
// search state, statistics).

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/grid/moteur/ZonesFixesPanneau.h"
#include "ui/lists/IndexationLigne.h"
#include "ui/lists/ListCoord.h"
#include "ui/lists/TypesListeVelmont.vxd.h"
#include "ui/window/Touches.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {

class TAbstractInfoColonne;
class TCanvas;
class TDragControlVelmont;
class TDrawControl;
class THtmlBlock;
class THtmlContent;
class THtmlDocument;
class THtmlInLine;
class TPopupMenu;
class TWinControl;
struct THintInfo;
struct TypeInfosCell;

// What an HTML cell has under the mouse, for the panel's node handlers:
// the cell's document, the grid (as a control), the grid column and row,
// the column's descriptor, and the blocks and inlines under the point.
struct TNoeudsHtmlSouris {
    THtmlDocument* Document = nullptr;
    TWinControl* Grille = nullptr;
    std::int32_t Col = -1;
    std::int32_t Row = -1;
    TAbstractInfoColonne* Colonne = nullptr;
    std::vector<THtmlBlock*> Blocs;
    std::vector<THtmlInLine*> Inlines;
};

class IPanneauGrille {
public:
    virtual ~IPanneauGrille() = default;

    // The panel as a control: the engine's owner and parent.
    virtual TWinControl* ControlePanneau() = 0;

    // Events.
    virtual void DoSelectCell(std::int32_t ACol, std::int32_t ARow, bool& ACanSelect) = 0;
    virtual void DoPreTopLeftChanged(TListCoord AOld, TListCoord ANew) = 0;
    virtual void DoTopLeftChanged() = 0;
    virtual void DoRowCountChanging() = 0;
    virtual void DoRowCountChanged() = 0;
    virtual void DoRowHeightsChanged() = 0;
    virtual void DoColWidthsChanged() = 0;
    virtual void DoTailleColonneChangee(std::int32_t ANumero) = 0;
    virtual void DoAutoriserChangerTailleColonne(std::int32_t ACol, bool& AAccept) = 0;
    virtual void DoCreation() = 0;
    virtual void DoModification() = 0;
    virtual void DoSuppression() = 0;
    // A drag over the grid, and a drop on it, with the cell where the drag
    // began and the cell under it.
    virtual void DoDragInfos(TDragControlVelmont* ADragObject, TDragState AState,
                             TListCoord ASource, TListCoord ACible) = 0;
    virtual void DoDropInfos(TDragControlVelmont* ADragObject, TDropTargetInfo AInfo,
                             TListCoord ASource, TListCoord ACible) = 0;

    // Notices and state.
    // The grid's content changes: with a data source the panel refreshes
    // its search state; without, it is told whether the row count stays.
    virtual void ContenuChange(bool AAvecInterfaceur, bool ANombreLignesInchange) = 0;
    // Lays the fixed bottom rows and right columns out again.
    virtual void RedimensionnerZonesFixes() = 0;
    virtual void ColonneMasquee(std::int32_t ANumero) = 0;
    virtual bool MessageTransitoireAffiche() const = 0;
    virtual void MasquerMessageTransitoire() = 0;
    virtual bool SansCalculHauteursTitres() const = 0;
    virtual std::int32_t NombreTris() const = 0;
    // The mouse left the grid: the panel forgets its hovered cell and
    // follows the cursor (APoint in the panel's coordinates).
    virtual void SuivreSurvol(TPoint APoint) = 0;

    // Painting and grouping rows.
    // The search bar is shown (grouping rows are not deployed or folded
    // under it); its text while it is active, empty otherwise.
    virtual bool BarreRechercheVisible() const = 0;
    virtual String TexteBarreRecherche() const = 0;
    // The spreadsheet-and-statistics mode.
    virtual bool ModeTableurStatistiques() const = 0;
    // A grouping row (ACle; 0 for every row) was deployed or folded.
    virtual void DoDeploiement(bool ADeployer, std::uint32_t ACle) = 0;
    // Lays the panel out again after the rows changed.
    virtual void Actualiser() = 0;
    // The data of the panel's owner: its current position saved, moved to
    // the data of a cell, put back.
    virtual void SurSauverPointeurs() = 0;
    virtual void SurAccederAuPremier(std::int32_t ACol, std::int32_t ARow) = 0;
    virtual void SurRestaurerPointeurs() = 0;
    // A cell was painted (OnDrawCell).
    virtual void DoDrawCell(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                            const TListKlxDrawState& AState) = 0;
    // The rows of a paint pass or an export: the first data row met, each
    // further data row, and the end when a row event was raised.
    virtual void DoDebutLignes(std::int32_t ARow) = 0;
    virtual void DoLigneSuivante(std::int32_t ARow) = 0;
    virtual void DoFinLignes() = 0;
    // Painted after the grid's pass: the fixed bottom rows and right
    // columns, then the panel's own drawn controls.
    virtual void PeindreZonesFixes(TCanvas& ACanvas) = 0;
    virtual void PeindreControlesDessines(TCanvas& ACanvas) = 0;
    // The frozen position (a vertical line at that x; 0 or less: none) and
    // whether the line sits one pixel to its left.
    virtual std::int32_t PositionFigee() const = 0;
    virtual bool PositionFigeeDecalee() const = 0;
    // The label that counts the rows the search keeps.
    virtual void MajLibelleExtraction() = 0;

    // (paint pass: members added here)
    // The name of the column sorted by key ACle (1 or 2); empty when the
    // panel has no such key.
    virtual String NomColonneTri(std::int32_t ACle) const = 0;

    // Shared by the engine's interaction code.
    // The engine's selection changed: the panel repaints the grid, raises
    // SurAfficherInfos, then (outside the spreadsheet mode) SurSelection,
    // and lays itself out again.
    virtual void NotifierChangementSelection() = 0;
    // Closes the search bar (restoring the selection it had when asked).
    virtual void FermerRecherche(bool ARestaurerSelection) = 0;
    // Recomputes the spreadsheet mode's statistics (nothing outside it).
    virtual void RafraichirStatistiques() = 0;
    // The panel's click (OnClick), for a click on the grid.
    virtual void DoClick() = 0;
    // The panel's own update bracket, over the engine's. It does not
    // count: DebutMaj answers False when a bracket is already open, and
    // then the caller must not call FinMaj (the first FinMaj closes it).
    virtual bool DebutMaj() = 0;
    virtual void FinMaj() = 0;
    // A column or row moved (OnColumnMoved, OnRowMoved).
    virtual void DoColumnMoved(std::int32_t AFrom, std::int32_t ATo) = 0;
    virtual void DoRowMoved(std::int32_t AFrom, std::int32_t ATo) = 0;
    // The panel's grouping state as a layout stores it: its cumul choice
    // and its current level.
    virtual std::int32_t ChoixCumul() const = 0;
    virtual std::int32_t NiveauCourant() const = 0;
    // A CSV export shared by several lists is set (the grid does not zoom
    // then).
    virtual bool AvecExportMultiListes() const = 0;
    // The vertical scroll bar can scroll (the wheel scrolls only then).
    virtual bool AscenseurVerticalActif() const = 0;

    // (dimension setters and programming interface: members added here)

    // (selection model: members added here)
    // May the cell enter the selection (SurRequeteSelection)? True when
    // the panel has no handler.
    virtual bool RequeteSelection(TListCoord ACellule) = 0;
    // A block of rows or cells was selected (SurRequeteSelectionBloc; not
    // raised in the spreadsheet mode).
    virtual void DoRequeteSelectionBloc() = 0;
    // What a cell stands for when everything is selected (OnSelectKind):
    // by default the cell with goCellSelect, else its row.
    virtual TypeCellSelectKind DoSelectKind(std::int32_t ACol, std::int32_t ARow) = 0;
    // The spreadsheet mode's statistics receive the information of the
    // selected cells (ALigne -1: all rows).
    virtual void DoSelectionTableur(const std::vector<TypeInfosCell>& ACellules,
                                    std::int32_t ALigne) = 0;
    // The words for a cell that shows only a picture (SurAccederHint):
    // AColonne the 1-based grid column, ALigne the data row; empty when
    // the panel has none.
    virtual String DoAccederHint(std::int32_t AColonne, std::int32_t ALigne,
                                 const String& ANomColonne, std::int32_t& ALargeurSup) = 0;

    // (data source and stored layout: members added here)
    // A data source was bound: the panel rebuilds its sort menu, with an
    // ascending and a descending entry per key when the source gives sort
    // directions (AAvecSens), one entry per key otherwise.
    virtual void ReconstruireMenuTri(bool AAvecSens) = 0;
    // The source changed (bound, unbound): the spreadsheet mode ends.
    virtual void QuitterModeTableur() = 0;
    // Articles were modified while the search bar is shown: its button that
    // runs the search again becomes usable.
    virtual void ActiverRelanceRecherche() = 0;

    // (keyboard, search and zoom: members added here)
    // The panel's own key handling, run after the grid's OnKeyDown (AKey a
    // virtual key, AShift the shift state, as WORD and TShiftState): its
    // OnKeyDown, then Ctrl asks the grid to hover the cell under the mouse
    // and Escape closes the search bar. True when Ctrl made a cell hovered.
    virtual bool TraiterToucheListe(std::uint16_t& AKey, std::uint16_t AShift) = 0;
    // The owner's type-ahead search (SurParseur) is bound; its answer for a
    // typed text: the data row found (1-based), -1 when none.
    virtual bool AvecParseur() const = 0;
    virtual std::int32_t DoParseur(const String& AChaine) = 0;
    // The grid's own type-ahead search over the sorted column is off.
    virtual bool SansRechercheAutomatique() const = 0;

    // (mouse handling: members added here)
    // A pop-up of the panel stands over the grid; the panel closes it.
    virtual bool PopupGrilleOuvert() const = 0;
    virtual void FermerPopupGrille() = 0;
    // A press on the grid's cells, before the grid handles it (the grid's
    // client coordinates).
    virtual void DoAppuiCellule(TMouseButton AButton, TShiftState AShift, int X, int Y) = 0;
    // The grid's presses, moves and releases become the panel's (OnMouseDown,
    // OnMouseMove, OnMouseUp in the panel's coordinates); the double click
    // its OnDblClick.
    virtual void DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) = 0;
    virtual void DoMouseMoveGrille(TShiftState AShift, int X, int Y) = 0;
    virtual void DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) = 0;
    virtual void DoDblClick() = 0;
    // A grouping row's button was clicked (row key, button, its square in
    // the grid's client coordinates); asked only when the panel has a
    // handler.
    virtual bool AvecBoutonCumulClick() const = 0;
    virtual void DoBoutonCumulClick(std::uint32_t ACle, TypeBoutonCumul ABouton,
                                    const TRect& ACarre) = 0;
    // A drawn control of a cell was clicked (row key 0 and nil column when
    // the point lies on no data cell).
    virtual bool AvecDrawControlClick() const = 0;
    virtual void DoDrawControlClick(TDrawControl* AControl, std::uint32_t ACle,
                                    TAbstractInfoColonne* AColonne) = 0;
    // HTML cells: whether the panel handles the nodes under a move
    // (AMouvement) or a release, and that handling.
    virtual bool AvecHtmlNodeMouse(bool AMouvement) const = 0;
    virtual void DoHtmlNodeMouse(bool AMouvement, const TNoeudsHtmlSouris& ANoeuds) = 0;
    // A Ctrl+click on the link ALien of an HTML cell: whether it may be
    // opened (True by default).
    virtual bool DoHtmlBeforeBrowse(std::int32_t ACol, std::int32_t ARow, THtmlContent* ALien) = 0;
    // May column ACol be moved to position APosDest.
    virtual bool DoAutoriserDeplacementColonne(std::int32_t ACol, std::int32_t APosDest) = 0;
    // A click on a column title: whether it may sort (True by default).
    virtual bool DoClicTitre(const String& ANomColonne, int X, int Y) = 0;
    // Sort key ACle (1 or 2) is now column ANomColonne (its direction
    // already given to the data source); the panel sorts.
    virtual void TrierSelonTitre(std::int32_t ACle, const String& ANomColonne) = 0;
    // The menu of a list sorted by two keys, at a screen point.
    virtual void OuvrirMenuTri(TPoint APointEcran) = 0;

    // (creation row and editing loop: members added here)
    // May a row be created from ACellule of the creation row, the cell be
    // modified, deleted from, dragged? (grid coordinates)
    virtual bool DoRequeteCreation(TListCoord ACellule) = 0;
    virtual bool DoRequeteModification(TListCoord ACellule) = 0;
    virtual bool DoRequeteSuppression(TListCoord ACellule) = 0;
    virtual bool DoRequeteDeplacement(TListCoord ACellule) = 0;
    // The owner's step (columns, rows) from ACellule to the next cell to
    // edit after an edit ended with ATouche; AOffset arrives as (0, 0).
    // False when the owner has no say: the grid takes its own step.
    virtual bool DoContinuerEdition(TListCoord ACellule, TypeToucheDeValidation ATouche,
                                    TListCoord& AOffset) = 0;
    // An editing loop or a creation ended.
    virtual void DoTerminerEdition() = 0;
    // A creation sequence went through: whether another new row follows.
    virtual bool DoTerminerCreation() = 0;
    // The rectangle (client coordinates) of the cell about to be edited.
    virtual void DoEditCustomRect(std::int32_t ACol, std::int32_t ARow, TRect& ARect) = 0;
    // The panel's pop-up menu taken away while a cell is edited, and given
    // back (nil stays nil).
    virtual RefPtr<TPopupMenu> DetacherMenuSurgissant() = 0;
    virtual void RendreMenuSurgissant(RefPtr<TPopupMenu> AMenu) = 0;

    // (export, clipboard copy and auto-fit: members added here)
    // The panel's fixed bottom rows and right columns; nil when it has none.
    virtual const TZonesFixesPanneau* ZonesFixesExport() const { return nullptr; }
    // The panel's say on data cell (ACol, data row ADonnee from 0) of an
    // exported line (OnIndexationLigne): AType comes as idxAjouter and
    // ATexte empty; see IndexationLigne.h for what the answers do.
    virtual void DoIndexationLigne(std::int32_t /*ACol*/, std::int32_t /*ADonnee*/,
                                   TypeIndexation& /*AType*/, String& /*ATexte*/) {}
    // The panel's width for a column (OnCalcColWidth): AWidth 0 lets the
    // grid measure; False refuses any change.
    virtual bool DoCalcColWidth(std::int32_t, std::int32_t&) { return true; }
    // The width the panel gives its columns: its own width less what is
    // not columns (fixed right columns, borders).
    virtual std::int32_t LargeurDisponibleColonnes() { return 0; }
    // Places ATexte on the clipboard and shows AMessage on the panel; an
    // empty text changes nothing and shows nothing.
    virtual void CopierTexteExport(const String&, const String&) {}

    // --- Hover tracking and window overlays (owner: H) ----------------------
    // The rectangle a hover frame (srdCellOverlay), a row header's hover
    // (srdLeftColOverlay) or a selection mark (srdLeftColFixedDraw) covers
    // for cell (ACol, ARow) seen as AKind; emptied, the mark is not drawn.
    // Unchanged without a handler.
    virtual void DoSelectCustomRect(std::int32_t, std::int32_t, TypeCellSelectKind,
                                    TypeSelectRectDrawing, TRect&) {}
    // May the title of ANomColonne under (X, Y) show its hover (True
    // without a handler).
    virtual bool DoSurvolTitre(const String&, int, int) { return true; }
    // Title clicks are allowed for grid column ACol: its title is then
    // tracked under the mouse (none without the panel's option).
    virtual bool TitreCliquable(std::int32_t) { return false; }

    // --- end of H's public block

    // --- Draw controls, title-click sorting and cell actions (owner: K) -----
    // The panel is painting its fixed bottom rows and right columns: its
    // drawn controls must not paint themselves meanwhile.
    virtual bool PeintureZonesFixesEnCours() const { return false; }
    // The panel repaints its own drawn controls.
    virtual void RedessinerControlesDessines() {}
    // The origins of the fixed bottom area and fixed right area in the
    // panel's client coordinates.
    virtual TPoint OrigineZoneFixeBas() const { return {}; }
    virtual TPoint OrigineZoneFixeDroite() const { return {}; }
    // The fixed areas, for the grid to size their cell lists; nil when the
    // panel has none.
    virtual TZonesFixesPanneau* ZonesFixesModifiables() { return nullptr; }
    // A title click reached the sort: the 1-based number of the clicked
    // column, and, before the sort menu opens, the menu's inversion marks
    // of both keys cleared.
    virtual void SetColonneCliquee(std::int32_t) {}
    virtual void EffacerInversionsMenuTri() {}
    // --- end of K's public block

    // --- In-cell controls (list panel I) (owner: C) -------------------------
    // The canvas of the panel's picture of its fixed bottom rows, where the
    // drawn controls of those rows paint: made when missing with ACreer,
    // else nil while there is none (and always nil without such a picture).
    virtual TCanvas* CanvasImageFixedBottomRows(bool /*ACreer*/) { return nullptr; }
    // --- end of C's public block

    // --- Drag and drop (owner: G) -------------------------------------------
    // The caption of a drag from ACellule (grid coordinates); empty lets
    // the grid take the cell's hint.
    virtual String DoDragTitle(TListCoord /*ACellule*/) { return {}; }
    // Whether a drag of AGrille may begin from ASource with ADragObject;
    // the panel may move the source cell or give a drag object of its own.
    virtual bool DoDragCreate(TWinControl* /*AGrille*/, TListCoord& /*ASource*/,
                              std::shared_ptr<TDragControlVelmont>& /*ADragObject*/) {
        return true;
    }

    // --- end of G's public block

    // --- Window messages, hints, context menu and debug commands (owner: W) ---
    // The mouse entered or left the grid: the panel's OnMouseEnter or
    // OnMouseLeave.
    virtual void DoMouseEnterGrille() {}
    virtual void DoMouseLeaveGrille() {}
    // The words of a grouping row's button (OnBoutonCumulHint), asked only
    // when the panel has a handler.
    virtual bool AvecBoutonCumulHint() const { return false; }
    virtual String DoBoutonCumulHint(std::uint32_t /*ACle*/, TypeBoutonCumul /*ABouton*/) {
        return {};
    }
    // The panel's hint for the cell ACellule under APoint (client
    // coordinates of the grid): it fills AInfo (HintStr) or leaves it.
    virtual void DoHintCellule(THintInfo& /*AInfo*/, TPoint /*APoint*/, TListCoord /*ACellule*/) {}
    // The panel's view of its data source is open (the cell hints then
    // tell how each cell is built).
    virtual bool VueDebugSourceOuverte() const { return false; }
    // The menu a right click or the menu key opens on the grid; nil: none.
    virtual TPopupMenu* MenuContextuelGrille() const { return nullptr; }
    // Before that menu opens at APointEcran: AHandled := True keeps it
    // closed (the panel showed something of its own).
    virtual void DoContextPopup(TPoint /*APointEcran*/, bool& /*AHandled*/) {}

    // --- end of W's public block

    // --- Structure and update bracket (list panel I) (owner: S) -------------

    // --- end of S's public block

    // --- Panel operations (list panel I) (owner: O) -------------------------
    // Shows the message of a copy to the clipboard over the panel (the
    // engine's timer 5 hides it).
    virtual void AfficherMessageTransitoire(const String& /*ATexte*/) {}

    // --- end of O's public block

    // Sort keys: the engine's columns changed (shown, hidden, moved,
    // removed); the panel's keys move off columns they can no longer use.
    virtual void RevaliderTris() {}

    // --- Keyboard shortcuts of the list panel ----------------
    // A key let go over the grid, after the grid's own handling: the
    // panel's Ctrl shortcuts (select all, copy, search, zoom).
    virtual void SurToucheRelachee(std::uint16_t& /*AKey*/, std::uint16_t /*AShift*/) {}

    // --- Drag redirection to the list panel -------------------
    // A drag over the grid, a drop on it (grid coordinates), and the end of
    // a drag the grid began (as the drag manager gives it), once the grid
    // has answered: the panel's own drag events hear of them.
    virtual void RedirigerDragOver(TDragObject* /*ASource*/, int /*X*/, int /*Y*/,
                                   TDragState /*AState*/, bool& /*AAccept*/) {}
    virtual void RedirigerDragDrop(TDragObject* /*ASource*/, int /*X*/, int /*Y*/) {}
    virtual void RedirigerEndDrag(ICibleGlisser* /*ATarget*/, int /*X*/, int /*Y*/) {}

    // --- Spreadsheet mode -------------------------------------
    // The grid's column or row count is about to change: the column marks
    // go, and in the spreadsheet mode the statistics drop their figures.
    virtual void NotifierSelectionTableur() = 0;

    // --- Drawn controls of the panel's areas ------------------
    // The engine is about to free AControl: a panel that keeps it (the
    // control under its mouse) lets it go.
    virtual void OublierControleDessine(TDrawControl* /*AControl*/) {}
};

}  // namespace vx
