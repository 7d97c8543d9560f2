// The mouse over the grid, presses and moves: drawn controls and HTML
// cells, sizing and moving columns and rows, the check column, grouping
// rows, edit on click, the selection a press or a drag makes, the creation
// row, and the cursor over links. Releases, the title click and the double
// click on a column border are in VelmontListeSourisRelache.cpp.

#include <algorithm>

#include "foundation/objects/ErreurAbandonnee.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Souris.h"

namespace vx {

// --- Helpers -------------------------------------------------------------------

bool TVelmontListe::PreparerAppui(std::int32_t X, std::int32_t Y) {
    // These flags turn true once a drag has drawn its feedback. Clearing them makes the next drag
    // pass the movement tolerance again before it draws anything.
    FLigneDeplacementDessinee = false;
    FLigneTailleDessinee = false;
    // Between two cells of a loop the active-cell mark is off but the loop
    // still runs; while a cell is edited the mark is on.
    if (FEnEdition || FEnSaisie) {
        // The open editor keeps the press: the grid only takes the focus
        // back when the editor lets it go.
        VXControlsUtils::EssayerDonnerFocus(this);
        // False tells MouseDown to drop the rest of the press, so neither the selection nor a
        // sizing starts under an open editor.
        return false;
    }
    ReinitialiserRecherche();
    // A press answers the copied message: it has been seen.
    MasquerMessageCopie();
    // The press point is the reference for the movement tolerance of the drags. An X of -1 stands
    // for no press, and the move handlers test for it.
    FPointSouris = TPoint{X, Y};
    // With no cell recorded yet, the first drag step in cell mode merely records where it is; see
    // DeplacerSelection.
    FCelluleSurvol = {-1, -1};
    // When the focus is refused the press is abandoned, and the mouse capture is given back so
    // that it does not outlive the press.
    if (!VXControlsUtils::EssayerDonnerFocus(this)) {
        if (MouseCapture()) ReleaseCapture();
        return false;
    }
    return true;
}

// Brings the cell into view and refreshes the list. The last column is left alone, as is a grid
// whose columns cannot be sized: with FColCount = 5, X = 4 returns at once and X = 3 goes on.
void TVelmontListe::FaireDefilerPourEdition(const TListCoord& ACoord) {
    if (ACoord.X >= FColCount - 1 || !FOptions.Contient(goColSizing)) return;
    ClampInView(ACoord);
    if (FListe) FListe->Actualiser();
}

// Gives the first visible and enabled control under the point, in list order, or null. The list
// keeps ownership, so the pointer is good for as long as the control stays in FDrawControls.
TDrawControl* TVelmontListe::ControleDessineSous(std::int32_t X, std::int32_t Y) {
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (controle && controle->GetVisible() && controle->GetEnabled() &&
            controle->ContientPoint({X, Y}))
            return controle.get();
    }
    return nullptr;
}

// Returns the control that took the mouse at the press, provided it still exists. The stored
// pointer is compared with the live list before anyone uses it; if the control has been removed,
// the capture is forgotten and null comes back.
TDrawControl* TVelmontListe::ControleDessineCapture() {
    if (!FDrawControlCapture) return nullptr;
    for (Possede<TDrawControl>& controle : FDrawControls)
        if (controle.get() == FDrawControlCapture) return FDrawControlCapture;
    FDrawControlCapture = nullptr;
    return nullptr;
}

// Runs the control's own click, then tells the panel which row key and column it happened on, if
// the panel listens. The cell is worked out after the click, so it reflects the grid as the
// click's handler left it.
void TVelmontListe::CliquerDrawControl(TDrawControl* AControl, std::int32_t X, std::int32_t Y) {
    if (!AControl) return;
    // The click's handler may remove the control: it stays alive until the
    // click and the panel's notice are done with it.
    TGardeDispatchControle garde(*this);
    AControl->Click();
    if (!FListe->AvecDrawControlClick()) return;
    const TListCoord p = CalcCoordFromPoint(X, Y);
    std::uint32_t cle = 0;
    TAbstractInfoColonne* colonne = nullptr;
    // Outside the data rows the panel gets key 0 and a null column; a row that yields no key also
    // reports 0.
    if (p.X >= 0 && p.Y >= FFixedRows) {
        if (!GetCleLigne(p.Y, cle)) cle = 0;
        colonne = GetColonneGrille(p.X);
    }
    FListe->DoDrawControlClick(AControl, cle, colonne);
}

// Looks for an HTML input, select or text area under the point, going through the documents in
// order and skipping null entries. MouseDown uses it to leave the press to that element.
THtmlContent* TVelmontListe::TrouverControleHtml(std::int32_t X, std::int32_t Y) {
    const TypeHtmlsInLine controles{hiInput, hiSelect, hiTextArea};
    for (THtmlDocument* document : FDocumentsHtml) {
        if (!document) continue;
        THtmlInLine* element = nullptr;
        if (document->HitTestInline(X, Y, controles, element) && element) return element;
    }
    return nullptr;
}

bool TVelmontListe::ActionHtml(THtmlDocument& ADocument, std::int32_t X, std::int32_t Y,
                               bool AMouvement) {
    // Asking for a listener first spares the node search on each mouse move when nobody would
    // receive the result.
    if (!FListe->AvecHtmlNodeMouse(AMouvement)) return false;
    TNoeudsHtmlSouris noeuds;
    ADocument.GetContentsAt(TPosHtml{X, Y}, noeuds.Blocs, noeuds.Inlines);
    if (noeuds.Blocs.empty() && noeuds.Inlines.empty()) return false;
    const TListCoord p = CalcCoordFromPoint(X, Y);
    noeuds.Document = &ADocument;
    noeuds.Grille = this;
    noeuds.Col = p.X;
    noeuds.Row = p.Y;
    noeuds.Colonne = p.X >= 0 ? GetColonneGrille(p.X) : nullptr;
    FListe->DoHtmlNodeMouse(AMouvement, noeuds);
    return true;
}

// Says whether this press is the one that opens the editor for the cell. Without a column a double
// click is taken as the edit gesture; otherwise the column decides, given the row's key, or 0 if
// it has none.
bool TVelmontListe::ActionEditionCorrespond(TAbstractInfoColonne* AColonne, std::int32_t ARow,
                                            TShiftState AShift) {
    const bool double_ = (AShift & ssDouble) != 0;
    if (!AColonne) return double_;
    std::uint32_t cle = 0;
    if (!GetCleLigne(ARow, cle)) cle = 0;
    // The second argument is the data row counted from 1: with FFixedRows = 2, grid row 2 gives 2
    // - 2 + 1 = 1.
    switch (AColonne->GetActionEdition(cle, ARow - FFixedRows + 1)) {
        case aeDblClick:
            return double_;
        case aeClick:
            // The second press of a double click also carries the left button, so it is excluded
            // here; otherwise one double click would match twice.
            return (AShift & ssLeft) != 0 && !double_;
        default:
            return false;
    }
}

// --- Press ---------------------------------------------------------------------

void TVelmontListe::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    // A new press starts without a captured control. Moves would otherwise keep going to the
    // control of an earlier press.
    FDrawControlCapture = nullptr;
    if (FListe->PopupGrilleOuvert()) {
        FListe->FermerPopupGrille();
        // The rest touches the timer, the window and the focus, which must not be done on a grid
        // that is being destroyed.
        if (!EtatContient(csDestroying)) {
            ArreterTimer(kTimerMessage);
            PresenterFenetre();
            VXControlsUtils::EssayerDonnerFocus(this);
        }
    }

    // Drawn controls of the cells take the press first, unless the cursor
    // shows a border being grabbed or the statistics mode owns the mouse.
    if (!EstTaille(FEtatCurseur) && !EstDeplacement(FEtatCurseur) &&
        !FListe->ModeTableurStatistiques()) {
        // Each control gets the grid's current client origin before the hit test that follows.
        const TPoint origine = ClientOrigin();
        for (Possede<TDrawControl>& controle : FDrawControls)
            if (controle) controle->SetZoneHote(origine);
        if (TDrawControl* controle = ControleDessineSous(X, Y)) {
            if (AButton == mbLeft) {
                controle->MouseDown(AShift, X, Y);
                // The capture is decided after the control has handled the press, and it is what
                // routes later left-button moves to the control in MouseMove.
                if (controle->CaptureSouris()) FDrawControlCapture = controle;
            }
            // The grid still resets its press state and asks for the focus, but the result does
            // not matter: a press on a drawn control ends here, whichever button it is, without
            // selecting a cell.
            PreparerAppui(X, Y);
            return;
        }
    }

    // This return comes before PreparerAppui, so the grid does not take the focus from the HTML
    // element being pressed.
    if (TrouverControleHtml(X, Y)) return;

    // With an empty search bar open, the press serves to close it and does nothing else in the
    // grid.
    if (FListe->BarreRechercheVisible() && FListe->TexteBarreRecherche().empty()) {
        FListe->FermerRecherche(true);
        return;
    }

    // The panel hears of the press before PreparerAppui, hence even when an open editor then keeps
    // it.
    FListe->DoAppuiCellule(AButton, AShift, X, Y);
    if (!PreparerAppui(X, Y)) return;

    // Whatever an earlier press left pending is dropped; AppuyerGauche sets it again if this press
    // selects.
    FActionsEnAttente = 0;
    if (AButton == mbLeft) {
        AppuyerGauche(AShift, X, Y);
        return;
    }
    if (AButton == mbRight) AppuyerDroit(X, Y);
    TerminerAppui(AButton, AShift, X, Y);
}

// Last step of a completed press: focus, then the owner's handler, then the hover reset.
// AppuyerGauche and AppuyerSurCumul call it themselves on their early exits.
void TVelmontListe::TerminerAppui(TMouseButton AButton, TShiftState AShift, std::int32_t X,
                                  std::int32_t Y) {
    VXControlsUtils::EssayerDonnerFocus(this);
    try {
        FListe->DoMouseDownGrille(AButton, AShift, X, Y);
    } catch (...) {
        // The owner's handler must not stop the press from completing.
        AbandonnerErreur(u"TVelmontListe.MouseDown");
    }
    // This is the hover cell, distinct from FCelluleSurvol, which holds the last cell reached by a
    // selection drag. It is reset even when the owner's handler has thrown.
    FCelluleSurvolee = {-1, -1};
}

// Tries the meanings of a left press from the most specific to the most general: border sizing,
// check column, grouping row, edit, selection, creation row, then row or column move. The order
// matters, since the first one that applies takes the press.
void TVelmontListe::AppuyerGauche(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    TypeInfosDessin info;
    CalcFixedInfo(info);
    // Writes the grid state: anything but normal means that the press grabbed a border, whose
    // index and position are now in the sizing fields.
    CalcSizingState(X, Y, FGridState, FSizingIndex, FSizingPos, FSizingOfs, info);
    if (FGridState != kGridNormal) {
        // The second press of a double click on a column border asks for
        // the column to fit its content; the release that follows is not
        // the owner's.
        if (FGridState == kGridColSizing && (AShift & ssDouble) != 0) {
            FCocheDoubleClicTaille = true;
            FColonneDoubleClic = FSizingIndex;
            // The message is posted, not sent, so the column is adjusted after this handler has
            // returned.
            if (HandleAllocated())
                PostMessage(Handle(), kMessageAjusterColonne, static_cast<WPARAM>(X),
                            static_cast<LPARAM>(Y));
        }
        return;
    }

    const TListCoord p = CalcCoordFromPoint(X, Y);
    if (p.X < 0 || p.Y < 0) return;
    CalcDrawInfo(info);
    // The press is below the last drawn row, so there is no cell to act on.
    if (Y >= info.GrilleY) return;

    // The creation row is the last fixed row: with FFixedRows = 2 it is row 1. It is kept apart so
    // that column 0 there is not taken for a check box.
    const bool ligneCreation = FKlxOptions.Contient(AvecCreation) && p.Y == FFixedRows - 1;
    if (FColonneCoche && p.X == 0 && !ligneCreation && EditerCellule(p)) return;

    TypeInfoCumul cumul;
    TypeInfosCell infos;
    if (FInterfaceur && p.Y >= FFixedRows && GetInfosCumulCellule(p.X, p.Y, cumul, infos)) {
        if (AppuyerSurCumul(AShift, X, Y, p, cumul)) return;
    }

    TAbstractInfoColonne* colonne = GetColonneGrille(p.X);
    const bool modificateurs = (AShift & (ssShift | ssCtrl | ssAlt)) != 0;
    // Shift, Ctrl and Alt are kept for selecting: a press with one of them goes on to
    // SelectionnerAuClic even when it matches the edit action.
    if (FKlxOptions.Contient(AvecModification) && FEditable &&
        ActionEditionCorrespond(colonne, p.Y, AShift) && !modificateurs && p.Y >= FFixedRows) {
        // The selection is settled before the editor opens. In row mode, a row that is already
        // selected leaves the selection as it is, so editing it does not undo a multiple
        // selection.
        if (FOptions.Contient(goCellSelect))
            SelectionnerUniquementCellule(p);
        else if (!EstLigneSelectionnee(p.Y - FFixedRows + 1))
            SelectionnerUniquementLigne(p);
        EditerCellule(p);
        TerminerAppui(mbLeft, AShift, X, Y);
        return;
    }

    if (SelectionnerAuClic(p, AShift)) {
        if (!EtatContient(csDesigning)) {
            // Dragging takes precedence: the removal action is pending only when drag and drop is
            // off and the grid is editable.
            if (FKlxOptions.Contient(AvecDragDrop))
                FActionsEnAttente = kActionGlisser;
            else if (FEditable && FKlxOptions.Contient(AvecSuppression))
                FActionsEnAttente = kActionSuppression;
        }
    } else if (ligneCreation && FEditable) {
        // Columns before the first creation column cannot be entered; a press there just
        // completes.
        if (p.X >= FPremiereColonneCreation) EntrerLigneCreation(p.X);
    } else if (p.X < FFixedCols && p.Y >= FFixedRows && FOptions.Contient(goRowMoving)) {
        const TRect cellule = CellRect(p.X, p.Y);
        // The move begins with its target equal to its origin. The rectangle spans the client
        // width at the row's height, and DeplacerLigneOuColonne passes it on unchanged at each
        // step.
        DefinirDeplacement(kGridRowMoving, p.Y, p.Y,
                           TRect{0, cellule.Top, ClientWidth(), cellule.Bottom});
    } else if (p.Y < FFixedRows && p.X >= FFixedCols && FOptions.Contient(goColMoving) &&
               FListe->DoAutoriserDeplacementColonne(p.X, p.X)) {
        const TRect cellule = CellRect(p.X, p.Y);
        DefinirDeplacement(kGridColMoving, p.X, p.X,
                           TRect{cellule.Left, 0, cellule.Right, ClientHeight()});
    }
    TerminerAppui(mbLeft, AShift, X, Y);
}

// Handles a left press on a grouping row. True means the press is used up; false lets
// AppuyerGauche go on with editing or selecting as for an ordinary row.
bool TVelmontListe::AppuyerSurCumul(TShiftState AShift, std::int32_t X, std::int32_t Y,
                                    const TListCoord& P, const TypeInfoCumul& ACumul) {
    TypeBoutonCumul bouton{};
    if (GetBoutonCumulSous(ACumul, X, bouton) >= 0) {
        TerminerAppui(mbLeft, AShift, X, Y);
        return true;
    }
    const bool surDeploiement = EstSurZoneDeploiement(ACumul, X);
    const bool editable = ACumul.OptionsCumul.Contient(ocEditable);
    // A double click toggles the group, except where the cell is editable, since the double click
    // may then mean edit, and except on the expand zone.
    if ((AShift & ssDouble) != 0 && ACumul.EstDeployable() && !editable && !surDeploiement) {
        DeployerLigne(ACumul, !ACumul.FEstDeploye);
        TerminerAppui(mbLeft, AShift, X, Y);
        return true;
    }
    if (ActionEditionCorrespond(GetColonneGrille(P.X), P.Y, AShift) && !surDeploiement) {
        // A leaf is a cell at the deepest level that does not repeat a value. Higher levels open
        // an editor when their options say they are editable.
        const bool feuille =
            ACumul.FLevel == ACumul.FLevelMax && ACumul.FCelluleCumul != ccRepetition;
        if (feuille || editable) {
            EditerCellule(P);
            TerminerAppui(mbLeft, AShift, X, Y);
        }
        return true;
    }
    if (!ACumul.OptionsCumul.Contient(ocSelectionnable) || surDeploiement) {
        TerminerAppui(mbLeft, AShift, X, Y);
        return true;
    }
    return false;
}

// A right press inside the selection keeps it whole; outside it, the selection is reduced to the
// cell or row pressed.
void TVelmontListe::AppuyerDroit(std::int32_t X, std::int32_t Y) {
    if (!FClicDroitSelectionne) return;
    const TListCoord p = CalcCoordFromPoint(X, Y);
    if (p.X < 0 || p.Y < 0) return;
    if (FOptions.Contient(goCellSelect)) {
        if (!FCellulesSelectionnees.Contains(p)) SelectionnerUniquementCellule(p);
        return;
    }
    if (p.Y < FFixedRows || p.Y >= FRowCount) return;
    if (!EstLigneSelectionnee(p.Y - FFixedRows + 1)) SelectionnerUniquementLigne(p);
}

// --- Move ----------------------------------------------------------------------

void TVelmontListe::MouseMove(TShiftState AShift, int X, int Y) {
    if (Glisser().Dragging()) return;
    const bool gauche = (AShift & ssLeft) != 0;

    if (TDrawControl* capture = gauche ? ControleDessineCapture() : nullptr) {
        int x = X, y = Y;
        if (capture->AccepterPoint(x, y)) {
            capture->MouseMove(AShift, x, y);
            MarquerSuperpositions();
            EffacerRetourVisuel();
            return;
        }
    }

    // The range drag waits until the mouse leaves the tolerance around the press, and stays out of
    // the way of an open editor, a sizing or a move.
    if (gauche && FOptions.Contient(goRangeSelect) && !FEnEdition &&
        FKlxOptions.Contient(AvecMultiSelec) && !SansDeplacementSouris(X, Y) &&
        !EstTaille(FGridState) && !EstDeplacement(FGridState))
        DeplacerSelection(X, Y);

    if (EstTaille(FGridState)) DeplacerTaille(X, Y);
    if (EstDeplacement(FGridState)) DeplacerLigneOuColonne(X, Y);

    // Drag and drop starts only without goRangeSelect, so the same gesture cannot both extend a
    // selection and carry it away.
    if (FGridState == kGridNormal && gauche && FPointSouris.X != -1 &&
        !SansDeplacementSouris(X, Y) && !FOptions.Contient(goRangeSelect) &&
        DebuterGlisserSouris(AShift, X, Y))
        return;

    if (FGridState == kGridNormal && SuivreLiens(AShift, X, Y)) {
        // A link keeps the move from the panel, not from the hover: the
        // link is still shown hot and gives its cursor.
        SurvolSouris(AShift, X, Y);
        return;
    }

    // Reached when no HTML link has kept the move: the link shown hot until now is released and
    // the normal cursor comes back.
    if (FLienSurvole) {
        FLienSurvole = nullptr;
        Cursor = FNormalCursor;
    }
    FListe->DoMouseMoveGrille(AShift, X, Y);
    SurvolSouris(AShift, X, Y);
}

void TVelmontListe::DeplacerSelection(std::int32_t X, std::int32_t Y) {
    const TListCoord p = CalcCoordFromPoint(X, Y);
    if (p.X < 0 || p.Y < FFixedRows || p.Y >= FRowCount) return;
    if (FOptions.Contient(goCellSelect)) {
        // The first step just records its cell. After a press on (2, 3), a step still in (2, 3)
        // selects nothing more; the next one in (3, 4) selects the block from the first selected
        // cell to (3, 4).
        if (FCelluleSurvol.X != -1 && !(FCelluleSurvol == p)) {
            if (!FCellulesSelectionnees.empty())
                SelectionnerBlocCellules(FCellulesSelectionnees.front(), p);
            FGridState = kGridSelecting;
            FListe->RafraichirStatistiques();
        }
        FCelluleSurvol = p;
        return;
    }
    // Rows a press may drag away (to another list or out of it) are not
    // extended by the drag.
    if (FKlxOptions.Contient(AvecSuppression) || FKlxOptions.Contient(AvecDragDrop)) return;
    // Rows are compared by Y alone, so a sideways move within the same row does no work.
    if (p.Y == FCelluleSurvol.Y) return;
    FCelluleSurvol = p;
    if (!FLignesSelectionnees.IsEmpty()) EtendreSelectionLignes(p);
    FGridState = kGridSelecting;
    FListe->RafraichirStatistiques();
}

void TVelmontListe::DeplacerTaille(std::int32_t X, std::int32_t Y) {
    const bool surLigne = FGridState == kGridRowSizing;
    // The tolerance is measured along the sizing axis, by passing the press point's own value for
    // the other one. For a column grabbed at (200, 10), a move to (200, 40) counts as no movement.
    const bool horsTolerance =
        FPointSouris.X != -1 && (surLigne ? !SansDeplacementSouris(FPointSouris.X, Y)
                                          : !SansDeplacementSouris(X, FPointSouris.Y));
    // Once the feedback has been drawn the tolerance no longer applies, so the border can be
    // brought back to where it started.
    if (!FLigneTailleDessinee && !horsTolerance) return;
    DefinirRedimensionnement(FGridState, FSizingIndex, surLigne ? Y : X);
    if (HandleAllocated()) {
        TypeInfosDessin info;
        CalcDrawInfo(info);
        DessinerRetourTaille(info);
    }
    FLigneTailleDessinee = true;
}

void TVelmontListe::DeplacerLigneOuColonne(std::int32_t X, std::int32_t Y) {
    // Outside the client area the nearest edge is used: at a width of 400, an X of 450 becomes
    // 399. The inner max keeps the bounds in order when the width is 0.
    const std::int32_t x = std::clamp<std::int32_t>(X, 0, std::max(0, ClientWidth() - 1));
    const std::int32_t y = std::clamp<std::int32_t>(Y, 0, std::max(0, ClientHeight() - 1));
    const TListCoord p = CalcCoordFromPoint(x, y);
    if (p.X < 0 || p.Y < 0) return;
    const bool lignes = FGridState == kGridRowMoving;
    // A column move asks the panel for each target; a row move was allowed
    // by the options when it began.
    if (!lignes && !FListe->DoAutoriserDeplacementColonne(FMoveIndex, p.X)) return;
    const std::int32_t cible = lignes ? p.Y : p.X;
    // Fixed rows and columns are not valid targets; the previous target stays.
    if (lignes ? cible < FFixedRows : cible < FFixedCols) return;
    // An unchanged target needs no redraw, except for the first feedback, drawn once the mouse has
    // passed the tolerance.
    if (cible == FMovePos &&
        (FLigneDeplacementDessinee || FPointSouris.X == -1 || SansDeplacementSouris(X, Y)))
        return;
    // Selected cells are held as grid positions, so the selection is dropped before the feedback;
    // the panel is notified once, as the list is then empty.
    if (!FCellulesSelectionnees.empty()) {
        FCellulesSelectionnees.clear();
        FListe->NotifierChangementSelection();
    }
    DefinirDeplacement(FGridState, FMoveIndex, cible, FRectDeplacement);
    if (HandleAllocated()) DessinerRetourDeplacement();
    FLigneDeplacementDessinee = true;
}

// Finds the link around the node under the point. The document is handed back even when null is
// returned, so the caller can tell a node outside a link from no node at all. A hit on the
// document itself counts as no node.
THtmlContent* TVelmontListe::LienHtmlSous(std::int32_t X, std::int32_t Y,
                                          THtmlDocument** ADocument) {
    for (THtmlDocument* document : FDocumentsHtml) {
        if (!document) continue;
        THtmlContent* noeud = nullptr;
        if (!document->HitTest(X, Y, noeud) || !noeud || noeud == document) continue;
        if (ADocument) *ADocument = document;
        THtmlContent* lien = THtmlDocument::GetAHrefParent(noeud);
        return lien && !lien->FURL.empty() ? lien : nullptr;
    }
    return nullptr;
}

// Updates the cursor and the hot link, and returns true when the pointer is on an HTML link, with
// or without Ctrl. Mail and link cells change the cursor but return false, so the panel still gets
// the move.
bool TVelmontListe::SuivreLiens(TShiftState AShift, std::int32_t X, std::int32_t Y) {
    const bool ctrl = (AShift & ssCtrl) != 0;
    const TListCoord p = CalcCoordFromPoint(X, Y);
    bool surLien = false;
    if (p.X >= 0 && p.Y >= FFixedRows && FInterfaceur) {
        TypeInfosCell infos;
        surLien = GetInfosCellule(p.X, p.Y, CellRect(p.X, p.Y), infos) &&
                  (infos.FDrawCell == dwMail || infos.FDrawCell == dwLink);
    }
    // The hand leaves with the link cell or the Ctrl key.
    if (surLien || Cursor == crHandPoint) Cursor = surLien && ctrl ? crHandPoint : FNormalCursor;
    // Cells do not overlap: the first document with a node under the point
    // is the cell's.
    THtmlDocument* document = nullptr;
    if (THtmlContent* lien = LienHtmlSous(X, Y, &document)) {
        if (ctrl) {
            FLienSurvole = lien;
            Cursor = crHandPoint;
        } else {
            FLienSurvole = nullptr;
        }
        return true;
    }
    // The pointer is on HTML content outside a link: the node handler is told, and the move still
    // goes on to the panel.
    if (document) ActionHtml(*document, X, Y, true);
    return false;
}

// DebuterGlisserSouris: VelmontListeGlisser.cpp.

}  // namespace vx
