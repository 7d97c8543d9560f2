// The canvas sheet: every kind of drawing on one image, saved for review
// in the build folder (sorties/FeuilleCanvas.png) and compared with the
// committed reference within a tolerance (anti-aliasing and glyph edges may
// move a little with the library's version). After a deliberate change of
// the drawing, review the saved sheet and make it the reference:
//   VX_METTRE_A_JOUR_REFERENCES=1 build/default/ui/window/window_tests
//       --gtest_filter='FeuilleCanvas.*'

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

#include "ui/window/Bitmap.h"
#include "ui/window/GraphiquesLisses.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

void DessinerFeuille(TBitmap& AFeuille) {
    tests::PreparerBlanc(AFeuille, 320, 200);
    TCanvas& c = AFeuille.Canvas();
    c.FondOpaque = false;

    // Shapes with the platform's pen and brush.
    c.Pen.Color = clBlack;
    c.Brush.Color = clRed;
    c.Rectangle(10, 10, 20, 20);
    c.Brush.Color = clYellow;
    c.RoundRect({30, 10, 60, 30}, 10, 10);
    c.Brush.Color = clAqua;
    c.Ellipse({70, 10, 100, 30});
    c.Brush.Color = clLime;
    c.Pie({110, 5, 140, 35}, {140, 20}, {125, 5});
    c.Arc({150, 5, 180, 35}, {180, 20}, {150, 20});
    const TPoint triangle[] = {{190, 30}, {205, 5}, {220, 30}};
    c.Brush.Color = clFuchsia;
    c.Polygon(triangle);
    c.Brush.Style = bsFDiagonal;
    c.Brush.Color = clNavy;
    c.Rectangle(230, 5, 260, 35);
    c.Brush.Style = bsSolid;
    int y = 45;
    for (TPenStyle style : {psSolid, psDash, psDot, psDashDot, psDashDotDot, psAlternate}) {
        c.Pen.Style = style;
        c.MoveTo(10, y);
        c.LineTo(110, y);
        y += 4;
    }
    c.Pen.Style = psSolid;
    c.Brush.Color = clBlue;
    c.FrameRect({120, 42, 150, 66});
    c.DrawFocusRect({155, 42, 185, 66});

    // Constant alpha, hatch 21, the anti-aliased family.
    c.AlphaBlend({190, 42, 230, 66}, clRed, 48);
    TGPGraphics g(c);
    g.FillRectangle(TGPBrush{MakeColor(255, 0, 0, 128), 21, MakeColor(255, 255, 255, 255)}, 235, 42,
                    40, 24);
    g.FillEllipse(TGPBrush{MakeColor(160, 0, 160, 0)}, 10, 75, 40, 30);
    g.DrawArc(TGPPen{MakeColor(255, 200, 0, 0), 2.0f, DashStyleDash}, 55, 75, 40, 30, 0, 270);
    g.FillPie(TGPBrush{MakeColor(255, 0, 0, 200)}, 100, 75, 30, 30, -90, 120);
    TGPGraphicsPath chemin;
    chemin.AddArc(140, 75, 20, 20, 180, 90);
    chemin.AddLine(160, 75, 180, 75);
    chemin.AddArc(170, 75, 20, 20, 270, 90);
    chemin.AddLine(190, 85, 190, 105);
    chemin.CloseFigure();
    g.DrawPath(TGPPen{MakeColor(255, 0, 0, 0), 1.5f}, chemin);

    // A key-coloured bitmap.
    TBitmap motif(20, 20, pf24bit);
    motif.Canvas().Brush.Color = clFuchsia;
    motif.Canvas().FillRect({0, 0, 20, 20});
    motif.Canvas().Brush.Color = clGreen;
    motif.Canvas().Ellipse({2, 2, 18, 18});
    motif.Transparent = true;
    c.Draw(210, 80, motif);

    // Text: turned, with a halo, cut with an ellipsis.
    c.Font.SetName(u"Arial");
    c.Font.SetHeight(-13);
    c.Font.SetColor(clBlack);
    c.Font.SetOrientation(900);
    c.TextOut(290, 110, u"Vertical");
    c.Font.SetOrientation(0);
    c.Font.SetColor(clWhite);
    c.TextOutHalo(10, 120, u"Texte avec halo", clBlack);
    c.Font.SetColor(clWindowText);
    TRect boite{10, 145, 150, 165};
    c.DrawText(u"Un texte bien trop long pour tenir dans sa boîte", boite,
               DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER);
    c.Font.SetName(u"Courier New");
    c.Font.SetStyle({fsBold});
    TRect droite{160, 145, 310, 195};
    c.DrawText(u"&Fichier\tsuite et un retour à la ligne", droite,
               DT_WORDBREAK | DT_EXPANDTABS | DT_RIGHT);
}

// The share of pixels whose channels differ by more than AEcart.
double PartDifferente(const QImage& A, const QImage& B, int AEcart) {
    if (A.size() != B.size()) return 1.0;
    std::int64_t differents = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x) {
            const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > AEcart || std::abs(qGreen(a) - qGreen(b)) > AEcart ||
                std::abs(qBlue(a) - qBlue(b)) > AEcart)
                ++differents;
        }
    return static_cast<double>(differents) / (A.width() * A.height());
}

TEST(FeuilleCanvas, CorrespondALaReference) {
    tests::PreparerPolices();
    TBitmap feuille;
    DessinerFeuille(feuille);
    TCanvas& c = feuille.Canvas();
    // The sheet's fixed points.
    EXPECT_EQ(c.Pixel(19, 19), clBlack);
    EXPECT_EQ(c.Pixel(15, 15), clRed);
    EXPECT_EQ(c.Pixel(20, 20), clWhite);
    EXPECT_TRUE(tests::CouleurProche(c.Pixel(200, 50), RGB(255, 207, 207), 1));
    EXPECT_EQ(c.Pixel(211, 81), clWhite);  // key colour
    EXPECT_EQ(c.Pixel(220, 90), clGreen);

    const QImage image = feuille.Image().convertToFormat(QImage::Format_RGB32);
    QDir().mkpath(QStringLiteral(VX_DOSSIER_SORTIES));
    const QString sortie = QStringLiteral(VX_DOSSIER_SORTIES "/FeuilleCanvas.png");
    ASSERT_TRUE(image.save(sortie));
    const QString reference = QStringLiteral(VX_DOSSIER_REFERENCES "/FeuilleCanvas.png");
    if (std::getenv("VX_METTRE_A_JOUR_REFERENCES") != nullptr) {
        QDir().mkpath(QStringLiteral(VX_DOSSIER_REFERENCES));
        ASSERT_TRUE(image.save(reference));
    }
    const QImage attendue(reference);
    ASSERT_FALSE(attendue.isNull()) << "no reference: review " << sortie.toStdString()
                                    << " and set VX_METTRE_A_JOUR_REFERENCES=1";
    EXPECT_LE(PartDifferente(image, attendue.convertToFormat(QImage::Format_RGB32), 64), 0.001)
        << "compare " << sortie.toStdString() << " with " << reference.toStdString();
}

}  // namespace
}  // namespace vx
