#pragma once
// Preparing controls and forms for the skin, and small display utilities:
// a control's bounds on the screen, a text's width in a font, and the
// placeholder frame panels paint while they are being designed.
//
// The skin paints every control itself through a buffer: there is no
// visual style that could paint parts of a control, and Qt buffers every
// window, so only the parent-background flag, the bounds and the font are
// left to set here.

#include <cstdint>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"
#include "ui/window/Police.h"

namespace vx {

class TControl;
class TWinControl;
class TCustomForm;

namespace VXDPI {

// The control paints its own background. Nil is ignored.
void PreparerControleSkin(TWinControl* AControl, TStyleElements AStyleElements);
// The same, then 60 × 20 (96-DPI pixels) at its place.
void PreparerControleSkinTaille(TWinControl* AControl, TStyleElements AStyleElements);
// The skinned button: 69 × 22.
void PreparerBoutonSkin(TWinControl* AControl);
// The window background and the skin font (height -11). Nil is ignored.
void PreparerFicheSkin(TCustomForm* AForm);

}  // namespace VXDPI

namespace VXUtilitairesAffichage {

// The control's bounds in screen coordinates; a control without parent
// gives its bounds as they are.
TRect GetRectEcran(const TControl* AControl);

}  // namespace VXUtilitairesAffichage

class TVXRetaillageObjet {
public:
    TVXRetaillageObjet() = delete;
    static int LargeurTexteSelonPolice(const TFont& AFont, StringView ATexte);
};

namespace VXControlsUtils {

// Options of the design placeholder: 1 the name and class, 2 the bounds,
// 4 only the frame when the control has children.
inline constexpr std::uint8_t kCadreNom = 1, kCadrePosition = 2, kCadreSiVide = 4;

void DessinerCadreConception(TCanvas& ACanvas, const TControl* AControl, std::uint8_t AOptions,
                             TAlignment AAlignement, TVerticalAlignment AAlignementVertical);

}  // namespace VXControlsUtils

}  // namespace vx
