// The panel's say on a drag of its grid's cells (the caption and whether the
// drag may begin; what a drop means goes through OnDragInfos and
// OnDropInfos), and the drags over the list as a whole: the engine's and
// every child's drag events reach the panel's own, in its coordinates, with
// a source inside the list reported as the list.

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXCustomSkinListeCibleGlisser.h"

namespace vx {

String TVXCustomSkinListe::DoDragTitle(TListCoord ACellule) {
    return OnDragTitle ? OnDragTitle(FGrille, ACellule.X, ACellule.Y) : String();
}

bool TVXCustomSkinListe::DoDragCreate(TWinControl* AGrille, TListCoord& ASource,
                                      std::shared_ptr<TDragControlVelmont>& ADragObject) {
    return !OnDragCreate || OnDragCreate(AGrille, ASource, ADragObject.get());
}

TComponent* TVXCustomSkinListe::SourceGlisserVue(TDragObject* ADrag) {
    auto* objet = dynamic_cast<TDragControlObject*>(ADrag);
    auto* source = objet ? dynamic_cast<TControl*>(objet->Control) : nullptr;
    if (!source) return nullptr;
    for (TControl* c = source; c; c = c->Parent())
        if (c == this) return this;
    return source;
}

void TVXCustomSkinListe::RedirigerDragOver(TDragObject* ASource, int X, int Y, TDragState AState,
                                           bool& AAccept) {
    if (OnDragOver)
        OnDragOver(this, ASource, SourceGlisserVue(ASource), X + FGrille->Left(),
                   Y + FGrille->Top(), AState, AAccept);
}

void TVXCustomSkinListe::RedirigerDragDrop(TDragObject* ASource, int X, int Y) {
    if (OnDragDrop)
        OnDragDrop(this, ASource, SourceGlisserVue(ASource), X + FGrille->Left(),
                   Y + FGrille->Top());
}

void TVXCustomSkinListe::RedirigerEndDrag(ICibleGlisser* ATarget, int X, int Y) {
    if (!OnEndDrag) return;
    // Ended on the grid: its point becomes the panel's; on another target
    // (or none, on the screen) it stays as the manager gave it.
    if (ATarget == static_cast<ICibleGlisser*>(FGrille)) {
        X += FGrille->Left();
        Y += FGrille->Top();
    }
    OnEndDrag(this, ATarget, X, Y);
}

TPoint TCibleGlisserListe::ScreenToClient(TPoint AEcran) {
    return FListe.ScreenToClient(AEcran);
}

void TCibleGlisserListe::DragOver(TDragObject* ASource, int X, int Y, TDragState AState,
                                  bool& AAccept) {
    // The panel's point is the grid's shifted: the redirection takes grid
    // coordinates.
    TVelmontListe* grille = FListe.Grille();
    FListe.RedirigerDragOver(ASource, X - grille->Left(), Y - grille->Top(), AState, AAccept);
}

void TCibleGlisserListe::DragDrop(TDragObject* ASource, int X, int Y) {
    TVelmontListe* grille = FListe.Grille();
    FListe.RedirigerDragDrop(ASource, X - grille->Left(), Y - grille->Top());
}

}  // namespace vx
