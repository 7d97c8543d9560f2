#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "printing/options/MargesImpression.h"
#include "printing/tests/OutilsImpression.h"
#include "ui/window/Dpi.h"

namespace vx {
namespace {

// A 600 × 300 ppi target at 96 ppi on the screen.
class MargesImpressionTest : public ::testing::Test {
protected:
    MargesImpressionTest() : FDpiAvant(DpiDefini()) {
        DefinirDpi(96);
        FConvertisseur = std::make_unique<TConvertisseurUnitesImp>(ghcManuel);
        FConvertisseur->SetPixelsPerInchPrinter({600, 300});
        ConvertisseurUnitesCourant = FConvertisseur.get();
    }
    ~MargesImpressionTest() override {
        ConvertisseurUnitesCourant = nullptr;
        DefinirDpi(FDpiAvant);
    }

private:
    int FDpiAvant;
    std::unique_ptr<TConvertisseurUnitesImp> FConvertisseur;
};

TEST_F(MargesImpressionTest, VuesEnPixelsSelonLUnite) {
    TMarges marges;
    marges.SetGauche(2.54);
    marges.SetHaut(2.54);
    EXPECT_EQ(marges.GaucheEnPixels(), 600);  // horizontal resolution
    EXPECT_EQ(marges.HautEnPixels(), 300);    // vertical resolution
    EXPECT_DOUBLE_EQ(marges.GaucheEnMillimetres(), 25.4);

    marges.SetUnite(impInch);
    EXPECT_EQ(marges.GaucheEnPixels(), 1524);
    EXPECT_NEAR(marges.HautEnMillimetres(), 64.516, 1e-9);

    marges.SetUnite(impPixel);
    marges.SetDroite(2.5);
    EXPECT_EQ(marges.DroiteEnPixels(), 3);  // floor(value + 0.5)
    marges.SetGauche(600);
    EXPECT_DOUBLE_EQ(marges.GaucheEnMillimetres(), 25.4);  // 600 target px = 96 screen px
}

TEST_F(MargesImpressionTest, EcrireEnPixelsPasseToutLEnsembleEnPixels) {
    TMarges marges;
    marges.SetGauche(1.0);
    marges.SetBas(0.5);
    marges.SetHautEnPixels(120);
    EXPECT_EQ(marges.Unite(), impPixel);
    EXPECT_EQ(marges.Haut(), 120);
    EXPECT_EQ(marges.HautEnPixels(), 120);
    // The others keep their numbers, now read as pixels.
    EXPECT_EQ(marges.Gauche(), 1.0);
    EXPECT_EQ(marges.GaucheEnPixels(), 1);
    EXPECT_EQ(marges.BasEnPixels(), 1);
}

TEST_F(MargesImpressionTest, PoliceEnPixelsDeLaCible) {
    TPoliceImpression police;
    EXPECT_EQ(police.Nom, u"Arial");
    EXPECT_EQ(police.TailleSouhaiteeEnPixels(), 33);  // 8 pt at 300 ppi
    EXPECT_EQ(police.TailleSouhaiteeEnPixels(4), 50);
    EXPECT_EQ(police.TailleMinEnPixels(), 21);  // 20.83
    ConvertisseurUnitesCourant = nullptr;
    EXPECT_THROW(police.TailleMinEnPixels(), Exception);
}

TEST_F(MargesImpressionTest, TailleDuDocument) {
    tests::TImprimantesEssai aucune({}, -1);
    TRenduImage rendu;
    EXPECT_EQ(rendu.TailleDocumentMM(), (TSize{2100, 2970}));
    EXPECT_EQ(rendu.TailleDocumentPixel(), (TSize{794, 1123}));
    rendu.FormatDocument = impA5;
    EXPECT_EQ(rendu.TailleDocumentMM(), (TSize{1480, 2100}));

    rendu.FormatDocument = impPersonnalise;
    rendu.SetTailleDocumentPersonnaliseX(5000);
    rendu.SetTailleDocumentPersonnaliseY(10);
    EXPECT_EQ(rendu.TailleDocumentPersonnaliseX(), 3000);
    EXPECT_EQ(rendu.TailleDocumentPersonnaliseY(), 100);
    rendu.SetTailleDocumentPersonnaliseX(10);    // the width has no lower bound
    rendu.SetTailleDocumentPersonnaliseY(9000);  // nor the height an upper one
    EXPECT_EQ(rendu.TailleDocumentPixel(), (TSize{10, 9000}));
    rendu.SetTailleDocumentPersonnaliseX(96);
    EXPECT_EQ(rendu.TailleDocumentMM().cx, 254);  // 96 screen px = 25.4 mm

    TRenduImage copie;
    copie.TailleMaxDocPerso = 50;
    copie.Assign(rendu);
    EXPECT_EQ(copie.FormatDocument, impPersonnalise);
    EXPECT_EQ(copie.TailleDocumentPersonnaliseX(), 96);
    EXPECT_EQ(copie.TailleMaxDocPerso, 50);  // the bounds stay
}

}  // namespace
}  // namespace vx
