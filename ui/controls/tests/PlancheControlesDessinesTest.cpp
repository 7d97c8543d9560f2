#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "ui/controls/dessines/ControleDoubleTamponHote.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/etats/Dessin6Etats.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/TexteGdi.h"

namespace vx {
namespace {

constexpr TCursor kCurseurClic = 25;

// A push button drawn in the six-state look of its state, its caption
// centred.
class TBoutonEssai : public TDrawControl {
public:
    using TDrawControl::TDrawControl;

    void Dessiner() override {
        TCanvas* canvas = GetCanvas();
        if (!canvas) return;
        // The canvas is the host's: given back as it was.
        canvas->SaveDC();
        PreparerCanvas();
        const TRect r = GetBoundsRect();
        PreparerCanvasEtat(*canvas, r,
                           TypeImageSelonEtat(GetEnabled(), Pressed(), ForcedDown(), Hot()), true,
                           clNone, clNone, clNone);
        FTextRect = r;
        canvas->Brush.Style = bsClear;
        TRect texte = r;
        canvas->DrawText(GetCaption(), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        canvas->RestoreDC();
    }
    int MesurerLargeurNaturelle() override { return 70; }
    int GetHeight() override { return 24; }
};

// Two buttons side by side, placed at each redraw of the buffer.
class THoteEssai : public TVXDoubleBufferedHote {
public:
    explicit THoteEssai(TComponent* AOwner) : TVXDoubleBufferedHote(AOwner) {
        for (int i = 0; i < 2; ++i) {
            auto bouton =
                CreerPossede<TBoutonEssai>(this, CanvasControles(), nullptr, false, kCurseurClic);
            bouton->SetCaption(u"Valider");
            Boutons[i] = bouton.get();
            AjouterDrawControl(Possede<TDrawControl>(bouton.release()));
        }
    }

    TBoutonEssai* Boutons[2] = {};

protected:
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedHote::DrawBuffer(AWidth, AHeight);
        Routeur().Placer(Boutons[0], {4, 8}, TCtrlColors::CreateOne(clNone));
        Routeur().Placer(Boutons[1], {84, 8}, TCtrlColors::CreateOne(clNone));
    }
};

QImage Extraire(const QImage& AImage, const TRect& R) {
    return AImage.copy(R.Left, R.Top, R.Largeur(), R.Hauteur());
}

// A screen as the console builds them: a skinned frame holding a grid
// panel of cells, a splitter, a flow panel with a drawing zone, an
// icon-font image of 40 × 24 and a control hosting two drawn buttons, the
// second one under the mouse. Its grab is saved for review as
// <build>/ui/controls/sorties/PlancheControlesDessines.png.
TEST(PlancheControlesDessines, UnEcranAvecDesControlesDessines) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 420, 300);
    const tests::TPlancheEssai p = tests::ConstruirePlanche(
        forme, u"Contrôles dessinés", 100, {clYellow, clAqua, clMoneyGreen, clSilver});
    auto* hote = new THoteEssai(&forme);
    hote->SetColor(clWhite);
    hote->SetBounds(0, 0, 160, 40);
    hote->SetParent(p.Flux);

    forme.Show();
    ASSERT_TRUE(tests::PomperJusqua([&] { return hote->Ready() && !hote->BufferDirty(); }));
    tests::Pomper();

    TBoutonEssai* normal = hote->Boutons[0];
    TBoutonEssai* survole = hote->Boutons[1];
    ASSERT_TRUE(normal->GetVisible());
    ASSERT_TRUE(survole->GetVisible());
    const TPoint origineForme = forme.ClientOrigin();
    const TPoint origineHote = hote->ClientOrigin();
    auto surLaForme = [&](const TRect& R) {
        const int dx = origineHote.X - origineForme.X, dy = origineHote.Y - origineForme.Y;
        return TRect{R.Left + dx, R.Top + dy, R.Right + dx, R.Bottom + dy};
    };
    const TRect rectNormal = surLaForme(normal->GetBoundsRect());
    const TRect rectSurvole = surLaForme(survole->GetBoundsRect());
    ASSERT_EQ(rectNormal.Largeur(), 70);

    // At rest the two buttons look alike.
    const QImage avant = forme.Widget()->grab().toImage();
    EXPECT_EQ(Extraire(avant, rectNormal), Extraire(avant, rectSurvole));

    // The mouse over the second one: its hover look goes to the screen.
    hote->Perform(WM_MOUSEMOVE, 0, MakeLParam(survole->GetBoundsRect().Left + 10, 20));
    EXPECT_EQ(hote->HotDrawControl(), survole);
    EXPECT_EQ(hote->Cursor, kCurseurClic);
    tests::Pomper();
    const QImage planche = forme.Widget()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(planche, "PlancheControlesDessines.png"));

    EXPECT_EQ(Extraire(planche, rectNormal), Extraire(avant, rectNormal))
        << "the other one unchanged";
    EXPECT_NE(Extraire(planche, rectSurvole), Extraire(planche, rectNormal))
        << "the hot one differs";

    // Held down, the hot one shows its pressed look on the screen at once.
    const TRect survoleHote = survole->GetBoundsRect();
    hote->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(survoleHote.Left + 10, 20));
    tests::Pomper();
    const QImage enfonce = forme.Widget()->grab().toImage();
    EXPECT_NE(Extraire(enfonce, rectSurvole), Extraire(planche, rectSurvole))
        << "the pressed look differs from the hover look";
    hote->Perform(WM_LBUTTONUP, 0, MakeLParam(survoleHote.Left + 10, 20));
    tests::Pomper();
    const QImage relache = forme.Widget()->grab().toImage();
    EXPECT_EQ(Extraire(relache, rectSurvole), Extraire(planche, rectSurvole))
        << "let go over it, the hover look again";

    // The icon-font image: its glyph inside the centred 24 × 24 box.
    const tests::TEncreImage encre =
        tests::EncreImage(planche, p.Image->ClientOrigin().X - origineForme.X,
                          p.Image->ClientOrigin().Y - origineForme.Y);
    EXPECT_GT(encre.DansBoite, 40);
    EXPECT_EQ(encre.HorsBoite, 0);

    // Leaving the host erases the hover look.
    hote->Perform(CM_MOUSELEAVE, 0, 0);
    tests::Pomper();
    const QImage apres = forme.Widget()->grab().toImage();
    EXPECT_EQ(hote->HotDrawControl(), nullptr);
    EXPECT_EQ(Extraire(apres, rectSurvole), Extraire(apres, rectNormal));
}

}  // namespace
}  // namespace vx
