#include "ui/controls/communs/PageControl.h"

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

constexpr int kHauteurOnglets96 = 20;

const TInscriptionCrochetStyle kCrochet{u"TVXPageControl", u"TTabControlStyleHook"};

}  // namespace

TVXPageControl::TVXPageControl(TComponent* AOwner) : TPageControl(AOwner) {
    SetTabHeight(FHauteurOnglets);
}

void TVXPageControl::ChangeScale(int AM, int AD) {
    TPageControl::ChangeScale(AM, AD);
    // From the 96-DPI height at the resolution reached, not from the
    // factor alone: a control scaled twice (moved to a third screen)
    // keeps the height of its resolution.
    FHauteurOnglets = MulDiv(kHauteurOnglets96, CurrentPPI(), 96);
    if (HandleAllocated()) SetTabHeight(FHauteurOnglets);
}

void TVXPageControl::CreateWnd() {
    TPageControl::CreateWnd();
    SetTabHeight(FHauteurOnglets);
}

}  // namespace vx
