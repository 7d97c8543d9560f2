#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXSkinListeBoutonImage::TVXSkinListeBoutonImage(TVXCustomSkinListe* AListe, bool AFocusApresClic)
    : TVXFlatBoutonImage(AListe), FListe(AListe), FFocusApresClic(AFocusApresClic) {
    SetDrawButtonFace(false);
    SetAutoSize(false);
}

TVXSkinListeBoutonImage::~TVXSkinListeBoutonImage() {
    *FEnVie = false;
}

void TVXSkinListeBoutonImage::Click() {
    const std::shared_ptr<bool> enVie = FEnVie;
    TVXFlatBoutonImage::Click();
    if (!*enVie || !FFocusApresClic || !FListe) return;
    TVelmontListe* grille = FListe->Grille();
    if (grille && grille->CanFocus()) grille->SetFocus();
}

}  // namespace vx
