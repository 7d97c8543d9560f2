/*
 * Checks the button group's layout, selection modes, painting and hints on recording canvases with
 * fixed text metrics. The fixture fills the button list directly, then shows the control, and
 * clicks are aimed at the rectangles the layout has stored in the buttons. Selection is tried by
 * two routes: SetChecked, which applies the mode, and mouse clicks, which also raise a change
 * event that may refuse. Painting tests compare recorded rectangles, colours and text positions
 * with values derived from the same metrics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawGroupButtons.h"
#include "ui/controls/tests/ControleEnregistreEssai.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using Groupe = TDrawGroupButtons;

class DrawGroupButtons : public tests::ControleEnregistre<Groupe> {
protected:
    // Buttons of these captions, the control at (0, 0), AWidth wide, shown.
    void Creer(const std::vector<String>& ACaptions, int AWidth) {
        // The buttons go straight into the control's list before it is shown, so that a width of 0
        // can be resolved from their captions.
        for (const String& c : ACaptions) {
            Groupe::TGroupButton b;
            b.FCaption = c;
            Controle->FBoutons.push_back(b);
        }
        Montrer(AWidth);
    }
    std::vector<bool> Coches() const {
        std::vector<bool> c;
        for (const Groupe::TGroupButton& b : Controle->FBoutons) c.push_back(b.FChecked);
        return c;
    }
    // Writes the flags directly, past the mode's rules and without a repaint. Tests use it to set
    // up states the mode itself would not produce, such as two buttons down in an exclusive mode.
    // AEtats must not be longer than the button list.
    void Cocher(const std::vector<bool>& AEtats) {
        for (std::size_t i = 0; i < AEtats.size(); ++i) Controle->FBoutons[i].FChecked = AEtats[i];
    }
    // Finds the first text drawn with exactly this content, or null when there is none; callers
    // assert on that before reading the position.
    static const TAppelCanvas* Texte(const TCanvasEnregistreur& ACanvas, StringView ATexte) {
        for (const TAppelCanvas& c : ACanvas.Appels())
            if (c.Nom == "TextOut" && c.Texte == ATexte) return &c;
        return nullptr;
    }
    // Presses and releases at one point, in the middle of the button and 2 pixels below its top.
    // It relies on FRect, so the control must have been laid out first.
    void Cliquer(int AIndex) {
        const TRect& r = Controle->FBoutons[AIndex].FRect;
        Controle->MouseDown(ssLeft, (r.Left + r.Right) / 2, r.Top + 2);
        Controle->MouseUp(ssLeft, (r.Left + r.Right) / 2, r.Top + 2);
    }
};

// The painting test further down uses the red and green values again as expected fills, so a
// change to either must be made in both places.
TEST(DrawGroupButtonsCouleurs, TableDesCouleurs) {
    const std::pair<Groupe::TGroupButtonColor, std::uint32_t> table[] = {
        {Groupe::clrRed, 0x4F49EF},    {Groupe::clrLightRed, 0xBBABFA},
        {Groupe::clrOrange, 0x46A4E6}, {Groupe::clrLightOrange, 0xA2D0F2},
        {Groupe::clrGreen, 0x478C20},  {Groupe::clrLightGreen, 0xCCDDC3},
        {Groupe::clrBlue, 0xFF9966},   {Groupe::clrLightBlue, 0xFDCEB7},
        {Groupe::clrGray, 0xBDBDBD},
    };
    for (const auto& [couleur, valeur] : table)
        EXPECT_EQ(Groupe::CouleurDe(couleur), TColor(valeur)) << int(couleur);
}

// A double gap between the buttons, the last one ending at the right.
TEST_F(DrawGroupButtons, DispositionDoubleEcartDernierAuBord) {
    // The rectangles below are written in plain pixels and hold only at this scale.
    ASSERT_EQ(VXDPI::ValeurSelonDPI(2), 2) << "the tests run at 96 DPI";
    // A clear brush under it: no background to take from the host.
    Normal.Brush.Style = bsClear;
    Creer({u"A", u"B", u"C", u"D"}, 100);
    Controle->SetPosition({10, 5});
    Peindre();
    const int bas = 5 + Controle->GetHeight();
    // (100 - 3 × 2) / 4 = 23.5: 23 wide, each 23 + 4 after the previous.
    const TRect attendus[] = {
        {10, 5, 33, bas}, {37, 5, 60, bas}, {64, 5, 87, bas}, {91, 5, 110, bas}};
    // The starts are 10, 37, 64 and 91, a step of 27. The last button runs to the control's edge
    // at 110 and is therefore only 19 wide, as the width calculation takes off single gaps while
    // the steps use double ones.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Controle->FBoutons[i].FRect, attendus[i]) << i;
    // The first gap covers 33 to 36. Left edges belong to a button and right edges do not, so 37
    // is in button 1 and 110 is outside.
    EXPECT_EQ(Controle->BoutonAt(34, 8), -1) << "in a gap";
    EXPECT_EQ(Controle->BoutonAt(37, 8), 1);
    EXPECT_EQ(Controle->BoutonAt(109, 8), 3);
    EXPECT_EQ(Controle->BoutonAt(110, 8), -1);
    // The background of each button, in the skin's colour without a client colour.
    const auto fonds = Normal.Appels("FillRect");
    ASSERT_GE(fonds.size(), 4u);
    // Counted back from the end, one fill for each of the four buttons, so that fills recorded
    // earlier do not shift the index.
    EXPECT_EQ(fonds[fonds.size() - 4].CouleurPinceau, VXJeuxCouleurs::CouleurFond());
}

TEST_F(DrawGroupButtons, LargeurNaturelle) {
    // "Trois" is the widest: 40 pixels, 56 after the factor. Three buttons and two gaps of 4 give
    // 168 + 8 = 176, and the requested width of 0 is replaced by that result.
    Creer({u"Un", u"Trois", u"Deux"}, 0);
    // The widest in bold (5 × 8 in the fixed metrics) × 1.4 per button,
    // and a double gap between them.
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 56 * 3 + 4 * VXDPI::ValeurSelonDPI(2));
    EXPECT_EQ(Controle->GetWidth(), Controle->GetLargeurNaturelle());
}

// One call to SetChecked: the mode, the flags before it, its two arguments, and the flags expected
// after it.
struct CasCoche {
    int Mode;
    std::vector<bool> Avant;
    int Index;
    bool Valeur;
    std::vector<bool> Apres;
};

TEST_F(DrawGroupButtons, SetCheckedSelonLeMode) {
    Creer({u"A", u"B", u"C"}, 90);
    using V = std::vector<bool>;
    // Unchecking in kExclusifUnImpose does not clear the button: from two down, unchecking 1 keeps
    // 1 and raises the other. Checking a button already down changes nothing, even if another is
    // down too. Indexes 3 and -1 lie outside the three buttons and are ignored.
    const CasCoche cas[] = {
        {Groupe::kExclusifAucunPermis, V{true, false, false}, 1, true, V{false, true, false}},
        {Groupe::kExclusifAucunPermis, V{false, true, false}, 1, false, V{false, false, false}},
        {Groupe::kExclusifUnImpose, V{false, true, false}, 2, true, V{false, false, true}},
        {Groupe::kExclusifUnImpose, V{false, true, true}, 1, false, V{false, true, false}},
        {Groupe::kIndependants, V{true, false, false}, 1, true, V{true, true, false}},
        {Groupe::kIndependants, V{true, true, false}, 0, false, V{false, true, false}},
        {Groupe::kExclusifAucunPermis, V{true, false, true}, 3, true, V{true, false, true}},
        {Groupe::kExclusifAucunPermis, V{true, false, true}, -1, false, V{true, false, true}},
        {Groupe::kExclusifUnImpose, V{false, true, true}, 2, true, V{false, true, true}},
    };
    for (const CasCoche& c : cas) {
        Controle->FModeSelection = c.Mode;
        Cocher(c.Avant);
        // Emptied after the flags are set, so that calls found afterwards come from SetChecked
        // alone.
        Normal.Vider();
        Controle->SetChecked(c.Index, c.Valeur);
        EXPECT_EQ(Coches(), c.Apres) << "mode " << c.Mode << " index " << c.Index;
        EXPECT_EQ(!Normal.Appels().empty(), c.Avant != c.Apres) << "repainted when changed";
        // The range is tested first, so the expected value for -1 or 3 is false and Apres is not
        // read out of bounds.
        EXPECT_EQ(Controle->GetChecked(c.Index), c.Index >= 0 && c.Index < 3 && c.Apres[c.Index]);
    }
}

TEST_F(DrawGroupButtons, ClicSelonLeModeEtRefus) {
    Creer({u"A", u"B", u"C"}, 90);
    Peindre();
    std::vector<int> changes;
    std::vector<bool> pendant;
    bool accepter = true;
    // The answer arrives already set to true, so a handler that leaves it alone accepts. The flags
    // are copied during the event to show that the change is applied before the question is asked.
    Controle->FOnChange = [&](TObject* ASender, int AIndex, bool& AAccept) {
        EXPECT_EQ(ASender, Controle.get());
        EXPECT_TRUE(AAccept);
        changes.push_back(AIndex);
        pendant = Coches();
        AAccept = accepter;
    };
    Cocher({false, true, false});
    Cliquer(2);
    EXPECT_EQ(Coches(), (std::vector<bool>{false, false, true}));
    // No mode has been set yet, and a second click on the checked button raises it.
    Cliquer(2);
    EXPECT_EQ(Coches(), (std::vector<bool>{false, false, false})) << "all up is allowed";

    // A refusal puts back what was checked before the click.
    Controle->FModeSelection = Groupe::kIndependants;
    Cocher({true, false, true});
    accepter = false;
    Cliquer(1);
    EXPECT_EQ(pendant, (std::vector<bool>{true, true, true})) << "the event sees the change";
    EXPECT_EQ(Coches(), (std::vector<bool>{true, false, true}));
    // From {true, false, true} the exclusive click first leaves button 1 alone down. The refusal
    // must then restore all the flags, not just the clicked one, even though two buttons down does
    // not fit this mode.
    Controle->FModeSelection = Groupe::kExclusifUnImpose;
    Cliquer(1);
    EXPECT_EQ(pendant, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Coches(), (std::vector<bool>{true, false, true}));

    // One always down: a click on the checked one keeps it.
    accepter = true;
    Cocher({false, true, false});
    Cliquer(1);
    EXPECT_EQ(Coches(), (std::vector<bool>{false, true, false}));
    // Five clicks, five events: the last one is reported too, although the checked button stayed
    // as it was.
    EXPECT_EQ(changes, (std::vector<int>{2, 2, 1, 1, 1}));

    // Neither a disabled button nor a disabled control changes.
    changes.clear();
    // Each refusal is tried alone: the button is enabled again before the whole control is
    // disabled, so neither case hides the other.
    Controle->FBoutons[0].FEnabled = false;
    Cliquer(0);
    Controle->FBoutons[0].FEnabled = true;
    Controle->SetEnabled(false);
    Cliquer(2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Coches(), (std::vector<bool>{false, true, false}));
}

// Checked: filled with its colour, or pastel with a 2-pixel pen and the
// count at the right; the pen shows the hovered button.
TEST_F(DrawGroupButtons, PeintureCocheeAvecCompteur) {
    Creer({u"Un", u"Deux", u"Trois"}, 3 * 80 + 8);
    auto& b = Controle->FBoutons;
    b[0].FChecked = true;
    b[0].FActiveClr = Groupe::clrRed;
    b[1].FChecked = true;
    b[1].FActiveClr = Groupe::clrGreen;
    b[1].FCompteurMulti = 3;
    Controle->FModeSelection = Groupe::kIndependants;
    // Distinct brush, pen and font settings are put on the canvas before painting, so that a
    // missing restoration would show in the checks after it.
    Normal.Brush.Style = bsSolid;
    Normal.Pen.Width = 1;
    Normal.Font.SetStyle({fsItalic});
    Peindre();
    // The host's canvas given back as it was.
    EXPECT_EQ(Normal.Brush.Style, bsSolid);
    EXPECT_EQ(Normal.Pen.Width, 1);
    EXPECT_EQ(Normal.Font.Style(), TFontStyles{fsItalic});
    const auto rectangles = Normal.Appels("Rectangle");
    ASSERT_GE(rectangles.size(), 2u);
    const TRect& r0 = b[0].FRect;
    const TRect& r1 = b[1].FRect;
    EXPECT_EQ(rectangles[0].Valeurs, (std::vector<int>{r0.Left, r0.Top, r0.Right, r0.Bottom}));
    EXPECT_EQ(rectangles[0].CouleurPinceau, TColor(0x4F49EF));
    // A button that is not hovered has a neutral outline; the contrasting pen checked further down
    // appears only under the mouse.
    EXPECT_EQ(rectangles[0].CouleurPlume, CouleursNeutres[5]);
    // The pastel rectangle starts one pixel further in at the left and top, while the plain fill
    // above uses the button's whole rectangle.
    EXPECT_EQ(rectangles[1].Valeurs,
              (std::vector<int>{r1.Left + 1, r1.Top + 1, r1.Right, r1.Bottom}));
    const TColor pastel = CouleurPastel(TColor(0x478C20));
    EXPECT_EQ(rectangles[1].CouleurPinceau, pastel);

    const int g = VXDPI::ValeurSelonDPI(2);
    EXPECT_EQ(b[1].FDrawTextRect, (TRect{r1.Left + g, r1.Top, r1.Right - g, r1.Bottom}));
    const TAppelCanvas* compteur = Texte(Normal, u" x3");
    const TAppelCanvas* caption = Texte(Normal, u"Deux");
    ASSERT_NE(compteur, nullptr);
    ASSERT_NE(caption, nullptr);
    // " x3" is three characters of 8 pixels, so its start plus 24 must fall on the right edge of
    // the text rectangle.
    EXPECT_EQ(compteur->Valeurs[0] + 24, b[1].FDrawTextRect.Right) << "right-aligned";
    // "Deux" centred in what the count leaves.
    const int reste = compteur->Valeurs[0] - b[1].FDrawTextRect.Left;
    // "Deux" takes 32 pixels; the space left over before the count is split equally on both sides.
    EXPECT_EQ(caption->Valeurs[0], b[1].FDrawTextRect.Left + (reste - 32) / 2);
    EXPECT_EQ(caption->CouleurPolice, CouleurTexteContrastee(pastel));
    EXPECT_NE(Texte(Normal, u"Trois"), nullptr);

    // Hovered: the control paints hot, the pen in the fill's contrast.
    Controle->MouseMove(0, r0.Left + 3, r0.Top + 3);
    EXPECT_EQ(Controle->Survol(), 0);
    const auto survole = Alterne.Appels("Rectangle");
    ASSERT_FALSE(survole.empty());
    EXPECT_EQ(survole[0].CouleurPlume, CouleurTexteContrastee(TColor(0x4F49EF)));
    EXPECT_EQ(Controle->GetCursorAt(r0.Left + 3, r0.Top + 3), kCurseurClic);
    // The click cursor needs an enabled button under the point: a disabled button and the gap just
    // past its right edge both give the default cursor.
    b[0].FEnabled = false;
    EXPECT_EQ(Controle->GetCursorAt(r0.Left + 3, r0.Top + 3), crDefault);
    EXPECT_EQ(Controle->GetCursorAt(r0.Right + 1, r0.Top + 3), crDefault);
    // Not hot any more: no hovered button.
    Peindre();
    EXPECT_EQ(Controle->Survol(), -1);
}

TEST_F(DrawGroupButtons, BulleCompteurEtTexteCoupe) {
    Creer({u"Lundi", u"Mardi matin et soir"}, 2 * 60 + 4);
    Controle->FBoutons[0].FCompteurMulti = 2;
    Controle->FBoutons[0].FHint = u"";
    Peindre();
    const TRect& r0 = Controle->FBoutons[0].FRect;
    const TRect& r1 = Controle->FBoutons[1].FRect;
    // "Lundi x2" is wider than the text rectangle (56 wide).
    EXPECT_EQ(Controle->GetHintAt(r0.Left + 2, r0.Top + 2), u"Lundi x2");
    EXPECT_EQ(Controle->GetHintAt(r1.Left + 2, r1.Top + 2), u"Mardi matin et soir");
    // Three characters take 24 pixels, well within the button, so the hint disappears once the
    // control is painted again.
    Controle->FBoutons[1].FCaption = u"Mar";
    Peindre();
    EXPECT_EQ(Controle->GetHintAt(r1.Left + 2, r1.Top + 2), u"") << "it fits";
    Controle->FBoutons[1].FHint = u"Le mardi";
    EXPECT_EQ(Controle->GetHintAt(r1.Left + 2, r1.Top + 2), u"Le mardi");
    // Disabling the button silences even its explicit hint.
    Controle->FBoutons[1].FEnabled = false;
    EXPECT_EQ(Controle->GetHintAt(r1.Left + 2, r1.Top + 2), u"");
}

TEST_F(DrawGroupButtons, EtatEnMots) {
    Creer({u"Un", u"Deux", u"Trois"}, 90);
    EXPECT_EQ(Controle->Genre(), IEtatControleDessine::gcdGroupeBoutons);
    EXPECT_FALSE(Controle->EstCoche());
    Controle->FModeSelection = Groupe::kIndependants;
    // Button 2 is checked before button 0, yet the captions come back in button order, "Un" and
    // then "Trois".
    Controle->SetChecked(2, true);
    Controle->SetChecked(0, true);
    EXPECT_TRUE(Controle->EstCoche());
    EXPECT_EQ(Controle->CaptionsBoutonsEnfonces(), (std::vector<String>{u"Un", u"Trois"}));
    EXPECT_EQ(Controle->GetCaptionBouton(1), u"Deux");
    // Index 3 is one past the last button: the answers are an empty caption and clNone.
    EXPECT_EQ(Controle->GetCaptionBouton(3), u"");
    EXPECT_EQ(Controle->CouleurBouton(3), clNone);
}

// The widest caption in bold, 1.4 times, per button, and two gaps between
// neighbours: without buttons there is nothing, not a negative width.
TEST_F(DrawGroupButtons, LargeurNaturelleSansBoutonNulle) {
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 0);
    Creer({u"Un"}, 0);
    // "Un" is 16 pixels wide; 16 × 1.4 = 22.4, truncated to 22, and a single button adds no gap.
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 22);
    Controle->FBoutons.push_back({});
    Controle->FBoutons.back().FCaption = u"Deux";
    // "Deux" now sets the width for both buttons: 32 × 1.4 = 44.8, truncated to 44, so 88 plus one
    // double gap of 4 makes 92. The button was added directly to the list, so the width is worked
    // out from the current buttons.
    EXPECT_EQ(Controle->GetLargeurNaturelle(), 2 * 44 + 2 * 2);
}

}  // namespace
}  // namespace vx
