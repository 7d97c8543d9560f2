/*
 * Checks what the grid's setters leave behind: counts and fixed counts, column widths and row
 * heights, selections, option sets, and column and row moves. Most tests build a fresh ListeEssai,
 * call setters on its Grille, then compare the grid's state and, where notices matter, the calls
 * logged in Liste->Appels. Those logs are cleared after the setup, so they hold just what the
 * tested call caused. Several tests are tables of cases whose expected values count from the
 * starting grid of 5 columns and 5 rows with one fixed column and one fixed row. The painting test
 * uses a windowed fixture instead, because it needs the grid shown.
 */
#include <gtest/gtest.h>

#include <functional>

#include "testing/VerificationExceptions.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

// Expected from both the size setters and ColumnMoved when an index is out of range, so a change
// to the grid's wording must be repeated here.
constexpr const char16_t* kHorsLimites = u"Indice de grille hors limites";

// The counts and the fixed counts they keep.
TEST(SettersGrille, LesNombresGardentLesFixesDansLeurs) {
    // The four numbers are the whole expected state after Faire, so a case that touches rows also
    // proves that the column counts did not move.
    struct Cas {
        const char* Nom;
        std::function<void(TVelmontListe&)> Faire;
        std::int32_t ColCount, RowCount, FixedCols, FixedRows;
    };
    // Columns and rows follow different rules. A shrinking ColCount lowers FixedCols so that one
    // column still scrolls, except that a single column may stay fixed: 3 columns with 5 fixed
    // gives 2. Rows may all be fixed: 2 rows with 3 fixed gives 2. A RowCount of 0 or less ends as
    // 1, whereas ColCount accepts 0 and turns only negative values into 1.
    const Cas cas[] = {
        {"RowCount 0 donne une ligne, toute de titre", [](TVelmontListe& g) { g.SetRowCount(0); },
         5, 1, 1, 1},
        {"RowCount negatif aussi", [](TVelmontListe& g) { g.SetRowCount(-4); }, 5, 1, 1, 1},
        {"RowCount sous FixedRows: toutes les lignes fixes",
         [](TVelmontListe& g) {
             // The fixed count has to come first, since it is the later count setter that lowers
             // it; the last case shows that SetFixedCols itself stores 7 over 5 columns.
             g.SetFixedRows(3);
             g.SetRowCount(2);
         },
         5, 2, 1, 2},
        {"ColCount 2 avec FixedCols 2 laisse une colonne qui defile",
         [](TVelmontListe& g) {
             g.SetFixedCols(2);
             g.SetColCount(2);
         },
         2, 5, 1, 1},
        {"ColCount 1 garde sa colonne fixe", [](TVelmontListe& g) { g.SetColCount(1); }, 1, 5, 1,
         1},
        {"ColCount 3 avec FixedCols 5",
         [](TVelmontListe& g) {
             g.SetFixedCols(5);
             g.SetColCount(3);
         },
         3, 5, 2, 1},
        {"ColCount 0 met FixedCols a 0", [](TVelmontListe& g) { g.SetColCount(0); }, 0, 5, 0, 1},
        {"ColCount negatif donne une colonne", [](TVelmontListe& g) { g.SetColCount(-2); }, 1, 5, 1,
         1},
        {"FixedCols garde ce qu'on lui donne au-dela des colonnes",
         [](TVelmontListe& g) { g.SetFixedCols(7); }, 5, 5, 7, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        c.Faire(g);
        EXPECT_EQ(g.ColCount(), c.ColCount);
        EXPECT_EQ(g.RowCount(), c.RowCount);
        EXPECT_EQ(g.FixedCols(), c.FixedCols);
        EXPECT_EQ(g.FixedRows(), c.FixedRows);
    }
}

TEST(SettersGrille, LeMinimumDeLargeurRelevesLesColonnesEtLaLargeurParDefaut) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColWidth(2, 30);
    g.SetDefaultMinColWidth(40);
    // The block starts with the number of columns, so column 2 is the fourth entry. Its 30 was
    // raised to the new minimum of 40, while the columns at 64 already exceed it.
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{5, 64, 64, 40, 64, 64}));
    EXPECT_EQ(g.DefaultColWidth(), 64);

    g.SetDefaultMinColWidth(80);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{5, 80, 80, 80, 80, 80}));
    EXPECT_EQ(g.DefaultColWidth(), 80) << "the default width is raised too";

    g.SetDefaultMinColWidth(10);
    EXPECT_EQ(g.DefaultMinColWidth(), 10);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{5, 80, 80, 80, 80, 80})) << "lowering widens nothing";
    EXPECT_EQ(g.DefaultColWidth(), 80);
}

TEST(SettersGrille, LeMinimumSAppliqueAuxLargeursDonnees) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetDefaultMinColWidth(20);
    g.SetColWidth(1, 3);
    EXPECT_EQ(g.GetColWidths(1), 20) << "a width below the minimum stores the minimum";
    // 12 is below the minimum of 20, so the default becomes 20. Setting it also discards the
    // per-column block, which is why column 1 then reads its width from the default.
    g.SetDefaultColWidth(12);
    EXPECT_EQ(g.DefaultColWidth(), 20);
    EXPECT_TRUE(g.ColWidthsBloc().empty()) << "a new default gives every column the default";
    EXPECT_EQ(g.GetColWidths(1), 20);
    g.SetRowHeight(2, 0);
    EXPECT_EQ(g.GetRowHeights(2), 0) << "rows have no minimum";
    g.SetDefaultRowHeight(30);
    EXPECT_TRUE(g.RowHeightsBloc().empty());
    EXPECT_EQ(g.GetRowHeights(2), 30);
}

TEST(SettersGrille, HorsLimitesLesTaillesNeBougentPas) {
    struct Cas {
        const char* Nom;
        std::function<void(TVelmontListe&)> Faire;
    };
    const Cas cas[] = {
        {"colonne -1", [](TVelmontListe& g) { g.SetColWidth(-1, 40); }},
        {"colonne ColCount", [](TVelmontListe& g) { g.SetColWidth(5, 40); }},
        {"ligne -1", [](TVelmontListe& g) { g.SetRowHeight(-1, 40); }},
        {"ligne RowCount", [](TVelmontListe& g) { g.SetRowHeight(5, 40); }},
    };
    // Sizes are stored in a block only once one differs from the default, so the bounds are tested
    // both before a block exists and with one present.
    for (const bool avecBlocs : {false, true}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + (avecBlocs ? " avec blocs" : " sans bloc"));
            ListeEssai essai;
            TVelmontListe& g = *essai.Grille;
            if (avecBlocs) {
                // Index 4 is the last valid one for 5 columns or rows, right beside the refused
                // index 5.
                g.SetColWidth(4, 90);
                g.SetRowHeight(4, 33);
            }
            const TEtendues largeurs = g.ColWidthsBloc();
            const TEtendues hauteurs = g.RowHeightsBloc();
            // The setup above may have logged notices of its own; clearing them lets the empty log
            // at the end show that a refused call tells the panel nothing.
            essai.Liste->Appels.clear();
            tests::AttendreErreur<EInvalidListOperation>([&] { c.Faire(g); }, kHorsLimites);
            EXPECT_EQ(g.ColWidthsBloc(), largeurs);
            EXPECT_EQ(g.RowHeightsBloc(), hauteurs);
            EXPECT_TRUE(essai.Liste->Appels.empty());
        }
    }
}

TEST(SettersGrille, HorsVerrouLesLargeursVontAuxColonnesAussitot) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B"}, 50);
    essai.Liste->Appels.clear();
    g.SetColWidth(1, 75);
    EXPECT_EQ(g.GetColonneParNom(u"B")->Largeur, 75);
    // The panel lays itself out again after the widths' notice.
    EXPECT_EQ(essai.Liste->Appels, (std::vector<std::string>{"TailleColonneChangee 2",
                                                             "ColWidthsChanged", "ZonesFixes"}));
    // A row height changes no column descriptor, so a single notice is expected, without the fixed
    // zones being laid out again.
    essai.Liste->Appels.clear();
    g.SetRowHeight(1, 40);
    EXPECT_EQ(essai.Liste->Appels, (std::vector<std::string>{"RowHeightsChanged"}));
}

TEST(SettersGrille, SousVerrouSeulsLesBitsEnAttenteSontNotesPuisAppliquesUneFois) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    essai.AjouterColonnes({u"A", u"B", u"C"}, 50);
    essai.Liste->Appels.clear();
    // Until FinMaj the new sizes live in the grid alone: the panel's log stays empty and the
    // descriptors keep 50, with only pending bits recording what must be passed on.
    g.DebutMaj();
    g.SetColWidth(1, 70);
    g.SetColWidth(2, 80);
    // Raises column 0 from 50 to 60 and leaves the 70 and 80 set just before, which gives the
    // three descriptor widths expected after FinMaj.
    g.SetDefaultMinColWidth(60);
    g.SetRowHeight(1, 40);
    // A new default drops the height of 40 given to row 1. Row 2 is set afterwards and keeps its
    // 41, hence the final block of 25, 25, 41, 25, 25.
    g.SetDefaultRowHeight(25);
    g.SetRowHeight(2, 41);
    EXPECT_TRUE(essai.Liste->Appels.empty()) << "nothing reaches the panel while locked";
    // The mask limits the check to the width and height bits, so other pending work does not
    // disturb it.
    EXPECT_EQ(g.MajEnAttente() & (kMajLargeurs | kMajHauteurs), kMajLargeurs | kMajHauteurs);
    EXPECT_EQ(g.GetColonneParNom(u"B")->Largeur, 50) << "descriptors wait for the end";
    g.FinMaj();
    EXPECT_EQ(g.GetColonneParNom(u"A")->Largeur, 60);
    EXPECT_EQ(g.GetColonneParNom(u"B")->Largeur, 70);
    EXPECT_EQ(g.GetColonneParNom(u"C")->Largeur, 80);
    const auto compter = [&](const std::string& AAppel) {
        return std::count(essai.Liste->Appels.begin(), essai.Liste->Appels.end(), AAppel);
    };
    // Three width changes and three height changes were made under the lock, yet one notice of
    // each kind is expected.
    EXPECT_EQ(compter("ColWidthsChanged"), 1);
    EXPECT_EQ(compter("RowHeightsChanged"), 1);
    EXPECT_EQ(g.RowHeightsBloc(), (TEtendues{5, 25, 25, 41, 25, 25}));
}

TEST(SettersGrille, ChangerDeGenreDeSelectionVideLAncien) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SelectionnerLigne(1);
    g.SelectionnerLigne(3);
    g.SetOptions(g.Options() + TListOptions{goRowSizing});
    EXPECT_EQ(g.GetNombreLignesSelectionnees(), 2) << "other options keep the selected rows";

    g.SetOptions(g.Options() + TListOptions{goCellSelect});
    EXPECT_EQ(g.GetNombreLignesSelectionnees(), 0) << "selecting by cell drops the rows";

    TVelmontListe::TGridCellsSelection cellules;
    cellules.push_back({1, 1});
    cellules.push_back({2, 3});
    // The cells are given while goCellSelect is set. Removing goRowSizing next must keep both of
    // them, and only removing goCellSelect empties the list.
    g.SetCellulesSelectionnees(cellules);
    g.SetOptions(g.Options() - TListOptions{goRowSizing});
    EXPECT_EQ(g.CellulesSelectionnees().size(), 2u);
    g.SetOptions(g.Options() - TListOptions{goCellSelect});
    EXPECT_TRUE(g.CellulesSelectionnees().empty()) << "selecting by row drops the cells";
}

TEST(SettersGrille, OptionsKlx) {
    struct Cas {
        const char* Nom;
        // Set apart from the options because adding AvecCreation to a grid without fixed rows
        // raises FixedRows to 1.
        std::int32_t FixedRowsAvant;
        TKlxOptions Avant, Donnees, Attendues;
        std::int32_t FixedRowsApres;
    };
    const Cas cas[] = {
        {"SansSelection chasse AvecMultiSelec",
         1,
         {AvecMultiSelec},
         {SansSelection, AvecMultiSelec, AvecSuppression},
         {SansSelection, AvecSuppression},
         1},
        {"AvecMultiSelec seul reste", 1, {}, {AvecMultiSelec}, {AvecMultiSelec}, 1},
        {"AvecCreation sans titre donne la ligne de creation",
         0,
         {},
         {AvecCreation},
         {AvecCreation},
         1},
        {"AvecCreation garde les titres qu'il y a", 2, {}, {AvecCreation}, {AvecCreation}, 2},
        {"AvecCreation deja la: rien",
         0,
         {AvecCreation},
         {AvecCreation, AvecSuppression},
         {AvecCreation, AvecSuppression},
         0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        g.SetKlxOptions(c.Avant);
        // Must follow the first SetKlxOptions: in the case where AvecCreation is already there,
        // that call may itself add a fixed row, and this line puts the count back to 0 before the
        // tested call.
        g.SetFixedRows(c.FixedRowsAvant);
        g.SetKlxOptions(c.Donnees);
        EXPECT_EQ(g.KlxOptions(), c.Attendues);
        EXPECT_EQ(g.FixedRows(), c.FixedRowsApres);
    }
}

// A, B, C, D with B hidden: the grid shows A, C, D.
struct ColonnesMasqueesEssai : ListeEssai {
    std::vector<std::pair<int, int>> Deplacements;
    ColonnesMasqueesEssai() {
        AjouterColonnes({u"A", u"B", u"C", u"D"});
        Grille->SetColonneVisibleParNom(u"B", false);
        // The handler keeps a pointer to this fixture, so the object must stay where it was built
        // for as long as the grid can call it.
        Liste->OnColumnMoved = [this](TComponent*, std::int32_t AFrom, std::int32_t ATo) {
            Deplacements.emplace_back(AFrom, ATo);
        };
    }
    // Reads the names in table order, so that an expected order can be written as plain text
    // rather than as descriptor pointers.
    std::vector<String> Noms(const TTableInfoColonne& ATable) const {
        std::vector<String> noms;
        for (TAbstractInfoColonne* colonne : ATable) noms.push_back(colonne->Nom);
        return noms;
    }
};

TEST(SettersGrille, ColumnMovedDeplaceLeDescripteurDansLesDeuxTables) {
    struct Cas {
        // Both positions count visible columns only. With B hidden, position 2 is D, although D is
        // fourth among all the columns.
        std::int32_t De, Vers;
        std::vector<String> Visibles, Ordonnees;
    };
    const Cas cas[] = {
        // A dropped on D: A takes D's place among all columns.
        {0, 2, {u"C", u"D", u"A"}, {u"B", u"C", u"D", u"A"}},
        // D dropped on A: before the hidden B as well.
        {2, 0, {u"D", u"A", u"C"}, {u"D", u"A", u"B", u"C"}},
        {1, 1, {u"A", u"C", u"D"}, {u"A", u"B", u"C", u"D"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.De) + " -> " + std::to_string(c.Vers));
        ColonnesMasqueesEssai essai;
        TVelmontListe& g = *essai.Grille;
        g.ColumnMoved(c.De, c.Vers);
        EXPECT_EQ(essai.Noms(g.ColonnesVisibles()), c.Visibles);
        EXPECT_EQ(essai.Noms(g.ColonnesOrdonnees()), c.Ordonnees);
        // One notice is expected for each call, with the visible positions as given, even when a
        // column is dropped on itself (1 to 1).
        EXPECT_EQ(essai.Deplacements, (std::vector<std::pair<int, int>>{{c.De, c.Vers}}));
    }
}

TEST(SettersGrille, ColumnMovedHorsDesColonnesVisiblesEstRefuse) {
    // Three columns are visible, so valid positions run from 0 to 2. Position 3 is refused as
    // source and as target even though a fourth, hidden column exists.
    for (const auto& [de, vers] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 1}}) {
        ColonnesMasqueesEssai essai;
        TVelmontListe& g = *essai.Grille;
        tests::AttendreErreur<EInvalidListOperation>([&] { g.ColumnMoved(de, vers); },
                                                     kHorsLimites);
        EXPECT_EQ(essai.Noms(g.ColonnesOrdonnees()), (std::vector<String>{u"A", u"B", u"C", u"D"}));
        EXPECT_TRUE(essai.Deplacements.empty());
    }
}

TEST(SettersGrille, RowMovedPrevientLePanneau) {
    ListeEssai essai;
    std::vector<std::pair<int, int>> vus;
    essai.Liste->OnRowMoved = [&](TComponent*, std::int32_t AFrom, std::int32_t ATo) {
        vus.emplace_back(AFrom, ATo);
    };
    essai.Grille->RowMoved(3, 1);
    EXPECT_EQ(vus, (std::vector<std::pair<int, int>>{{3, 1}}));
}

TEST(SettersGrille, SetNombreLignesCompteLesTitresEtPlaceLaLigneDuHaut) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetFixedRows(2);
    // The count covers data rows only: 40 plus the 2 title rows makes 42. The last argument is a
    // data row counted from 1, with 0 asking for none.
    g.SetNombreLignes(40, 0, 0);
    EXPECT_EQ(g.RowCount(), 42);
    EXPECT_EQ(g.TopRow(), 2) << "no top row asked: the first data row stays at the top";
    // The top row is found as 2 title rows + 15 - 1 = 16, because grid rows count from 0.
    g.SetNombreLignes(40, 0, 15);
    EXPECT_EQ(g.TopRow(), 16) << "data row 15 is grid row 16 under two title rows";
    g.SetNombreLignes(0, 0, 0);
    EXPECT_EQ(g.RowCount(), 2);
    // Without title rows the sum would be 0 rows, which is raised to 1; with two titles, as just
    // above, the titles alone were enough.
    g.SetFixedRows(0);
    g.SetNombreLignes(0, 0, 0);
    EXPECT_EQ(g.RowCount(), 1) << "a grid keeps one row";
}

// Fixed counts are stored as given, even past the grid's own counts: the
// grid must still lay itself out and paint.
class FixesAuDelaDesNombres : public tests::GrilleFenetre {};

TEST_F(FixesAuDelaDesNombres, LaGrillePeintEncore) {
    AjouterColonnes({u"A", u"B", u"C"});
    // Both fixed counts are set before the window is shown, so the very first layout already has
    // to cope with 7 fixed columns over three real ones.
    Grille->SetFixedCols(7);
    Grille->SetFixedRows(9);
    Montrer();
    Grille->Repaint();
    tests::Pomper();
    // Showing and painting must not lower the stored counts, and a point outside the grid must
    // still give -1, -1 rather than fall in a fixed zone.
    EXPECT_EQ(Grille->FixedCols(), 7);
    EXPECT_EQ(Grille->FixedRows(), 9);
    EXPECT_EQ(Grille->CalcCoordFromPoint(-5, -5), (TListCoord{-1, -1}));
}

// A resize the panel refuses leaves the fixed counts as they were, not the
// lowered ones the new counts would have needed.
TEST(SettersGrille, UnRedimensionnementRefuseRendLesFixes) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetFixedRows(3);
    g.SetFixedCols(3);
    // Throwing from the notice stands for a panel that refuses the resize, at a moment when the
    // grid has already begun to change its counts.
    essai.Liste->OnRowCountChanged = [](TComponent*) { throw Exception(String(u"refusé")); };
    tests::AttendreErreur<Exception>([&] { g.SetRowCount(2); }, u"refusé");
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.FixedRows(), 3);
    // Changes both directions at once: 2 by 2 would need FixedCols 1 and FixedRows 2, so finding 3
    // and 3 afterwards shows that both were given back.
    tests::AttendreErreur<Exception>([&] { g.ChangeSize(2, 2); }, u"refusé");
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.FixedCols(), 3);
    EXPECT_EQ(g.FixedRows(), 3);
    // With the refusal removed, 2 columns do lower FixedCols from 3 to 1, which shows that the 3
    // read earlier came from undoing the change.
    essai.Liste->OnRowCountChanged = nullptr;
    g.SetColCount(2);
    EXPECT_EQ(g.FixedCols(), 1);
}

}  // namespace
}  // namespace vx
