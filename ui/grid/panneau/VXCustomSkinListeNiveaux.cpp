// The list panel's grouping levels: their count (kept by the engine), the
// current level and the no-totals button, as the vertical band shows them.

#include <algorithm>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

namespace {

constexpr std::int32_t kNiveauxMax = 9;

}  // namespace

std::int32_t TVXCustomSkinListe::NombreNiveaux() const {
    return FGrille->NombreNiveaux();
}

void TVXCustomSkinListe::SetNombreNiveaux(std::int32_t AValue) {
    if (AValue < 0 || AValue > kNiveauxMax || AValue == NombreNiveaux()) return;
    FGrille->SetNombreNiveaux(AValue);
    // Rebuilding the level buttons also drops the no-totals button.
    FAscenseurV->ConstruireBoutonsNiveaux();
    if (AValue == 0) SetAvecBoutonSansCumul(false);
    Actualiser();
    // Level 0 is refused here (the no-totals button is gone): without
    // levels the current one stays as it was.
    SetNiveauCourant(std::min(1, AValue));
}

void TVXCustomSkinListe::SetNiveauCourant(std::int32_t AValue) {
    if (AValue < 0 || AValue > NombreNiveaux() || AValue == FNiveauCourant) return;
    if (AValue == 0 && !AvecBoutonSansCumul()) return;
    FNiveauCourant = AValue;
}

bool TVXCustomSkinListe::AvecBoutonSansCumul() const {
    const TVXFlatBoutonImage* bouton =
        FAscenseurV->BoutonNiveau(TVXAscenseurVListe::kIndexSansCumul);
    return bouton && bouton->Visible();
}

void TVXCustomSkinListe::SetAvecBoutonSansCumul(bool AValue) {
    if (AValue && NombreNiveaux() <= 0) return;
    FAscenseurV->SetBoutonSansCumul(AValue);
    Actualiser();
}

}  // namespace vx
