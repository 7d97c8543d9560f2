/*
 * Checks the colour dialog at three levels: the text lines that store custom colours, the modal
 * dialog run from opening to close, and its form driven without a modal loop. Modal tests go
 * through Executer, which hooks the moment before display, queues an action on the shown form and
 * then closes it, so results are read back from the dialog after Execute. The form tests call the
 * event handlers directly and compare the current colour, the RGB and HSL fields and the custom
 * panels, which must agree after each choice. Colours are written 0x00BBGGRR, so 0x0000FF is red.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/saisies/EditionNumerique.h"
#include "ui/forms/couleurs/VXColorDialog.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

TEST(LigneCouleurPerso, LectureDeLaValeurApresLeSigneEgal) {
    // White, 0xFFFFFF, doubles as the answer for a line that cannot be read. An empty name, an
    // empty value, a character that is not hexadecimal and nine digits all give it. "X=1=2" gives
    // white too, so neither 1 nor 2 is picked out of a line with two equal signs.
    const std::vector<std::pair<const char16_t*, std::uint32_t>> cas = {
        {u"ColorA=0000FF", 0x0000FF}, {u"ColorB=00abcdef", 0xABCDEF},
        {u"ColorC=FFFFFF", 0xFFFFFF}, {u"sans signe egal", 0xFFFFFF},
        {u"=0000FF", 0xFFFFFF},       {u"ColorD=", 0xFFFFFF},
        {u"ColorE=12G4", 0xFFFFFF},   {u"ColorF=123456789", 0xFFFFFF},
        {u"X=1=2", 0xFFFFFF},         {u"", 0xFFFFFF},
    };
    for (const auto& [ligne, attendu] : cas)
        EXPECT_EQ(LireLigneCouleurPerso(ligne).Valeur(), attendu) << Utf16VersUtf8(ligne);
}

TEST(LigneCouleurPerso, EcritureEnHuitChiffresMajuscules) {
    // The panel index becomes a letter, 0 giving A and 15 giving P, and the value is padded to
    // eight digits whatever its size.
    EXPECT_EQ(EcrireLigneCouleurPerso(0, clRed), u"ColorA=000000FF");
    EXPECT_EQ(EcrireLigneCouleurPerso(15, TColor(0xABCDEF)), u"ColorP=00ABCDEF");
    EXPECT_EQ(EcrireLigneCouleurPerso(1, clWhite), u"ColorB=00FFFFFF");
}

// A modal form needs the application's main loop.
class VXColorDialog : public tests::TestReglagesRestaures {
protected:
    VXColorDialog() {
        Boucle = Creer<TBoucleQt>();
        // The fixture keeps its own typed reference to the loop beside the one it registers.
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    // The pump runs in the destructor body, so events left by the dialog are handled while Boucle
    // still exists: members are destroyed after the body.
    ~VXColorDialog() override { tests::Pomper(); }
    RefPtr<TBoucleQt> Boucle;
};

// Runs the dialog: AAction acts on the shown form, then the dialog closes
// with AResultat (a pending modal result set by AAction wins).
bool Executer(TVXColorDialog& ADialogue, std::function<void(TVXPickColorDialog&)> AAction,
              TModalResult AResultat) {
    // The zero-delay timer puts the action off until the event loop turns, after this handler has
    // returned. The timer's callback therefore holds its own copies of the action and the result,
    // while the handler itself refers to the parameters and serves for the current call.
    ADialogue.OnAvantAffichage = [&](TVXPickColorDialog* AForme) {
        QTimer::singleShot(0, [AForme, AAction, AResultat] {
            if (AAction) AAction(*AForme);
            // The test on mrNone lets an action close the dialog itself: a double click that
            // validates keeps its result even when the caller passed mrCancel.
            if (AForme->ModalResult() == mrNone) AForme->SetModalResult(AResultat);
        });
    };
    return ADialogue.Execute();
}

// Builds the full list the dialog gives back after OK: sixteen lines, with white for each panel
// missing from the map.
std::vector<String> LignesAttendues(const std::map<int, std::uint32_t>& APanneaux) {
    std::vector<String> lignes;
    for (int i = 0; i < 16; ++i) {
        const auto it = APanneaux.find(i);
        lignes.push_back(
            EcrireLigneCouleurPerso(i, TColor(it == APanneaux.end() ? 0xFFFFFF : it->second)));
    }
    return lignes;
}

TEST_F(VXColorDialog, LesCouleursPersoEntrentEtSortentApresOK) {
    TVXColorDialog dialogue(nullptr);
    // Two short lines go in and sixteen come out, because the list is rewritten from the panels on
    // OK.
    dialogue.SetCustomColors({u"ColorA=0000FF", u"ColorB=FFFFFF"});
    std::vector<std::uint32_t> panneaux;
    ASSERT_TRUE(Executer(
        dialogue,
        [&](TVXPickColorDialog& F) {
            for (int i = 0; i < 16; ++i) panneaux.push_back(F.PnlClr(i)->Color().Valeur());
        },
        mrOk));
    ASSERT_EQ(panneaux.size(), 16u);
    EXPECT_EQ(panneaux[0], 0x0000FFu);
    for (int i = 1; i < 16; ++i) EXPECT_EQ(panneaux[i], 0xFFFFFFu) << i;
    EXPECT_EQ(dialogue.CustomColors(), LignesAttendues({{0, 0x0000FF}}));
    EXPECT_EQ(dialogue.CustomColors().front(), u"ColorA=000000FF");
    EXPECT_EQ(dialogue.CustomColors().back(), u"ColorP=00FFFFFF");
    // Nothing here sets or picks a colour, so red is simply the colour the dialog starts from.
    EXPECT_EQ(dialogue.Color, clRed);
}

// Bad lines give white, which is never placed: the good lines after them
// still fill the first panels, a colour already placed is not placed
// twice, and a 17th line is not read.
TEST_F(VXColorDialog, LesLignesFautivesNArretentPasLaLecture) {
    TVXColorDialog dialogue(nullptr);
    std::vector<String> lignes = {u"sans signe egal", u"=00FF00", u"ColorC=00FF00",
                                  u"ColorD=00FF00"};
    // The four lines above and these thirteen make seventeen, one more than there are panels. The
    // values start at 0x100 and differ from each other, so no line is dropped as a duplicate.
    for (int i = 0; i < 13; ++i) lignes.push_back(Format(u"ColorX=%x", {0x100 + i}));
    ASSERT_EQ(lignes.size(), 17u);
    // The 17th line, were it read, would take the 14th panel.
    dialogue.SetCustomColors(lignes);
    std::vector<std::uint32_t> panneaux;
    Executer(
        dialogue,
        [&](TVXPickColorDialog& F) {
            for (int i = 0; i < 16; ++i) panneaux.push_back(F.PnlClr(i)->Color().Valeur());
        },
        mrCancel);
    ASSERT_EQ(panneaux.size(), 16u);
    EXPECT_EQ(panneaux[0], 0x00FF00u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(panneaux[1 + i], 0x100u + i) << i;
    EXPECT_EQ(panneaux[13], 0xFFFFFFu) << "the 17th line was read";
    EXPECT_EQ(panneaux[14], 0xFFFFFFu);
}

TEST_F(VXColorDialog, AnnulerNeChangeRien) {
    TVXColorDialog dialogue(nullptr);
    dialogue.Color = TColor(0x123456);
    // The second line is not a colour on purpose: after Cancel it must come back as it was, which
    // shows that the list is left alone and not rewritten from the panels.
    const std::vector<String> avant = {u"ColorA=00FF00", u"n'importe quoi"};
    dialogue.SetCustomColors(avant);
    EXPECT_FALSE(Executer(
        dialogue,
        [](TVXPickColorDialog& F) {
            // A real click on the first hexagon (the form's pixels).
            const QPoint p(F.ImgPolygon->Left() + 64, F.ImgPolygon->Top() + 14);
            tests::Souris(F.Widget(), QEvent::MouseButtonPress, p, 1000);
            tests::Souris(F.Widget(), QEvent::MouseButtonRelease, p, 1001);
            F.BtnAddPerso->Click();
            // These checks run before the dialog closes and prove that the form did change;
            // without them the test would also pass if the click had missed. The new colour goes
            // to panel 1, as panel 0 already holds the green.
            EXPECT_EQ(F.GetCouleur(), TColor(0x1F4CC3));
            EXPECT_EQ(F.PnlClr(1)->Color(), TColor(0x1F4CC3));
        },
        mrCancel));
    EXPECT_EQ(dialogue.Color, TColor(0x123456));
    EXPECT_EQ(dialogue.CustomColors(), avant);
}

// A double click on the honeycomb or on a custom panel validates the
// dialog with the colour under it; the panel of the initial colour is
// marked from the start.
TEST_F(VXColorDialog, UnDoubleClicValide) {
    TVXColorDialog dialogue(nullptr);
    dialogue.Color = clBtnFace;
    // The second line holds the resolved value of clBtnFace, while Color holds the system
    // constant. The mark on panel 1 thus shows that the comparison is made on resolved colours.
    dialogue.SetCustomColors(
        {u"ColorA=00FF00", Format(u"ColorB=%x", {ColorToRGB(clBtnFace).Valeur()})});
    // Both flags start at the opposite of what is expected, so an action that did not run makes
    // the test fail.
    bool marque = true, deuxiemeMarque = false;
    EXPECT_TRUE(Executer(
        dialogue,
        [&](TVXPickColorDialog& F) {
            marque = F.PnlClr(0)->Marque();
            deuxiemeMarque = F.PnlClr(1)->Marque();
            // The mouse-up comes first because it chooses the colour, here hexagon 1, and the
            // double click then validates it. Execute must return true although mrCancel is passed
            // to Executer.
            F.ImgPolygon->OnMouseUp(F.ImgPolygon, mbLeft, 0, 90, 14);
            F.ImgPolygon->OnDblClick(F.ImgPolygon);
        },
        mrCancel));
    EXPECT_FALSE(marque);
    EXPECT_TRUE(deuxiemeMarque);
    EXPECT_EQ(dialogue.Color, TColor(0x4C53D4));

    EXPECT_TRUE(Executer(
        dialogue,
        [](TVXPickColorDialog& F) {
            F.PnlClr(0)->OnClick(F.PnlClr(0));
            F.PnlClr(0)->OnDblClick(F.PnlClr(0));
        },
        mrCancel));
    EXPECT_EQ(dialogue.Color, TColor(0x00FF00));
}

TEST_F(VXColorDialog, OptionsDOuverture) {
    struct Cas {
        TColorDialogOptions Options;
        int Largeur;
        bool ElargirPermis, AideVisible;
    };
    // A dialog opens 245 wide, or 525 with cdFullOpen. The widening button is enabled when there
    // is still something to open and cdPreventFullOpen is not set.
    for (const Cas& c :
         {Cas{{}, 245, true, false}, Cas{{cdPreventFullOpen}, 245, false, false},
          Cas{{cdFullOpen}, 525, false, false}, Cas{{cdShowHelp, cdAnyColor}, 245, true, true}}) {
        TVXColorDialog dialogue(nullptr);
        dialogue.Options = c.Options;
        int largeur = 0, largeurApresClic = 0;
        bool permis = false, aide = false;
        Executer(
            dialogue,
            [&](TVXPickColorDialog& F) {
                largeur = F.ClientRect().Largeur();
                permis = F.BtnOpenPerso->Enabled();
                aide = F.BtnHelp->Visible();
                // The press and release are sent to the widget whether or not the button is
                // enabled, so a disabled button has to leave the width alone.
                tests::Souris(F.BtnOpenPerso->Widget(), QEvent::MouseButtonPress, {5, 5}, 1000);
                tests::Souris(F.BtnOpenPerso->Widget(), QEvent::MouseButtonRelease, {5, 5}, 1001);
                largeurApresClic = F.ClientRect().Largeur();
            },
            mrCancel);
        EXPECT_EQ(largeur, c.Largeur) << c.Options.Bits();
        EXPECT_EQ(permis, c.ElargirPermis) << c.Options.Bits();
        EXPECT_EQ(aide, c.AideVisible) << c.Options.Bits();
        // The condition groups as (allowed or already 525) ? 525 : 245. With cdPreventFullOpen
        // both parts are false and the width stays 245; with cdFullOpen the second part is true
        // and it stays 525.
        EXPECT_EQ(largeurApresClic, c.ElargirPermis || c.Largeur == 525 ? 525 : 245)
            << c.Options.Bits();
    }
}

// Holds the form alone, without TVXColorDialog or a modal loop, so a test can call a handler and
// read the state on the next line.
class PickColorDialog : public ::testing::Test {
protected:
    PickColorDialog() : Forme(CreerVXForm<TVXPickColorDialog>(nullptr, 1)) {}
    ~PickColorDialog() override {
        // The form is freed before the pump, so whatever its destruction leaves in the event queue
        // is handled here and not during the next test.
        Forme.reset();
        tests::Pomper();
    }
    TVXPickColorDialog& F() { return *Forme; }
    // Rebuilds a colour from the three fields, to check that they follow the colour chosen
    // elsewhere. The casts keep the low byte, so this suits values from 0 to 255.
    TColor ChampsRGB() {
        return RGB(static_cast<std::uint8_t>(F().EdR->Value()),
                   static_cast<std::uint8_t>(F().EdG->Value()),
                   static_cast<std::uint8_t>(F().EdB->Value()));
    }
    std::unique_ptr<TVXPickColorDialog> Forme;
};

TEST_F(PickColorDialog, LeNidDAbeillesACinquanteEtUnHexagonesEnNeufRangees) {
    const auto& polygones = F().Polygones();
    ASSERT_EQ(polygones.size(), 61u);
    // The map sorts by top edge, so the loop below meets the rows from top to bottom whatever the
    // order of the polygons.
    std::map<int, std::vector<int>> rangees;  // top -> left edges
    for (const auto& p : polygones) {
        ASSERT_EQ(p.FPoints.size(), 8u);
        rangees[p.FPoints[1].Y].push_back(p.FPoints[0].X);
    }
    const std::vector<int> nombres = {5, 6, 7, 8, 9, 8, 7, 6, 5};
    // Hexagons are 26 wide and a row with one hexagon fewer starts 13 further right, half a
    // hexagon. Row 0 starts at 52 and its fifth hexagon at 52 + 26 * 4 = 156; row 4 starts at 0
    // and its ninth at 208.
    const std::vector<int> decalages = {52, 39, 26, 13, 0, 13, 26, 39, 52};
    ASSERT_EQ(rangees.size(), 9u);
    int r = 0;
    for (const auto& [haut, gauches] : rangees) {
        EXPECT_EQ(haut, 21 * r);
        EXPECT_EQ(static_cast<int>(gauches.size()), nombres[r]) << r;
        EXPECT_EQ(gauches.front(), decalages[r]) << r;
        EXPECT_EQ(gauches.back(), decalages[r] + 26 * (nombres[r] - 1)) << r;
        ++r;
    }
    EXPECT_EQ(polygones.front().FColor, TColor(0x1F4CC3));
    // The four rows above hold 5 + 6 + 7 + 8 = 26 hexagons, so index 30 is the fifth of the nine
    // in the middle row.
    EXPECT_EQ(polygones[30].FColor, clWhite) << "the centre of the honeycomb";
    EXPECT_EQ(polygones.back().FColor, TColor(0x974814));
}

TEST_F(PickColorDialog, LeTestDuNidSuitLaRegleParImpair) {
    // Hexagon 0 spans x 52..77 on row 0; its neighbour starts at 78.
    EXPECT_EQ(F().PolygoneSous(64, 14), 0);
    EXPECT_EQ(F().PolygoneSous(90, 14), 1);
    // Left of the first hexagon, in the gap between rows' corners, and in
    // the empty corner of the bitmap: no hexagon.
    EXPECT_EQ(F().PolygoneSous(40, 14), -1);
    // The point 53, 1 lies within the x range of hexagon 0 but outside its cut corner, so a test
    // on bounding rectangles alone would wrongly answer 0.
    EXPECT_EQ(F().PolygoneSous(53, 1), -1);
    EXPECT_EQ(F().PolygoneSous(2, 2), -1);
    // The middle of the fifth row is the white hexagon.
    EXPECT_EQ(F().PolygoneSous(4 * 26 + 12, 4 * 21 + 14), 30);
}

TEST_F(PickColorDialog, UnClicDansLeNidChoisitSaCouleurEtLEntoure) {
    F().ImgPolygon->OnMouseUp(F().ImgPolygon, mbLeft, 0, 90, 14);
    const TColor choisie(0x4C53D4);
    EXPECT_EQ(F().GetCouleur(), choisie);
    EXPECT_EQ(ChampsRGB(), choisie);
    EXPECT_EQ(F().HLSCourant(), CouleurVersHLS(choisie));
    EXPECT_EQ(F().EdH->Value(), F().HLSCourant().Teinte);
    EXPECT_EQ(F().EdL->Value(), F().HLSCourant().Luminosite);
    // The chosen hexagon has a white outline; its centre keeps its colour.
    TCanvas& image = F().ImgPolygon->Picture.Canvas();
    // Hexagon 1 starts at 52 + 26 = 78, so this pixel is on its left edge and the next one, at 90,
    // near its middle.
    EXPECT_EQ(image.Pixel(78, 14), clWhite);
    EXPECT_EQ(image.Pixel(90, 14), choisie);
    // A click outside every hexagon changes nothing.
    F().ImgPolygon->OnMouseUp(F().ImgPolygon, mbLeft, 0, 2, 2);
    EXPECT_EQ(F().GetCouleur(), choisie);
}

TEST_F(PickColorDialog, GlisserAuDelaDeLaMireDonneLesBords) {
    // Without the left button a move chooses nothing.
    F().ImgMireHSL->OnMouseMove(F().ImgMireHSL, 0, 300, 100);
    EXPECT_EQ(F().GetCouleur(), clRed);
    // In the plane x gives the hue and 240 - y the saturation, each held within 0 to 240: 300
    // becomes 240, and y = 100 gives 140.
    F().ImgMireHSL->OnMouseMove(F().ImgMireHSL, ssLeft, 300, 100);
    EXPECT_EQ(F().HLSCourant().Teinte, 240);
    EXPECT_EQ(F().HLSCourant().Saturation, 140);
    F().ImgMireHSL->OnMouseMove(F().ImgMireHSL, ssLeft, 60, 500);
    // At saturation 0 the colour is a grey, which has no hue of its own. Reading 60 here means the
    // form keeps the picked HLS values and does not derive them again from the colour.
    EXPECT_EQ(F().HLSCourant().Teinte, 60);
    EXPECT_EQ(F().HLSCourant().Saturation, 0);
    F().ImgMireHSL->OnMouseMove(F().ImgMireHSL, ssLeft, -20, -20);
    EXPECT_EQ(F().HLSCourant().Teinte, 0);
    EXPECT_EQ(F().HLSCourant().Saturation, 240);
    EXPECT_EQ(F().GetCouleur(), clRed);
}

// The luminance is kept when the plane is picked: the new colour, the RGB
// fields and the HSL fields agree.
TEST_F(PickColorDialog, LaMireGardeLaLuminance) {
    // The arrow's height sets the luminance as 240 - y, so 60 gives 180. It is moved away from the
    // starting 120 so that a luminance reset by the plane would show.
    F().PanelArrow->OnMouseUp(F().PanelArrow, mbLeft, 0, 5, 60);
    EXPECT_EQ(F().HLSCourant().Luminosite, 180);
    F().ImgMireHSL->OnMouseUp(F().ImgMireHSL, mbLeft, 0, 80, 0);
    // The fields are in the order hue, luminance, saturation: x = 80 gives the hue, the arrow 180,
    // and y = 0 the full 240.
    const TColor attendue = TypeCouleurHLS{80, 180, 240}.VersCouleur();
    EXPECT_EQ(F().GetCouleur(), attendue);
    EXPECT_EQ(ChampsRGB(), attendue);
    EXPECT_EQ(F().EdL->Value(), 180);
}

TEST_F(PickColorDialog, LaFlecheEtLaMoletteReglentLaLuminance) {
    // A point above the panel stops at 240, which is white, and one far below stops at 0, which is
    // black.
    F().PanelArrow->OnMouseUp(F().PanelArrow, mbLeft, 0, 5, -30);
    EXPECT_EQ(F().HLSCourant().Luminosite, 240);
    EXPECT_EQ(F().GetCouleur(), clWhite);
    F().PanelArrow->OnMouseMove(F().PanelArrow, ssLeft, 5, 1000);
    EXPECT_EQ(F().HLSCourant().Luminosite, 0);
    EXPECT_EQ(F().GetCouleur(), clBlack);
    F().PanelArrow->OnMouseUp(F().PanelArrow, mbLeft, 0, 5, 120);
    ASSERT_EQ(F().HLSCourant().Luminosite, 120);

    // The wheel handler is given screen points and decides from them, so the form is widened,
    // shown and pumped before ClientToScreen is used.
    F().BtnOpenPerso->Click();
    F().Show();
    tests::Pomper();
    bool traite = false;
    const TPoint surBande = F().PanelDegradeL->ClientToScreen({4, 100});
    // One notch of 120 moves the luminance by one step, down for a negative delta.
    F().OnMouseWheel(&F(), 0, -120, surBande, traite);
    EXPECT_TRUE(traite);
    EXPECT_EQ(F().HLSCourant().Luminosite, 119);
    // The flag is set back by hand before each call, or the true left by the previous one would
    // hide a notch that was not handled.
    traite = false;
    F().OnMouseWheel(&F(), 0, 120, F().PanelArrow->ClientToScreen({4, 100}), traite);
    EXPECT_TRUE(traite);
    EXPECT_EQ(F().HLSCourant().Luminosite, 120);
    traite = false;
    F().OnMouseWheel(&F(), 0, 120, F().ImgPolygon->ClientToScreen({4, 4}), traite);
    EXPECT_FALSE(traite);
    EXPECT_EQ(F().HLSCourant().Luminosite, 120);
}

TEST_F(PickColorDialog, UneCouleurSystemeDemarreDeSaValeur) {
    F().SetCouleurInitiale(clBtnFace);
    const TColor valeur = ColorToRGB(clBtnFace);
    // Guards the test itself: if the constant equalled its resolved value, the checks below could
    // not tell whether it had been resolved.
    ASSERT_NE(valeur, clBtnFace);
    EXPECT_EQ(F().LblOldClr->Color(), valeur);
    EXPECT_EQ(F().GetCouleur(), valeur);
    EXPECT_EQ(ChampsRGB(), valeur);
    EXPECT_EQ(F().HLSCourant(), CouleurVersHLS(valeur));
}

TEST_F(PickColorDialog, AjouterAuxCouleursPerso) {
    F().ImgPolygon->OnMouseUp(F().ImgPolygon, mbLeft, 0, 64, 14);
    F().BtnAddPerso->Click();
    F().BtnAddPerso->Click();
    EXPECT_EQ(F().PnlClr(0)->Color(), TColor(0x1F4CC3));
    EXPECT_TRUE(F().PnlClr(0)->Marque());
    EXPECT_EQ(F().PnlClr(1)->Color(), clWhite) << "a colour already there is not added again";

    // Only the red changes, from 1 to 15, while green 0x4C and blue 0x1F stay from the hexagon.
    // Each colour is new, so each click fills one more panel, up to the last.
    for (int i = 1; i < 16; ++i) {
        F().EdR->SetValue(i);
        F().BtnAddPerso->Click();
    }
    EXPECT_EQ(F().PnlClr(15)->Color(), RGB(15, 0x4C, 0x1F));
    EXPECT_FALSE(F().PnlClr(0)->Marque());
    F().EdR->SetValue(200);
    F().BtnAddPerso->Click();
    EXPECT_EQ(F().PnlClr(15)->Color(), RGB(200, 0x4C, 0x1F)) << "the last panel is replaced";
    // The neighbour keeps its colour: a full list overwrites panel 15 and does not shift the
    // others.
    EXPECT_EQ(F().PnlClr(14)->Color(), RGB(14, 0x4C, 0x1F));
    EXPECT_TRUE(F().PnlClr(15)->Marque());

    // A click on a filled panel makes it the new colour; a white one is ignored.
    F().PnlClr(0)->OnClick(F().PnlClr(0));
    EXPECT_EQ(F().GetCouleur(), TColor(0x1F4CC3));
    EXPECT_EQ(ChampsRGB(), TColor(0x1F4CC3));
}

TEST_F(PickColorDialog, LesChampsHSLEtRGBSeSuivent) {
    F().EdH->SetValue(80);  // green at luminance 120, saturation 240
    EXPECT_EQ(F().GetCouleur(), TColor(0x00FF00));
    EXPECT_EQ(ChampsRGB(), TColor(0x00FF00));
    // Adding full blue to green gives cyan, 0xFFFF00 in this byte order, and the hue field follows
    // to 120.
    F().EdB->SetValue(255);
    EXPECT_EQ(F().GetCouleur(), TColor(0xFFFF00));
    EXPECT_EQ(F().EdH->Value(), 120);
}

// The wide dialog as it is shown, saved for review as
// <build>/ui/forms/sorties/DialogueCouleurs.png.
TEST_F(VXColorDialog, CaptureDuDialogueOuvert) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    TVXColorDialog dialogue(nullptr);
    dialogue.Options = {cdFullOpen, cdShowHelp};
    dialogue.Color = TColor(0x4C53D4);
    dialogue.SetCustomColors({u"ColorA=00FF8000", u"ColorB=004C53D4"});
    QImage capture;
    TPoint nid, nouvelle, perso;
    Executer(
        dialogue,
        [&](TVXPickColorDialog& F) {
            // The pump lets the form lay itself out and paint before the grab. The picture and the
            // points are both taken here, while the form is still open.
            tests::Pomper();
            capture = F.Widget()->grab().toImage();
            // Taking the client origin away turns screen points into positions in the grabbed
            // picture.
            const TPoint o = F.ClientOrigin();
            auto relatif = [&o](TControl* C, int X, int Y) {
                const TPoint p = C->ClientToScreen({X, Y});
                return TPoint{p.X - o.X, p.Y - o.Y};
            };
            nid = relatif(F.ImgPolygon, 90, 14);
            nouvelle = relatif(F.LblNewClr, 3, F.LblNewClr->Height() - 3);
            perso = relatif(F.PnlClr(0), 14, 10);
        },
        mrCancel);
    ASSERT_FALSE(capture.isNull());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(capture.save(dossier + "/DialogueCouleurs.png"));
    EXPECT_EQ(capture.width(), 525);
    // QRgb holds red in the high colour byte and TColor in the low one, so pixels are converted
    // before they are compared.
    EXPECT_EQ(CouleurDepuisQRgb(capture.pixel(nid.X, nid.Y)), TColor(0x4C53D4));
    EXPECT_EQ(CouleurDepuisQRgb(capture.pixel(nouvelle.X, nouvelle.Y)), TColor(0x4C53D4));
    EXPECT_EQ(CouleurDepuisQRgb(capture.pixel(perso.X, perso.Y)), TColor(0xFF8000));
}

}  // namespace
}  // namespace vx
