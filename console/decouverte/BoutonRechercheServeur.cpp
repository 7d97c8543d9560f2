#include "console/decouverte/BoutonRechercheServeur.h"

#include <algorithm>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

namespace {

// Aligned controls line up in the order of their left edges: each new one
// after those already there.
constexpr int kApresLesAutres = 100000;

// Centred in the row's height by its margins: a label sized to its text
// and a button sized to its picture keep their own heights.
void Aligner(TControl* AControle, TWinControl* ARangee, int AMargeGauche) {
    const int haut = std::max(0, (ARangee->Height() - AControle->Height()) / 2);
    AControle->SetMargins({AMargeGauche, haut, 0, 0});
    AControle->SetAlignWithMargins(true);
    AControle->SetAlign(alLeft);
}

}  // namespace

TypeLigneRechercheServeur CreerLigneRechercheServeur(TComponent* AOwner, TWinControl* ARangee,
                                                     StringView ANomLibelle, const String& ALibelle,
                                                     StringView ANomBouton, int AMargeGauche) {
    TypeLigneRechercheServeur ligne;
    ligne.Libelle = new TVXLabel(AOwner);
    ligne.Libelle->SetName(String(ANomLibelle));
    ligne.Libelle->SetLeft(kApresLesAutres);
    ligne.Libelle->SetParent(ARangee);
    ligne.Libelle->SetCaption(ALibelle);
    Aligner(ligne.Libelle, ARangee, AMargeGauche);

    auto* bouton = new TVXFlatBoutonImage(AOwner);
    ligne.Bouton = bouton;
    bouton->SetName(String(ANomBouton));
    bouton->SetLeft(2 * kApresLesAutres);
    bouton->SetParent(ARangee);
    bouton->SetDrawButtonFace(false);
    bouton->SetImageRessource(kImageRechercheServeur);
    // Without a face the picture stands on the row itself.
    bouton->OnCustomBkg = [](TVXFlatBoutonImage* ABouton, TCanvas& ACanvas, EnumFBITypeImage) {
        ACanvas.Brush.Color = ABouton->Parent() ? ABouton->Parent()->Color() : ABouton->Color();
        ACanvas.Brush.Style = bsSolid;
        ACanvas.FillRect(ABouton->ClientRect());
    };
    Aligner(bouton, ARangee, kEcartBoutonRechercheServeur);
    return ligne;
}

}  // namespace vx
