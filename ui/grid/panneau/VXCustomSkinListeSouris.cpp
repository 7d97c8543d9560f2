// The panel's side of the grid's mouse handling: the selection kind a
// press sets, its own mouse events for what happens on the grid, the clicks
// on drawn controls, grouping-row buttons and HTML cells, the column moves
// it allows and the title clicks that sort; and the mouse over the panel's
// own areas (fixed bottom rows and their drawn controls, spreadsheet
// headers).

#include "ui/controls/dessines/DrawControls.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Messages.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

TypeCellSelectKind TVXCustomSkinListe::GetTypeSelection(TListCoord ACell) {
    return DoSelectKind(ACell.X, ACell.Y);
}

void TVXCustomSkinListe::DoAppuiCellule(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    // The kind of the cell pressed decides how the grid selects from this
    // press on: by cells or by rows.
    const TypeCellSelectKind genre = GetTypeSelection(FGrille->CalcCoordFromPoint(X, Y));
    TListOptions options = FGrille->Options();
    if (genre == ctkCell && !options.Contient(goCellSelect)) {
        options.Inclure(goCellSelect);
        FGrille->SetOptions(options);
    } else if (genre == ctkRow && options.Contient(goCellSelect)) {
        options.Exclure(goCellSelect);
        FGrille->SetOptions(options);
    }
    if (OnBeforeMouseDown) OnBeforeMouseDown(this, AButton, AShift, X, Y);
}

// The grid's presses, moves and releases reach the panel's events in the
// panel's coordinates, without the handling of the panel's own areas.
void TVXCustomSkinListe::DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (OnMouseDown) OnMouseDown(this, AButton, AShift, X + FGrille->Left(), Y + FGrille->Top());
}

void TVXCustomSkinListe::DoMouseMoveGrille(TShiftState AShift, int X, int Y) {
    if (OnMouseMove) OnMouseMove(this, AShift, X + FGrille->Left(), Y + FGrille->Top());
}

void TVXCustomSkinListe::DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (OnMouseUp) OnMouseUp(this, AButton, AShift, X + FGrille->Left(), Y + FGrille->Top());
}

TPoint TVXCustomSkinListe::VersZoneControle(TDrawControl* AControl, TPoint APoint) const {
    const TPoint origine = AControl->GetKind() == dckFixedRightCells ? OrigineZoneFixeDroite()
                                                                     : GetOrigineFixedBottomRows();
    return TPoint{APoint.X - origine.X, APoint.Y - origine.Y};
}

void TVXCustomSkinListe::MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    OublierSurvolTableur();
    // What the press runs may leave a busy cursor on the screen.
    const TCursor curseurEcran = Screen::GetCursor();
    const bool gauche = AButton == mbLeft;
    bool traite = false;
    if (FModeTableurStatistiques) {
        if (gauche) traite = MouseDownTableur(AShift, X, Y);
    } else if (gauche) {
        if (TDrawControl* controle = GetDrawControlEnPosition(X, Y, false)) {
            // The control learns where the panel stands on the screen now.
            controle->SetZoneHote(ClientOrigin());
            const TPoint z = VersZoneControle(controle, TPoint{X, Y});
            controle->MouseDown(AShift, z.X, z.Y);
            traite = true;
        }
    }
    if (!traite && !FModeTableurStatistiques && (AShift & ssDouble)) {
        TListCoord cellule{-1, -1};
        if (TAbstractInfoColonne* colonne = GetCelluleFixedBottom(TPoint{X, Y}, cellule))
            colonne->DoubleClickFixedBottomRow(cellule.X, cellule.Y);
    }
    if (Screen::GetCursor() != curseurEcran) Screen::SetCursor(curseurEcran);
    VXControlsUtils::EssayerDonnerFocus(FGrille);
    if (OnMouseDown) OnMouseDown(this, AButton, AShift, X, Y);
}

void TVXCustomSkinListe::MouseMove(TShiftState AShift, int X, int Y) {
    if (!FModeTableurStatistiques) {
        if (TDrawControl* controle = GetDrawControlEnPosition(X, Y, false)) {
            const TPoint z = VersZoneControle(controle, TPoint{X, Y});
            if (controle != FDrawControlSurvole) {
                if (FDrawControlSurvole) FDrawControlSurvole->MouseLeave();
                Invalidate();
                FDrawControlSurvole = controle;
                controle->MouseEnter();
            }
            controle->MouseMove(AShift, z.X, z.Y);
            Cursor = controle->GetCursorAt(z.X, z.Y);
            return;
        }
        if (FDrawControlSurvole) {
            // The picture drawn again without the control's hot look.
            FDrawControlSurvole->MouseLeave();
            FDrawControlSurvole = nullptr;
            Invalidate();
        }
    } else if (SurvolTableur(AShift, X, Y)) {
        return;
    }
    TListCoord cellule{-1, -1};
    TAbstractInfoColonne* colonne = GetCelluleFixedBottom(TPoint{X, Y}, cellule);
    if (colonne) {
        FCelluleSurvolee = cellule;
        Cursor = colonne->GetFixedBottomCursor(X, Y, cellule.X, cellule.Y);
    } else {
        Cursor = NormalCursor();
    }
    if (OnMouseMove) OnMouseMove(this, AShift, X, Y);
}

bool TVXCustomSkinListe::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APoint) {
    if (TVXCustomSkinPanel::DoMouseWheel(AShift, ADelta, APoint)) return true;
    return FGrille->Perform(WM_MOUSEWHEEL, MakeWParam(AShift, ADelta),
                            MakeLParam(APoint.X - FGrille->Left(), APoint.Y - FGrille->Top())) != 0;
}

void TVXCustomSkinListe::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    if (AButton == mbLeft) {
        if (FModeTableurStatistiques) {
            MouseUpTableur();
        } else {
            if (TDrawControl* controle = GetDrawControlEnPosition(X, Y, false)) {
                const TPoint z = VersZoneControle(controle, TPoint{X, Y});
                controle->MouseUp(AShift, z.X, z.Y);
            }
            // The button went up away from the grid: a press the grid kept
            // must not turn into a drag on the next move.
            FGrille->ReinitialiserPointSouris();
        }
    }
    if (OnMouseUp) OnMouseUp(this, AButton, AShift, X, Y);
}

void TVXCustomSkinListe::DoDblClick() {
    DblClick();
}

void TVXCustomSkinListe::DoBoutonCumulClick(std::uint32_t ACle, TypeBoutonCumul ABouton,
                                            const TRect& ACarre) {
    if (OnBoutonCumulClick) OnBoutonCumulClick(this, ACle, ABouton, ACarre);
}

void TVXCustomSkinListe::DoDrawControlClick(TDrawControl* AControl, std::uint32_t ACle,
                                            TAbstractInfoColonne* AColonne) {
    if (OnDrawControlClick) OnDrawControlClick(this, AControl, ACle, AColonne);
}

bool TVXCustomSkinListe::AvecHtmlNodeMouse(bool AMouvement) const {
    return AMouvement ? static_cast<bool>(OnHtmlNodeMouseMove)
                      : static_cast<bool>(OnHtmlNodeMouseUp);
}

void TVXCustomSkinListe::DoHtmlNodeMouse(bool AMouvement, const TNoeudsHtmlSouris& ANoeuds) {
    const THtmlNodeMouseEvent& gestion = AMouvement ? OnHtmlNodeMouseMove : OnHtmlNodeMouseUp;
    if (gestion) gestion(this, ANoeuds);
}

bool TVXCustomSkinListe::DoHtmlBeforeBrowse(std::int32_t ACol, std::int32_t ARow,
                                            THtmlContent* ALien) {
    bool ouvrir = true;
    if (OnHtmlBeforeBrowse) OnHtmlBeforeBrowse(this, ACol, ARow, ALien, ouvrir);
    return ouvrir;
}

bool TVXCustomSkinListe::DoAutoriserDeplacementColonne(std::int32_t ACol, std::int32_t APosDest) {
    if (SurAutoriserDeplacementColonne) return SurAutoriserDeplacementColonne(this, ACol, APosDest);
    return Grille() && Grille()->Options().Contient(goColMoving);
}

}  // namespace vx
