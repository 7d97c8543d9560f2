#include "ui/controls/barres/VXTrackBar.h"

#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

namespace {

const TInscriptionCrochetStyle kCrochet{u"TVXTrackBar", u"TTrackBarStyleHook"};

}  // namespace

TVXTrackBar::TVXTrackBar(TComponent* AOwner) : TTrackBar(AOwner) {
    VXDPI::PreparerControleSkinTaille(this, StyleElementsClientBordure);
    VXJeuxCouleurs::InitialiserPoliceStandard(&Font());
    FontChanged();
}

}  // namespace vx
