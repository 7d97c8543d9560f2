// The skinned progress bar's text (caption, percentage or nothing) and
// where it is painted: black, centred, over its white shadow; and the
// skinned track bar's size and font; the style hooks of the bars and the
// button.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/barres/VXTrackBar.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

class BarreProgressionSkin : public ::testing::Test {
protected:
    BarreProgressionSkin() {
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 60);
        P = new TVXProgressBar(Forme.get());
        P->SetParent(Forme.get());
        P->SetBounds(10, 10, 200, 20);
    }
    ~BarreProgressionSkin() override { Forme.reset(); }
    // The position goes last, once the range it belongs to is set. Between two cases the bounds
    // can cross for a moment: going from 0..3 to 100..200 asks for a minimum of 100 while the
    // maximum last set is 3.
    void Regler(int AMin, int AMax, int APosition) {
        P->SetMin(AMin);
        P->SetMax(AMax);
        P->SetPosition(APosition);
    }
    QImage Image() {
        Forme->Show();
        tests::Pomper();
        return P->Widget()->grab().toImage();
    }
    // The thresholds are far apart, so the greys of antialiased edges count neither as black text
    // nor as white shadow.
    static bool EstNoir(QRgb APixel) { return qGray(APixel) < 80; }
    static bool EstBlanc(QRgb APixel) { return qGray(APixel) >= 250; }
    // The box of the black pixels of the image (empty: none).
    static QRect Noir(const QImage& AImage) {
        // A default QRect is null, and uniting it with another gives that other one, so the box
        // starts at the first black pixel found.
        QRect boite;
        for (int y = 0; y < AImage.height(); ++y)
            for (int x = 0; x < AImage.width(); ++x)
                if (EstNoir(AImage.pixel(x, y))) boite |= QRect(x, y, 1, 1);
        return boite;
    }

    tests::TEcranEssai Ecran;
    std::unique_ptr<TForm> Forme;
    TVXProgressBar* P = nullptr;
};

TEST_F(BarreProgressionSkin, LeTexteEstLeLibelleLePourcentageOuRien) {
    struct Cas {
        int Min, Max, Position;
        const char16_t* Libelle;
        bool PourCent;
        const char16_t* Attendu;
    };
    // A caption wins over the percentage, whatever PourCent says. The percentage is measured from
    // Min: 150 in 100..200 is 50 / 100, so 50%. The range 40..40 has no extent to divide by and
    // gives no text.
    const Cas cas[] = {
        {0, 200, 50, u"", true, u"25%"},
        {0, 200, 50, u"Copie des fichiers", true, u"Copie des fichiers"},
        {0, 200, 50, u"Copie", false, u"Copie"},
        {0, 200, 50, u"", false, u""},
        {40, 40, 40, u"", true, u""},
        {0, 3, 2, u"", true, u"66%"},  // truncated, not rounded
        {100, 200, 150, u"", true, u"50%"},
        {0, 100, 100, u"", true, u"100%"},
    };
    // One bar serves all the cases, so each pass sets the range, caption and flag again and
    // nothing carries over from the case before.
    for (const Cas& c : cas) {
        Regler(c.Min, c.Max, c.Position);
        P->SetCaption(c.Libelle);
        P->SetShowPerCent(c.PourCent);
        EXPECT_EQ(P->TexteAffiche(), String(c.Attendu))
            << c.Min << ".." << c.Max << " @" << c.Position;
    }
}

TEST_F(BarreProgressionSkin, LePourcentageEstPeintAuCentreSurSonOmbreBlanche) {
    // Neither the caption nor ShowPerCent is set, so this also relies on a new bar showing its
    // percentage: 50 of 200, 25%.
    Regler(0, 200, 50);
    const QImage image = Image();
    tests::SauverPlanche(image, "BarreProgression25.png");
    const QRect noir = Noir(image);
    ASSERT_FALSE(noir.isEmpty());
    // Two pixels of tolerance, because the box is that of the inked strokes, which need not be
    // symmetrical.
    EXPECT_NEAR(noir.center().x(), image.width() / 2, 2);
    EXPECT_NEAR(noir.center().y(), image.height() / 2, 2);
    // The shadow: white one pixel right and down of the black strokes.
    int blancs = 0;
    // One match is enough: inside a stroke the pixel below and to the right is black as well, so
    // the shadow shows only along some edges.
    for (int y = noir.top(); y <= noir.bottom(); ++y)
        for (int x = noir.left(); x <= noir.right(); ++x)
            if (EstNoir(image.pixel(x, y)) && EstBlanc(image.pixel(x + 1, y + 1))) ++blancs;
    EXPECT_GT(blancs, 0);
}

TEST_F(BarreProgressionSkin, UneEtendueVideNePeintAucunTexte) {
    // ShowPerCent is left as in the previous test, so it is the empty range alone that removes the
    // text.
    Regler(40, 40, 40);
    EXPECT_TRUE(Noir(Image()).isEmpty());
}

TEST(BarreCurseurSkin, LaTailleEtLaPoliceDuSkin) {
    // Without owner or parent, the size and font can only come from the constructor. ParentFont
    // must be off, or a parent's font would replace Arial 8.
    TVXTrackBar barre(nullptr);
    EXPECT_EQ(barre.Width(), 60);
    EXPECT_EQ(barre.Height(), 20);
    EXPECT_EQ(barre.Font().Name(), String(u"Arial"));
    EXPECT_EQ(barre.Font().Size(), 8);
    EXPECT_FALSE(barre.ParentFont());
}

TEST(CrochetsStyleStandards, ChaqueClasseNommeSonCrochet) {
    struct Cas {
        const char16_t* Classe;
        const char16_t* Crochet;
    };
    // The count of 1 checks that a class is registered once, which the hook's name alone would not
    // show.
    for (const Cas c : {Cas{u"TVXButton", u"TButtonStyleHook"}, Cas{u"TVXScrollBar", u"TStyleHook"},
                        Cas{u"TVXProgressBar", u"TVXProgressBarStyleHook"},
                        Cas{u"TVXTrackBar", u"TTrackBarStyleHook"}}) {
        EXPECT_EQ(CrochetsStyle::Crochet(c.Classe), String(c.Crochet));
        EXPECT_EQ(CrochetsStyle::NombreInscriptions(c.Classe), 1);
    }
}

}  // namespace
}  // namespace vx
