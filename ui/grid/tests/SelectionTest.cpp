// The selection model: what may be selected, the row set and the cell list,
// the click rule with Shift and Ctrl, blocks, whole columns, select all,
// and the moves to the next or previous selectable row.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"

namespace vx {
namespace {

using Lignes = std::vector<std::uint32_t>;
using Cellules = std::vector<TListCoord>;

// A list of 4 columns (the first one fixed) and 10 data rows, no source,
// no options.
struct GrilleSelection : tests::ListeEssai {
    // Calls of SurSelection so far. Several tests save the count before a step and check the
    // difference, since the steps that set the scene can raise it as well.
    std::int32_t Notifications = 0;
    std::int32_t Blocs = 0;

    // The two handlers are attached after the list is set up, so building it counts nothing. They
    // hold this, so the object must stay where it was built; a copy would not receive the counts.
    explicit GrilleSelection(std::int32_t ALignes = 10) {
        AjouterColonnes({u"A", u"B", u"C", u"D"});
        // The row count includes the title rows: ten data rows under one title row make 11.
        Grille->SetRowCount(ALignes + Grille->FixedRows());
        Grille->SetFixedCols(1);
        Grille->SetKlxOptions({});
        Liste->SurSelection = [this](TComponent*) { ++Notifications; };
        Liste->SurRequeteSelectionBloc = [this](TComponent*) { ++Blocs; };
    }
    // The grid row of data row ALigne.
    std::int32_t Rangee(std::int32_t ALigne) const { return ALigne + Grille->FixedRows() - 1; }
    // With one title row the grid row equals the data row number: SurLigne(5) is {2, 5}. Several
    // tests write cells with bare numbers and count on this.
    TListCoord SurLigne(std::int32_t ALigne, std::int32_t ACol = 2) const {
        return {ACol, Rangee(ALigne)};
    }
    Lignes Selection() const { return Grille->LignesSelectionnees().Items(); }
    // The order is kept as the grid holds it, and the tests compare it: it shows which cell a
    // block started from.
    Cellules SelectionCellules() const {
        const auto& c = Grille->CellulesSelectionnees();
        return {c.begin(), c.end()};
    }
    // Replaces the whole row set without going through the click rule; rows that are hidden or
    // absent from the grid are dropped on the way.
    void Selectionner(const Lignes& ALignes) {
        Grille->AffecterSelectionLignes(TypeEnsemble<std::uint32_t>(std::span(ALignes)));
    }
    void ModeCellule() { Grille->SetOptions(Grille->Options() + TListOptions{goCellSelect}); }
};

// --- Row mode clicks ----------------------------------------------------------------

struct CasClicLigne {
    const char* Nom;
    TKlxOptions Options;
    // Set without a click, so no click has named an anchor and Shift spans from the smallest of
    // these rows.
    Lignes Avant;
    std::int32_t Ligne;
    TShiftState Shift;
    Lignes Apres;
};

TEST(SelectionClicLigne, ShiftCtrlEtGlisserMultiSuiventLaRegleDuClic) {
    const TKlxOptions multi{AvecMultiSelec};
    const TKlxOptions dragMulti{AvecMultiSelec, AvecDragMulti};
    const CasClicLigne cas[] = {
        {"Shift-click with nothing selected selects nothing", multi, {}, 5, ssShift, {}},
        {"Shift-click spans from the smallest selected row", multi, {2}, 5, ssShift, {2, 3, 4, 5}},
        {"Shift-click upwards spans down to the anchor", multi, {6}, 3, ssShift, {3, 4, 5, 6}},
        {"Shift without multi-selection selects the row alone", {}, {2}, 5, ssShift, {5}},
        {"Ctrl-click on the selected row without multi deselects it", {}, {4}, 4, ssCtrl, {}},
        {"Ctrl-click on another row without multi selects only it", {}, {4}, 6, ssCtrl, {6}},
        {"Ctrl-click with multi adds the row", multi, {2, 4}, 6, ssCtrl, {2, 4, 6}},
        {"Ctrl-click with multi removes a selected row", multi, {2, 4, 6}, 4, ssCtrl, {2, 6}},
        {"a plain click keeps only the clicked row", multi, {2, 4, 6}, 4, 0, {4}},
        {"with AvecDragMulti a click on a selected row keeps them all",
         dragMulti,
         {2, 4, 6},
         4,
         0,
         {2, 4, 6}},
        {"with AvecDragMulti a click elsewhere selects the row alone",
         dragMulti,
         {2, 4, 6},
         5,
         0,
         {5}},
    };
    for (const CasClicLigne& c : cas) {
        SCOPED_TRACE(c.Nom);
        GrilleSelection essai;
        essai.Grille->SetKlxOptions(c.Options);
        essai.Selectionner(c.Avant);
        // True says the click was taken, not that something ends up selected: the first case
        // expects true with an empty set, and so does the Ctrl-click that removes row 4.
        EXPECT_TRUE(essai.Grille->SelectionnerAuClic(essai.SurLigne(c.Ligne), c.Shift));
        EXPECT_EQ(essai.Selection(), c.Apres);
        EXPECT_EQ(essai.Grille->Current(), essai.SurLigne(c.Ligne))
            << "the clicked cell is current";
    }
}

TEST(SelectionClicLigne, ShiftEtendDepuisLaLigneAncreDuDernierCtrl) {
    GrilleSelection essai;
    essai.Grille->SetKlxOptions({AvecMultiSelec});
    essai.Grille->SelectionnerAuClic(essai.SurLigne(2), 0);
    // The set is now {2, 7}. From the smallest row a Shift-click on 5 would give 2 to 5; from the
    // anchor 7 it gives 5 to 7 and drops row 2.
    essai.Grille->SelectionnerAuClic(essai.SurLigne(7), ssCtrl);
    EXPECT_EQ(essai.Grille->LigneAncre(), 7u) << "the row Ctrl added is the anchor";
    const std::int32_t blocs = essai.Blocs;

    essai.Grille->SelectionnerAuClic(essai.SurLigne(5), ssShift);
    EXPECT_EQ(essai.Selection(), (Lignes{5, 6, 7}));
    EXPECT_EQ(essai.Blocs, blocs + 1) << "the block is announced";
    // The set is {5, 6, 7} here, yet the span starts at 7 and not at 5, so a Shift-click does not
    // move the anchor.
    essai.Grille->SelectionnerAuClic(essai.SurLigne(9), ssShift);
    EXPECT_EQ(essai.Selection(), (Lignes{7, 8, 9})) << "the anchor stayed on row 7";
    essai.Grille->SelectionnerAuClic(essai.SurLigne(9), ssShift);
    EXPECT_EQ(essai.Blocs, blocs + 2) << "the same block again is no new block";
}

TEST(SelectionClic, TitreEtColonneFixeNeChangentRien) {
    struct Cas {
        const char* Nom;
        TKlxOptions Options;
        TListCoord Clic;
        bool Selectionne;
    };
    const Cas cas[] = {
        {"title row", {}, {2, 0}, false},
        {"fixed column", {}, {0, 3}, false},
        {"fixed column with AvecSelectionFixedCol", {AvecSelectionFixedCol}, {0, 3}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        GrilleSelection essai;
        essai.Grille->SetKlxOptions(c.Options);
        // Row 5 is selected first so that a refused click can be seen to leave the set and the
        // current cell alone rather than clear them.
        essai.Grille->SelectionnerAuClic(essai.SurLigne(5), 0);
        const TListCoord courante = essai.Grille->Current();

        EXPECT_EQ(essai.Grille->SelectionnerAuClic(c.Clic, 0), c.Selectionne);
        if (c.Selectionne) {
            EXPECT_EQ(essai.Selection(), Lignes{static_cast<std::uint32_t>(c.Clic.Y)});
        } else {
            EXPECT_EQ(essai.Selection(), Lignes{5});
            EXPECT_EQ(essai.Grille->Current(), courante);
        }
    }
}

// --- Hidden rows ----------------------------------------------------------------------

TEST(SelectionLignesMasquees, UneLigneDeHauteurNulleNEntreJamaisDansLEnsemble) {
    GrilleSelection essai;
    essai.Grille->SetKlxOptions({AvecMultiSelec});
    // A height of 0 is what hides a row. Rows 3 and 5 stay hidden to the end of the test, while
    // the checks below try one way into the set after another.
    essai.Grille->SetRowHeight(essai.Rangee(3), 0);
    essai.Grille->SetRowHeight(essai.Rangee(5), 0);

    essai.Selectionner({2, 3, 4, 5, 6});
    EXPECT_EQ(essai.Selection(), (Lignes{2, 4, 6})) << "rows passed by a caller";
    // One replacement raises one notice, however many rows were passed or dropped.
    EXPECT_EQ(essai.Notifications, 1);

    // Row 40 is dropped from a grid of ten rows, but the call still replaces the set, which ends
    // empty rather than keeping 2, 4 and 6.
    essai.Selectionner({40});
    EXPECT_TRUE(essai.Selection().empty()) << "a row the grid does not have";

    essai.Selectionner({2});
    essai.Grille->SelectionnerAuClic(essai.SurLigne(6), ssShift);
    EXPECT_EQ(essai.Selection(), (Lignes{2, 4, 6})) << "a Shift block";

    EXPECT_FALSE(essai.Grille->SelectionnerLigne(3));
    essai.Grille->SelectionnerAuClic(essai.SurLigne(3), ssCtrl);
    EXPECT_FALSE(essai.Grille->EstLigneSelectionnee(3)) << "a Ctrl toggle";

    essai.Grille->ToutSelectionner();
    EXPECT_EQ(essai.Selection(), (Lignes{1, 2, 4, 6, 7, 8, 9, 10})) << "select all";

    const std::uint32_t rendues[] = {7, 5, 3, 2, 99};
    // From 7, 5, 3, 2 and 99 the hidden 5 and 3 and the absent 99 fall out, and the rest comes
    // back in ascending order.
    essai.Grille->RemplacerLignesSelectionnees(rendues);
    EXPECT_EQ(essai.Selection(), (Lignes{2, 7})) << "the rows a deployment hands back";
}

// --- Selectability ------------------------------------------------------------------

TEST(SelectionSelectabilite, LePanneauRefuseEtSansSelectionInterdit) {
    GrilleSelection essai;
    essai.Liste->SurRequeteSelection = [&essai](TComponent*, TListCoord ACellule) {
        return ACellule.Y != essai.Rangee(4);
    };
    TVelmontListe& g = *essai.Grille;
    EXPECT_TRUE(g.PeutSelectionnerCellule(essai.SurLigne(3), true));
    EXPECT_FALSE(g.PeutSelectionnerCellule(essai.SurLigne(4), true)) << "the panel refuses";
    EXPECT_TRUE(g.PeutAtteindreCellule(essai.SurLigne(4), true))
        << "reaching a cell does not ask the panel";
    // The second argument decides about the fixed column: cell {0, 3} is refused with true and
    // accepted with false. A title row or a row past the last one is refused even with false.
    EXPECT_FALSE(g.PeutSelectionnerCellule({0, essai.Rangee(3)}, true));
    EXPECT_TRUE(g.PeutSelectionnerCellule({0, essai.Rangee(3)}, false));
    EXPECT_FALSE(g.PeutSelectionnerCellule({2, 0}, false)) << "a title row";
    EXPECT_FALSE(g.PeutSelectionnerCellule(essai.SurLigne(11), false)) << "below the last row";

    // AvecMultiSelec is set as well because select all does nothing without it; this way the empty
    // set is the work of SansSelection.
    g.SetKlxOptions({SansSelection, AvecMultiSelec});
    EXPECT_FALSE(g.PeutSelectionnerCellule(essai.SurLigne(3), true));
    EXPECT_FALSE(g.PeutAtteindreCellule(essai.SurLigne(3), true));
    g.SelectionnerAuClic(essai.SurLigne(3), 0);
    EXPECT_TRUE(essai.Selection().empty());
    g.ToutSelectionner();
    EXPECT_TRUE(essai.Selection().empty()) << "select all does nothing with SansSelection";
}

// 1 (2, 3), 4: article 1 is a grouping row that is not selectable.
struct ArbreSelection : tests::GrilleArbreEssai {
    ArbreSelection() {
        Source.Ajouter(1, 0, true);
        Source.Ajouter(2, 1);
        Source.Ajouter(3, 1);
        Source.Ajouter(4, 0);
        Grille->SetNombreNiveaux(2);
        // Read last, once the source holds its articles and the grid its two levels. Data rows 1
        // to 4 then show articles 1 to 4, with 2 and 3 under 1.
        Relire();
    }
    std::int32_t Rangee(std::int32_t ALigne) const { return ALigne + Grille->FixedRows() - 1; }
};

TEST(SelectionSelectabilite, LesLignesDeCumulSuiventLeurOptionEtLeModeTableurPrendTout) {
    ArbreSelection essai;
    TVelmontListe& g = *essai.Grille;
    // The panel refuses every cell, so any true answer below comes from another rule.
    essai.Liste->SurRequeteSelection = [](TComponent*, TListCoord) { return false; };
    g.SetRowHeight(essai.Rangee(3), 0);
    const TListCoord cumul{1, essai.Rangee(1)};
    const TListCoord feuille{1, essai.Rangee(2)};
    const TListCoord masquee{1, essai.Rangee(3)};

    EXPECT_FALSE(g.PeutSelectionnerCellule(cumul, true)) << "no ocSelectionnable";
    EXPECT_FALSE(g.PeutAtteindreCellule(cumul, true));
    EXPECT_FALSE(g.PeutSelectionnerCellule(feuille, true)) << "a leaf asks the panel";
    EXPECT_TRUE(g.PeutAtteindreCellule(feuille, true));

    // A grouping row is decided by OptionsCumul without the panel's say: it becomes selectable
    // while the handler still returns false.
    essai.Source.Modele.OptionsCumul = {ocDeployable, ocSelectionnable};
    EXPECT_TRUE(g.PeutSelectionnerCellule(cumul, true)) << "the cumul row says so";

    essai.Source.Modele.OptionsCumul = {ocDeployable};
    g.SetKlxOptions({SansSelection});
    // Three refusals are in force here: the panel's handler, the missing ocSelectionnable and
    // SansSelection. The spreadsheet mode overrides all three, but not a height of 0.
    essai.Liste->SetModeTableurStatistiques(true);
    for (const TListCoord& c : {cumul, feuille}) {
        EXPECT_TRUE(g.PeutSelectionnerCellule(c, true)) << "row " << c.Y;
        EXPECT_TRUE(g.PeutAtteindreCellule(c, true)) << "row " << c.Y;
    }
    EXPECT_FALSE(g.PeutSelectionnerCellule(masquee, true)) << "a hidden row stays out";
}

// --- The row set's operations -------------------------------------------------------

TEST(SelectionLignes, LectureParIndiceHorsLimitesRendZero) {
    GrilleSelection essai;
    essai.Selectionner({3, 7, 5});
    // Indices start at 1 and follow the sorted rows: {3, 7, 5} reads as 3, 5, 7. Data rows start
    // at 1 too, so 0 can stand for no row.
    const std::pair<std::int32_t, std::uint32_t> cas[] = {{-1, 0}, {0, 0}, {1, 3}, {2, 5},
                                                          {3, 7},  {4, 0}, {99, 0}};
    for (const auto& [indice, attendue] : cas)
        EXPECT_EQ(essai.Grille->GetLigneSelectionnee(indice), attendue) << "index " << indice;
    EXPECT_EQ(essai.Grille->GetNombreLignesSelectionnees(), 3);
    EXPECT_FALSE(essai.Grille->EstLigneSelectionnee(0));
}

TEST(SelectionLignes, SelectionnerLignesRemplaceEtDeplaceLaCelluleCourante) {
    GrilleSelection essai;
    essai.Grille->SetRowHeight(essai.Rangee(4), 0);
    essai.Selectionner({1, 2});
    // Row 4 is hidden, -1 and 0 are no data rows, and the second 3 is a duplicate. That leaves 6
    // and 3, with the current cell on 3, the last one taken.
    const std::int32_t lignes[] = {6, -1, 0, 4, 3, 3};
    essai.Grille->SelectionnerLignes(lignes);
    EXPECT_EQ(essai.Selection(), (Lignes{3, 6})) << "no row 0 or below, no hidden row";
    EXPECT_EQ(essai.Grille->Current().Y, essai.Rangee(3)) << "the last row added is current";

    EXPECT_FALSE(essai.Grille->SelectionnerLigne(3)) << "already there";
    EXPECT_TRUE(essai.Grille->DeselectionnerLigne(3));
    EXPECT_FALSE(essai.Grille->DeselectionnerLigne(3));
    EXPECT_EQ(essai.Selection(), Lignes{6});
}

TEST(SelectionLignes, AnnulerVideEtPlaceLaCelluleSurLeDernierTitre) {
    GrilleSelection essai;
    essai.Grille->SelectionnerAuClic(essai.SurLigne(4), 0);
    const std::int32_t avant = essai.Notifications;
    essai.Grille->AnnulerSelection();
    EXPECT_TRUE(essai.Selection().empty());
    // The column stays at 2 while the row moves up to the last title row, so no data row is
    // current after a cancel.
    EXPECT_EQ(essai.Grille->Current(), (TListCoord{2, essai.Grille->FixedRows() - 1}));
    EXPECT_EQ(essai.Notifications, avant + 1);

    essai.Selectionner({2});
    const std::int32_t apres = essai.Notifications;
    // Unlike AnnulerSelection, this raises no SurSelection; a caller that needs listeners told has
    // to use the other.
    essai.Grille->ViderSelection();
    EXPECT_TRUE(essai.Selection().empty());
    EXPECT_EQ(essai.Notifications, apres) << "emptying the set alone tells nobody";
}

TEST(SelectionLignes, RendreVisibleFaitDefilerJusquALaPremiereLigneSelectionnee) {
    // A hundred rows do not fit in the view, so row 80 starts out of sight and the scroll is
    // needed.
    GrilleSelection essai(100);
    TVelmontListe& g = *essai.Grille;
    essai.Selectionner({80, 90});
    ASSERT_EQ(g.TopRow(), g.FixedRows());
    g.RendreSelectionVisible();
    EXPECT_GT(g.TopRow(), g.FixedRows());
    TypeInfosDessin info;
    // Worked out after the scroll, since it describes the view as it stands. Row 80 must lie
    // between the top row and the last complete one, so it is shown whole.
    g.CalcDrawInfo(info);
    EXPECT_LE(g.TopRow(), essai.Rangee(80));
    EXPECT_GE(info.DerniereLigComplete, essai.Rangee(80));

    const std::int32_t haut = g.TopRow();
    essai.Selectionner({static_cast<std::uint32_t>(g.TopRow() - g.FixedRows() + 1)});
    g.RendreSelectionVisible();
    EXPECT_EQ(g.TopRow(), haut) << "a selected row already shown: no scrolling";
}

TEST(SelectionLignes, SuppressionDemandeeSeulementAvecUneSelection) {
    GrilleSelection essai;
    essai.Grille->SetEditable(true);
    essai.Grille->SetKlxOptions({AvecSuppression});
    std::int32_t suppressions = 0;
    essai.Liste->SurSuppression = [&suppressions](TComponent*) { ++suppressions; };

    essai.Grille->DemanderSuppressionSelection();
    EXPECT_EQ(suppressions, 0) << "nothing selected";
    essai.Selectionner({3});
    essai.Grille->DemanderSuppressionSelection();
    EXPECT_EQ(suppressions, 1);
    // Row 3 is still selected and the grid still editable, so the missing AvecSuppression alone
    // holds the request back.
    essai.Grille->SetKlxOptions({});
    essai.Grille->DemanderSuppressionSelection();
    EXPECT_EQ(suppressions, 1) << "the grid does not delete";
}

// --- Moving to the next selectable row ----------------------------------------------

TEST(SelectionLignesSelectionnables, PrecedenteNeTesteJamaisLaPremiereLigne) {
    struct Cas {
        const char* Nom;
        std::vector<std::int32_t> Refusees;
        std::int32_t Masquee;  // data row of height 0, 0 for none
        std::int32_t Depart;
        // False does not mean that the cell stayed put: from row 4 with 3 and 2 refused, the call
        // answers False and leaves coord on row 1. A caller has to read both.
        bool Trouvee;
        std::int32_t Arrivee;
    };
    // Going up, the search answers False as soon as it gets to the first data row, even from row 2
    // when nothing refuses row 1. When that row is hidden, coord goes back to the start instead,
    // as from row 3 here.
    const Cas cas[] = {
        {"the row above", {}, 0, 5, true, 4},
        {"refused rows are passed over", {4, 3}, 0, 5, true, 2},
        {"reaching the first data row answers False on it", {3, 2}, 0, 4, false, 1},
        {"the first data row is not tested", {1}, 0, 2, false, 1},
        {"from the first data row it stays there", {}, 0, 1, false, 1},
        {"a hidden first data row sends it back", {2}, 1, 3, false, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        GrilleSelection essai;
        essai.Liste->SurRequeteSelection = [&essai, &c](TComponent*, TListCoord ACellule) {
            for (std::int32_t r : c.Refusees)
                if (ACellule.Y == essai.Rangee(r)) return false;
            return true;
        };
        if (c.Masquee) essai.Grille->SetRowHeight(essai.Rangee(c.Masquee), 0);
        TListCoord coord = essai.SurLigne(c.Depart);
        EXPECT_EQ(essai.Grille->LigneSelectionnablePrecedente(coord), c.Trouvee);
        EXPECT_EQ(coord.Y, essai.Rangee(c.Arrivee));
        EXPECT_EQ(coord.X, 2);
    }
}

TEST(SelectionLignesSelectionnables, SuivantePasseLesLignesRefuseesEtNeBougePasSansRien) {
    GrilleSelection essai;
    essai.Grille->SetRowHeight(essai.Rangee(6), 0);
    essai.Liste->SurRequeteSelection = [&essai](TComponent*, TListCoord ACellule) {
        return ACellule.Y != essai.Rangee(5) && ACellule.Y != essai.Rangee(10);
    };
    TListCoord coord = essai.SurLigne(4);
    EXPECT_TRUE(essai.Grille->LigneSelectionnableSuivante(coord));
    EXPECT_EQ(coord.Y, essai.Rangee(7)) << "5 refused, 6 hidden";
    // Row 10 is refused and is the last, so the search downwards finds nothing and coord keeps row
    // 9; the upward search can move coord on False.
    coord = essai.SurLigne(9);
    EXPECT_FALSE(essai.Grille->LigneSelectionnableSuivante(coord));
    EXPECT_EQ(coord.Y, essai.Rangee(9));
}

// --- Cell mode --------------------------------------------------------------------------

TEST(SelectionCellules, CtrlSansMultiSelectionVideLaListe) {
    GrilleSelection essai;
    essai.ModeCellule();
    essai.Grille->SelectionnerAuClic({2, 3}, 0);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{2, 3}}));
    // Cell {3, 4} was not selected, yet without AvecMultiSelec the Ctrl-click empties the list. In
    // row mode the same click would select the new row alone.
    essai.Grille->SelectionnerAuClic({3, 4}, ssCtrl);
    EXPECT_TRUE(essai.SelectionCellules().empty());
    EXPECT_TRUE(essai.Selection().empty()) << "cell mode keeps no rows";
}

TEST(SelectionCellules, ShiftRetendLeBlocDepuisLaMemeCelluleAncre) {
    GrilleSelection essai;
    essai.ModeCellule();
    essai.Grille->SetKlxOptions({AvecMultiSelec});
    // This plain click sets the anchor {3, 3}, which the Shift-clicks below reuse. The list begins
    // with the anchor cell and moves away from it: for {2, 4}, column 3 on rows 3 and 4, then
    // column 2.
    essai.Grille->SelectionnerAuClic({3, 3}, 0);
    essai.Grille->SelectionnerAuClic({2, 4}, ssShift);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{3, 3}, {3, 4}, {2, 3}, {2, 4}}))
        << "column by column from the anchor, each from the anchor's row";
    EXPECT_EQ(essai.Blocs, 1);

    essai.Grille->SelectionnerAuClic({3, 1}, ssShift);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{3, 3}, {3, 2}, {3, 1}}))
        << "the second block starts again from (3, 3)";

    essai.Grille->SelectionnerAuClic({1, 2}, ssShift);
    EXPECT_EQ(essai.SelectionCellules(),
              (Cellules{{3, 3}, {3, 2}, {2, 3}, {2, 2}, {1, 3}, {1, 2}}));

    essai.Grille->SelectionnerAuClic({0, 2}, ssShift);
    EXPECT_EQ(essai.SelectionCellules().front(), (TListCoord{3, 3}));
    for (const TListCoord& c : essai.SelectionCellules())
        EXPECT_GE(c.X, 1) << "the fixed column stays out of a block";
}

TEST(SelectionCellules, CtrlAvecMultiBasculeEtGlisserMultiGardeLaListe) {
    GrilleSelection essai;
    essai.ModeCellule();
    essai.Grille->SetKlxOptions({AvecMultiSelec, AvecDragMulti});
    essai.Grille->SelectionnerAuClic({1, 2}, 0);
    essai.Grille->SelectionnerAuClic({3, 5}, ssCtrl);
    essai.Grille->SelectionnerAuClic({2, 7}, ssCtrl);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{1, 2}, {3, 5}, {2, 7}}));
    // Ctrl adds at the end of the list and takes out in place, so the order of the remaining cells
    // holds.
    essai.Grille->SelectionnerAuClic({3, 5}, ssCtrl);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{1, 2}, {2, 7}}));

    essai.Grille->SelectionnerAuClic({2, 7}, 0);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{1, 2}, {2, 7}})) << "kept for a drag";
    essai.Grille->SelectionnerAuClic({2, 8}, 0);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{2, 8}}));
}

TEST(SelectionCellules, UneCelluleFusionneeEstGardeeParSaPremiereCellule) {
    tests::GrilleArbreEssai essai;
    for (std::uint32_t cle = 1; cle <= 3; ++cle) essai.Source.Ajouter(cle, 0);
    essai.Relire();
    TVelmontListe& g = *essai.Grille;
    g.SetFixedCols(1);
    g.SetOptions(g.Options() + TListOptions{goCellSelect});
    g.SetKlxOptions({AvecMultiSelec});
    essai.Colonnes[1]->Spans[2] = 2;  // key 2: columns 1 and 2 are one cell
    const std::int32_t ligne2 = g.FixedRows() + 1;

    // The click lands on column 2, but the span is known by its first cell, so both the list and
    // the current cell get column 1. The later Ctrl-click on column 2 finds the span in the list
    // for the same reason.
    g.SelectionnerAuClic({2, ligne2}, 0);
    EXPECT_EQ(g.CellulesSelectionnees().front(), (TListCoord{1, ligne2}));
    EXPECT_EQ(g.Current(), (TListCoord{1, ligne2}));

    // Three columns by two rows would be 6 cells; {2, ligne2} is part of the span, which leaves 5.
    g.SelectionnerAuClic({3, ligne2 + 1}, ssShift);
    const Cellules bloc(g.CellulesSelectionnees().begin(), g.CellulesSelectionnees().end());
    EXPECT_EQ(
        bloc,
        (Cellules{{1, ligne2}, {1, ligne2 + 1}, {2, ligne2 + 1}, {3, ligne2}, {3, ligne2 + 1}}))
        << "the span counted once, by its first cell";

    g.SelectionnerAuClic({2, ligne2}, ssCtrl);
    EXPECT_FALSE(g.CellulesSelectionnees().Contains({1, ligne2})) << "Ctrl removes the span";
}

TEST(SelectionCellules, LesModesNeCoexistentPas) {
    GrilleSelection essai;
    essai.Selectionner({2, 3});
    essai.ModeCellule();
    essai.Grille->SelectionnerAuClic({2, 4}, 0);
    EXPECT_TRUE(essai.Selection().empty());
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{2, 4}}));
    // The grid is still in cell mode; setting rows directly clears the cells even so.
    essai.Selectionner({5});
    EXPECT_TRUE(essai.SelectionCellules().empty()) << "replacing the rows clears the cells";
}

// --- Whole columns and select all ----------------------------------------------------

TEST(SelectionColonnes, UneColonneEntierePuisUnBlocDeColonnes) {
    GrilleSelection essai(4);
    essai.ModeCellule();
    TVelmontListe& g = *essai.Grille;
    const auto selectionnee = [&g](std::int32_t AIndex) {
        return g.ColonnesVisibles().Items(AIndex)->Selected;
    };

    g.SelectionnerUniquementColonne(2);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{2, 1}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_TRUE(selectionnee(2));

    // The bounds may come in either order. Column 2 was already selected, and its four cells are
    // not added again: 3 times 4 gives 12.
    g.SelectionnerBlocColonnes(3, 1);
    EXPECT_TRUE(selectionnee(1) && selectionnee(2) && selectionnee(3));
    EXPECT_FALSE(selectionnee(0));
    EXPECT_EQ(essai.SelectionCellules().size(), 12u) << "three columns of four rows, once each";

    g.DefinirSelectionColonne(2, false);
    EXPECT_FALSE(selectionnee(2));
    for (const TListCoord& c : essai.SelectionCellules()) EXPECT_NE(c.X, 2);
    g.DefinirSelectionColonne(9, true);  // beyond the columns: nothing
    EXPECT_EQ(essai.SelectionCellules().size(), 8u);

    g.SelectionnerAuClic({1, 2}, 0);
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{1, 2}}));
    EXPECT_FALSE(selectionnee(1) || selectionnee(3)) << "a cell click clears the columns";
}

TEST(SelectionTout, LignesSelectionnablesOuCellulesSelonOnSelectKind) {
    GrilleSelection essai(3);
    TVelmontListe& g = *essai.Grille;
    g.ToutSelectionner();
    EXPECT_TRUE(essai.Selection().empty()) << "no multi-selection";

    g.SetKlxOptions({AvecMultiSelec});
    essai.Liste->SurRequeteSelection = [&essai](TComponent*, TListCoord ACellule) {
        return ACellule.Y != essai.Rangee(2);
    };
    const std::int32_t avant = essai.Notifications;
    g.ToutSelectionner();
    EXPECT_EQ(essai.Selection(), (Lignes{1, 3}));
    EXPECT_EQ(essai.Notifications, avant + 1);

    // The row handler goes first, so that row 2 is open again and the panel refuses through
    // OnSelectKind alone. Select all then lists the cells row by row, while a Shift block goes
    // column by column.
    essai.Liste->SurRequeteSelection = nullptr;
    essai.ModeCellule();
    essai.Liste->OnSelectKind = [](TComponent*, std::int32_t ACol, std::int32_t,
                                   TypeCellSelectKind& AKind) {
        if (ACol == 3) AKind = ctkNoSelection;
    };
    g.ToutSelectionner();
    EXPECT_EQ(essai.SelectionCellules(), (Cellules{{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}))
        << "column 3 refused by the panel, the fixed column by the click rule";
    EXPECT_TRUE(essai.Selection().empty());
}

// --- The panel's notices ---------------------------------------------------------------

TEST(SelectionNotifications, LeModeTableurRecoitLesCellulesEtPasLesBlocs) {
    ArbreSelection essai;
    TVelmontListe& g = *essai.Grille;
    g.SetFixedCols(1);
    g.SetOptions(g.Options() + TListOptions{goCellSelect});
    g.SetKlxOptions({AvecMultiSelec});
    std::int32_t blocs = 0;
    essai.Liste->SurRequeteSelectionBloc = [&blocs](TComponent*) { ++blocs; };
    essai.Liste->SetModeTableurStatistiques(true);

    g.SelectionnerAuClic({1, essai.Rangee(2)}, 0);
    // Columns 1 and 2 over rows 2 to 4 make the six cells handed to the statistics, in block
    // order, column by column.
    g.SelectionnerAuClic({2, essai.Rangee(4)}, ssShift);
    std::vector<String> textes;
    for (const TypeInfosCell& c : essai.Liste->Statistiques()->GetCellules())
        textes.push_back(c.FTexte);
    EXPECT_EQ(textes, (std::vector<String>{u"B-2", u"B-3", u"B-4", u"C-2", u"C-3", u"C-4"}));
    EXPECT_EQ(blocs, 0) << "no block notice in the spreadsheet mode";

    // A block counts again once the mode is off, which shows that the earlier zero came from the
    // mode and not from an unconnected handler.
    essai.Liste->SetModeTableurStatistiques(false);
    g.SelectionnerAuClic({1, essai.Rangee(2)}, 0);
    g.SelectionnerAuClic({1, essai.Rangee(3)}, ssShift);
    EXPECT_EQ(blocs, 1);
}

TEST(SelectionInfosCellules, LeMode2MetEnMinusculesSansAccentsEtGardeLeNiveau) {
    ArbreSelection essai;
    TVelmontListe& g = *essai.Grille;
    essai.Colonnes[1]->SurInfosCell = [](std::uint32_t ACle, TListKlxDrawState&,
                                         TypeInfosCell& AInfos) {
        AInfos = TypeInfosCell::CreateStd(u"Élève " + IntToStr(ACle), taLeftJustify, u"");
        return true;
    };
    TypeInfosDessin info;
    g.CalcDrawInfo(info);
    const TListCoord feuille{1, essai.Rangee(2)};
    TypeInfosCell infos;
    // Mode 2 folds the text, so Élève 2 becomes eleve 2, and still fills in the level and the cell
    // position. Mode 1 below returns the text as the column gave it.
    g.GetInfosCelluleCapturee(infos, info, feuille, 2);
    EXPECT_EQ(infos.FTexte, String(u"eleve 2"));
    EXPECT_EQ(infos.Level, 0);
    EXPECT_EQ(infos.FCellPos, (TPoint{feuille.X, feuille.Y}));

    TypeInfosCell brute;
    g.GetInfosCelluleCapturee(brute, info, feuille, 1);
    EXPECT_EQ(brute.FTexte, String(u"Élève 2"));

    TypeInfosCell cumul;
    g.GetInfosCelluleCapturee(cumul, info, {1, essai.Rangee(1)}, 1);
    EXPECT_EQ(cumul.Level, 1) << "a grouping row gives its level";
}

// A column that describes none of its cells and paints them itself: a
// text for the rows given, a picture for the others.
class TColonnePeinte : public TInfoColonne {
public:
    TColonnePeinte() : TInfoColonne(u"Peinte", 60, u"") {}
    std::map<std::int32_t, String> Textes;  // by grid row
    // Its pixels are not set in this class; what counts is that the cell draws a picture and no
    // text.
    TBitmap Image{8, 8};

    // False means no description, which leaves the painting as the source to read the cell from.
    bool GetInfosCell(std::uint32_t, TListKlxDrawState&, TypeInfosCell&) override { return false; }
    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState) override {
        // Asked for at each painting, because a capture puts another canvas in place for a while;
        // one kept from earlier would paint outside the capture.
        TCanvas* canvas = GetCanvas();
        const auto texte = Textes.find(ARow);
        if (texte != Textes.end())
            canvas->TextOut(ARect.Left + 2, ARect.Top + 2, texte->second);
        else
            canvas->Draw(ARect.Left + 2, ARect.Top + 2, Image);
    }
};

TEST(SelectionInfosCellules, UneCelluleSansDescriptionEstLueDansCeQuElleDessine) {
    tests::ListeEssai essai;
    essai.AjouterColonnes({u"A"});
    auto possede = std::make_unique<TColonnePeinte>();
    TColonnePeinte& colonne = *possede;
    essai.Grille->AjouterColonne(std::move(possede));
    essai.Grille->SetRowCount(5);
    colonne.Textes = {{1, u"12,5"}, {2, u"Bonjour"}};
    std::vector<std::string> demandes;
    // Kept to check at the end that the captures put the grid's own canvas back.
    TCanvas* const canvasAvant = essai.Grille->GetCanvasDessin();
    TypeInfosDessin info;
    essai.Grille->CalcDrawInfo(info);
    const auto lire = [&](std::int32_t ARow) {
        TypeInfosCell infos;
        essai.Grille->GetInfosCelluleCapturee(infos, info, {1, ARow}, 1);
        return infos;
    };

    const TypeInfosCell nombre = lire(1);
    EXPECT_EQ(nombre.FDrawCell, dwNombre) << "a text that reads as a number";
    // The comma is read as the decimal separator, so 12,5 gives 12.5; Bonjour does not read as a
    // number and stays text.
    EXPECT_DOUBLE_EQ(nombre.FValue, 12.5);
    const TypeInfosCell texte = lire(2);
    EXPECT_EQ(texte.FDrawCell, dwTexte);
    EXPECT_EQ(texte.FTexte, String(u"Bonjour"));

    EXPECT_FALSE(lire(3).Initialized()) << "a picture and no hint: nothing";
    // Attached only after the read above, which needs the case without a hint. From here the text
    // the handler returns becomes the text of the picture cell.
    essai.Liste->SurAccederHint = [&](TComponent*, std::int32_t AColonne, std::int32_t ALigne,
                                      const String& ANomCol, std::int32_t&) -> String {
        // Column index 1 arrives as 2, while row 3 arrives as 3, since one title row makes grid
        // row and data row equal.
        demandes.push_back(std::to_string(AColonne) + " " + std::to_string(ALigne) + " " +
                           Utf16VersUtf8(ANomCol));
        return u"Drapeau";
    };
    const TypeInfosCell image = lire(3);
    EXPECT_EQ(image.FTexte, String(u"Drapeau"));
    EXPECT_EQ(demandes, std::vector<std::string>{"2 3 Peinte"})
        << "the 1-based column, the data row and the column's name";
    EXPECT_EQ(essai.Grille->GetCanvasDessin(), canvasAvant) << "the capture canvas is given back";
}

}  // namespace
}  // namespace vx
