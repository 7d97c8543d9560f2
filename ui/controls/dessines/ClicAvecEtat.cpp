#include "ui/controls/dessines/ClicAvecEtat.h"

#include "foundation/objects/GardeSortie.h"
#include "ui/window/controles/Composant.h"

namespace vx {

void CliquerEnChangeant(TDrawControl& AControle, const std::function<void()>& AChanger) {
    if (!AControle.GetEnabled() || !AControle.Pressed()) return;
    const TPoint point = AControle.PressPoint();
    TGardeSortie fin([&] {
        AControle.MouseUp(ssLeft, point.X, point.Y);
        AControle.Redessiner();
    });
    AChanger();
    Declencher(AControle.FOnClick, &AControle);
}

}  // namespace vx
