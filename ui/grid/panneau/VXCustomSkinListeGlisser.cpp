// The panel's say on a drag of its grid's cells: the caption and whether
// the drag may begin (what a drop means goes through OnDragInfos and
// OnDropInfos).

#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

String TVXCustomSkinListe::DoDragTitle(TListCoord ACellule) {
    return OnDragTitle ? OnDragTitle(FGrille, ACellule.X, ACellule.Y) : String();
}

bool TVXCustomSkinListe::DoDragCreate(TWinControl* AGrille, TListCoord& ASource,
                                      std::shared_ptr<TDragControlVelmont>& ADragObject) {
    return !OnDragCreate || OnDragCreate(AGrille, ASource, ADragObject.get());
}

}  // namespace vx
