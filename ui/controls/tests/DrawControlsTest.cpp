/*
 * Drives a recording control over two recording canvases and checks what it painted, on which
 * canvas, and which state it kept. A fixture builds the control hidden, and most tests show it at
 * a known place and clear the records before acting, so that what is counted afterwards comes from
 * the action under test. The expected numbers rest on fixed text metrics of 8 × 16 pixels a
 * character and a natural width of 30. The last tests build their own controls, to cover
 * destruction, a missing canvas and a click zone that paints nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "foundation/objects/Possede.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/controls/tests/DrawControlsFaux.h"
#include "ui/drawing/couleurs/Couleur.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {
namespace {

using tests::TControleFaux;

constexpr TCursor kCurseurClic = 25;

class DrawControl : public ::testing::Test {
protected:
    // Only the height is given: the width stays unset so that the control falls back on
    // LargeurNaturelle, 30. The yellow brush stands for the host's background, which SetPosition
    // later picks up as client colour.
    DrawControl() {
        Normal.Brush.Color = clYellow;
        Controle->SetName(u"essai");
        Controle->SetHeight(16);
    }

    // Shown at (10, 20), 30 × 16, with nothing painted yet.
    void Montrer() {
        Controle->SetVisible(true);
        Controle->SetPosition({10, 20});
        // Showing and placing the control may paint, so the records are emptied last; a test then
        // counts from zero.
        Oublier();
    }
    // Clears the paints and both canvases but leaves Journal alone, which is why tests still find
    // "Initialiser" there after Montrer.
    void Oublier() {
        Controle->Peintures.clear();
        Normal.Vider();
        Alterne.Vider();
    }

    // The canvases are declared before the control because it is built with their addresses;
    // members are destroyed in reverse order, so they also outlive it.
    TCanvasEnregistreur Normal;
    TCanvasEnregistreur Alterne;
    Possede<TControleFaux> Controle =
        CreerPossede<TControleFaux>(nullptr, &Normal, &Alterne, false, kCurseurClic);
};

// One row of the expected table: the conditions on the four state flags, then the image they must
// give.
struct LigneImage {
    std::optional<bool> Enabled, Pressed, Down, Hot;
    EnumFBITypeImage Image;
};

TEST(TypeImageSelonEtat, SeptRangees) {
    // Absent: any value.
    const LigneImage table[] = {
        {false, {}, {}, {}, FBITI_Disabled},          {true, true, false, {}, FBITI_Click},
        {true, true, true, {}, FBITI_Down},           {true, false, false, false, FBITI_Normal},
        {true, false, false, true, FBITI_MouseOn},    {true, false, true, false, FBITI_Down},
        {true, false, true, true, FBITI_DownMouseOn},
    };
    // Each number from 0 to 15 is one combination of the four flags, one bit each. For example 5
    // is binary 0101: enabled and down, neither pressed nor hot, which only the row giving
    // FBITI_Down matches.
    for (int etat = 0; etat < 16; ++etat) {
        const bool e = etat & 1, p = etat & 2, d = etat & 4, h = etat & 8;
        int trouvees = 0;
        for (const LigneImage& l : table) {
            // An absent flag takes the value of the state being tried, so its comparison cannot
            // fail and the row accepts both values.
            if (l.Enabled.value_or(e) != e || l.Pressed.value_or(p) != p ||
                l.Down.value_or(d) != d || l.Hot.value_or(h) != h)
                continue;
            ++trouvees;
            EXPECT_EQ(TypeImageSelonEtat(e, p, d, h), l.Image)
                << "enabled " << e << " pressed " << p << " down " << d << " hot " << h;
        }
        // Zero would mean a state the table forgets, two or more an overlap between rows; both
        // would weaken the check above.
        EXPECT_EQ(trouvees, 1) << "the table covers each state once";
    }
}

// Checks the state straight after creation, before any Montrer. "Initialiser" is in the derived
// class's journal, so the hook runs once the object is fully built: called from the base
// constructor, it would not reach this override.
TEST_F(DrawControl, EtatALaCreation) {
    EXPECT_TRUE(Controle->GetEnabled());
    EXPECT_FALSE(Controle->GetVisible());
    EXPECT_TRUE(Controle->AutoWidth());
    EXPECT_EQ(Controle->GetCouleurs(), TCtrlColors::CreateOne(clNone));
    EXPECT_EQ(Controle->PressPoint(), (TPoint{-1, -1}));
    // "0" measured on the normal canvas (8 × 16 in the fixed metrics).
    EXPECT_EQ(Controle->CharSize(), (TSize{8, 16}));
    EXPECT_EQ(Controle->Journal, std::vector<std::string>{"Initialiser"});
    EXPECT_EQ(Controle->GetWidth(), 30) << "no width given: the natural one";
    EXPECT_EQ(Controle->GetBoundsRect(), (TRect{0, 0, 30, 16}));
}

TEST_F(DrawControl, OnCanMoveFauxGardeLaPosition) {
    Montrer();
    // A refusal must stop the whole move: the old position stays and neither canvas call nor paint
    // takes place. The same move is then accepted, to show that the handler alone made the
    // difference.
    Controle->FOnCanMove = [](TDrawControl*) { return false; };
    Controle->SetPosition({50, 60});
    EXPECT_EQ(Controle->GetPosition(), (TPoint{10, 20}));
    EXPECT_TRUE(Controle->Peintures.empty());
    EXPECT_TRUE(Normal.Appels().empty());

    Controle->FOnCanMove = [](TDrawControl*) { return true; };
    Controle->SetPosition({50, 60});
    EXPECT_EQ(Controle->GetPosition(), (TPoint{50, 60}));
    ASSERT_EQ(Controle->Peintures.size(), 1u);
    EXPECT_EQ(Controle->Peintures[0].Canvas, &Normal);
}

TEST_F(DrawControl, OnCanPaintFauxNePeintRien) {
    // No background under it: the control paints the skin's.
    Normal.Brush.Style = bsClear;
    Montrer();
    int apres = 0;
    // Counts completed paints. A refused paint must not raise this event either, so the count
    // stays at 0 until the veto is lifted.
    Controle->FOnAfterPaint = [&](TDrawControl* c) {
        EXPECT_EQ(c, Controle.get());
        ++apres;
    };
    Controle->FOnCanPaint = [](TDrawControl*) { return false; };
    Controle->Redessiner();
    EXPECT_TRUE(Controle->Peintures.empty());
    EXPECT_TRUE(Normal.Appels().empty());
    EXPECT_EQ(apres, 0);

    Controle->FOnCanPaint = nullptr;
    Controle->Redessiner();
    ASSERT_FALSE(Normal.Appels().empty());
    // The background first.
    EXPECT_EQ(Normal.Appels()[0].EnTexte(), "FillRect(10,20,40,36)");
    EXPECT_EQ(Normal.Appels()[0].CouleurPinceau, VXJeuxCouleurs::CouleurFond());
    EXPECT_EQ(Controle->Peintures.size(), 1u);
    EXPECT_EQ(apres, 1);
}

TEST_F(DrawControl, InvisibleNePeintPas) {
    Controle->Redessiner();
    // On a hidden control the hover request is dropped, but the character size that comes with it
    // is stored.
    Controle->SetEtatSurvol(true, {7, 14});
    EXPECT_TRUE(Controle->Peintures.empty());
    EXPECT_FALSE(Controle->Hot());
    EXPECT_EQ(Controle->CharSize(), (TSize{7, 14})) << "the extent is kept all the same";
}

TEST_F(DrawControl, DeplacerUnControleSurvoleOuDirectNeRepeintPas) {
    Montrer();
    // Entering the hover state paints by itself, so the records are cleared again before the move
    // that is being tested.
    Controle->SetEtatSurvol(true, Controle->CharSize());
    Oublier();
    Controle->SetPosition({1, 2});
    EXPECT_EQ(Controle->GetPosition(), (TPoint{1, 2}));
    EXPECT_TRUE(Controle->Peintures.empty());

    TCanvasEnregistreur normal, alterne;
    // The fourth argument, true here, makes the control direct: it uses the second canvas without
    // being hovered, and moving it does not paint.
    auto direct = CreerPossede<TControleFaux>(nullptr, &normal, &alterne, true, kCurseurClic);
    direct->SetVisible(true);
    direct->SetPosition({3, 4});
    EXPECT_TRUE(direct->Peintures.empty());
    EXPECT_EQ(direct->GetCanvas(), &alterne) << "a direct control paints on the window";
}

// SetPosition refreshes the client colour from the normal canvas's brush: a solid brush gives its
// colour, a clear one gives clNone. This happens even when the position is the same as before.
TEST_F(DrawControl, LaPositionPrendLeFondDuCanvas) {
    Controle->SetPosition({0, 0});
    EXPECT_EQ(Controle->GetCouleurs().FClientColor, clYellow);
    Normal.Brush.Style = bsClear;
    Controle->SetPosition({0, 0});
    EXPECT_EQ(Controle->GetCouleurs().FClientColor, clNone);

    // A client colour of its own stays.
    Normal.Brush.Style = bsSolid;
    // The middle argument is the client colour. Once it is set explicitly, the yellow brush no
    // longer replaces it.
    Controle->SetCouleurs(TCtrlColors::CreateMulti(clNone, clRed, clNone));
    Controle->SetPosition({0, 0});
    EXPECT_EQ(Controle->GetCouleurs().FClientColor, clRed);
}

TEST_F(DrawControl, UneMemeLegendeNeRepeintPas) {
    Montrer();
    Controle->SetCaption(u"Texte");
    // The first caption differs from the empty record and paints once; the count must still be 1
    // after the second, identical call.
    EXPECT_EQ(Controle->Peintures.size(), 1u);
    Controle->SetCaption(u"Texte");
    EXPECT_EQ(Controle->Peintures.size(), 1u);
    EXPECT_EQ(Controle->GetCaption(), u"Texte");
}

// Click acts only on a control that is both pressed and enabled. Without a press it must not even
// reach MouseUp, which the unchanged journal shows.
TEST_F(DrawControl, ClicSurUnControleNonAppuyeOuDesactive) {
    int clics = 0;
    Controle->FOnClick = [&](TObject*) { ++clics; };
    Montrer();
    Controle->Click();
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(Controle->Journal, std::vector<std::string>{"Initialiser"}) << "no MouseUp";

    // The point is in the same coordinates as the position: (12, 22) is two pixels inside the
    // corner at (10, 20).
    Controle->MouseDown(ssLeft, 12, 22);
    ASSERT_TRUE(Controle->Pressed());
    Controle->SetEnabled(false);
    Controle->Click();
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(Controle->Pressed()) << "a disabled control's press is left as it is";
    EXPECT_EQ(Controle->PressPoint(), (TPoint{12, 22}));

    // A press on a disabled control is cancelled.
    Controle->MouseDown(ssLeft, 13, 23);
    EXPECT_FALSE(Controle->Pressed());
    EXPECT_EQ(Controle->PressPoint(), (TPoint{-1, -1}));
}

// Follows a whole click: MouseDown stores the point and paints the pressed look, then Click raises
// the event and ends the press through MouseUp at the stored point. A second Click finds no press
// and does nothing.
TEST_F(DrawControl, ClicSurUnControleAppuyeDeclencheUneFois) {
    TObject* emetteur = nullptr;
    int clics = 0;
    Controle->FOnClick = [&](TObject* ASender) {
        emetteur = ASender;
        ++clics;
    };
    Montrer();
    Controle->MouseDown(ssLeft, 12, 22);
    EXPECT_TRUE(Controle->Pressed());
    EXPECT_EQ(Controle->Peintures.back().Canvas, &Alterne) << "pressed: the hover look";
    Controle->Click();
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(emetteur, static_cast<TObject*>(Controle.get()));
    EXPECT_FALSE(Controle->Pressed());
    EXPECT_FALSE(Controle->Hot());
    EXPECT_EQ(Controle->Journal.back(), "MouseUp(12,22)") << "released where it was pressed";
    Controle->Click();
    EXPECT_EQ(clics, 1) << "the press is over";
}

// The handler's exception must reach the caller, yet the press has to end all the same. Otherwise
// the control would stay pressed and the next Click would raise the event again.
TEST_F(DrawControl, ClicQuiLeveTermineLAppui) {
    int clics = 0;
    Controle->FOnClick = [&](TObject*) {
        ++clics;
        throw std::runtime_error("gestionnaire");
    };
    Montrer();
    Controle->MouseDown(ssLeft, 15, 25);
    EXPECT_THROW(Controle->Click(), std::runtime_error);
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(Controle->Pressed());
    EXPECT_EQ(Controle->PressPoint(), (TPoint{-1, -1}));
    EXPECT_EQ(Controle->Journal.back(), "MouseUp(15,25)");
    Controle->Click();
    EXPECT_EQ(clics, 1);
}

// The hint compares the measured caption with the text rectangle. That rectangle is set in
// Dessiner, so after each SetWidth the test repaints before asking; without this the old width
// would still be in use.
TEST_F(DrawControl, BulleDonneLaLegendeSeulementCoupee) {
    Montrer();
    // Eight pixels a character: "Long" is 32 wide, the control 30.
    Controle->SetCaption(u"Long");
    EXPECT_EQ(Controle->TextRect().Largeur(), 30);
    EXPECT_EQ(Controle->GetHintAt(12, 22), u"Long");

    // Exactly as wide as its rectangle still counts as cut.
    Controle->SetCaption(u"Bref");
    Controle->SetWidth(32);
    Controle->Redessiner();
    EXPECT_EQ(Controle->GetHintAt(12, 22), u"Bref");

    Controle->SetWidth(40);
    Controle->Redessiner();
    EXPECT_EQ(Controle->TextRect().Largeur(), 40);
    EXPECT_EQ(Controle->GetHintAt(12, 22), u"");
    EXPECT_EQ(Controle->Journal.back(), "CalculerTailleTexte") << "measured first";

    Controle->SetHint(u"Aide");
    EXPECT_EQ(Controle->GetHintAt(12, 22), u"Aide") << "an explicit hint always";
}

TEST_F(DrawControl, SurvolPeintSurLeCanvasAlterne) {
    Montrer();
    EXPECT_EQ(Controle->GetCanvas(), &Normal);
    // The move turns the control hot and so switches GetCanvas to the alternate canvas at once,
    // although nothing has been drawn there yet.
    Controle->MouseMove(0, 12, 22);
    EXPECT_TRUE(Controle->Hot());
    EXPECT_TRUE(Controle->Peintures.empty()) << "a move does not repaint";
    EXPECT_EQ(Controle->GetCanvas(), &Alterne);

    // Leaving and entering through SetEtatSurvol do paint, each on the canvas of the new state.
    Controle->SetEtatSurvol(false, {8, 16});
    ASSERT_EQ(Controle->Peintures.size(), 1u);
    EXPECT_EQ(Controle->Peintures[0].Canvas, &Normal);
    Controle->SetEtatSurvol(true, {8, 16});
    EXPECT_EQ(Controle->Peintures.back().Canvas, &Alterne);
    EXPECT_TRUE(Controle->Peintures.back().Hot);
    Controle->SetVisible(false);
    EXPECT_FALSE(Controle->Hot()) << "hiding ends the hover";
}

TEST_F(DrawControl, DessinerARemetLaPosition) {
    Montrer();
    // Paints at another place for one call only: the recorded paint sees (100, 200), while the
    // stored position is back at (10, 20) afterwards.
    Controle->DessinerA({100, 200}, true);
    ASSERT_EQ(Controle->Peintures.size(), 1u);
    EXPECT_EQ(Controle->Peintures[0].Position, (TPoint{100, 200}));
    EXPECT_EQ(Controle->GetPosition(), (TPoint{10, 20}));

    // The recording control throws in mid-paint, while the temporary position is in force, so this
    // checks that the restoration also happens on an exception.
    Controle->LeverEnPeignant = true;
    EXPECT_THROW(Controle->DessinerA({100, 200}, true), std::runtime_error);
    EXPECT_EQ(Controle->GetPosition(), (TPoint{10, 20}));
}

TEST_F(DrawControl, CommandeParIActionCmd) {
    Montrer();
    // Gives the host zone's origin, which is added to the control's own position for screen
    // coordinates: 300 + 10 = 310 and 400 + 20 = 420.
    Controle->SetZoneHote({300, 400});
    RefPtr<IActionCmd> commande = Supports<IActionCmd>(Controle->CommeInterface());
    ASSERT_TRUE(commande);

    // Showing the command as pressed paints the hot look without any mouse over the control;
    // releasing it paints the plain look again.
    commande->AfficherEnfonce();
    EXPECT_TRUE(Controle->ForcedDown());
    ASSERT_FALSE(Controle->Peintures.empty());
    EXPECT_TRUE(Controle->Peintures.back().Hot);
    commande->AfficherRelache();
    EXPECT_FALSE(Controle->ForcedDown());
    EXPECT_FALSE(Controle->Peintures.back().Hot);

    EXPECT_EQ(commande->GetRectEcran(), (TRect{310, 420, 340, 436}));
    // The point below the control is its bottom left corner: x = 310, y = 420 + 16 = 436.
    EXPECT_EQ(commande->GetPointSousControle(), (TPoint{310, 436}));

    int clics = 0;
    // The handler set through the interface is the one a real press and click on the control
    // raises, as the count shows below.
    commande->SetOnClick([&](TObject*) { ++clics; });
    commande->SetHint(u"h");
    EXPECT_EQ(Controle->GetHint(), u"h");
    commande->SetEnabled(false);
    EXPECT_FALSE(Controle->GetEnabled());
    EXPECT_EQ(Controle->GetCursor(), crDefault) << "disabled: the usual cursor";
    commande->SetEnabled(true);
    EXPECT_EQ(Controle->GetCursorAt(0, 0), kCurseurClic);
    Controle->MouseDown(ssLeft, 11, 21);
    Controle->Click();
    EXPECT_EQ(clics, 1);
    commande = nullptr;
}

TEST(DrawControlVie, DestructionPuisFinaliser) {
    TCanvasEnregistreur normal;
    // Lives outside the control, because both entries are written while it is being destroyed and
    // are read after that.
    std::vector<std::string> journal;
    auto controle = CreerPossede<TControleFaux>(nullptr, &normal, nullptr, false, crDefault);
    controle->JournalDestruction = &journal;
    controle->SetOnDestroy([&](TObject*) { journal.push_back("OnDestroy"); });
    controle.reset();
    // The order matters to a handler: it runs before Finaliser, while the control has not yet been
    // finalised.
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDestroy", "Finaliser"}));
}

// With no normal canvas at creation, the character size is measured on the alternate one.
// SetCanvas then supplies a normal canvas and the size is measured again, from 10 × 20 back to 8 ×
// 16.
TEST(DrawControlVie, SansCanvasNormalMesureSurLAlterne) {
    TCanvasEnregistreur alterne;
    alterne.MetriquesFixes.LargeurCaractere = 10;
    alterne.MetriquesFixes.AscentFixe = 17;
    auto controle = CreerPossede<TControleFaux>(nullptr, nullptr, &alterne, false, crDefault);
    EXPECT_EQ(controle->CharSize(), (TSize{10, 20}));  // 17 + 3
    TCanvasEnregistreur autre;
    controle->SetCanvas(&autre, &alterne);
    EXPECT_EQ(controle->CharSize(), (TSize{8, 16}));
    EXPECT_TRUE(controle->UtiliseCanvas(&autre));
    EXPECT_FALSE(controle->UtiliseCanvas(&alterne));
}

TEST_F(DrawControl, PreparerCanvasAvecLesCouleursDonnees) {
    // The arguments are the text, client and border colours. With no text colour, the font takes a
    // contrast to the navy background, replacing the green set on the next line.
    Controle->SetCouleurs(TCtrlColors::CreateMulti(clNone, clNavy, clRed));
    Normal.Font.SetColor(clGreen);
    Controle->PreparerCanvas();
    EXPECT_EQ(Normal.Brush.Color, clNavy);
    EXPECT_EQ(Normal.Font.Color(), CouleurTexteContrastee(clNavy));
    EXPECT_EQ(Normal.Pen.Color, clRed);
    EXPECT_EQ(Normal.Font.Name(), u"Arial") << "the standard skin font";
    EXPECT_EQ(Controle->Journal.back(), "CalculerTailleTexte") << "a new font size";
    // The journal's length is compared, not its last entry, since that entry is already
    // "CalculerTailleTexte" from the first preparation.
    const auto avant = Controle->Journal.size();
    Controle->PreparerCanvas();
    EXPECT_EQ(Controle->Journal.size(), avant) << "same size: not measured again";

    int preparations = 0;
    // The handler may still alter the font during the preparation; it is called once for each
    // PreparerCanvas.
    Controle->FOnPrepareFont = [&](TDrawControl*) {
        ++preparations;
        Normal.Font.SetSize(20);
    };
    Controle->SetCouleurs(TCtrlColors::CreateMulti(clFuchsia, clNone, clNone));
    Normal.Brush.Color = clYellow;
    Controle->PreparerCanvas();
    EXPECT_EQ(preparations, 1);
    EXPECT_EQ(Normal.Font.Color(), clFuchsia);
    EXPECT_EQ(Normal.Brush.Color, clYellow) << "no client colour: the brush stays";
    EXPECT_EQ(Controle->Journal.back(), "CalculerTailleTexte");
}

// A text colour of the control's own takes precedence over the skin's, which otherwise depends on
// the enabled flag passed in.
TEST_F(DrawControl, CouleurPoliceEtLargeurs) {
    EXPECT_EQ(Controle->CouleurPolice(true), VXJeuxCouleurs::CouleurTexte(true));
    EXPECT_EQ(Controle->CouleurPolice(false), VXJeuxCouleurs::CouleurTexte(false));
    Controle->SetCouleurs(TCtrlColors::CreateMulti(clMaroon, clNone, clNone));
    EXPECT_EQ(Controle->CouleurPolice(false), clMaroon);

    EXPECT_EQ(Controle->Zoomer(7), 7);
    Controle->FOnGetZoom = [](TDrawControl*) { return 1.5; };
    EXPECT_EQ(Controle->Zoomer(7), 10) << "truncated";
    // The zoom of 1.5 is already in force here, yet the natural width comes back as it is. Only a
    // preferred width is scaled: 40 × 1.5 = 60 below.
    EXPECT_EQ(Controle->GetLargeurAuto(), 30) << "no preferred width: the natural one";
    Controle->FPreferredWidth = 40;
    EXPECT_EQ(Controle->GetLargeurAuto(), 60);
    // An explicit width is kept unscaled, even below the natural width of 30.
    Controle->SetWidth(12);
    EXPECT_EQ(Controle->GetWidth(), 12);
}

TEST(TransparentZoneClick, ZoneVisibleQuiCliqueSansPeindre) {
    TCanvasEnregistreur normal;
    auto zone = CreerPossede<TTransparentZoneClick>(nullptr, &normal, nullptr, false, crDefault);
    int clics = 0;
    zone->FOnClick = [&](TObject*) { ++clics; };
    // Setting the rectangle is enough to make the zone visible; no SetVisible call is needed.
    zone->SetZoneRect({5, 6, 25, 16});
    EXPECT_TRUE(zone->GetVisible());
    EXPECT_EQ(zone->GetBoundsRect(), (TRect{5, 6, 25, 16}));
    // The right edge is excluded: 24 is the last column inside a rectangle that ends at 25.
    EXPECT_TRUE(zone->ContientPoint({24, 15}));
    EXPECT_FALSE(zone->ContientPoint({25, 15}));
    zone->MouseDown(ssLeft, 6, 7);
    zone->Click();
    EXPECT_EQ(clics, 1);
    EXPECT_TRUE(normal.Appels().empty());
}

}  // namespace
}  // namespace vx
