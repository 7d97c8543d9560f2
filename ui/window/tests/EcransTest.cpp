/*
 * Checks monitor lookup, DPI and window centring against fixed expected rectangles. The fixture
 * installs a fake source of two monitors; its tests read that source back through Screen, then
 * place windows and forms by coordinates and ask which monitor and which DPI they get. Monitor
 * numbers follow the order in which the monitors were added, from 0. The tests outside the fixture
 * work on plain arguments, a temporary DPI or Qt's own screens, so the last one relies on no fake
 * source being left in place.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "testing/ReglagesRestaures.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/PlacementFiche.h"

namespace vx {
namespace {

// Two monitors side by side: 1920×1080 at 96 DPI (primary, a task bar of
// 40 at the bottom) and 2560×1440 at 144 to its right, top-aligned.
class Ecrans : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        auto fictifs = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
        fictifs->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
        fictifs->Ajouter({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144);
        ReglerEchange(&DefinirSourceEcrans, RefPtr<ISourceEcrans>(fictifs.get()));
        // With 0 set here no DPI is forced: DpiCourant() then follows the primary monitor, 96 with
        // this source and 144 once another source makes the second monitor primary.
        Regler(&DefinirDpi, &DpiDefini, 0);
    }
};

TEST_F(Ecrans, UneFenetreCentreeSurLeSecondEcranLit144) {
    const TMonitor second = Screen::Monitors().at(1);
    // The work area is 2560 wide and 1400 high, so left is 1920 + (2560 - 300) / 2 = 3050 and top
    // is (1400 - 200) / 2 = 600. Centring in the full bounds would give a top of 620.
    const TRect place = CentrerDansZone(second.WorkareaRect, 300, 200);
    EXPECT_EQ(place, (TRect{3050, 600, 3350, 800}));
    QWidget fenetre;
    fenetre.setGeometry(place.Left, place.Top, place.Largeur(), place.Hauteur());
    EXPECT_EQ(PixelsParPouceFenetre(&fenetre), 144);
    // The same window on the primary monitor.
    const TRect premier = CentrerDansZone(Screen::WorkAreaRect(), 300, 200);
    EXPECT_EQ(premier, (TRect{810, 420, 1110, 620}));
    fenetre.setGeometry(premier.Left, premier.Top, 300, 200);
    EXPECT_EQ(PixelsParPouceFenetre(&fenetre), 96);
    EXPECT_EQ(DpiCourant(), 96) << "the primary monitor's";
}

// A form made at 96 DPI centred on the 144-DPI monitor: scaled by half,
// its controls with it, then centred in that monitor's work area.
TEST_F(Ecrans, UneFicheCentreeSurLeSecondEcranLitCurrentPPI144) {
    TForm fiche(nullptr);
    fiche.BorderStyle = bsNone;
    fiche.SetBounds(0, 0, 300, 200);
    auto* panneau = new TPanel(&fiche);
    panneau->SetParent(&fiche);
    panneau->SetBounds(10, 20, 100, 40);
    ASSERT_EQ(fiche.CurrentPPI(), 96);

    // The form grows to 450 by 300, which gives a left of 1920 + (2560 - 450) / 2 = 2975 and a top
    // of (1400 - 300) / 2 = 550.
    CentrerFicheSurMoniteur(fiche, Screen::Monitors().at(1));
    EXPECT_EQ(fiche.CurrentPPI(), 144);
    EXPECT_EQ(panneau->CurrentPPI(), 144);
    EXPECT_EQ(fiche.BoundsRect(), (TRect{2975, 550, 3425, 850}));
    EXPECT_EQ(panneau->BoundsRect(), (TRect{15, 30, 165, 90}));
    EXPECT_EQ(MoniteurDeFiche(fiche).MonitorNum, 1);

    // Back on the primary monitor: back to 96.
    CentrerFicheSurMoniteur(fiche, Screen::PrimaryMonitor());
    EXPECT_EQ(fiche.CurrentPPI(), 96);
    EXPECT_EQ(fiche.BoundsRect(), (TRect{810, 420, 1110, 620}));
    EXPECT_EQ(MoniteurDeFiche(fiche).MonitorNum, 0);
}

TEST_F(Ecrans, LeMoniteurParDefautDUneFiche) {
    TForm principale(nullptr);  // made first: the main form
    principale.BorderStyle = bsNone;
    // Lies wholly on the second monitor, which is what makes dmMainForm answer 1 below.
    principale.SetBounds(2000, 100, 300, 200);
    TForm fiche(nullptr);
    fiche.BorderStyle = bsNone;
    fiche.SetBounds(100, 100, 300, 200);
    struct Cas {
        TDefaultMonitor Choix;
        int Attendu;
    };
    // No form is active yet: dmActiveForm falls back on the primary one.
    for (const Cas& c :
         {Cas{dmDesktop, 0}, Cas{dmPrimary, 0}, Cas{dmMainForm, 1}, Cas{dmActiveForm, 0}}) {
        EXPECT_EQ(MoniteurParDefaut(c.Choix, fiche).MonitorNum, c.Attendu) << int(c.Choix);
    }
    // dmDesktop follows the form's own bounds, so moving the form changes its answer; dmPrimary
    // ignores them.
    fiche.SetBounds(3000, 100, 300, 200);
    EXPECT_EQ(MoniteurParDefaut(dmDesktop, fiche).MonitorNum, 1);
    EXPECT_EQ(MoniteurParDefaut(dmPrimary, fiche).MonitorNum, 0);
    // The main form is no reference for itself.
    EXPECT_EQ(MoniteurParDefaut(dmMainForm, principale).MonitorNum, 0);

    // A form centred on the screen goes to the main form's monitor.
    fiche.Position = poScreenCenter;
    fiche.DefaultMonitor = dmMainForm;
    fiche.Show();
    EXPECT_EQ(fiche.BoundsRect(), (TRect{3050, 600, 3350, 800}));
    // Hidden first, so that the second Show() places the form again with the new DefaultMonitor.
    fiche.Hide();
    fiche.DefaultMonitor = dmPrimary;
    fiche.Show();
    EXPECT_EQ(fiche.BoundsRect(), (TRect{810, 420, 1110, 620}));
}

TEST_F(Ecrans, LeBureauEtLEcranPrincipal) {
    EXPECT_EQ(Screen::MonitorCount(), 2);
    // The smallest rectangle around both monitors, so it also takes in the strip below the primary
    // one, y 1080 to 1440, that no monitor covers.
    EXPECT_EQ(Screen::DesktopRect(), (TRect{0, 0, 4480, 1440}));
    EXPECT_TRUE(Screen::PrimaryMonitor().Primary);
    EXPECT_EQ(Screen::PrimaryMonitor().BoundsRect, (TRect{0, 0, 1920, 1080}));
    EXPECT_EQ(Screen::PixelsPerInch(), 96);
    // Another monitor may be made primary.
    auto fictifs = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
    fictifs->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
    // The last argument marks this monitor as primary although it is added second and does not
    // start at 0, 0; its number stays 1.
    fictifs->Ajouter({1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}, 144, true);
    DefinirSourceEcrans(fictifs);
    EXPECT_EQ(Screen::PrimaryMonitor().MonitorNum, 1);
    EXPECT_EQ(DpiCourant(), 144);
}

TEST_F(Ecrans, LeMoniteurLePlusProche) {
    struct Cas {
        TPoint Point;
        TMonitorDefaultTo Defaut;
        int Attendu;  // -1: none
    };
    // Below the primary's bottom (x 100, y 1200): only the second reaches
    // that height, but the primary is nearer.
    const Cas cas[] = {
        {{100, 100}, mdNull, 0},     {{1920, 0}, mdNull, 1},     {{1919, 1079}, mdNull, 0},
        {{100, 1200}, mdNearest, 0}, {{100, 1200}, mdNull, -1},  {{5000, 10}, mdNearest, 1},
        {{5000, 10}, mdPrimary, 0},  {{-50, -50}, mdNearest, 0}, {{1900, 1300}, mdNearest, 1},
    };
    // Right and bottom edges are exclusive: x 1919 is still on the first monitor, 1920 on the
    // second. At (1900, 1300) the second is about 20 pixels away and the first about 220, so
    // mdNearest gives 1.
    for (const auto& c : cas) {
        const auto moniteur = Screen::MonitorFromPoint(c.Point, c.Defaut);
        SCOPED_TRACE(testing::Message() << c.Point.X << ',' << c.Point.Y);
        if (c.Attendu < 0)
            EXPECT_FALSE(moniteur.has_value());
        else
            EXPECT_EQ(moniteur.value().MonitorNum, c.Attendu);
    }
    // A rectangle goes to the monitor holding most of it.
    EXPECT_EQ(Screen::MonitorFromRect({1800, 100, 2000, 200})->MonitorNum, 0);
    // 60 columns lie on the first monitor and 80 on the second; the rectangle above had 120
    // against 80.
    EXPECT_EQ(Screen::MonitorFromRect({1860, 100, 2000, 200})->MonitorNum, 1);
    EXPECT_EQ(Screen::MonitorFromRect({3000, 1500, 3100, 1600})->MonitorNum, 1)
        << "nearest when outside every monitor";
}

TEST(CentrerDansZone, UnPixelEnTropVaADroiteEtUneFenetreTropGrandeResteDansLeCoin) {
    // (101 - 50) / 2 and (51 - 20) / 2 are rounded down to 25 and 15, which leaves the odd pixel
    // at the right and at the bottom.
    EXPECT_EQ(CentrerDansZone({0, 0, 101, 51}, 50, 20), (TRect{25, 15, 75, 35}));
    // Plain centring would give a left of 10 - 100 = -90; the result is held at the zone's corner
    // and the size is kept.
    EXPECT_EQ(CentrerDansZone({10, 20, 110, 70}, 300, 200), (TRect{10, 20, 310, 220}));
}

TEST(MetriquesSysteme, LesValeursA96PointsSontMisesALEchelle) {
    struct Cas {
        int Index;
        int A96, A120, A144;
    };
    // Scaled values are cut, not rounded: 17 × 144 / 96 = 25.5 gives 25, and a border of 1 stays 1
    // at 144. An index that is not known gives 0.
    const Cas cas[] = {
        {SM_CXVSCROLL, 17, 21, 25},
        {SM_CYHSCROLL, 17, 21, 25},
        {SM_CXDOUBLECLK, 4, 5, 6},
        {SM_CYDOUBLECLK, 4, 5, 6},
        {SM_CXCURSOR, 32, 40, 48},
        {SM_CXICON, 32, 40, 48},
        {SM_CXBORDER, 1, 1, 1},
        {SM_CXMINIMIZED, 160, 200, 240},
        {SM_CXMENUCHECK, 13, 16, 19},
        {SM_CYMENUCHECK, 13, 16, 19},
        {SM_CXHSCROLL, 17, 21, 25},
        {SM_CYVSCROLL, 17, 21, 25},
        {9999, 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(GetSystemMetricsForDpi(c.Index, 96), c.A96);
        EXPECT_EQ(GetSystemMetricsForDpi(c.Index, 120), c.A120);
        EXPECT_EQ(GetSystemMetricsForDpi(c.Index, 144), c.A144);
    }
    tests::TReglageTemporaire<int> dpi(&DefinirDpi, 0, 144);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 25) << "at the current DPI";
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    EXPECT_TRUE(IsThemeActive());
}

TEST(SourceEcransQt, LesEcransDeQtOntUnPrincipal) {
    const auto moniteurs = Screen::Monitors();
    ASSERT_FALSE(moniteurs.empty());
    int principaux = 0;
    for (const auto& moniteur : moniteurs) {
        principaux += moniteur.Primary ? 1 : 0;
        EXPECT_FALSE(moniteur.BoundsRect.EstVide());
        EXPECT_GT(moniteur.PixelsPerInch, 0);
    }
    EXPECT_EQ(principaux, 1);
}

}  // namespace
}  // namespace vx
