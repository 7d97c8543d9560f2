#pragma once
// TCibleGlisserListe: the list panel's own drag target. Registered for the
// panel's window, it receives the drags over every child that has no target
// of its own (labels, buttons, the scroll bands): the drag manager finds the
// nearest registered parent and gives the point in the panel's client
// coordinates. It forwards to the panel's drag redirection, where the
// engine's drags arrive too, so that a drag over any part of the list is a
// drag over the list.

#include "ui/window/glisser/Glisser.h"

namespace vx {

class TVXCustomSkinListe;

class TCibleGlisserListe : public ICibleGlisser {
public:
    explicit TCibleGlisserListe(TVXCustomSkinListe& AListe) : FListe(AListe) {}

    TPoint ScreenToClient(TPoint AEcran) override;
    void DragOver(TDragObject* ASource, int X, int Y, TDragState AState, bool& AAccept) override;
    void DragDrop(TDragObject* ASource, int X, int Y) override;

private:
    TVXCustomSkinListe& FListe;
};

}  // namespace vx
