// Drag and drop of cells: the drag start from the mouse move, the grid as
// the drag manager's source (start, end, cancel) and as its target (over,
// drop). The engine picks the source and target cells and draws the drop
// feedback; what a drag may do and what a drop means is the panel's.

#include <algorithm>
#include <utility>

#include "foundation/objects/GardeSortie.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/InfoCumul.h"
#include "ui/window/Fenetres.h"

namespace vx {

void TVelmontListe::CreateWnd() {
    TCustomControl::CreateWnd();
    // Drops from other controls reach the grid only once its window is
    // known to the drag manager; a new window replaces the old one there.
    Glisser().InscrireCible(Widget(), this);
}

void TVelmontListe::ReinitialiserCellulesDrag() {
    FCelluleSurvolDrag = {-1, -1};
    FCelluleSourceDrag = {-1, -1};
}

// --- Start -------------------------------------------------------------------

String TVelmontListe::TitreDragParDefaut(const TListCoord& ACellule) {
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    if (FInterfaceur && GetInfosCumulCellule(ACellule.X, ACellule.Y, cumul, infos) &&
        cumul.FLevel < cumul.FLevelMax) {
        // A grouping row is dragged by its caption only when it allows it.
        if (!cumul.OptionsCumul.Contient(ocDraggable)) return {};
        return infos.Initialized() ? infos.ToHint() : cumul.Texte;
    }
    if (GetInfosCellule(ACellule.X, ACellule.Y, CellRect(ACellule.X, ACellule.Y, false), infos))
        return infos.ToHint();
    return {};
}

bool TVelmontListe::DebuterGlisserSouris(TShiftState /*AShift*/, std::int32_t X, std::int32_t Y) {
    const TListCoord d = CalcCoordFromPoint(FPointSouris.X, FPointSouris.Y);
    TypeInfoCumul cumul;
    TypeInfosCell infos;
    // Grouping rows above the leaf level are never deleted by dragging
    // them out: they stand for many rows.
    const bool cumulSuperieur = FInterfaceur && d.Y >= FFixedRows &&
                                GetInfosCumulCellule(d.X, d.Y, cumul, infos) &&
                                cumul.FLevel < cumul.FLevelMax;
    const bool suppression = !cumulSuperieur && DemanderSuppression(d);
    if (!suppression && !(FActionsEnAttente == kActionGlisser && DemanderDeplacement(d)))
        return false;

    FDragInitie = true;
    FCelluleSurvolDrag = {-1, -1};
    FCelluleSourceDrag = d;
    auto objet = std::make_shared<TDragControlVelmont>(static_cast<ISourceGlisser*>(this),
                                                       suppression ? dlaSuppression : dlaAucun);
    objet->DragId = kDragIdGrille;
    objet->DragPos = ClientToScreen(TPoint{X, Y});
    objet->Title = FListe->DoDragTitle(d);
    if (objet->Title.empty()) objet->Title = TitreDragParDefaut(d);

    TListCoord source = d;
    FObjetDragPossede = objet;
    FObjetDrag = objet.get();
    // The panel may fill the caption, move the source or give its own
    // object: the caption is looked at after it answered.
    const bool accepte = FListe->DoDragCreate(this, source, FObjetDragPossede);
    if (accepte && FObjetDragPossede && !FObjetDragPossede->Title.empty()) {
        FObjetDrag = FObjetDragPossede.get();
        FObjetDrag->DragId = kDragIdGrille;
        FObjetDrag->DragPos = objet->DragPos;
        FCelluleSourceDrag = source;
        Glisser().BeginDrag(this, FObjetDrag->DragPos, true, -1);
        return true;
    }
    FObjetDragPossede.reset();
    FObjetDrag = nullptr;
    FDragInitie = false;
    ReinitialiserCellulesDrag();
    return false;
}

void TVelmontListe::DoStartDrag(std::shared_ptr<TDragObject>& ADragObject) {
    if (FCelluleSourceDrag == TListCoord{-1, -1} || !FObjetDragPossede) {
        Glisser().EndDrag(false);
        return;
    }
    ADragObject = FObjetDragPossede;
    DemarrerDefilementDrag();
    FDragInitie = false;
    if (DragHorsGrille() && HandleAllocated()) PostMessage(Handle(), kMessageDebutDrag, 0, 0);
}

void TVelmontListe::TraiterDebutDragHors() {
    if (!FObjetDrag) return;
    const bool avant = std::exchange(FDansDebutDrag, true);
    TGardeSortie restaurer([this, avant] { FDansDebutDrag = avant; });
    bool accepte = false;
    DragOver(FObjetDrag, 0, 0, dsDragLeave, accepte);
}

bool TVelmontListe::DragHorsGrille() const {
    return FObjetDrag && !ClientRect().Contient(ScreenToClient(FObjetDrag->DragPos));
}

// --- Over and drop -----------------------------------------------------------

TListCoord TVelmontListe::CelluleCibleDrag(std::int32_t X, std::int32_t Y) {
    TypeInfosDessin info;
    CalcDrawInfo(info);
    // Past the drawn cells the nearest one is meant: the last visible
    // column or row; before the scrolling part, the first data cell.
    const std::int32_t x = std::clamp(X, 0, std::max(0, info.GrilleX - 1));
    const std::int32_t y = std::clamp(Y, 0, std::max(0, info.GrilleY - 1));
    TListCoord cible = CalcCoordFromPoint(x, y, info);
    if (X < info.FixeX || cible.X < FFixedCols) cible.X = FFixedCols;
    if (Y < info.FixeY || cible.Y < FFixedRows) cible.Y = FFixedRows;
    return cible;
}

void TVelmontListe::DragOver(TDragObject* ASource, int X, int Y, TDragState AState, bool& AAccept) {
    DragOverCellules(ASource, X, Y, AState, AAccept);
    // The panel's own drag events see a drag over the grid as one over the
    // list.
    if (FListe) FListe->RedirigerDragOver(ASource, X, Y, AState, AAccept);
}

void TVelmontListe::DragOverCellules(TDragObject* ASource, int X, int Y, TDragState AState,
                                     bool& AAccept) {
    auto* drag = dynamic_cast<TDragControlVelmont*>(ASource);
    if (!drag) return;
    const bool depuisIci = drag->Control == static_cast<ISourceGlisser*>(this);
    if (!depuisIci) {
        auto* autre = dynamic_cast<TVelmontListe*>(drag->Control);
        if (!FKlxOptions.Contient(AvecDragDrop) ||
            (autre && !autre->KlxOptions().Contient(AvecDragDrop)))
            return;
    }

    if (AState == dsDragLeave && drag->Cancelling) {
        AAccept = drag->AcceptDrag();
        PresenterFenetre();
        if (!depuisIci)
            if (TControl* source = dynamic_cast<TControl*>(drag->Control)) source->Invalidate();
        return;
    }

    const TListCoord cible = depuisIci ? CelluleCibleDrag(X, Y) : TListCoord{-1, -1};
    if (cible == FCelluleSurvolDrag && AState == dsDragMove && !FDansDebutDrag &&
        !FDragChaqueMouvement) {
        // Still over the same cell: the panel's answer for it stands (the
        // manager asks on every move and drops only on an acceptance).
        AAccept = drag->AcceptDrag();
        return;
    }

    if (cible != FCelluleSurvolDrag) FDragChaqueMouvement = false;
    FCelluleSurvolDrag = cible;
    // Over the grid it came from a drag means nothing until the panel says
    // so; leaving it, the drag means again what it began as (a deletion).
    const bool surOrigine = depuisIci && AState != dsDragLeave;
    drag->SetLookDragAction(surOrigine ? dlaAucun : drag->DefaultAction());
    drag->OverlayRect = TRect{};
    drag->OverlayLine = TDragControlVelmont::dlpNone;
    drag->SetAcceptDrag(false);
    DragInfos(drag, AState);
    AAccept = drag->AcceptDrag();
    PresenterFenetre();

    if (AState != dsDragLeave) DessinerRetourDepot(*drag);
    drag->RecreateImgDrag(this, AState);
}

void TVelmontListe::DragDrop(TDragObject* ASource, int X, int Y) {
    auto* drag = dynamic_cast<TDragControlVelmont*>(ASource);
    if (drag && drag->Control != static_cast<ISourceGlisser*>(this) && drag->DragTarget &&
        drag->AcceptDrag() && drag->DragAction() != dlaSuppression)
        DropInfos(drag, dtiReceiveDrop);
    if (FListe) FListe->RedirigerDragDrop(ASource, X, Y);
}

// --- End ---------------------------------------------------------------------

void TVelmontListe::TerminerDrag() {
    ArreterTimer(kTimerDefilementDrag);
    ReinitialiserCellulesDrag();
    for (Possede<TDrawControl>& controle : FDrawControls)
        if (controle) controle->MouseUp(0, -1, -1);
    FObjetDrag = nullptr;
    FObjetDragPossede.reset();
    FDragInitie = false;
    FDragChaqueMouvement = false;
    FActionsEnAttente = 0;
    PresenterFenetre();
}

void TVelmontListe::DoEndDrag(ICibleGlisser* ATarget, int X, int Y) {
    TerminerDragCellules(ATarget);
    if (FListe) FListe->RedirigerEndDrag(ATarget, X, Y);
}

void TVelmontListe::TerminerDragCellules(ICibleGlisser* ATarget) {
    // The drag state goes whatever the steps below raise.
    TGardeSortie fin([this] { TerminerDrag(); });
    if (ATarget && ATarget != static_cast<ICibleGlisser*>(this))
        if (TControl* cible = dynamic_cast<TControl*>(ATarget)) cible->Invalidate();
    TDragControlVelmont* drag = FObjetDrag;
    if (!drag) return;
    if (drag->DragAction() == dlaSuppression && DragHorsGrille()) {
        // Escape abandons the drag: it deletes nothing, wherever the
        // cursor stands.
        if (!drag->Cancelling) Suppression();
    } else if (ATarget && drag->AcceptDrag()) {
        if (ATarget != static_cast<ICibleGlisser*>(this))
            DropInfos(drag, dtiOuterDrop);
        else if (drag->DragAction() == dlaChangerPosition || drag->DragAction() == dlaInsererDedans)
            DropInfos(drag, dtiExchangePos);
    }
}

void TVelmontListe::DragCanceled() {}

}  // namespace vx
