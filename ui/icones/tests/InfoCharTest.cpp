/*
 * Pins down TypeInfoChar, the descriptor of a character with its colours, state and optional
 * badge, as a plain value without drawing anything. The tests cover what the Create functions
 * leave at default, how the characters read back, what Reset clears, which fields equality looks
 * at and when UpdateSuperposition reports a change. Several of them use equality to judge another
 * operation, so a change to the comparison affects them too.
 */
#include <gtest/gtest.h>

#include "ui/icones/InfoChar.h"

namespace vx {
namespace {

TEST(InfoChar, LesConstructeursPartentDeLEnregistrementEfface) {
    const TypeInfoChar base = TypeInfoChar::CreateBasic(0xF188, clRed, efsDown, rPetit);
    EXPECT_EQ(base.CodeChar(), 0xF188);
    EXPECT_EQ(base.FontColor, clRed);
    // CreateBasic takes no background and no badge, so these fields must show their defaults:
    // clNone, fsNone, vaTop and fcNone.
    EXPECT_EQ(base.BkgColor, clNone);
    EXPECT_EQ(base.PictoState, efsDown);
    EXPECT_EQ(base.Ratio(), rPetit);
    EXPECT_EQ(base.Superposition(), fsNone);
    EXPECT_EQ(base.SupVAlign(), vaTop);
    EXPECT_EQ(base.SuperposClr, fcNone);

    const TypeInfoChar complet =
        TypeInfoChar::CreateFull(0xE9D0, fsAjouter, vaBottom, fcBlue, efsDisabled);
    // CreateFull takes neither a font colour nor a ratio; they read clNone and rNormal.
    EXPECT_EQ(complet.FontColor, clNone);
    EXPECT_EQ(complet.Ratio(), rNormal);
    EXPECT_EQ(complet.Superposition(), fsAjouter);
    EXPECT_EQ(complet.SupVAlign(), vaBottom);
    EXPECT_EQ(complet.SuperposClr, fcBlue);
    EXPECT_EQ(complet.PictoState, efsDisabled);

    const TypeInfoChar texte =
        TypeInfoChar::CreateFullSupText(0xF0E0, u"12", vaCenter, fcRed, efsNormal);
    EXPECT_EQ(texte.SuperpositionText(), u"12");
    EXPECT_EQ(texte.Superposition(), fsNone);  // the text stands in for a badge glyph
    EXPECT_EQ(texte.SupVAlign(), vaCenter);
    EXPECT_EQ(texte.SuperposClr, fcRed);
}

TEST(InfoChar, CaracteresEtInitialisation) {
    struct Cas {
        TypeInfoChar Info;
        String Caracteres;
        bool Initialise;
    };
    for (const Cas& c : {
             Cas{TypeInfoChar::CreateBaseString(u"", clNone, efsNormal), String(1, u'\0'), false},
             Cas{TypeInfoChar::CreateBaseString(u"\uE95D3", clNone, efsNormal), u"\uE95D3", true},
             Cas{TypeInfoChar::CreateBasic(0xF059, clNone, efsNormal, rNormal), u"\uF059", true},
             Cas{TypeInfoChar::Empty(), String(1, u'\0'), false},
         }) {
        EXPECT_EQ(c.Info.CharsString(), c.Caracteres);
        EXPECT_EQ(c.Info.Initialized(), c.Initialise);
    }
    EXPECT_EQ(TypeInfoChar::CreateBaseString(u"", clNone, efsNormal), TypeInfoChar::Empty());
}

TEST(InfoChar, ResetRemetToutAZeroEtLesCouleursAuNoir) {
    TypeInfoChar info = TypeInfoChar::CreateFullSupText(0xF188, u"3", vaBottom, fcOrange, efsDown);
    // The creator above has no parameter for these two fields, so they are filled by hand to give
    // Reset something to clear.
    info.BkgColor = clWhite;
    info.HintCommentaire = u"bulle";
    info.Reset();
    EXPECT_FALSE(info.Initialized());
    // Reset does not return to the clNone that the Create functions use for a missing colour: both
    // colours become 0.
    EXPECT_EQ(info.FontColor, TColor(0));
    EXPECT_EQ(info.BkgColor, TColor(0));
    EXPECT_TRUE(info.SuperpositionText().empty());
    EXPECT_TRUE(info.HintCommentaire.empty());
    EXPECT_EQ(info.SuperposClr, fcNone);
    EXPECT_EQ(info.PictoState, efsNormal);
    EXPECT_EQ(info.SupVAlign(), vaTop);
    EXPECT_EQ(info, TypeInfoChar());
}

TEST(InfoChar, LEgaliteIgnoreLeRatioLeFondEtLaBulle) {
    const TypeInfoChar a = TypeInfoChar::CreateFull(0xF188, fsLock, vaTop, fcNone, efsNormal);
    TypeInfoChar b = a;
    b.BkgColor = clYellow;
    b.HintCommentaire = u"autre";
    EXPECT_TRUE(a == b);
    // Only the ratio differs here, and the two still compare equal.
    EXPECT_EQ(TypeInfoChar::CreateBasic(0xF188, clRed, efsNormal, rGrand),
              TypeInfoChar::CreateBasic(0xF188, clRed, efsNormal, rPetit));

    // Each compared field, changed alone, makes them differ.
    const TypeInfoChar modeles[] = {
        TypeInfoChar::CreateFull(0xF189, fsLock, vaTop, fcNone, efsNormal),
        TypeInfoChar::CreateFull(0xF188, fsUnlock, vaTop, fcNone, efsNormal),
        TypeInfoChar::CreateFull(0xF188, fsLock, vaBottom, fcNone, efsNormal),
        TypeInfoChar::CreateFull(0xF188, fsLock, vaTop, fcBlue, efsNormal),
        TypeInfoChar::CreateFull(0xF188, fsLock, vaTop, fcNone, efsDisabled),
        TypeInfoChar::CreateFullSupText(0xF188, u"1", vaTop, fcNone, efsNormal),
    };
    for (const TypeInfoChar& m : modeles) EXPECT_TRUE(a != m);
    // CreateFull has no font colour parameter, so this field is changed on a copy instead of in
    // the list above.
    TypeInfoChar couleur = a;
    couleur.FontColor = clRed;
    EXPECT_NE(a, couleur);
    // The strings share their first letter, so a comparison that stopped at the first character
    // would fail here.
    EXPECT_NE(TypeInfoChar::CreateBaseString(u"ab", clNone, efsNormal),
              TypeInfoChar::CreateBaseString(u"ac", clNone, efsNormal));
}

TEST(InfoChar, UpdateSuperpositionNeChangeQueCeQuiDiffere) {
    TypeInfoChar info = TypeInfoChar::CreateFull(0xF188, fsLock, vaTop, fcBlue, efsNormal);
    // The copy shows that a call returning false has left the descriptor as it was.
    const TypeInfoChar avant = info;
    // Same kind and alignment, and no colour or the same one: nothing to do.
    EXPECT_FALSE(info.UpdateSuperposition(fsLock, fcNone, vaTop));
    EXPECT_FALSE(info.UpdateSuperposition(fsLock, fcBlue, vaTop));
    EXPECT_EQ(info, avant);

    // A new colour alone counts as a change, even with the same kind and alignment.
    EXPECT_TRUE(info.UpdateSuperposition(fsLock, fcGreen, vaTop));
    EXPECT_EQ(info.SuperposClr, fcGreen);

    // A new kind without a colour keeps the colour it had.
    EXPECT_TRUE(info.UpdateSuperposition(fsDelete, fcNone, vaBottom));
    EXPECT_EQ(info.Superposition(), fsDelete);
    EXPECT_EQ(info.SupVAlign(), vaBottom);
    // The colour kept is the green set by the previous call, not the blue given at creation.
    EXPECT_EQ(info.SuperposClr, fcGreen);
}

}  // namespace
}  // namespace vx
