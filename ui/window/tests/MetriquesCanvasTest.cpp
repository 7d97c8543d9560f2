// The metrics a Qt canvas keeps per font: the advances measured for a font
// are still there when the canvas comes back to it, whatever it measured
// in between and whichever device it was attached to since, within a bound.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>

#include "ui/window/CanvasQt.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

constexpr StringView kTexte = u"Serveur principal";

// Dots per metre of an image at so many dots per inch.
int PointsParMetre(int ADpi) {
    return static_cast<int>(ADpi / 0.0254 + 0.5);
}

std::unique_ptr<QImage> ImageA(int ADpi) {
    auto image = std::make_unique<QImage>(40, 40, QImage::Format_ARGB32);
    image->setDotsPerMeterX(PointsParMetre(ADpi));
    image->setDotsPerMeterY(PointsParMetre(ADpi));
    image->fill(Qt::white);
    return image;
}

const TMetriquesQt& MetriquesDe(TCanvasQt& ACanvas) {
    return static_cast<const TMetriquesQt&>(ACanvas.Metriques());
}

class MetriquesCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        Canvas.Attacher(Image.get());
        Canvas.Font.SetName(u"Arial");
        Canvas.Font.SetHeight(-13);
    }

    std::unique_ptr<QImage> Image = ImageA(96);
    TCanvasQt Canvas;
};

TEST_F(MetriquesCanvas, RevenirAUnePoliceReprendSesAvances) {
    const TFont base = Canvas.Font;
    const int largeur = Canvas.TextWidth(kTexte);
    const TMetriquesQt* metriques = &MetriquesDe(Canvas);
    const int connues = metriques->AvancesConnues();
    ASSERT_GT(connues, 0);
    struct Cas {
        const char* Nom;
        std::function<void(TFont&)> Changer;
    };
    const Cas cas[] = {
        {"face", [](TFont& f) { f.SetName(u"Courier New"); }},
        {"em height", [](TFont& f) { f.SetHeight(-20); }},
        {"cell height", [](TFont& f) { f.SetHeight(13); }},
        {"bold", [](TFont& f) { f.SetStyle({fsBold}); }},
        {"italic", [](TFont& f) { f.SetStyle({fsItalic}); }},
        {"turned", [](TFont& f) { f.SetOrientation(900); }},
    };
    for (const Cas& c : cas) {
        c.Changer(Canvas.Font);
        // The other font has metrics of its own, those a fresh measure gives.
        EXPECT_NE(&MetriquesDe(Canvas), metriques) << c.Nom;
        EXPECT_EQ(Canvas.TextWidth(kTexte),
                  TMetriquesQt(Canvas.Font.VersQFont(), Image.get()).Largeur(kTexte))
            << c.Nom;
        Canvas.Font = base;
        EXPECT_EQ(&MetriquesDe(Canvas), metriques) << c.Nom;
        EXPECT_EQ(metriques->AvancesConnues(), connues) << c.Nom;
        EXPECT_EQ(Canvas.TextWidth(kTexte), largeur) << c.Nom;
    }
    // The colour changes no glyph.
    Canvas.Font.SetColor(clRed);
    EXPECT_EQ(&MetriquesDe(Canvas), metriques);
}

TEST_F(MetriquesCanvas, LesMetriquesDUneAutrePoliceLaissentLaPoliceCourante) {
    TFont gras = Canvas.Font;
    gras.SetStyle({fsBold});
    const TMetriquesTexte& metriques = Canvas.MetriquesDe(gras);
    EXPECT_TRUE(Canvas.Font.Style().EstVide());
    EXPECT_NE(&metriques, &Canvas.Metriques());
    // They are the ones the canvas measures with once the font is its own.
    Canvas.Font = gras;
    EXPECT_EQ(&metriques, &Canvas.Metriques());
}

TEST_F(MetriquesCanvas, LesPolicesGardeesSontBornees) {
    // The body font comes back between a hundred sizes of a document: it
    // stays, the sizes not used since make room.
    const TFont base = Canvas.Font;
    Canvas.TextWidth(kTexte);
    const TMetriquesQt* corps = &MetriquesDe(Canvas);
    const int connues = corps->AvancesConnues();
    // (The body's em height is 13: the sizes go from 20 to 119.)
    for (int taille = 20; taille < 120; ++taille) {
        Canvas.Font.SetHeight(-taille);
        Canvas.TextWidth(u"x");
        Canvas.Font = base;
        Canvas.TextWidth(kTexte);
        ASSERT_LE(Canvas.MetriquesGardees(), TCanvasQt::kMetriquesGardees) << taille;
    }
    EXPECT_EQ(&MetriquesDe(Canvas), corps);
    EXPECT_EQ(corps->AvancesConnues(), connues);
    // The last size is still kept; the first was let go and is measured anew.
    Canvas.Font.SetHeight(-119);
    EXPECT_EQ(MetriquesDe(Canvas).AvancesConnues(), 1);
    Canvas.Font.SetHeight(-20);
    EXPECT_EQ(MetriquesDe(Canvas).AvancesConnues(), 0);
}

TEST_F(MetriquesCanvas, LesMetriquesSuiventLaResolutionEtSurviventAuPeripherique) {
    Canvas.TextWidth(kTexte);
    const TMetriquesQt* metriques = &MetriquesDe(Canvas);
    const int connues = metriques->AvancesConnues();
    // Another resolution is another key.
    const std::unique_ptr<QImage> dense = ImageA(192);
    Canvas.Attacher(dense.get());
    EXPECT_NE(&MetriquesDe(Canvas), metriques);
    // The first device goes away; on another of its resolution the canvas
    // finds its metrics again, which lay shaped text out without it.
    Canvas.Detacher();
    Image.reset();
    const std::unique_ptr<QImage> autre = ImageA(96);
    Canvas.Attacher(autre.get());
    EXPECT_EQ(&MetriquesDe(Canvas), metriques);
    EXPECT_EQ(metriques->AvancesConnues(), connues);
    constexpr StringView kCyrillique = u"Привет, мир";
    EXPECT_EQ(Canvas.Metriques().Positions(kCyrillique),
              TMetriquesQt(Canvas.Font.VersQFont(), autre.get()).Positions(kCyrillique));
    Canvas.Detacher();
}

}  // namespace
}  // namespace vx
