// The list panel's scroll bands as its published ScrollBars shows them,
// and the refresh of their bars from the grid.

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

// --- Scroll bars ------------------------------------------------------------

TScrollStyle TVXCustomSkinListe::ScrollBars() const {
    const bool v = FAscenseurV->ScrollBar()->Visible();
    const bool h = FAscenseurH->ScrollBar()->Visible();
    if (v && h) return ssBoth;
    if (v) return ssVertical;
    return h ? ssHorizontal : ssNone;
}

void TVXCustomSkinListe::SetScrollBars(TScrollStyle AValue) {
    FAscenseurV->ScrollBar()->SetVisible(AValue == ssVertical || AValue == ssBoth);
    FAscenseurH->ScrollBar()->SetVisible(AValue == ssHorizontal || AValue == ssBoth);
    FAscenseurV->ActualiserVisibilite();
    FAscenseurH->ActualiserVisibilite();
    Actualiser();
}

bool TVXCustomSkinListe::AscenseurVerticalActif() const {
    const TVXScrollBar& barre = *FAscenseurV->ScrollBar();
    return FAscenseurV->Visible() && barre.Visible() && barre.Enabled();
}

void TVXCustomSkinListe::ActualiserAscenseurs() {
    // The engine tells of its first top-left while the panel makes it,
    // before the bands exist; and nothing is left to follow once the panel
    // goes.
    if (!FGrille || !FAscenseurV || !FAscenseurH || EtatContient(csDestroying)) return;
    for (TVXAscenseurListe* bande : {static_cast<TVXAscenseurListe*>(FAscenseurV),
                                     static_cast<TVXAscenseurListe*>(FAscenseurH)}) {
        bande->ActualiserPlage();
        bande->ActualiserPosition();
    }
}

}  // namespace vx
