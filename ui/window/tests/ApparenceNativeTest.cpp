/*
 * Checks that fonts and colours set on controls reach the Qt widgets behind them. The tests set a
 * font or colour on the control or its parent, at different moments of the window's life, then
 * read the widget's font, palette or pixels. The fixture registers the substitute fonts before it
 * makes the form, since the tests ask for faces by name. FontChanged follows each change made
 * through Font(), as that call passes the change on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <functional>
#include <memory>

#include "OutilsFenetres.h"
#include "OutilsPolices.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using tests::AttendrePolice;
using tests::DonnerPolice;
using tests::EnQt;
using tests::Pomper;

class ApparenceNative : public tests::TestFenetres {
protected:
    ApparenceNative() {
        // A constructor cannot hold an ASSERT, so a failed registration is reported and the test
        // goes on.
        EXPECT_TRUE(InscrirePolicesSubstitution());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
    }

    // The edit is returned without a parent: when it gets one, relative to the font change and to
    // Show, is what the tests vary.
    TEdit* NouvelleEdition() {
        auto* e = new TEdit(Forme.get());
        e->SetBounds(10, 10, 150, 40);
        return e;
    }

    std::unique_ptr<TForm> Forme;
};

TEST_F(ApparenceNative, UneEditionPrendLaPoliceDeSonControleParToutesLesVoies) {
    struct Cas {
        const char* Voie;
        std::function<void(TForm&, TEdit&)> Regler;
        StringView Face;
        int Pixels;
    };
    const Cas cas[] = {
        {"its own, before its window",
         [](TForm& F, TEdit& E) {
             // Neither parent nor window exists yet, so the font must be kept until the widget is
             // made. The negative height is a size in pixels: -20 is expected as 20.
             DonnerPolice(E.Font(), u"Courier New", -20);
             E.FontChanged();
             E.SetParent(&F);
             F.Show();
         },
         u"Courier New", 20},
        {"its own, changed once shown",
         [](TForm& F, TEdit& E) {
             E.SetParent(&F);
             F.Show();
             DonnerPolice(E.Font(), u"Courier New", -17);
             E.FontChanged();
         },
         u"Courier New", 17},
        {"the parent's, before the edit is placed",
         [](TForm& F, TEdit& E) {
             // The edit is not yet a child when the form's font changes, so it has to take the
             // font over on being given its parent.
             DonnerPolice(F.Font(), u"Small Fonts", -15);
             F.FontChanged();
             E.SetParent(&F);
             F.Show();
         },
         u"Small Fonts", 15},
        {"the parent's, changed once shown",
         [](TForm& F, TEdit& E) {
             E.SetParent(&F);
             F.Show();
             DonnerPolice(F.Font(), u"Courier New", -24);
             F.FontChanged();
         },
         u"Courier New", 24},
        {"its own, kept when its window is made again",
         [](TForm& F, TEdit& E) {
             E.SetParent(&F);
             F.Show();
             DonnerPolice(E.Font(), u"Small Fonts", -19);
             E.FontChanged();
             // A new widget replaces the old one and must be given the control's font again.
             E.RecreateWnd();
         },
         u"Small Fonts", 19},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Voie);
        // Each case gets a fresh form, so a font set by one case cannot reach the next. The edit
        // is made after it because the form is its owner.
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 300, 200);
        TEdit* edition = NouvelleEdition();
        c.Regler(*Forme, *edition);
        Pomper();
        ASSERT_NE(edition->Widget(), nullptr);
        AttendrePolice(*edition->Widget(), c.Face, c.Pixels);
    }
}

TEST_F(ApparenceNative, UneEditionQuiAPrisSaPolicePropreNeSuitPlusCelleDuParent) {
    TEdit* edition = NouvelleEdition();
    edition->SetParent(Forme.get());
    Forme->Show();
    DonnerPolice(edition->Font(), u"Courier New", -18);
    edition->FontChanged();
    // The edit has had its own font since the change above, so it stays at 18 pixels and does not
    // take the form's 30.
    DonnerPolice(Forme->Font(), u"Small Fonts", -30);
    Forme->FontChanged();
    AttendrePolice(*edition->Widget(), u"Courier New", 18);
    // The widget set its font: the form's window font does not reach it either.
    EXPECT_EQ(Forme->Widget()->font().family(), FamilleDeFace(u"Small Fonts"));
}

TEST_F(ApparenceNative, LaPaletteDUneEditionSuitSaCouleurEtCelleDeSaPolice) {
    TEdit* edition = NouvelleEdition();
    edition->SetParent(Forme.get());
    Forme->Show();
    Pomper();
    // The reference stays good because nothing below makes the window again.
    QWidget& w = *edition->Widget();
    EXPECT_EQ(w.palette().color(QPalette::Active, QPalette::Base), EnQt(clWindow));

    edition->SetColor(clYellow);
    edition->Font().SetColor(clRed);
    edition->FontChanged();
    // Both groups are checked, so the colours also hold when the window is not the active one.
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(w.palette().color(groupe, QPalette::Base), EnQt(clYellow));
        EXPECT_EQ(w.palette().color(groupe, QPalette::Text), EnQt(clRed));
    }
    // Disabled, the edit looks as the system shows it, whatever its colours.
    EXPECT_EQ(w.palette().color(QPalette::Disabled, QPalette::Text), EnQt(clGrayText));
    EXPECT_EQ(w.palette().color(QPalette::Disabled, QPalette::Base), EnQt(clBtnFace));
    // Qt paints the background in it, inside the frame.
    const QImage image = w.grab().toImage();
    // Near the right edge at mid-height there is neither frame nor text, only background.
    EXPECT_EQ(image.pixelColor(w.width() - 5, w.height() / 2), EnQt(clYellow));

    // A colour taken from the parent reaches the widget as well.
    edition->SetParentColor(true);
    Forme->SetColor(clAqua);
    EXPECT_EQ(w.palette().color(QPalette::Active, QPalette::Base), EnQt(clAqua));
}

TEST_F(ApparenceNative, LesBarresDeDefilementPrennentLaPoliceDuControleEtLesCouleursDuSysteme) {
    auto* boite = new TScrollingWinControl(Forme.get());
    boite->SetBounds(0, 0, 120, 100);
    boite->SetParent(Forme.get());
    boite->VertScrollBar().SetRange(300);
    boite->HorzScrollBar().SetRange(300);
    // The red is for the box alone: its bars are expected to keep the system's button face.
    boite->SetColor(clRed);
    DonnerPolice(boite->Font(), u"Courier New", -16);
    boite->FontChanged();
    Forme->Show();
    Pomper();
    const auto barres = boite->Widget()->findChildren<QScrollBar*>();
    ASSERT_EQ(barres.size(), 2);
    for (QScrollBar* barre : barres) {
        AttendrePolice(*barre, u"Courier New", 16);
        // The bars must be drawn by the application's own style object, not by one set on the
        // widget.
        EXPECT_EQ(barre->style(), QApplication::style());
        EXPECT_EQ(barre->palette().color(QPalette::Button), EnQt(clBtnFace));
        EXPECT_EQ(barre->palette().color(QPalette::Window), EnQt(clBtnFace));
    }
    // The second font comes once the bars exist, so it checks that they are updated and not only
    // set up at creation.
    DonnerPolice(boite->Font(), u"Small Fonts", -13);
    boite->FontChanged();
    for (QScrollBar* barre : boite->Widget()->findChildren<QScrollBar*>())
        AttendrePolice(*barre, u"Small Fonts", 13);
}

}  // namespace
}  // namespace vx
