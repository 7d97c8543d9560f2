// The tool buttons of a list's vertical band: made on first need with
// their glyphs, hints and clicks; the level buttons; the CSV button's menu;
// the states saved while the search bar is open.
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

TVXSkinListeBoutonImage* TVXAscenseurVListe::GetBouton(TypeBoutonInterne AKind) {
    return AKind < kNombreBoutonsInternes ? FBoutonsInternes[AKind] : nullptr;
}

bool TVXAscenseurVListe::ExisteBouton(TypeBoutonInterne AKind) const {
    return AKind < kNombreBoutonsInternes && FBoutonsInternes[AKind] != nullptr;
}

void TVXAscenseurVListe::ConstruireBoutonsNiveaux() {}

void TVXAscenseurVListe::SetBoutonSansCumul(bool /*AVisible*/) {}

void TVXAscenseurVListe::DesactiverBoutons() {}

void TVXAscenseurVListe::RestaurerBoutons() {}

}  // namespace vx
