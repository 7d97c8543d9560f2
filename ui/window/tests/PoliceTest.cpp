/*
 * Checks how a font's height, point size, face and style become a Qt font and canvas measurements,
 * and how the resolution in force is chosen. The font tests set properties on a TFont or on a
 * bitmap's canvas, then compare what comes back with Qt's own metrics. PreparerPolices runs first
 * in the tests that measure or resolve a face. The last two tests cover the rounding helper and
 * the DPI setting, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "foundation/text/Utf.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/Police.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

TEST(Police, UneHauteurNegativeEstLaHauteurDeCaractere) {
    tests::PreparerPolices();
    TFont police;
    police.SetName(u"Arial");
    police.SetHeight(-16);
    EXPECT_EQ(police.VersQFont().pixelSize(), 16);
    // On a canvas: the em is 16 pixels, the rest of the cell is leading.
    TBitmap image(10, 10);
    image.Canvas().Font = police;
    const int cellule = image.Canvas().TextHeight(u"M");
    EXPECT_GT(cellule, 16);
    // With a negative height the em is fixed and the cell follows from it, so the internal leading
    // is whatever the cell has beyond 16 pixels.
    EXPECT_EQ(image.Canvas().InterligneInterne(), cellule - 16);
}

TEST(Police, UneHauteurPositiveEstLaHauteurDeCellule) {
    tests::PreparerPolices();
    TBitmap image(10, 10);
    // A positive height asks for the whole cell, leading included. One pixel of difference is
    // accepted: 16 may measure 15, 16 or 17.
    for (int hauteur : {11, 16, 24, 40}) {
        image.Canvas().Font.SetName(u"Arial");
        image.Canvas().Font.SetHeight(hauteur);
        EXPECT_NEAR(image.Canvas().TextHeight(u"M"), hauteur, 1) << hauteur;
    }
}

TEST(Police, LaTailleEnPointsSuitLesPixelsParPouce) {
    struct Cas {
        int Dpi, Taille, Hauteur;
    };
    // The height is minus points times DPI over 72, rounded: 8 points at 96 DPI is 10.67, so -11,
    // and 10 points is 13.33, so -13. Going back, 11 pixels is 8.25 points, which rounds to 8
    // again.
    for (const Cas& c :
         {Cas{96, 9, -12}, Cas{144, 9, -18}, Cas{120, 9, -15}, Cas{96, 8, -11}, Cas{96, 10, -13}}) {
        TFont police;
        // The resolution comes before the size, because the size is turned into pixels with the
        // resolution held at that moment.
        police.SetPixelsPerInch(c.Dpi);
        police.SetSize(c.Taille);
        EXPECT_EQ(police.Height(), c.Hauteur) << c.Dpi << " " << c.Taille;
        EXPECT_EQ(police.VersQFont().pixelSize(), -c.Hauteur);
        EXPECT_EQ(police.Size(), c.Taille);
    }
    // Changing the resolution keeps the pixels.
    TFont police;
    police.SetSize(9);
    police.SetPixelsPerInch(144);
    EXPECT_EQ(police.Height(), -12);
    // The 12 pixels are kept, so the points change: 12 * 72 / 144 = 6.
    EXPECT_EQ(police.Size(), 6);
}

// Latin text is measured from each character's advance: that must be the
// width Qt's shaping gives the whole text, and the position of each
// character that of Qt's own layout.
TEST(Police, LesLargeursParCaractereSontCellesDuTexteFaconne) {
    tests::PreparerPolices();
    TBitmap image(10, 10);
    const String textes[] = {u"Serveur principal de la société Dupont n° 42",
                             u"AVAVA Tj ffi fl WAWA; «Élève» — ŒUVRE", u"iiiiWWWW....MMM"};
    for (const char16_t* face : {u"Arial", u"Courier New", u"Small Fonts"}) {
        for (int hauteur : {-11, -12, -16, 15}) {
            TCanvas& c = image.Canvas();
            c.Font.SetName(face);
            c.Font.SetHeight(hauteur);
            c.Font.SetStyle({});
            for (const String& texte : textes) {
                const QFontMetrics qt(c.Font.VersQFont(), nullptr);
                const QString q = QString::fromStdU16String(texte);
                EXPECT_EQ(c.TextWidth(texte), qt.horizontalAdvance(q))
                    << Utf16VersUtf8(face) << " " << hauteur << " " << q.toStdString();
            }
        }
    }
    // Other text is shaped.
    TCanvas& c = image.Canvas();
    const String combine = u"été";
    // The canvas still has the font of the last loop pass, Small Fonts at height 15.
    EXPECT_EQ(c.TextWidth(combine), QFontMetrics(c.Font.VersQFont(), nullptr)
                                        .horizontalAdvance(QString::fromStdU16String(combine)));
}

TEST(Police, LesFacesDemandeesOntLeursSubstituts) {
    EXPECT_EQ(FamilleDeFace(u"Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FamilleDeFace(u"arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FamilleDeFace(u"Courier New"), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(FamilleDeFace(u"Tahoma"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(FamilleDeFace(u"Small Fonts"), QStringLiteral("DejaVu Sans"));
    // A face without a substitute keeps its own name.
    EXPECT_EQ(FamilleDeFace(u"Ornafont"), QStringLiteral("Ornafont"));
    tests::PreparerPolices();
    TFont police;
    police.SetName(u"Courier New");
    police.SetStyle({fsBold, fsItalic});
    const QFont qt = police.VersQFont();
    // QFontInfo gives the family Qt really matched, where QFont would just repeat the one
    // requested.
    EXPECT_EQ(QFontInfo(qt).family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(qt.bold());
    EXPECT_TRUE(qt.italic());
    EXPECT_FALSE(qt.underline());
}

TEST(Dpi, MulDivArrondiAuPlusProche) {
    struct Cas {
        int A, B, C, Attendu;
    };
    // Halves round away from zero: 5 / 2 gives 3 and -5 / 2 gives -3, while -3 * 144 / 96 = -4.5
    // gives -5. A zero divisor gives -1.
    for (const Cas& c : {Cas{9, 96, 72, 12}, Cas{8, 96, 72, 11}, Cas{-3, 144, 96, -5},
                         Cas{5, 1, 2, 3}, Cas{-5, 1, 2, -3}, Cas{1, 1, 0, -1}}) {
        EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Attendu) << c.A << "*" << c.B << "/" << c.C;
    }
    EXPECT_EQ(MulDiv(1'000'000, 1'000'000, 1'000'000), 1'000'000);  // 64-bit product
}

TEST(Dpi, UnReglageRemplaceLEcran) {
    const int ecran = DpiCourant();
    EXPECT_GT(ecran, 0);
    for (int dpi : {96, 120, 144}) {
        DefinirDpi(dpi);
        EXPECT_EQ(DpiCourant(), dpi);
    }
    // Zero removes the setting, so the value read at the start must come back.
    DefinirDpi(0);
    EXPECT_EQ(DpiDefini(), 0);
    EXPECT_EQ(DpiCourant(), ecran);
}

}  // namespace
}  // namespace vx
