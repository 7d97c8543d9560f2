#include "ui/grid/panneau/VXSkinListe.h"

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

TVXSkinListe::TVXSkinListe(TComponent* AOwner) : TVXCustomSkinListe(AOwner) {}

bool TVXSkinListe::Enabled() const {
    return !HandleAllocated() || Grille()->Enabled();
}

void TVXSkinListe::SetEnabled(bool AValue) {
    Grille()->SetEnabled(AValue);
}

}  // namespace vx
