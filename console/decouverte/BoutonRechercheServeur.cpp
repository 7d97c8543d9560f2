#include "console/decouverte/BoutonRechercheServeur.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

namespace {

// Centred in the row's height by its margins: a label sized to its text
// and a button sized to its picture keep their own heights.
void Centrer(TControl* AControle, TWinControl* ARangee, int AMargeGauche) {
    const int haut = std::max(0, (ARangee->Height() - AControle->Height()) / 2);
    AControle->SetMargins({AMargeGauche, haut, 0, 0});
}

}  // namespace

TypeLigneRechercheServeur CreerLigneRechercheServeur(TComponent* AOwner, TWinControl* ARangee,
                                                     StringView ANomLibelle, const String& ALibelle,
                                                     StringView ANomBouton, int AMargeGauche) {
    TypeLigneRechercheServeur ligne;
    ligne.Libelle = PlacerAligne<TVXLabel>(AOwner, ARangee, ANomLibelle, alLeft);
    ligne.Libelle->SetLayout(tlCenter);
    ligne.Libelle->SetCaption(ALibelle);
    Centrer(ligne.Libelle, ARangee, AMargeGauche);

    auto* bouton = PlacerAligne<TVXFlatBoutonImage>(AOwner, ARangee, ANomBouton, alLeft);
    ligne.Bouton = bouton;
    bouton->SetDrawButtonFace(false);
    bouton->SetImageRessource(kImageRechercheServeur);
    // Without a face the picture stands on the row itself.
    bouton->OnCustomBkg = [](TVXFlatBoutonImage* ABouton, TCanvas& ACanvas, EnumFBITypeImage) {
        ACanvas.Brush.Color = ABouton->Parent() ? ABouton->Parent()->Color() : ABouton->Color();
        ACanvas.Brush.Style = bsSolid;
        ACanvas.FillRect(ABouton->ClientRect());
    };
    Centrer(bouton, ARangee, kEcartBoutonRechercheServeur);
    return ligne;
}

}  // namespace vx
