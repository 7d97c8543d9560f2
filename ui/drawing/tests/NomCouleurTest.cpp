/*
 * Checks that colour constant names convert to their values and back whatever their case, and that
 * other text is refused.
 */
#include <gtest/gtest.h>

#include "foundation/text/ChainesBase.h"
#include "ui/drawing/couleurs/NomCouleur.h"

namespace vx {
namespace {

TEST(NomCouleur, UnNomDeConstanteDonneSaCouleurEtRevientAuMemeNom) {
    const struct {
        const char16_t* Nom;
        TColor Attendue;
    } cas[] = {
        {u"clBtnFace", clBtnFace}, {u"CLWINDOW", clWindow}, {u"cl3ddkshadow", cl3DDkShadow},
        {u"clMenuBar", clMenuBar}, {u"clRed", clRed},       {u"clNone", clNone},
    };
    for (const auto& c : cas) {
        // Black is none of the expected colours, so an output left unwritten would show.
        TColor lue = clBlack;
        ASSERT_TRUE(IdentToColor(c.Nom, lue));
        EXPECT_EQ(lue, c.Attendue);
        EXPECT_TRUE(SameText(ColorToString(lue), c.Nom));
    }
}

TEST(NomCouleur, UnAutreTexteNEstPasUneCouleur) {
    for (const char16_t* nom : {u"", u"clBtnFac", u"BtnFace", u"clBtnFace ", u"$00FF00"}) {
        // A refused name must leave the caller's variable as it was.
        TColor lue = clAqua;
        EXPECT_FALSE(IdentToColor(nom, lue));
        EXPECT_EQ(lue, clAqua);
    }
}

}  // namespace
}  // namespace vx
