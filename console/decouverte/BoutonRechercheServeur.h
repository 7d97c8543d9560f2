#pragma once
// The label and the button that open the UDP search of servers, as the
// connection frame and the manual connection dialog show them in a row of
// their own: the label's text, then, 10 pixels after it, the magnifying
// glass (a picture strip of the six looks, no face, on the row's
// background), both centred in the row's height.

#include "foundation/core/Types.h"

namespace vx {

class TComponent;
class TVXFlatBoutonImage;
class TVXLabel;
class TWinControl;

// The picture's resource.
inline constexpr char16_t kImageRechercheServeur[] = u"SystemeRechercher";
// Between the search label and its button, at 96 DPI.
inline constexpr int kEcartBoutonRechercheServeur = 10;

struct TypeLigneRechercheServeur {
    TVXLabel* Libelle = nullptr;
    TVXFlatBoutonImage* Bouton = nullptr;
};

// Both aligned to the left of ARangee (whose height is set), the label
// AMargeGauche pixels from its edge.
TypeLigneRechercheServeur CreerLigneRechercheServeur(TComponent* AOwner, TWinControl* ARangee,
                                                     StringView ANomLibelle, const String& ALibelle,
                                                     StringView ANomBouton, int AMargeGauche);

}  // namespace vx
