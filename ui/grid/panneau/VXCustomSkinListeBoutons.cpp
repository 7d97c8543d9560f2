// The list panel's tool buttons as its programming interface shows them;
// the buttons themselves live on the vertical band.

#include <algorithm>

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

namespace {

bool EstBoutonCSV(TypeBoutonInterne ABouton) {
    return ABouton == bExport || ABouton == bImport;
}

}  // namespace

// --- Tool buttons -----------------------------------------------------------

TVXFlatBoutonImage* TVXCustomSkinListe::GetBouton(TypeBoutonInterne ABouton) {
    return FAscenseurV->GetBouton(ABouton);
}

bool TVXCustomSkinListe::AvecBouton(TypeBoutonInterne ABouton) const {
    const TVXFlatBoutonImage* bouton = FAscenseurV->BoutonInterne(ABouton);
    return bouton && bouton->Visible();
}

void TVXCustomSkinListe::SetAvecBouton(TypeBoutonInterne ABouton, bool AValue) {
    if (ABouton >= kNombreBoutonsInternes) return;
    // The arrows come in pairs.
    if (ABouton == bFlecheHaut) SetAvecBouton(bFlecheBas, AValue);
    const bool visible = AValue && !(EstBoutonCSV(ABouton) && FBoutonsCSVInterdits);
    // Hiding a button never shown makes none.
    if (!visible && !FAscenseurV->ExisteBouton(ABouton)) return;
    FAscenseurV->GetBouton(ABouton)->SetVisible(visible);
    FAscenseurV->ActualiserBoutons();
}

TVXFlatBoutonImage* TVXCustomSkinListe::AjouterBouton(bool AVertical, std::int32_t APosition) {
    TVXAscenseurListe* bande =
        AVertical ? static_cast<TVXAscenseurListe*>(FAscenseurV) : FAscenseurH;
    auto* bouton = new TVXSkinListeBoutonImage(this, /*AFocusApresClic*/ true);
    bouton->SetParent(bande);
    bouton->TabStop = false;
    bouton->SetBounds(0, 0, 0, 0);
    bande->InsererBouton(bouton, APosition);
    if (AVertical) FAscenseurV->DesactiverSiBoutonsDesactives(bouton);
    bande->ActualiserVisibilite();
    if (!DifererRafraichissementAscenseurs()) bande->Arranger();
    return bouton;
}

}  // namespace vx
