// On a scaled screen (QT_SCALE_FACTOR) or at a higher logical DPI
// (QT_FONT_DPI, an X server's Xft.dpi), windows are sharp and
// proportionally larger. These tests hold at any scale: CTest also runs
// them at 144 and 192 DPI and with a factor of 2, and each run leaves its
// picture in the output folder for review.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <cmath>
#include <memory>

#include "OutilsFenetres.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

using tests::Pomper;

const String kTexte = u"Démonstration à l'échelle — été";

// A white control with one line of black text at its top-left corner.
class TTexte : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override {
        Canvas()->Brush.Color = clWhite;
        Canvas()->FillRect(ClientRect());
        Canvas()->Font = Font();
        Canvas()->Font.SetColor(clBlack);
        Canvas()->FondOpaque = false;
        TRect r = ClientRect();
        Canvas()->DrawText(kTexte, r, DT_SINGLELINE | DT_NOPREFIX);
    }
};

// How blurred dark text on white is: among the pixels the text touches,
// the share of grey ones (neither nearly white nor nearly black). Text
// drawn at the screen's resolution keeps it low; a smaller picture
// stretched to size raises it.
double PartDeGris(const QImage& AImage) {
    int touches = 0, gris = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            const int l = qGray(AImage.pixel(x, y));
            if (l > 230) continue;
            ++touches;
            if (l > 40) ++gris;
        }
    return touches == 0 ? 1.0 : static_cast<double>(gris) / touches;
}

// The box of the pixels the text touches.
QRect BoiteEncre(const QImage& AImage) {
    QRect boite;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (qGray(AImage.pixel(x, y)) <= 230) boite |= QRect(x, y, 1, 1);
    return boite;
}

class HauteResolution : public tests::TestFenetres {
protected:
    HauteResolution() { tests::PreparerPolices(); }
    static QString Echelle() {
        return QString("%1dpi-x%2").arg(DpiCourant()).arg(qApp->devicePixelRatio());
    }
};

TEST_F(HauteResolution, UneFicheDessineeA96EstAgrandieProportionnellement) {
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 300, 80);
    auto* texte = new TTexte(&forme);
    texte->SetParent(&forme);
    texte->SetBounds(10, 10, 280, 40);
    texte->Font().SetName(u"Arial");
    texte->Font().SetSize(10);
    texte->FontChanged();
    forme.Show();
    Pomper();
    const int dpi = DpiCourant();
    EXPECT_EQ(forme.Width(), MulDiv(300, dpi, 96));
    EXPECT_EQ(texte->BoundsRect(), (TRect{MulDiv(10, dpi, 96), MulDiv(10, dpi, 96),
                                          MulDiv(290, dpi, 96), MulDiv(50, dpi, 96)}));
    EXPECT_EQ(texte->Font().Height(), MulDiv(-MulDiv(10, 96, 72), dpi, 96)) << "10 points at 96";

    // The window's image holds a pixel per device pixel.
    const qreal ratio = texte->Widget()->devicePixelRatioF();
    EXPECT_EQ(texte->ImageSurface().width(), std::ceil(texte->Width() * ratio));
    EXPECT_EQ(texte->ImageSurface().devicePixelRatio(), ratio);

    const QImage ecran = forme.Widget()->grab().toImage();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    ecran.save(QString(VX_DOSSIER_SORTIES) + "/HauteResolution-" + Echelle() + ".png");
    ASSERT_EQ(ecran.width(), std::lround(forme.Width() * ratio));
}

TEST_F(HauteResolution, LeTexteEstAussiNetQuUneEtiquetteDeQt) {
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(0, 0, 400, 60);
    auto* texte = new TTexte(&forme);
    texte->SetParent(&forme);
    texte->SetBounds(0, 0, 400, 30);
    texte->Font().SetName(u"Arial");
    texte->Font().SetSize(9);
    texte->FontChanged();
    forme.Show();
    Pomper();
    const QImage notre = texte->Widget()->grab().toImage();

    // Qt's own label, same font, same scale.
    QLabel etiquette;
    etiquette.setFont(texte->Font().VersQFont());
    etiquette.setText(QString::fromStdU16String(kTexte));
    QPalette palette = etiquette.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    etiquette.setPalette(palette);
    etiquette.setAutoFillBackground(true);
    etiquette.resize(texte->Width(), texte->Height());
    const QImage qt = etiquette.grab().toImage();

    // What the text looked like when the window's image was made at one
    // pixel per layer pixel and stretched to the screen.
    const qreal ratio = texte->Widget()->devicePixelRatioF();
    TBitmap simple;
    tests::PreparerBlanc(simple, texte->Width(), texte->Height());
    simple.Canvas().Font = texte->Font();
    simple.Canvas().FondOpaque = false;
    TRect r{0, 0, texte->Width(), texte->Height()};
    simple.Canvas().DrawText(kTexte, r, DT_SINGLELINE | DT_NOPREFIX);
    const QImage etire =
        simple.Image().scaled(notre.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    const double partNotre = PartDeGris(notre), partQt = PartDeGris(qt);
    EXPECT_LE(partNotre, partQt * 1.25 + 0.02) << "as sharp as Qt's label";
    if (ratio > 1) {
        EXPECT_LT(partNotre, PartDeGris(etire)) << "sharper than a stretched picture";
    }
    // As large as Qt's text.
    const QRect boiteNotre = BoiteEncre(notre), boiteQt = BoiteEncre(qt);
    EXPECT_NEAR(boiteNotre.height(), boiteQt.height(), 2 * ratio);
    EXPECT_NEAR(boiteNotre.width(), boiteQt.width(), boiteQt.width() / 20 + 2 * ratio);
}

}  // namespace
}  // namespace vx
