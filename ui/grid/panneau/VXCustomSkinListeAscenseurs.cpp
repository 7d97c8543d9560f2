// The list panel's scroll bands as its published ScrollBars shows them.

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Scroll bars ------------------------------------------------------------

TScrollStyle TVXCustomSkinListe::ScrollBars() const {
    const bool v = FAscenseurV->Visible();
    const bool h = FAscenseurH->Visible();
    if (v && h) return ssBoth;
    if (v) return ssVertical;
    return h ? ssHorizontal : ssNone;
}

void TVXCustomSkinListe::SetScrollBars(TScrollStyle AValue) {
    FAscenseurV->SetVisible(AValue == ssVertical || AValue == ssBoth);
    FAscenseurH->SetVisible(AValue == ssHorizontal || AValue == ssBoth);
    Actualiser();
}

bool TVXCustomSkinListe::AscenseurVerticalActif() const {
    return FAscenseurV->Visible() && FAscenseurV->ScrollBar()->Enabled();
}

void TVXCustomSkinListe::ActualiserAscenseurs() {}

}  // namespace vx
