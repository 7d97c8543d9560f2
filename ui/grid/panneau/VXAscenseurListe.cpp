// The band of a list panel: its scroll bar, the routing of the bar's
// events, and the scroll mapping shared by both axes.
#include "ui/grid/panneau/VXAscenseurListe.h"

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXAscenseurListe::TVXAscenseurListe(TComponent* AOwner, TVXCustomSkinListe* AListe,
                                     TScrollBarKind AKind)
    : TVXCustomSkinPanel(AOwner),
      FListe(AListe),
      FVelmontListe(AListe ? AListe->Grille() : nullptr),
      FScrollBar(new TVXScrollBar(this)) {
    FScrollBar->SetKind(AKind);
    FScrollBar->SetParent(this);
    // The grid keeps the keyboard: focus never steps onto a bar.
    FScrollBar->TabStop = false;
    FScrollBar->OnScroll = [this](TControl*, TScrollCode ACode, int& APosition) {
        Defiler(ACode, APosition);
    };
    SetColor(VXJeuxCouleurs::CouleurGrisMoyen());
}

// The buttons go before the panel's own teardown, while they still have
// their parent to leave.
TVXAscenseurListe::~TVXAscenseurListe() {
    FBoutons.clear();
}

void TVXAscenseurListe::Defiler(TScrollCode /*AScrollCode*/, int& /*AScrollPos*/) {}

void TVXAscenseurListe::ActualiserPlage() {}

void TVXAscenseurListe::ActualiserVisibilite() {}

void TVXAscenseurListe::CreateWnd() {
    TVXCustomSkinPanel::CreateWnd();
    Arranger();
}

void TVXAscenseurListe::Paint() {
    TVXCustomSkinPanel::Paint();
}

}  // namespace vx
