#include <gtest/gtest.h>

#include <memory>

#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

// Sets the current DPI for one test and gives the screen's back after.
class TDpiFixe {
public:
    explicit TDpiFixe(int ADpi) : FAncien(DpiDefini()) { DefinirDpi(ADpi); }
    ~TDpiFixe() { DefinirDpi(FAncien); }
    TDpiFixe(const TDpiFixe&) = delete;
    TDpiFixe& operator=(const TDpiFixe&) = delete;

private:
    int FAncien;
};

TEST(ValeursDpi, LesValeursSontTronqueesVersZero) {
    struct Cas {
        int Dpi, Valeur, Attendu;
    };
    const Cas cas[] = {{96, 25, 25},    {120, 25, 31}, {144, -3, -4}, {144, 25, 37},
                       {120, -25, -31}, {72, 25, 18},  {144, 0, 0}};
    for (const auto& c : cas) {
        const TDpiFixe dpi(c.Dpi);
        EXPECT_EQ(VXDPI::GetDPICourant(), c.Dpi);
        EXPECT_EQ(VXDPI::ValeurSelonDPI(c.Valeur), c.Attendu) << c.Valeur << " at " << c.Dpi;
        EXPECT_EQ(VXDPI::ValeurSelonDPIDonne(c.Valeur, c.Dpi), c.Attendu);
    }
    const TDpiFixe dpi(144);
    EXPECT_EQ(VXDPI::LargeurStandardSelonDPI(), 30);
    EXPECT_EQ(VXDPI::LargeurStandardSelonDPIDonne(192), 40);  // a control's own resolution
    EXPECT_EQ(VXDPI::ValeurSelonDPIDonne(25, 120), 31);       // the given DPI, not the current one
}

TEST(ValeursDpi, LeHautDPICommenceAuDessusDe96) {
    {
        const TDpiFixe dpi(96);
        EXPECT_FALSE(VXDPI::EstHautDPI());
        // At 96 DPI the value is returned without measuring anything.
        EXPECT_EQ(VXDPI::ValeurSelonHauteurPolice(100), 100);
    }
    const TDpiFixe dpi(144);
    EXPECT_TRUE(VXDPI::EstHautDPI());
    // Above, it follows the skin font's height: Arial 8 at 144 DPI is about
    // one and a half times its 96-DPI height.
    const int v = VXDPI::ValeurSelonHauteurPolice(100);
    EXPECT_GT(v, 120);
    EXPECT_LT(v, 170);
}

TEST(ValeursDpi, LaCocheDesMenusSuitLaFichePrincipale) {
    {
        const TDpiFixe dpi(96);
        EXPECT_EQ(VXDPI::HauteurCocheMenu(), 13);  // no main form: the current DPI
    }
    {
        const TDpiFixe dpi(144);
        EXPECT_EQ(VXDPI::HauteurCocheMenu(), 19);
    }
    // A main form whose window was made at 144 DPI, while the current DPI
    // went back to 96.
    std::unique_ptr<TForm> principale;
    {
        const TDpiFixe dpi(144);
        principale = std::make_unique<TForm>(nullptr);
        principale->HandleNeeded();
    }
    const TDpiFixe dpi(96);
    ASSERT_EQ(principale->CurrentPPI(), 144);
    EXPECT_EQ(VXDPI::HauteurCocheMenu(), 19);
    principale->ChangeScale(96, 144);
    EXPECT_EQ(VXDPI::HauteurCocheMenu(), 13);
}

TEST(ValeursDpi, UneTailleSeRelitALaResolutionDuControle) {
    TDpiFixe dpi(96);
    TControl controle(nullptr);
    TypeTailleSelonDPI taille = TypeTailleSelonDPI::Create(&controle);
    EXPECT_EQ(taille.DpiLargeur, 96);
    taille.SetLargeur(100);
    taille.SetHauteur(20);
    controle.ChangeScale(144, 96);  // the control moves to a 144-DPI monitor
    ASSERT_EQ(controle.CurrentPPI(), 144);
    EXPECT_EQ(taille.GetLargeur(), 150);
    EXPECT_EQ(taille.GetHauteur(), 30);

    // Set at 144, read at 96: 66.7 truncated.
    taille.SetLargeur(100);
    EXPECT_EQ(taille.GetLargeur(), 100);
    controle.ChangeScale(96, 144);
    EXPECT_EQ(taille.GetLargeur(), 66);

    taille.Init();
    EXPECT_EQ(taille.GetLargeur(), 0);
    EXPECT_EQ(taille.GetHauteur(), 0);
}

TEST(ValeursDpi, UneTailleSansResolutionSeLitA96) {
    // A size whose resolution was never recorded (0) reads as one of 96 DPI
    // instead of dividing by zero.
    TDpiFixe dpi(144);
    TControl controle(nullptr);
    controle.ChangeScale(144, 96);  // on a 144-DPI screen
    TypeTailleSelonDPI taille;
    taille.Controle = &controle;
    taille.Largeur = 40;
    EXPECT_EQ(taille.GetLargeur(), 60);
}

}  // namespace
}  // namespace vx
