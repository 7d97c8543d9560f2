#pragma once
// The pieces a title bar is made of besides itself: the class of its
// standard buttons (TVXBoutonTitre), the vertical line between docked
// controls (TTitleSep), and the table that says, for each of the nine
// standard buttons, its glyphs, its hint and how it behaves.
//
// Standard buttons are numbered 1 to 9 and laid out from 9 (rightmost)
// down to 1:
//   1 selection's courses (toggle)   2 photo (toggle)      3 contact (toggle)
//   4 assistant (toggle)             5 help                6 pin (toggle)
//   7 full screen (toggle)           8 display settings    9 quit
// A toggle button stays down alone in its group: its group index is its
// own number, so toggles of one bar never release each other.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/controles/Controle.h"

namespace vx {

VX_RESOURCESTRING(VXPanelTitre_RS_Photo, u"Photo");
VX_RESOURCESTRING(VXPanelTitre_RS_FicheContact, u"Fiche contact");
VX_RESOURCESTRING(VXPanelTitre_RS_Aide, u"Aide");
VX_RESOURCESTRING(VXPanelTitre_RS_ParametresDeLAffichage, u"Paramètres de l'affichage");

// The class of the standard buttons: a bar tells its own buttons from
// flat buttons docked by its screen by this exact class.
class TVXBoutonTitre : public TVXFlatBoutonImage {
public:
    using TVXFlatBoutonImage::TVXFlatBoutonImage;
};

// A vertical line between two docked controls, in a neutral grey.
class TTitleSep : public TGraphicControl {
public:
    explicit TTitleSep(TComponent* AOwner);

protected:
    void Paint() override;
};

inline constexpr int kBoutonTitreMin = 1, kBoutonTitreMax = 9;
inline constexpr int kBoutonBasculeCours = 1, kBoutonPhoto = 2, kBoutonContact = 3,
                     kBoutonAssistant = 4, kBoutonAide = 5, kBoutonPunaise = 6,
                     kBoutonPleinEcran = 7, kBoutonConfiguration = 8, kBoutonQuitter = 9;

// What makes one standard button.
struct TDescriptionBoutonTitre {
    TypeCodeChar Glyphe = 0;
    // The glyph shown while down; 0: the same as up.
    TypeCodeChar GlypheEnfonce = 0;
    TypeOrnafontSuperposition Badge = fsNone;
    // nullptr: no hint.
    const ChaineRessource* Hint = nullptr;
    bool Bascule = false;
};

// The description of button AIndex (1 to 9; EArgumentOutOfRangeException
// otherwise).
const TDescriptionBoutonTitre& DescriptionBoutonTitre(int AIndex);

// A standard button AIndex owned by and put in AParent: up, all-up
// allowed, hint shown, no tab stop, its group, glyphs and hint from the
// table. Its click is the caller's to set.
TVXBoutonTitre* CreerBoutonTitre(TWinControl* AParent, int AIndex);

}  // namespace vx
