// PNG images and resources, PDF pages and recordings.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <iterator>
#include <vector>

#include "foundation/streams/BytesStream.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/ConversionsTexte.h"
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
    // The resource is registered as EssaiPixel; the lower-case name must find it too.
    png.LoadFromResourceName(u"essaipixel");
    EXPECT_EQ(png.Width(), 3);
    EXPECT_EQ(png.Height(), 2);
    EXPECT_EQ(png.Header().ColorType, COLOR_RGBALPHA);
    EXPECT_EQ(png.Header().BitDepth, 8);
    TLigneAlpha alpha = png.AlphaScanline(0);
    // An absent line converts to false, so this has to hold before the line is indexed.
    ASSERT_TRUE(alpha);
    EXPECT_EQ((std::vector<int>{alpha[0], alpha[1], alpha[2]}), (std::vector<int>{255, 128, 0}));
    // The line is a view of the image's own pixels and not a copy: the value written here is read
    // back through Image().
    alpha[0] = 10;
    EXPECT_EQ(qAlpha(png.Image().pixel(0, 0)), 10);
    // With a height of 2 the rows are 0 and 1. Row 2 gives an empty line rather than an exception.
    EXPECT_FALSE(png.AlphaScanline(2));
    EXPECT_THROW(png.LoadFromResourceName(u"Absente"), EResNotFound);
}

TEST(ImagePng, TypeDeCouleurEtAlphaCree) {
    QImage source(2, 2, QImage::Format_RGB888);
    source.fill(qRgb(1, 2, 3));
    TBitmap porteur;
    porteur.Assign(source);
    TBytesStream flux;
    // Sets 24 bits a pixel before encoding, so that the PNG is written without an alpha channel.
    porteur.SetPixelFormat(pf24bit);
    EcrireImage(porteur.Image(), "PNG", flux);
    // Writing left the stream at its end; loading reads from the current position, so it is put
    // back to the start.
    flux.SetPosition(0);
    TPngImage png;
    png.LoadFromStream(flux);
    EXPECT_EQ(png.Header().ColorType, COLOR_RGB);
    EXPECT_FALSE(png.AlphaScanline(0));
    // The image gains an alpha channel that starts opaque, and the header's colour type changes
    // with it.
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
    // The resource is read whole, then cut to 40 bytes. In a PNG the signature and header chunk
    // take 8 + 25 = 33 bytes, so those survive and the data after them breaks off.
    Octets tronque(static_cast<std::size_t>(ressource.GetSize()));
    ressource.ReadBuffer(tronque.data(), static_cast<std::int64_t>(tronque.size()));
    tronque.resize(40);
    EXPECT_THROW(png.LoadFromBytes(tronque), EInvalidGraphic);
    // Neither failed load leaves a picture behind.
    EXPECT_TRUE(png.Empty());
}

// Gives an empty string when the file cannot be opened, so a missing file fails the caller's check
// of the "%PDF-" start, with 0 as the size shown.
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
        // The inner block matters: the document must be destroyed, and so finished, before its
        // file is read. The first page exists from the start, so one call of NouvellePage makes
        // two.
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
    // The class [^s] keeps out "/Type /Pages", the node that lists the pages, which would
    // otherwise be counted as well.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    // Latin-1 turns each byte into one character, so binary parts of the PDF pass through without
    // decoding errors.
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
        // Only this page takes the new size; the one already begun keeps 420 by 595. The sizes are
        // in points and do not depend on the 600 given as resolution.
        document.NouvellePage(QSize(842, 595));
        document.Canvas().TextOut(100, 100, u"A4");
        EXPECT_EQ(document.NombrePages(), 2);
    }
    // Read after the block, once the document is closed and its bytes are in the buffer.
    const QString pdf = QString::fromLatin1(octets);
    ASSERT_TRUE(pdf.startsWith(QStringLiteral("%PDF-")));
    const QRegularExpression boite(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    QStringList tailles;
    // Collects the page boxes in the order they stand in the PDF. They may have decimals, so each
    // side is rounded before it is compared with the whole points asked for.
    for (auto it = boite.globalMatch(pdf); it.hasNext();) {
        const auto m = it.next();
        tailles << QString::number(qRound(m.captured(1).toDouble())) + u'x' +
                       QString::number(qRound(m.captured(2).toDouble()));
    }
    EXPECT_EQ(tailles, (QStringList{QStringLiteral("420x595"), QStringLiteral("842x595")}));
}

TEST(DocumentPdf, UnFichierImpossibleEstUneErreur) {
    // The failure is raised by the constructor itself, before anything is drawn.
    EXPECT_THROW(TDocumentPdf(u"/dossier/absent/document.pdf"), EWriteError);
}

TEST(Metafile, UnEnregistrementDimensionneGardeSaTailleEtSaResolution) {
    TMetafile page;
    page.SetSize(100, 50);
    {
        // The recording is complete once this canvas is destroyed, hence the block around it.
        TMetafileCanvas c(page, 600);
        EXPECT_EQ(c.Resolution(), 600);
        c.Font.SetSize(12);
        // A point is 1/72 inch: 12 * 600 / 72 = 100 pixels. The sign is negative because the
        // height is that of the characters and not of the cell.
        EXPECT_EQ(c.Font.Height(), -100);  // 12 points at 600 pixels an inch
        c.Brush.Color = clRed;
        c.Pen.Style = psClear;
        c.FillRect({10, 10, 20, 20});
    }
    // The bounds are the size that was set, though the drawing covers only 10 to 20 in each
    // direction.
    EXPECT_EQ(page.Enregistrement().boundingRect(), QRect(0, 0, 100, 50));
    // Stretched twice: the square lands at twice its place, not over the
    // whole picture.
    TBitmap image;
    tests::PreparerBlanc(image, 200, 100);
    image.Canvas().StretchDraw({0, 0, 200, 100}, page);
    // Scaled by two, the square runs from 20 to 40. Point (30, 30) is inside it; (10, 10) and (60,
    // 30) would be red only if it were misplaced or spread over the picture.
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
    // No size was set for this recording, so it comes from what was drawn: two squares of 10 side
    // by side.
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
    // The 20 by 10 recording fills 40 by 20, which puts the border between red and blue at x = 20;
    // the two points lie just on either side.
    EXPECT_EQ(image.Canvas().Pixel(18, 20), clRed);
    EXPECT_EQ(image.Canvas().Pixel(22, 20), clBlue);
    TBytesStream flux;
    // A recording cannot be saved to a stream: the attempt throws.
    EXPECT_THROW(enregistrement.SaveToStream(flux), EInvalidGraphic);
}

// What a recording hands to the painter it is replayed on: shapes, texts
// with the font and pen colour they are drawn in, and how often the font
// and the pen are set.
struct TDessinRelu {
    struct TTexte {
        QString Texte;
        int TaillePixels;
        QColor Couleur;
    };

    int Formes = 0;
    // Shapes outlined with a cosmetic pen, one whose width does not scale with the drawing. Shapes
    // drawn without a pen are left out.
    int FormesPlumeCosmetique = 0;
    int ChangementsPolice = 0;
    int ChangementsPlume = 0;
    std::vector<TTexte> Textes;
};

// A paint device that draws nothing: its engine counts the calls QPainter makes while a recording
// is replayed. The constructor is private, so De is the way in, and it hands back only the
// figures.
class TReleveDessin : public QPaintDevice {
public:
    static TDessinRelu De(const TMetafile& AEnregistrement) {
        TReleveDessin releve;
        QPainter peintre(&releve);
        peintre.drawPicture(0, 0, AEnregistrement.Enregistrement());
        // Ends the painting before the figures are copied out and while the device still exists.
        peintre.end();
        return releve.FRelu;
    }

    QPaintEngine* paintEngine() const override { return &FMoteur; }

protected:
    // QPainter asks the device for its measures. The 96 dots an inch match the resolution of the
    // recordings that are replayed here.
    int metric(PaintDeviceMetric AMesure) const override {
        switch (AMesure) {
            case PdmWidth:
            case PdmHeight:
                return 1000;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatioScaled:
                // Qt expects the ratio multiplied by its fixed scale, so this value means a ratio
                // of 1.
                return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
            default:
                return 1;
        }
    }

private:
    TReleveDessin() = default;

    class TMoteur : public QPaintEngine {
    public:
        // Declaring the full set of features keeps QPainter from emulating some of them, which
        // would change the calls being counted.
        explicit TMoteur(TDessinRelu& ARelu) : QPaintEngine(AllFeatures), FRelu(ARelu) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Qt passes only what changed, marked by flags. The pen is kept for the shapes and texts
        // that follow; the font need not be, as each text item brings its own.
        void updateState(const QPaintEngineState& AEtat) override {
            if (AEtat.state() & DirtyFont) ++FRelu.ChangementsPolice;
            if (AEtat.state() & DirtyPen) {
                ++FRelu.ChangementsPlume;
                FPlume = AEtat.pen();
            }
        }
        void drawPath(const QPainterPath&) override { Forme(); }
        // One call counts as one shape, however many rectangles it carries.
        void drawRects(const QRectF*, int) override { Forme(); }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Forme(); }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& AItem) override {
            // Text is drawn in the pen's colour, so the last pen received gives the colour of this
            // text.
            FRelu.Textes.push_back({AItem.text(), AItem.font().pixelSize(), FPlume.color()});
        }

    private:
        void Forme() {
            ++FRelu.Formes;
            if (FPlume.style() != Qt::NoPen && FPlume.isCosmetic()) ++FRelu.FormesPlumeCosmetique;
        }

        // Refers to the FRelu of the enclosing device, so what the engine counts is there for De
        // to return.
        TDessinRelu& FRelu;
        QPen FPlume;
    };

    TDessinRelu FRelu;
    // Mutable because paintEngine() is const but must give out a pointer through which Qt changes
    // the engine.
    mutable TMoteur FMoteur{FRelu};
};

// Framed lines of text, as a report draws them.
void LignesEncadrees(TMetafile& APage, int ANombre) {
    // Lines stand 40 pixels apart with frames 30 high, so neighbouring frames do not touch.
    APage.SetSize(400, 40 * ANombre);
    TMetafileCanvas c(APage, 96);
    c.Font.SetName(u"Liberation Sans");
    c.Font.SetHeight(-12);
    c.Brush.Style = bsClear;
    for (int i = 0; i < ANombre; ++i) {
        c.Rectangle({0, 40 * i, 400, 40 * i + 30});
        c.TextOut(5, 40 * i + 5, u"Ligne " + IntToStr(i));
    }
}

TEST(Metafile, DesCadresEtLeursTextesNEnregistrentPasLEtatAChaqueElement) {
    TMetafile pageUne, pageDix;
    LignesEncadrees(pageUne, 1);
    LignesEncadrees(pageDix, 10);
    const TDessinRelu une = TReleveDessin::De(pageUne);
    const TDessinRelu dix = TReleveDessin::De(pageDix);
    // A clear brush fills nothing: one shape per frame, the outline.
    EXPECT_EQ(une.Formes, 1);
    // A solid brush would add a fill to each frame and double this count.
    EXPECT_EQ(dix.Formes, 10);
    ASSERT_EQ(dix.Textes.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dix.Textes[static_cast<std::size_t>(i)].Texte, QStringLiteral("Ligne %1").arg(i));
        EXPECT_EQ(dix.Textes[static_cast<std::size_t>(i)].TaillePixels, 12);
        EXPECT_EQ(dix.Textes[static_cast<std::size_t>(i)].Couleur, QColor(Qt::black));
    }
    // The font and the pen are those of the first element all along.
    EXPECT_EQ(dix.ChangementsPolice, une.ChangementsPolice);
    // Equal counts for one line and for ten mean that the nine further lines bring no font or pen
    // change of their own.
    EXPECT_EQ(dix.ChangementsPlume, une.ChangementsPlume);
}

TEST(Metafile, ChaqueTexteGardeSaPoliceEtSaCouleurEntreDesCadres) {
    struct TElement {
        int Hauteur;
        TColor Couleur;
        bool Souligne;
        bool Clip;
    };
    // Sizes, colours and underlining change and then return to an earlier value, so a state
    // carried over from the element before would show in the text read back.
    const TElement elements[] = {
        {12, clBlack, false, false}, {20, clBlack, false, false}, {12, clRed, false, true},
        {12, clBlack, true, false},  {12, clBlack, false, false}, {20, clRed, false, false},
    };
    TMetafile page;
    page.SetSize(400, 400);
    {
        TMetafileCanvas c(page, 96);
        c.Font.SetName(u"Liberation Sans");
        c.Brush.Style = bsClear;
        int y = 0;
        for (const TElement& e : elements) {
            // The frame's pen is black even after a red text, so the text colour has to be
            // restored each time it differs from the pen's.
            c.Pen.Color = clBlack;
            c.Rectangle({0, y, 400, y + 30});
            c.Font.SetHeight(-e.Hauteur);
            c.Font.SetColor(e.Couleur);
            c.Font.SetStyle(e.Souligne ? TFontStyles{fsUnderline} : TFontStyles{});
            // A clipped text goes through TextRect, and its font and colour must hold there as
            // well.
            if (e.Clip)
                c.TextRect({0, y, 400, y + 30}, 5, y + 5, u"T");
            else
                c.TextOut(5, y + 5, u"T");
            y += 40;
        }
    }
    const TDessinRelu releve = TReleveDessin::De(page);
    // One text for each element, in order; asserted first because the loop indexes both lists
    // together.
    ASSERT_EQ(releve.Textes.size(), std::size(elements));
    for (std::size_t i = 0; i < std::size(elements); ++i) {
        EXPECT_EQ(releve.Textes[i].TaillePixels, elements[i].Hauteur) << i;
        const TColor c = elements[i].Couleur;
        EXPECT_EQ(releve.Textes[i].Couleur, QColor(GetRValue(c), GetGValue(c), GetBValue(c))) << i;
    }
    // Six frames in one-pixel lines and the underline's stroke, as thick as
    // the font makes it.
    EXPECT_EQ(releve.Formes, 7);
    // The underline's stroke is the one shape whose pen is not cosmetic, which leaves 6 of the 7.
    EXPECT_EQ(releve.FormesPlumeCosmetique, 6);
}

TEST(Metafile, UnFondTransparentNeSEnregistrePas) {
    struct TCas {
        TBrushStyle Pinceau;
        TPenStyle Plume;
        bool Remplir;  // FillRect rather than Rectangle
        int Formes;
    };
    // Rectangle gives one shape for a visible fill and one for a visible outline: 2, 1 or 0.
    // FillRect ignores the pen, so with a solid pen it gives 1 for a solid brush and 0 for a clear
    // one.
    const TCas cas[] = {
        {bsClear, psSolid, false, 1}, {bsSolid, psSolid, false, 2}, {bsClear, psClear, false, 0},
        {bsSolid, psClear, false, 1}, {bsClear, psSolid, true, 0},  {bsSolid, psSolid, true, 1},
    };
    for (const TCas& k : cas) {
        // A new recording for each case, so that shapes do not add up from one to the next.
        TMetafile page;
        page.SetSize(100, 100);
        {
            TMetafileCanvas c(page, 96);
            c.Brush.Color = clRed;
            c.Brush.Style = k.Pinceau;
            c.Pen.Style = k.Plume;
            if (k.Remplir)
                c.FillRect({10, 10, 50, 50});
            else
                c.Rectangle({10, 10, 50, 50});
        }
        EXPECT_EQ(TReleveDessin::De(page).Formes, k.Formes)
            << k.Pinceau << " " << k.Plume << " " << k.Remplir;
    }
}

}  // namespace
}  // namespace vx
