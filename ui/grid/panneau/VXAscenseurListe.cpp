// The scroll-bar band of a list panel: its bar, its tool buttons, and the
// routing of their events to the band.
#include "ui/grid/panneau/VXAscenseurListe.h"

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXAscenseurListe::TVXAscenseurListe(TComponent* AOwner, TVXCustomSkinListe* AListe,
                                     TScrollBarKind AKind)
    : TVXSkinPanel(AOwner),
      FListe(AListe),
      FGrille(AListe ? AListe->Grille() : nullptr),
      FKind(AKind),
      FAscenseur(new TVXScrollBar(this)) {
    FAscenseur->SetKind(AKind);
    FAscenseur->SetParent(this);
    FAscenseur->OnScroll = [this](TControl*, TScrollCode ACode, int& APosition) {
        DefilementAscenseur(ACode, APosition);
    };
    FAscenseur->OnKeyDown = [this](TControl*, WORD& AKey, TShiftState AShift) {
        ToucheAscenseur(AKey, AShift);
    };
    FAscenseur->OnChange = [this](TControl*) { ChangementAscenseur(); };
    OnResize = [this](TControl*) { Disposer(); };
    SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
}

// The buttons go before the panel's own teardown, while they still have
// their parent to leave.
TVXAscenseurListe::~TVXAscenseurListe() {
    FBoutons.clear();
}

// The four operations below are filled with the list panel's scrolling,
// which they belong to; until then the band only routes to them.

// Will put the tool buttons before the bar (above a vertical one, left of
// a horizontal one) and give the bar the rest.
void TVXAscenseurListe::Disposer() {}

// Will turn the bar's pixel position into the grid's first row or column,
// through the sizes of the items it passes.
void TVXAscenseurListe::DefilementAscenseur(TScrollCode /*ACode*/, int& /*APosition*/) {}

// Will decide where the keyboard goes after a key on the bar.
void TVXAscenseurListe::ToucheAscenseur(WORD& /*AKey*/, TShiftState /*AShift*/) {}

// Will move the grid to the bar's new position.
void TVXAscenseurListe::ChangementAscenseur() {}

}  // namespace vx
