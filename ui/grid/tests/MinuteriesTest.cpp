// The grid's window timers: the periods it asks the window layer for, and
// what each tick does (sent as WM_TIMER; no test waits for a timer).

#include <gtest/gtest.h>

#include <QCursor>

#include "foundation/text/Utf.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

using tests::GrilleFenetre;
using tests::Pomper;

class Minuteries : public GrilleFenetre {};

TEST_F(Minuteries, LaRechercheSeReinitialiseSelonLaLongueurDuTexte) {
    Montrer();
    // The period is 1000 ms plus 300 for each character, up to 2500. Three characters give 1000 +
    // 900 = 1900 and five give 2500; eight would give 3400 and stay at 2500.
    const struct {
        const char16_t* Texte;
        std::uint32_t Periode;
    } cas[] = {{u"", 1000}, {u"a", 1300}, {u"abc", 1900}, {u"abcde", 2500}, {u"abcdefgh", 2500}};
    for (const auto& c : cas) {
        Grille->SetTexteRecherche(c.Texte);
        // The timer is started again in each pass without being stopped, and the new period
        // replaces the former one.
        Grille->DemarrerTimerRecherche();
        EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerRecherche), c.Periode)
            << Utf16VersUtf8(c.Texte);
    }
    Tic(kTimerRecherche);
    EXPECT_TRUE(Grille->TexteRecherche().empty());
    // A period of 0 means that the timer is not running: one tick clears the text and ends the
    // timer.
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerRecherche), 0u);
}

TEST_F(Minuteries, LeMessageDuPanneauDisparaitApres2500msEtLaGrilleReprendLeFocus) {
    auto* autre = new TEdit(Forme.get());
    autre->SetParent(Forme.get());
    autre->SetBounds(0, 205, 100, 12);
    Montrer();
    // The focus is put elsewhere first; otherwise finding it on the grid after the tick would
    // prove nothing.
    autre->SetFocus();
    ASSERT_FALSE(Grille->Focused());

    Liste->AfficherMessageTransitoire(u"Liste copiée dans le presse-papiers");
    ASSERT_TRUE(Liste->MessageTransitoireAffiche());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 2500u);

    // The tick is sent directly, so the 2500 ms are checked as a period and not waited for.
    Tic(kTimerMessage);
    EXPECT_FALSE(Liste->MessageTransitoireAffiche());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerMessage), 0u);
    EXPECT_TRUE(Grille->Focused());
}

TEST_F(Minuteries, LesRectanglesAnimesTournentTantQuIlEnReste) {
    Montrer();
    Grille->SetRectsAnimes({{10, 10, 60, 40}});
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerRectsAnimes), 120u);
    // Half the height of a character of the grid's font (12 pixels with the
    // bundled faces at 96 DPI).
    ASSERT_EQ(Grille->HauteurCaractere(), 12);
    // 12 / 2 = 6 pixels for a dash. The phase test relies on this length for its full turn.
    EXPECT_EQ(Grille->LongueurTiret(), 6);

    // Replacing the rectangles keeps the timer running.
    Grille->SetRectsAnimes({{20, 20, 80, 50}});
    // The new list takes the place of the old one; rectangles do not accumulate.
    EXPECT_EQ(Grille->RectsAnimes().size(), 1u);
    EXPECT_EQ(Grille->RectsAnimes().front(), (TRect{20, 20, 80, 50}));
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerRectsAnimes), 120u);

    // Pending paints are run first so that the invalid zone is empty. What is found in it
    // afterwards can then come only from removing the rectangles.
    Pomper();
    ASSERT_TRUE(Grille->ZoneInvalide().isEmpty());
    Grille->SetRectsAnimes({});
    EXPECT_TRUE(Grille->RectsAnimes().empty());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerRectsAnimes), 0u);
    // The frames go with the next paint.
    EXPECT_FALSE(Grille->ZoneInvalide().isEmpty());
}

TEST_F(Minuteries, LaPhaseDesTiretsFaitLeTourEnDeuxLongueursDeTiret) {
    Montrer();
    Grille->SetRectsAnimes({{10, 10, 60, 40}});
    const int d = Grille->LongueurTiret();
    ASSERT_GT(d, 0);
    const int depart = Grille->PhaseAnimation();
    // A dash and a gap make one pattern of 2 * d pixels, and a tick moves it by one. With d = 6
    // the phase takes 12 ticks to return; starting from 0 it would go 1, 2, up to 11, then 0.
    for (int i = 1; i <= 2 * d; ++i) {
        Tic(kTimerRectsAnimes);
        EXPECT_EQ(Grille->PhaseAnimation(), (depart + i) % (2 * d)) << "tic " << i;
    }
    EXPECT_EQ(Grille->PhaseAnimation(), depart);
}

TEST_F(Minuteries, LesTiretsSArretentPendantUnRedimensionnementOuUnDeplacement) {
    Montrer();
    Grille->SetRectsAnimes({{10, 10, 60, 40}});
    // One tick moves the phase before it is noted, which shows the animation at work before it is
    // held.
    Tic(kTimerRectsAnimes);
    const int phase = Grille->PhaseAnimation();
    for (std::uint8_t etat :
         {kGridRowSizing, kGridColSizing, kGridRowMoving, kGridColMoving, kGridSelecting}) {
        // The state is set directly, without a mouse gesture. The timer still ticks, but the phase
        // must hold in these five states.
        Grille->DefinirRedimensionnement(etat, 1, 80);
        Tic(kTimerRectsAnimes);
        EXPECT_EQ(Grille->PhaseAnimation(), phase) << int(etat);
    }
    // Back in the normal state the next tick moves the phase again, without the rectangles being
    // set a second time.
    Grille->DefinirRedimensionnement(kGridNormal, -1, 0);
    Tic(kTimerRectsAnimes);
    EXPECT_NE(Grille->PhaseAnimation(), phase);
}

TEST_F(Minuteries, LeSurvolSOublieQuandLeCurseurQuitteLaGrille) {
    Montrer();
    const TPoint origine = Grille->ClientToScreen({0, 0});
    QCursor::setPos(origine.X + 50, origine.Y + 50);
    Pomper();
    // Some platforms ignore setPos, and the hover checks depend on where the cursor really is, so
    // the test is skipped there.
    if (QCursor::pos() != QPoint(origine.X + 50, origine.Y + 50))
        GTEST_SKIP() << "the platform does not move the cursor";

    // Marking the overlays starts the 150 ms timer. It keeps running while the cursor is inside,
    // since its tick is what notices the cursor leaving.
    Grille->MarquerSuperpositions();
    EXPECT_TRUE(Grille->RetourVisuelAffiche());
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerSurvol), 150u);
    // Inside the grid nothing is forgotten.
    Tic(kTimerSurvol);
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerSurvol), 150u);
    EXPECT_TRUE(Grille->RetourVisuelAffiche());
    EXPECT_TRUE(Liste->Survols.empty());

    // Thirty pixels past the grid's right edge, in screen points, as QCursor expects.
    const TPoint dehors{origine.X + Grille->Width() + 30, origine.Y + 10};
    QCursor::setPos(dehors.X, dehors.Y);
    Tic(kTimerSurvol);
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerSurvol), 0u);
    EXPECT_FALSE(Grille->RetourVisuelAffiche());
    // The pair (-1, -1) stands for no hovered cell.
    EXPECT_EQ(Grille->CelluleSurvolee(), (TListCoord{-1, -1}));
    ASSERT_EQ(Liste->Survols.size(), 1u);
    // The panel is told once, with the cursor's place in its own client coordinates, even though
    // that place is outside the grid.
    EXPECT_EQ(Liste->Survols.front(), Liste->ScreenToClient(dehors));
}

// A 10 × 20 grid scrolled to (3, 4), its window 400 × 200: the cursor in
// the scrolling part never scrolls; beyond one of its sides, within a scroll
// bar's width of the grid, it scrolls one step towards that side.
TEST_F(Minuteries, LeDefilementPendantUnGlisserSuitLeCoteOuEstLeCurseur) {
    Grille->ChangeSize(10, 20);
    Montrer();
    const TypeInfosDessin info = Info();
    // Both directions need a scrolling part, or the middle points below would not lie inside it.
    ASSERT_GT(info.GrilleX, info.FixeX);
    ASSERT_GT(info.GrilleY, info.FixeY);
    // FixeX and FixeY are the first pixels of the scrolling part: a point exactly on them does not
    // scroll, and one pixel less scrolls back by one. In a corner both directions move together,
    // from (3, 4) to (2, 3).
    const int milieuX = (info.FixeX + info.GrilleX) / 2, milieuY = (info.FixeY + info.GrilleY) / 2;
    const struct {
        TPoint Point;
        TListCoord Attendu;
    } cas[] = {
        {{milieuX, milieuY}, {3, 4}},
        {{info.FixeX, info.FixeY}, {3, 4}},
        {{info.FixeX - 1, milieuY}, {2, 4}},
        {{milieuX, info.FixeY - 1}, {3, 3}},
        {{info.FixeX - 1, info.FixeY - 1}, {2, 3}},
        {{milieuX, info.GrilleY + 2}, {3, 5}},
        {{info.GrilleX + 2, milieuY}, {4, 4}},
        // Too far from the grid: nothing.
        {{milieuX, info.GrilleY + 200}, {3, 4}},
        {{-100, milieuY}, {3, 4}},
    };
    for (const auto& c : cas) {
        // The position is reset in each pass because a case may scroll, and the expected cells are
        // counted from (3, 4).
        Grille->MoveTopLeft(3, 4);
        Grille->DefilementAutomatique(c.Point);
        EXPECT_EQ(Grille->TopLeft(), c.Attendu) << c.Point.X << ", " << c.Point.Y;
    }
    // At the first scrolling cell, going further up or left changes nothing.
    Grille->MoveTopLeft(1, 1);
    int evenements = 0;
    // Set after the move to (1, 1), so that move is not counted. An attempt to scroll past the
    // first cell must not raise the event either.
    Liste->OnTopLeftChanged = [&](TControl*) { ++evenements; };
    Grille->DefilementAutomatique({info.FixeX - 1, info.FixeY - 1});
    EXPECT_EQ(Grille->TopLeft(), (TListCoord{1, 1}));
    EXPECT_EQ(evenements, 0);
}

TEST_F(Minuteries, SansGlisserEnCoursLeTimer3NeFaitRien) {
    Grille->ChangeSize(10, 20);
    Montrer();
    Grille->MoveTopLeft(3, 4);
    const TPoint origine = Grille->ClientToScreen({0, 0});
    // Two pixels past the last column is a place that scrolls during a drag. The expected result
    // is no movement, so it holds even where the platform leaves the cursor alone.
    QCursor::setPos(origine.X + Info().GrilleX + 2, origine.Y + 30);
    Grille->DemarrerDefilementDrag();
    EXPECT_EQ(PeriodeMinuterie(Fenetre(), kTimerDefilementDrag), 250u);
    Tic(kTimerDefilementDrag);
    EXPECT_EQ(Grille->TopLeft(), (TListCoord{3, 4}));
}

}  // namespace
}  // namespace vx
