/*
 * Checks the conversions between physical units, printer pixels and screen pixels, and where a
 * converter takes its resolution from: the current printer, a paint device, the screen or a value
 * set by hand. The fixture fixes the screen at 96 dpi, so the expected screen values do not depend
 * on the machine. Printer lists are installed before a converter is built, and a new converter is
 * built after the current printer changes.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "printing/dessin/ConvertisseurUnites.h"
#include "printing/tests/OutilsImpression.h"
#include "ui/window/Dpi.h"

namespace vx {
namespace {

// The dpi setting outlives a test, so the constructor notes it and the destructor puts it back,
// even after a failed assertion.
class ConvertisseurUnitesTest : public ::testing::Test {
protected:
    ConvertisseurUnitesTest() : FDpiAvant(DpiDefini()) { DefinirDpi(96); }
    ~ConvertisseurUnitesTest() override { DefinirDpi(FDpiAvant); }

private:
    int FDpiAvant;
};

TEST_F(ConvertisseurUnitesTest, SansImprimanteLaCibleEstA600) {
    tests::TImprimantesEssai aucune({}, -1);
    TConvertisseurUnitesImp conv(ghcImprimante);
    EXPECT_EQ(conv.PixelsPerInchPrinter(), (TSize{600, 600}));
    EXPECT_EQ(conv.CentimetresEnPixelsX(2.54), 600);
    EXPECT_EQ(conv.CentimetresEnPixelsY(2.54), 600);
    EXPECT_DOUBLE_EQ(conv.PixelsEnMillimetresX(600), 254.0);  // tenths of a millimetre
    EXPECT_DOUBLE_EQ(conv.PixelsEcranXEnMillimetres(96), 25.4);
    EXPECT_EQ(conv.MillimetresEnPixelsEcranX(25.4), 96);
}

TEST_F(ConvertisseurUnitesTest, LaResolutionEstCelleDeLImprimanteCourante) {
    tests::TImprimantesEssai liste(
        {tests::ImprimanteEssai("A", 300, 1200), tests::ImprimanteEssai("B", 720, 360)}, 1);
    {
        TConvertisseurUnitesImp conv(ghcImprimante);  // the default printer
        EXPECT_EQ(conv.PixelsPerInchPrinter(), (TSize{720, 360}));
        EXPECT_EQ(conv.InchesEnPixelsX(1), 720);
        EXPECT_EQ(conv.InchesEnPixelsY(1), 360);
        EXPECT_EQ(conv.PicasEnPixelsY(72), 360);
    }
    liste.Liste->SetIndex(0);
    TConvertisseurUnitesImp conv(ghcImprimante);
    EXPECT_EQ(conv.PixelsPerInchPrinter(), (TSize{300, 1200}));
    // 254 tenths of a millimetre are 25.4 mm, one inch, hence the 1200 vertical pixels of printer
    // A.
    EXPECT_EQ(conv.Convert10eMillimetresEnPixelsY(254), 1200);  // 2.54 cm
    EXPECT_EQ(conv.PixelsEnPixelsEcranX(300), 96);
    EXPECT_EQ(conv.PixelsEnPixelsEcranY(1200), 96);
}

TEST_F(ConvertisseurUnitesTest, UnIndexHorsDeLaListeRevientALImprimanteParDefaut) {
    tests::TImprimantesEssai liste(
        {tests::ImprimanteEssai("A", 300, 300), tests::ImprimanteEssai("B", 150, 150)}, 1);
    liste.Liste->SetIndex(5);
    TConvertisseurUnitesImp conv(ghcImprimante);
    EXPECT_EQ(conv.PixelsPerInchPrinter(), (TSize{150, 150}));
    // The bad index is corrected in the list itself, not just ignored by the converter.
    EXPECT_EQ(liste.Liste->Index(), 1);
}

TEST_F(ConvertisseurUnitesTest, SeulUnConvertisseurManuelChangeDeResolution) {
    tests::TImprimantesEssai aucune({}, -1);
    TConvertisseurUnitesImp imprimante(ghcImprimante);
    // No effect on a printer converter: the resolution stays at 600.
    imprimante.SetPixelsPerInchPrinter({100, 100});
    EXPECT_EQ(imprimante.PixelsPerInchPrinter(), (TSize{600, 600}));

    TConvertisseurUnitesImp manuel(ghcManuel);
    EXPECT_EQ(manuel.PixelsPerInchPrinter(), (TSize{600, 600}));
    manuel.SetPixelsPerInchPrinter({100, 200});
    EXPECT_EQ(manuel.PixelsPerInchPrinter(), (TSize{100, 200}));
    EXPECT_EQ(manuel.InchesEnPixelsY(1), 200);
}

TEST_F(ConvertisseurUnitesTest, LesDemisSArrondissentAuPair) {
    TConvertisseurUnitesImp conv(ghcManuel);
    conv.SetPixelsPerInchPrinter({100, 100});
    struct Cas {
        double Inches;
        int Pixels;
    };
    // These fractions are exact in binary, so at 100 ppi they give true halves: 12.5 goes to 12,
    // 37.5 to 38, 62.5 to 62.
    for (const Cas& c : {Cas{0.125, 12}, Cas{0.375, 38}, Cas{0.625, 62}, Cas{-0.125, -12}}) {
        EXPECT_EQ(conv.InchesEnPixelsX(c.Inches), c.Pixels) << c.Inches;
    }
}

TEST_F(ConvertisseurUnitesTest, UnPeripheriqueDonneSaResolution) {
    QImage image(10, 10, QImage::Format_RGB32);
    // Qt stores dots per metre: 11811 x 0.0254 is 299.9994, so the converter has to round.
    image.setDotsPerMeterX(11811);  // 300 dpi
    image.setDotsPerMeterY(5906);   // 150 dpi
    TConvertisseurUnitesImp specifique(ghcSpecifique, &image);
    EXPECT_EQ(specifique.PixelsPerInchPrinter(), (TSize{300, 150}));
    TConvertisseurUnitesImp ecran(ghcEcran);
    EXPECT_EQ(ecran.PixelsPerInchPrinter(), (TSize{96, 96}));
}

}  // namespace
}  // namespace vx
