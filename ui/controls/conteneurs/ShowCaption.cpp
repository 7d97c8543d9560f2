/*
 * Draws a caption over a filled background and reports the rectangle the text takes. The font is
 * set first, then the text is measured with word wrapping, and the measured block is aligned in
 * the area before being drawn.
 */
#include "ui/controls/conteneurs/ShowCaption.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/texte/DessinTexte.h"
#include "ui/window/TexteGdi.h"

namespace vx::VXShowCaption {

void PreparerPoliceCaption(TCanvas& ACanvas, TypePCaptionFormat AFormat) {
    switch (AFormat) {
        case pcfDefault:
            VXJeuxCouleurs::InitialiserPoliceStandard(&ACanvas.Font);
            break;
        case pcfMainInformation:
            VXJeuxCouleurs::InitialiserPolice(&ACanvas.Font, TFontStyles{fsBold}, 8, clWindowText);
            break;
        case pcfCustomized:
            break;
    }
}

void DessinerShowCaption(TCanvas& ACanvas, TColor AColor, const TRect& ARect, StringView ATexte,
                         TAlignment AHAlign, TVerticalAlignment AVAlign, TypePCaptionFormat AFormat,
                         TRect& ARectTexte) {
    if (ATexte.empty()) {
        ARectTexte = TRect{};
        return;
    }
    // Must come before the measuring, which uses the canvas font. The font set here stays on the
    // canvas afterwards.
    PreparerPoliceCaption(ACanvas, AFormat);
    ACanvas.Brush.Color = AColor;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(ARect);
    TRect travail = ARect;
    const int marge = VXDPI::ValeurSelonDPI(2);
    travail.Left += marge;
    travail.Right -= marge;
    const std::uint32_t alignement = AHAlign == taCenter         ? DT_CENTER
                                     : AHAlign == taRightJustify ? DT_RIGHT
                                                                 : DT_LEFT;
    // DT_CALCRECT only measures: the width given is the wrapping limit and the height grows from
    // 0. At 96 DPI, an ARect 100 wide leaves 100 - 2 - 2 = 96 for the text.
    TRect mesure{0, 0, travail.Largeur(), 0};
    ACanvas.DrawText(ATexte, mesure, DT_CALCRECT | DT_WORDBREAK | alignement);
    // The measured block, not the whole area, is placed by both alignments, so the caller gets the
    // text's real extent.
    ARectTexte = AlignerRect(mesure.Largeur(), mesure.Hauteur(), travail, AHAlign, AVAlign);
    VXDrawText::DessinerTexteDansRect(ACanvas, ARectTexte, ATexte, static_cast<int>(AHAlign),
                                      ACanvas.Font.Style(), {}, clNone);
}

}  // namespace vx::VXShowCaption
