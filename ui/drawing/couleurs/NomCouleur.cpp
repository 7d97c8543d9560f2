/*
 * Translates between colours and their texts by scanning one table of constants, kNoms, in both
 * directions. ColorToString goes from value to name and falls back to hexadecimal, so a value
 * without a name still gets a text; IdentToColor goes from name to value and can fail. The two are
 * not full inverses: the hexadecimal form matches no name, so IdentToColor rejects it.
 */
#include "ui/drawing/couleurs/NomCouleur.h"

#include <iterator>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

// The name points to a string literal, which lives as long as the program, so the table can be
// constexpr and owns nothing.
struct NomConstante {
    TColor Couleur;
    const char16_t* Nom;
};

// In the order the names are looked up: the first equal value names it.
constexpr NomConstante kNoms[] = {
    {clBlack, u"clBlack"},
    {clMaroon, u"clMaroon"},
    {clGreen, u"clGreen"},
    {clOlive, u"clOlive"},
    {clNavy, u"clNavy"},
    {clPurple, u"clPurple"},
    {clTeal, u"clTeal"},
    {clGray, u"clGray"},
    {clSilver, u"clSilver"},
    {clRed, u"clRed"},
    {clLime, u"clLime"},
    {clYellow, u"clYellow"},
    {clBlue, u"clBlue"},
    {clFuchsia, u"clFuchsia"},
    {clAqua, u"clAqua"},
    {clWhite, u"clWhite"},
    {clMoneyGreen, u"clMoneyGreen"},
    {clSkyBlue, u"clSkyBlue"},
    {clCream, u"clCream"},
    {clMedGray, u"clMedGray"},
    {clActiveBorder, u"clActiveBorder"},
    {clActiveCaption, u"clActiveCaption"},
    {clAppWorkSpace, u"clAppWorkSpace"},
    {clBackground, u"clBackground"},
    {clBtnFace, u"clBtnFace"},
    {clBtnHighlight, u"clBtnHighlight"},
    {clBtnShadow, u"clBtnShadow"},
    {clBtnText, u"clBtnText"},
    {clCaptionText, u"clCaptionText"},
    {clDefault, u"clDefault"},
    {clGradientActiveCaption, u"clGradientActiveCaption"},
    {clGradientInactiveCaption, u"clGradientInactiveCaption"},
    {clGrayText, u"clGrayText"},
    {clHighlight, u"clHighlight"},
    {clHighlightText, u"clHighlightText"},
    {clHotLight, u"clHotLight"},
    {clInactiveBorder, u"clInactiveBorder"},
    {clInactiveCaption, u"clInactiveCaption"},
    {clInactiveCaptionText, u"clInactiveCaptionText"},
    {clInfoBk, u"clInfoBk"},
    {clInfoText, u"clInfoText"},
    {clMenu, u"clMenu"},
    {clMenuBar, u"clMenuBar"},
    {clMenuHighlight, u"clMenuHighlight"},
    {clMenuText, u"clMenuText"},
    {clNone, u"clNone"},
    {clScrollBar, u"clScrollBar"},
    {cl3DDkShadow, u"cl3DDkShadow"},
    {cl3DLight, u"cl3DLight"},
    {clWindow, u"clWindow"},
    {clWindowFrame, u"clWindowFrame"},
    {clWindowText, u"clWindowText"},
};

}  // namespace

bool IdentToColor(StringView ANom, TColor& ACouleur) {
    for (const auto& n : kNoms)
        if (SameText(ANom, n.Nom)) {
            // Written only on a match, so the caller can preset a default. The whole name has to
            // match: "CLWHITE" finds clWhite, "White" finds nothing.
            ACouleur = n.Couleur;
            return true;
        }
    return false;
}

String ColorToString(TColor AColor) {
    for (const auto& n : kNoms)
        if (n.Couleur == AColor) return n.Nom;
    // Zero-padded to eight digits, the last six being blue, green and red: "$005F33B9" is red B9,
    // green 33, blue 5F.
    return Format(u"$%.8x", {static_cast<std::uint32_t>(AColor.Valeur())});
}

}  // namespace vx
