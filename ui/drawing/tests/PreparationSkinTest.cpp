/*
 * Checks how controls and forms are prepared for the skin, how a control's screen rectangle and a
 * text's width are computed, and what the design-time frame draws. Most tests set up bare controls
 * on the stack and read back their properties. The frame is drawn on a recording canvas, whose
 * list of calls is compared instead of pixels and has to be emptied between two drawings.
 */
#include <gtest/gtest.h>

#include "ui/drawing/dpi/PreparationSkin.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/window/CanvasEnregistreur.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

// A panel class named as the skinned panels are.
class TVXSkinPanel : public TWinControl {
public:
    using TWinControl::TWinControl;
};

namespace {

TEST(PreparationSkin, LesControlesPrennentLeurTailleSkin) {
    TWinControl controle(nullptr);
    // Set first, so that the check below proves the flag was cleared and not merely absent.
    controle.ControlStyle |= csParentBackground;
    controle.SetBounds(7, 8, 200, 100);
    VXDPI::PreparerControleSkinTaille(&controle, StyleElementsTous);
    EXPECT_EQ(controle.ControlStyle & csParentBackground, 0);
    // The position stays and only the size changes: 67 - 7 = 60 wide and 28 - 8 = 20 high. The
    // button call below makes it 69 by 22.
    EXPECT_EQ(controle.BoundsRect(), (TRect{7, 8, 67, 28}));
    VXDPI::PreparerBoutonSkin(&controle);
    EXPECT_EQ(controle.BoundsRect(), (TRect{7, 8, 76, 30}));
    // Each preparation call accepts a null control or form and does nothing visible.
    VXDPI::PreparerControleSkin(nullptr, StyleElementsAucun);
    VXDPI::PreparerBoutonSkin(nullptr);
    VXDPI::PreparerFicheSkin(nullptr);
}

TEST(PreparationSkin, LaFicheALeFondEtLaPoliceDuSkin) {
    for (const bool sombre : {false, true}) {
        const tests::TModeSombre mode(sombre);
        TCustomForm fiche(nullptr);
        VXDPI::PreparerFicheSkin(&fiche);
        EXPECT_EQ(fiche.Color(), sombre ? clBlack : TColor(0xF8F8F8));
        EXPECT_EQ(fiche.Font().Name(), u"Arial");
        // A negative height is the character height in pixels: 8 points at 96 dpi is 8 * 96 / 72 =
        // 10.67, rounded to 11.
        EXPECT_EQ(fiche.Font().Height(), -11);
        EXPECT_EQ(fiche.Font().Color(), VXJeuxCouleurs::CouleurTexte(true));
    }
}

TEST(PreparationSkin, LeRectangleEcranPasseParLeParent) {
    TWinControl parent(nullptr);
    parent.SetBounds(100, 50, 300, 200);
    TWinControl enfant(nullptr);
    enfant.SetBounds(10, 20, 30, 40);
    // Without a parent the control's own bounds come back unchanged.
    EXPECT_EQ(VXUtilitairesAffichage::GetRectEcran(&enfant), (TRect{10, 20, 40, 60}));
    enfant.SetParent(&parent);
    const TPoint origine = parent.ClientOrigin();
    EXPECT_EQ(VXUtilitairesAffichage::GetRectEcran(&enfant),
              (TRect{origine.X + 10, origine.Y + 20, origine.X + 40, origine.Y + 60}));
    // Unlinks the two while both are alive, so that neither destructor has to deal with the other
    // control.
    enfant.SetParent(nullptr);
}

TEST(PreparationSkin, LaLargeurDUnTexteSuitSaPolice) {
    tests::PreparerPolices();
    TFont police;
    police.SetName(u"Arial");
    police.SetSize(9);
    const int deux = TVXRetaillageObjet::LargeurTexteSelonPolice(police, u"MM");
    EXPECT_GT(deux, 0);
    // Exact doubling holds because the same letter repeats, so each M adds the same advance.
    EXPECT_EQ(TVXRetaillageObjet::LargeurTexteSelonPolice(police, u"MMMM"), 2 * deux);
    police.SetSize(18);
    EXPECT_GT(TVXRetaillageObjet::LargeurTexteSelonPolice(police, u"MM"), deux);
}

TEST(PreparationSkin, LeCadreDeConception) {
    using namespace VXControlsUtils;
    TVXSkinPanel panneau(nullptr);
    panneau.SetName(u"Panel1");
    panneau.SetBounds(5, 6, 600, 100);
    TCanvasEnregistreur canvas;
    DessinerCadreConception(canvas, &panneau, kCadreNom, taLeftJustify, vaTop);
    auto resume = canvas.Resume();
    // Must stop the test here if the text call is missing, because the lines below read the second
    // recorded call.
    ASSERT_EQ(resume.size(), 2u);
    EXPECT_EQ(resume[0], "Rectangle(0,0,600,100)");
    EXPECT_EQ(canvas.Appels()[1].Texte, u"Panel1: TVXSkinPanel");
    EXPECT_EQ(canvas.Appels()[1].Valeurs[0], 2);
    EXPECT_EQ(canvas.Appels()[1].Valeurs[1], 2);
    EXPECT_EQ(canvas.Appels()[0].CouleurPlume, clGrayText);
    EXPECT_TRUE(canvas.Font.Style().Contient(fsUnderline));

    // At the bottom: the text's line ends 2 pixels above the edge.
    canvas.Vider();
    DessinerCadreConception(canvas, &panneau, kCadreNom | kCadrePosition, taLeftJustify, vaBottom);
    ASSERT_EQ(canvas.Appels().size(), 2u);
    EXPECT_EQ(canvas.Appels()[1].Texte,
              u"Panel1: TVXSkinPanel, Left: 5, Top: 6, Width: 600, Height: 100");
    EXPECT_EQ(canvas.Appels()[1].Valeurs[1], 100 - 2 - 16);

    // A container with children shows only the frame.
    TWinControl enfant(nullptr);
    enfant.SetParent(&panneau);
    canvas.Vider();
    DessinerCadreConception(canvas, &panneau, kCadreNom | kCadreSiVide, taLeftJustify, vaTop);
    EXPECT_EQ(canvas.Resume(), std::vector<std::string>{"Rectangle(0,0,600,100)"});
    enfant.SetParent(nullptr);
    // No text asked: only the frame.
    canvas.Vider();
    DessinerCadreConception(canvas, &panneau, 0, taLeftJustify, vaTop);
    EXPECT_EQ(canvas.Appels().size(), 1u);
}

}  // namespace
}  // namespace vx
