#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/Format.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/drawing/zones/ExempleConception.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

TColor PixelDe(const TBitmap& ABitmap, int X, int Y) {
    return CouleurDepuisQRgb(ABitmap.Image().pixel(X, Y));
}

// A zone inside a panel, painted green, red while dragged.
struct Zone {
    TPanel Parent{nullptr};
    TVXDrawingZone Z{nullptr};
    std::vector<TDrawContexts> Contextes;
    Zone() {
        Parent.SetBounds(0, 0, 300, 200);
        Z.SetParent(&Parent);
        Z.OnCustomDraw = [this](TVXDrawingZone*, TCanvas& ACanvas, TDrawContexts AContextes) {
            Contextes.push_back(AContextes);
            ACanvas.Brush.Color = AContextes.Contient(dcDrag) ? clRed : clLime;
            ACanvas.FillRect({0, 0, 10, 10});
        };
    }
};

TEST(ZoneDessin, UneZoneAgrandieRemplitLesBandesNeuvesDeSonPinceau) {
    TPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    TVXCustomDrawingZone z(nullptr);
    z.SetColor(clBlue);
    z.SetParent(&parent);
    z.SetBounds(0, 0, 40, 20);
    ASSERT_EQ(z.Tampon().Width(), 40);
    const TBitmap* tampon = &z.Tampon();
    z.SetBounds(0, 0, 70, 35);
    EXPECT_EQ(z.Tampon().Width(), 70);
    EXPECT_EQ(z.Tampon().Height(), 35);
    EXPECT_EQ(PixelDe(z.Tampon(), 60, 5), clBlue) << "the strip on the right";
    EXPECT_EQ(PixelDe(z.Tampon(), 5, 30), clBlue) << "the strip below";
    EXPECT_EQ(PixelDe(z.Tampon(), 69, 34), clBlue);
    z.SetBounds(0, 0, 30, 10);
    EXPECT_EQ(&z.Tampon(), tampon) << "the same buffer object";
    EXPECT_EQ(z.Tampon().Width(), 30);
    EXPECT_EQ(z.Tampon().Height(), 10);
}

TEST(ZoneDessin, LaTailleDuTamponEstBorneeA65535) {
    TPanel parent(nullptr);
    TVXCustomDrawingZone z(nullptr);
    z.SetParent(&parent);
    z.SetBounds(0, 0, 70000, 4);
    EXPECT_EQ(z.Tampon().Width(), 65535);
    EXPECT_EQ(z.Tampon().Height(), 4);
}

TEST(ZoneDessin, HorsDuParentLeDessinAttendLaPeinture) {
    Zone z;
    z.Z.SetBounds(0, 0, 50, 20);
    const auto avant = z.Contextes.size();
    z.Z.SetBounds(400, 0, 60, 20);  // outside the parent's 300 × 200
    EXPECT_EQ(z.Contextes.size(), avant) << "nothing drawn now";
    EXPECT_FALSE(z.Z.Dessine());
}

TEST(ZoneDessin, UnChangementDePoliceRedessineALaPeintureSuivante) {
    Zone z;
    z.Z.SetBounds(0, 0, 50, 20);
    z.Parent.HandleNeeded();
    z.Parent.PeindreSurface();
    ASSERT_TRUE(z.Z.Dessine());
    z.Z.Hide();
    z.Z.Font().SetSize(12);
    z.Z.FontChanged();
    EXPECT_FALSE(z.Z.Dessine()) << "the buffer is stale";
    z.Z.Show();
    const auto avant = z.Contextes.size();
    z.Parent.PeindreSurface();
    EXPECT_GT(z.Contextes.size(), avant) << "the paint drew the content again";
}

TEST(ZoneDessin, LaBulleDeLaZone) {
    Zone z;
    z.Z.Hint = u"indice";
    THintInfo info;
    EXPECT_EQ(z.Z.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.HintStr, u"indice");
    EXPECT_EQ(info.HintColor, clInfoBk) << "the colour is the zone's only with OnHintTexte";
    EXPECT_EQ(info.HideTimeout, 5000);

    z.Z.OnHintTexte = [](TControl*, int X, int Y, String& AHint) {
        AHint = Format(u"%d,%d", {X, Y});
    };
    THintInfo calculee;
    calculee.CursorPos = {7, 3};
    z.Z.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&calculee));
    EXPECT_EQ(calculee.HintStr, u"7,3");
    EXPECT_EQ(calculee.HintColor, clWhite);
    EXPECT_EQ(calculee.HideTimeout, 5000);
    EXPECT_EQ(calculee.ReshowTimeout, 300);

    z.Z.OnHintTexte = [](TControl*, int, int, String& AHint) { AHint.clear(); };
    THintInfo vide;
    z.Z.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&vide));
    EXPECT_EQ(vide.HintStr, u"");
    EXPECT_EQ(vide.HideTimeout, 0) << "no time-outs for an empty text";
    EXPECT_EQ(vide.ReshowTimeout, 0);
}

TEST(ZoneDessin, LImageDeGlisserEstDessineeAvecDcDragPuisLaZoneSansLui) {
    Zone z;
    z.Z.SetBounds(0, 0, 40, 20);
    TImageList* liste = z.Z.GetDragImages();
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Count(), 1);
    EXPECT_EQ(liste->Width(), 40);
    EXPECT_EQ(liste->Height(), 20);
    EXPECT_EQ(CouleurDepuisQRgb(liste->Image(0).pixel(2, 2)), clRed);
    EXPECT_FALSE(z.Z.DrawContexts().Contient(dcDrag));
    EXPECT_EQ(PixelDe(z.Z.Tampon(), 2, 2), clLime) << "redrawn without dcDrag";
    EXPECT_EQ(z.Z.GetDragImages()->Count(), 1) << "one image each time";
}

TEST(ZoneDessin, LeSurvolAjouteDcRollOverSeulementSiSuivi) {
    Zone z;
    z.Z.Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_FALSE(z.Z.DrawContexts().Contient(dcRollOver));
    z.Z.SuiviSurvol = true;
    z.Z.Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(z.Z.DrawContexts().Contient(dcRollOver));
    EXPECT_TRUE(z.Contextes.back().Contient(dcRollOver)) << "drawn again at once";
    z.Z.Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(z.Contextes.back().Contient(dcRollOver));
}

// The horizontal extent of the ink of each band of rows holding some,
// inside the one-pixel frame.
struct Bande {
    int Haut, Bas, Gauche, Droite;
};
std::vector<Bande> BandesEncre(const TBitmap& AImage) {
    std::vector<Bande> bandes;
    bool dans = false;
    for (int y = 1; y < AImage.Height() - 1; ++y) {
        int gauche = -1, droite = -1;
        for (int x = 1; x < AImage.Width() - 1; ++x)
            if (PixelDe(AImage, x, y) != clWhite) {
                if (gauche < 0) gauche = x;
                droite = x;
            }
        if (gauche < 0) {
            dans = false;
            continue;
        }
        if (!dans) bandes.push_back({y, y, gauche, droite});
        Bande& b = bandes.back();
        b.Bas = y;
        b.Gauche = std::min(b.Gauche, gauche);
        b.Droite = std::max(b.Droite, droite);
        dans = true;
    }
    return bandes;
}

// Designing a zone is never set in this program; the sample is checked
// as the routine the zone calls then.
TEST(ZoneDessin, LExempleDeConceptionMontreLaZoneEtLesAlignements) {
    tests::PreparerPolices();
    TVXDrawingZone z(nullptr);
    z.SetName(u"ZoneEssai");
    z.SetBounds(0, 0, 320, 100);
    z.Font().SetColor(clNavy);
    EXPECT_EQ(VXExempleZone::TexteTitre(z), u"ZoneEssai - Arial 8 - clNavy");

    TBitmap image(320, 100);
    image.Canvas().Brush.Color = clWhite;
    image.Canvas().FillRect({0, 0, 320, 100});
    VXExempleZone::DessinerExempleConception(image.Canvas(), z);
    tests::SauverPourRevue(image.Image(), "ExempleZoneDessin");

    for (const TPoint p : {TPoint{0, 0}, TPoint{319, 50}, TPoint{160, 99}, TPoint{0, 99}})
        EXPECT_EQ(PixelDe(image, p.X, p.Y), clBlack) << "the frame at " << p.X << "," << p.Y;
    const std::vector<Bande> bandes = BandesEncre(image);
    ASSERT_EQ(bandes.size(), 5u) << "title, tick, one line on the left, two lines on the right";
    EXPECT_GE(bandes[0].Haut, 3) << "the title from (5, 3)";
    for (int i = 0; i < 3; ++i) EXPECT_LE(std::abs(bandes[i].Gauche - 5), 1) << "band " << i;
    EXPECT_EQ(PixelDe(image, 5, (bandes[1].Haut + bandes[1].Bas) / 2), clBlack)
        << "the tick's outline starts the second line";
    for (int i = 3; i < 5; ++i) {
        EXPECT_GE(bandes[i].Droite, 310) << "band " << i << " ends at the right margin";
        EXPECT_LE(bandes[i].Droite, 314) << "band " << i;
        EXPECT_GT(bandes[i].Gauche, 100) << "band " << i;
    }
}

}  // namespace
}  // namespace vx
