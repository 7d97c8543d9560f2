/*
 * Sets the flags, bounds and fonts that skinned controls and forms start from, and provides
 * helpers to locate a control on the screen, measure a text and paint a design frame. The control
 * and form preparations all go through PreparerControleSkin, which clears the parent-background
 * flag, and then add their own size, colour or font.
 */
#include "ui/drawing/dpi/PreparationSkin.h"

#include <typeinfo>

#include "foundation/objects/TObject.h"
#include "foundation/text/Format.h"
#include "ui/window/Bitmap.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace VXDPI {

void PreparerControleSkin(TWinControl* AControl, TStyleElements) {
    if (AControl == nullptr) return;
    // Only this one bit is cleared; the control's other style flags are kept.
    AControl->ControlStyle &= static_cast<TControlStyle>(~csParentBackground);
}

void PreparerControleSkinTaille(TWinControl* AControl, TStyleElements AStyleElements) {
    if (AControl == nullptr) return;
    PreparerControleSkin(AControl, AStyleElements);
    AControl->SetBounds(AControl->Left(), AControl->Top(), 60, 20);
}

void PreparerBoutonSkin(TWinControl* AControl) {
    if (AControl == nullptr) return;
    PreparerControleSkin(AControl, StyleElementsClientBordure);
    AControl->SetBounds(AControl->Left(), AControl->Top(), 69, 22);
}

void PreparerFicheSkin(TCustomForm* AForm) {
    if (AForm == nullptr) return;
    AForm->SetColor(VXJeuxCouleurs::CouleurFond());
    PreparerControleSkin(AForm, StyleElementsBordure);
    VXJeuxCouleurs::InitialiserPoliceStandard(&AForm->Font());
    // Set after the standard font is initialised, so that this height is the one that stays.
    // FontChanged comes last, once the font is complete.
    AForm->Font().SetHeight(-11);
    AForm->FontChanged();
}

}  // namespace VXDPI

namespace VXUtilitairesAffichage {

// Bounds are relative to the parent's client area, so the parent does the conversion. With that
// area at (100,200) on the screen, bounds (10,20) (70,40) become (110,220) (170,240). AControl
// must not be null.
TRect GetRectEcran(const TControl* AControl) {
    const TRect r = AControl->BoundsRect();
    const TWinControl* parent = AControl->Parent();
    if (parent == nullptr) return r;
    const TPoint hautGauche = parent->ClientToScreen({r.Left, r.Top});
    const TPoint basDroite = parent->ClientToScreen({r.Right, r.Bottom});
    return {hautGauche.X, hautGauche.Y, basDroite.X, basDroite.Y};
}

}  // namespace VXUtilitairesAffichage

int TVXRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, StringView ATexte) {
    // The bitmap is there only to provide a canvas; nothing is drawn on it, and it goes away on
    // return.
    TBitmap mesure(1, 1);
    mesure.Canvas().Font = AFont;
    return mesure.Canvas().TextWidth(ATexte);
}

namespace VXControlsUtils {

void DessinerCadreConception(TCanvas& ACanvas, const TControl* AControl, std::uint8_t AOptions,
                             TAlignment AAlignement, TVerticalAlignment AAlignementVertical) {
    TRect r = AControl->ClientRect();
    ACanvas.Pen.Color = clGrayText;
    ACanvas.Pen.Style = psDash;
    ACanvas.Brush.Style = bsClear;
    // Drawn before any option is tested, so the frame appears even when the function returns early
    // without text.
    ACanvas.Rectangle(r);
    ACanvas.Font.SetColor(clGrayText);
    ACanvas.Font.SetStyle({fsBold, fsUnderline});
    if ((AOptions & kCadreSiVide) != 0) {
        // A control that is not a TWinControl is treated as having no children, so its text is
        // still painted.
        const auto* fenetre = dynamic_cast<const TWinControl*>(AControl);
        if (fenetre != nullptr && fenetre->ControlCount() > 0) return;
    }
    r = {r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    String texte;
    // typeid on the dereferenced pointer gives the run-time class, not TControl.
    if ((AOptions & kCadreNom) != 0)
        texte = Format(u"%s: %s", {AControl->Name(), NomClasseDeType(typeid(*AControl).name())});
    if ((AOptions & kCadrePosition) != 0)
        texte += Format(u", Left: %d, Top: %d, Width: %d, Height: %d",
                        {AControl->Left(), AControl->Top(), AControl->Width(), AControl->Height()});
    if (texte.empty()) return;
    const std::uint32_t horizontal = AAlignement == taRightJustify ? DT_RIGHT
                                     : AAlignement == taCenter     ? DT_CENTER
                                                                   : DT_LEFT;
    const std::uint32_t vertical = AAlignementVertical == vaBottom   ? DT_BOTTOM
                                   : AAlignementVertical == vaCenter ? DT_VCENTER
                                                                     : DT_TOP;
    // DrawText honours DT_VCENTER and DT_BOTTOM only for single-line text, and this text wraps, so
    // the top edge is moved by hand. In a height of 100, a text 30 high starts 70 down for the
    // bottom and 35 down for the centre.
    if (AAlignementVertical != vaTop) {
        TRect mesure = r;
        // DT_CALCRECT paints nothing and changes the rectangle it is given, hence the copy; its
        // width sets where the lines break.
        ACanvas.DrawText(texte, mesure, DT_CALCRECT | DT_LEFT | DT_TOP | DT_WORDBREAK);
        if (AAlignementVertical == vaBottom)
            r.Top = r.Bottom - mesure.Hauteur();
        else
            r.Top += (r.Hauteur() - mesure.Hauteur()) / 2;
    }
    ACanvas.DrawText(texte, r, DT_WORDBREAK | vertical | horizontal);
}

}  // namespace VXControlsUtils

}  // namespace vx
