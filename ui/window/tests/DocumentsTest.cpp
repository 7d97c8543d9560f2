// PNG images and resources, PDF pages and recordings.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include "foundation/streams/BytesStream.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "ui/window/Bitmap.h"
#include "ui/window/DocumentPdf.h"
#include "ui/window/ErreursGraphiques.h"
#include "ui/window/ImagePng.h"
#include "ui/window/Metafile.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// EssaiPixel.png (built into this program, type RCDATA): 3 × 2 pixels,
// colour type 6; row 0 red, green and blue with alphas 255, 128 and 0.
TEST(ImagePng, UneRessourceIncorporeeALaConstructionSeRelit) {
    TResourceStream flux(u"EssaiPixel", RT_RCDATA);
    EXPECT_GT(flux.GetSize(), 8);
    TPngImage png;
    png.LoadFromResourceName(u"essaipixel");
    EXPECT_EQ(png.Width(), 3);
    EXPECT_EQ(png.Height(), 2);
    EXPECT_EQ(png.Header().ColorType, COLOR_RGBALPHA);
    EXPECT_EQ(png.Header().BitDepth, 8);
    TLigneAlpha alpha = png.AlphaScanline(0);
    ASSERT_TRUE(alpha);
    EXPECT_EQ((std::vector<int>{alpha[0], alpha[1], alpha[2]}), (std::vector<int>{255, 128, 0}));
    alpha[0] = 10;
    EXPECT_EQ(qAlpha(png.Image().pixel(0, 0)), 10);
    EXPECT_FALSE(png.AlphaScanline(2));
    EXPECT_THROW(png.LoadFromResourceName(u"Absente"), EResNotFound);
}

TEST(ImagePng, TypeDeCouleurEtAlphaCree) {
    QImage source(2, 2, QImage::Format_RGB888);
    source.fill(qRgb(1, 2, 3));
    TBitmap porteur;
    porteur.Assign(source);
    TBytesStream flux;
    porteur.SetPixelFormat(pf24bit);
    EcrireImage(porteur.Image(), "PNG", flux);
    flux.SetPosition(0);
    TPngImage png;
    png.LoadFromStream(flux);
    EXPECT_EQ(png.Header().ColorType, COLOR_RGB);
    EXPECT_FALSE(png.AlphaScanline(0));
    png.CreateAlpha();
    EXPECT_EQ(png.Header().ColorType, COLOR_RGBALPHA);
    ASSERT_TRUE(png.AlphaScanline(1));
    EXPECT_EQ(png.AlphaScanline(1)[1], 255);
}

TEST(ImagePng, SeulesLesDonneesPngSontLues) {
    TPngImage png;
    TBytesStream bmp;
    TBitmap(2, 2).SaveToStream(bmp);
    bmp.SetPosition(0);
    tests::AttendreErreur<EInvalidGraphic>([&] { png.LoadFromStream(bmp); },
                                           u"Les données ne sont pas une image PNG.");
    // A PNG signature over broken data.
    TResourceStream ressource(u"EssaiPixel", RT_RCDATA);
    Octets tronque(static_cast<std::size_t>(ressource.GetSize()));
    ressource.ReadBuffer(tronque.data(), static_cast<std::int64_t>(tronque.size()));
    tronque.resize(40);
    EXPECT_THROW(png.LoadFromBytes(tronque), EInvalidGraphic);
    EXPECT_TRUE(png.Empty());
}

std::string LireFichier(const String& AChemin) {
    QFile fichier(QString::fromStdU16String(AChemin));
    if (!fichier.open(QIODevice::ReadOnly)) return {};
    return fichier.readAll().toStdString();
}

TEST(DocumentPdf, DeuxPagesEcrites) {
    tests::PreparerPolices();
    tests::TDossierTemporaire dossier;
    const String chemin = Utf8VersUtf16((dossier / "deux-pages.pdf").string());
    {
        TDocumentPdf document(chemin);
        TCanvas& c = document.Canvas();
        c.Font.SetName(u"Arial");
        c.Font.SetSize(12);
        c.TextOut(50, 50, u"Première page");
        c.Brush.Color = clRed;
        c.Rectangle(50, 100, 200, 150);
        document.NouvellePage();
        c.TextOut(50, 50, u"Seconde page");
        EXPECT_EQ(document.NombrePages(), 2);
    }
    const std::string pdf = LireFichier(chemin);
    ASSERT_TRUE(pdf.starts_with("%PDF-")) << pdf.size();
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_EQ(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())).count(page), 2);
}

TEST(DocumentPdf, ChaquePageASaTailleEtLeDocumentVaDansUnPeripherique) {
    tests::PreparerPolices();
    QByteArray octets;
    QBuffer sortie(&octets);
    ASSERT_TRUE(sortie.open(QIODevice::WriteOnly));
    {
        // A5 upright, then A4 turned: sizes in points.
        TDocumentPdf document(sortie, 600, QSize(420, 595));
        document.Canvas().TextOut(100, 100, u"A5");
        document.NouvellePage(QSize(842, 595));
        document.Canvas().TextOut(100, 100, u"A4");
        EXPECT_EQ(document.NombrePages(), 2);
    }
    const QString pdf = QString::fromLatin1(octets);
    ASSERT_TRUE(pdf.startsWith(QStringLiteral("%PDF-")));
    const QRegularExpression boite(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QStringList tailles;
    for (auto it = boite.globalMatch(pdf); it.hasNext();) {
        const auto m = it.next();
        tailles << QString::number(qRound(m.captured(1).toDouble())) + u'x' +
                       QString::number(qRound(m.captured(2).toDouble()));
    }
    EXPECT_EQ(tailles, (QStringList{QStringLiteral("420x595"), QStringLiteral("842x595")}));
}

TEST(DocumentPdf, UnFichierImpossibleEstUneErreur) {
    EXPECT_THROW(TDocumentPdf(u"/dossier/absent/document.pdf"), EWriteError);
}

TEST(Metafile, UnEnregistrementDimensionneGardeSaTailleEtSaResolution) {
    TMetafile page;
    page.SetSize(100, 50);
    {
        TMetafileCanvas c(page, 600);
        EXPECT_EQ(c.Resolution(), 600);
        c.Font.SetSize(12);
        EXPECT_EQ(c.Font.Height(), -100);  // 12 points at 600 pixels an inch
        c.Brush.Color = clRed;
        c.Pen.Style = psClear;
        c.FillRect({10, 10, 20, 20});
    }
    EXPECT_EQ(page.Enregistrement().boundingRect(), QRect(0, 0, 100, 50));
    // Stretched twice: the square lands at twice its place, not over the
    // whole picture.
    TBitmap image;
    tests::PreparerBlanc(image, 200, 100);
    image.Canvas().StretchDraw({0, 0, 200, 100}, page);
    EXPECT_EQ(image.Canvas().Pixel(30, 30), clRed);
    EXPECT_EQ(image.Canvas().Pixel(10, 10), clWhite);
    EXPECT_EQ(image.Canvas().Pixel(60, 30), clWhite);
}

TEST(Metafile, UnEnregistrementSeRejoue) {
    TMetafile enregistrement;
    {
        TMetafileCanvas c(enregistrement);
        c.Brush.Color = clRed;
        c.Pen.Style = psClear;
        c.FillRect({0, 0, 10, 10});
        c.Brush.Color = clBlue;
        c.FillRect({10, 0, 20, 10});
    }
    EXPECT_EQ(enregistrement.Width(), 20);
    EXPECT_EQ(enregistrement.Height(), 10);
    TBitmap image;
    tests::PreparerBlanc(image, 60, 30);
    image.Canvas().Draw(0, 0, enregistrement);
    EXPECT_EQ(image.Canvas().Pixel(5, 5), clRed);
    EXPECT_EQ(image.Canvas().Pixel(15, 5), clBlue);
    EXPECT_EQ(image.Canvas().Pixel(25, 5), clWhite);
    // Stretched to the rectangle it is drawn in.
    image.Canvas().StretchDraw({0, 10, 40, 30}, enregistrement);
    EXPECT_EQ(image.Canvas().Pixel(18, 20), clRed);
    EXPECT_EQ(image.Canvas().Pixel(22, 20), clBlue);
    TBytesStream flux;
    EXPECT_THROW(enregistrement.SaveToStream(flux), EInvalidGraphic);
}

}  // namespace
}  // namespace vx
