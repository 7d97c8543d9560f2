#pragma once
// What the console's small dialogs share: their bottom band of buttons and
// the sizes they are laid out with (96-DPI pixels).

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/window/controles/Geometrie.h"

namespace vx {

class TComponent;
class TPanel;
class TVXSkinPanel;
class TVXButton;
class TWinControl;

VX_RESOURCESTRING(FichesConsole_RS_Valider, u"&Valider");
VX_RESOURCESTRING(FichesConsole_RS_Annuler, u"&Annuler");
VX_RESOURCESTRING(FichesConsole_RS_Fermer, u"Fermer");

inline constexpr int kHauteurBandeauBoutons = 40;
inline constexpr int kMargeFiche = 10;

// A skinned panel named AName, child of AParent, aligned as asked.
TVXSkinPanel* CreerPanneauAligne(TWinControl* AParent, const char16_t* ANom, TAlign AAlign);

// A control of type T named ANom, owned by AOwner, child of AParent,
// aligned as asked with its margins. Controls aligned to the top or the
// left take their place after those already there (the others, bottom
// up, before them).
template <class T>
T* PlacerAligne(TComponent* AOwner, TWinControl* AParent, StringView ANom, TAlign AAlign) {
    constexpr int kApresLesAutres = 100000;
    auto* c = new T(AOwner);
    c->SetName(String(ANom));
    if (AAlign == alTop) c->SetTop(kApresLesAutres);
    if (AAlign == alLeft) c->SetLeft(kApresLesAutres);
    c->SetParent(AParent);
    c->SetAlign(AAlign);
    c->SetAlignWithMargins(true);
    return c;
}
// A band aligned at the bottom of AParent for the buttons.
TPanel* CreerBandeauBoutons(TWinControl* AParent);
// A button of the band's group, packed from the right edge; AResultat is
// its modal result (0: the click only runs OnClick).
TVXButton* AjouterBouton(TPanel* ABandeau, const String& ACaption, int AResultat);

}  // namespace vx
