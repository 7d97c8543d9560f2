#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

TVXSkinListeBoutonImage::TVXSkinListeBoutonImage(TVXCustomSkinListe* AListe, bool AFocusApresClic)
    : TVXFlatBoutonImage(AListe), FListe(AListe), FFocusApresClic(AFocusApresClic) {
    SetDrawButtonFace(false);
    // The band sizes its buttons: neither the glyph nor the control's own
    // sizing may change that.
    SetAutosize(false);
    SetAutoSize(false);
}

TVXSkinListeBoutonImage::~TVXSkinListeBoutonImage() {
    *FEnVie = false;
}

void TVXSkinListeBoutonImage::SetGlyphes(const TypeInfoChar& AGlyphe,
                                         const TypeInfoChar& AGlypheEnfonce) {
    FGlyphe = AGlyphe;
    FGlypheEnfonce = AGlypheEnfonce;
    SetInfosCaracteres(AGlyphe, AGlypheEnfonce);
}

void TVXSkinListeBoutonImage::Click() {
    const std::shared_ptr<bool> enVie = FEnVie;
    TVXFlatBoutonImage::Click();
    if (!*enVie || !FFocusApresClic || !FListe) return;
    EssayerDonnerFocus(FListe->Grille());
}

}  // namespace vx
