/*
 * Checks that the grid keeps its column and row counts, its fixed counts and its stored sizes in
 * step when it is resized or scaled. Each test drives the grid of a fresh fixture, which starts
 * with 5 columns and 5 rows. The stored sizes are read as a block: the count comes first, then one
 * size per column or row, so the size of index i sits at i + 1. A refused or failed change must
 * leave counts and blocks as they were.
 */
#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

TEST(DimensionsGrille, GrandirDeCinqAHuitColonnesGardeUneLargeurDonnee) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColWidth(2, 100);
    g.SetColCount(8);
    // The leading 8 is the count, so the 100 at position 3 belongs to column 2. Columns 5 to 7 are
    // new and take the default width, 64.
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{8, 64, 64, 100, 64, 64, 64, 64, 64}));
}

TEST(DimensionsGrille, ZeroColonneGardeLeBlocVide) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    // No width has been set, so there is no block to shrink. The result must be an empty block,
    // not a block holding a count of 0.
    g.SetColCount(0);
    EXPECT_EQ(g.ColCount(), 0);
    EXPECT_TRUE(g.ColWidthsBloc().empty());
    EXPECT_EQ(g.FixedCols(), 0);
    g.SetColCount(3);
    EXPECT_TRUE(g.ColWidthsBloc().empty()) << "growing does not make a block either";
}

TEST(DimensionsGrille, BaisserLesNombresSousLesFixesBaisseLesFixes) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColCount(8);
    g.SetFixedCols(3);
    g.SetFixedRows(3);
    // The limits differ: with 2 columns the fixed count drops from 3 to 2 - 1 = 1, while with 1
    // row it drops from 3 to 1, the row count itself.
    g.SetColCount(2);
    g.SetRowCount(1);
    EXPECT_EQ(g.FixedCols(), 1) << "one column at least still scrolls";
    EXPECT_EQ(g.FixedRows(), 1) << "every row may be a title row";
    g.SetColCount(6);
    EXPECT_EQ(g.FixedCols(), 1) << "raising the count again does not raise the fixed count";
}

TEST(DimensionsGrille, ChangeSizePrevientLePanneauDansLOrdre) {
    ListeEssai essai;
    essai.Liste->Appels.clear();  // the fixture's own sizing laid the panel out
    essai.Grille->ChangeSize(5, 9);
    EXPECT_EQ(essai.Liste->Appels,
              (std::vector<std::string>{"RowCountChanging", "ZonesFixes", "RowCountChanged",
                                        "ContenuChange - lignes-changent"}))
        << "the panel hears of the content once the new counts are set";
    essai.Liste->Appels.clear();
    // The rows stay at the 9 set by the call above, so this call changes the columns alone.
    essai.Grille->ChangeSize(7, 9);
    EXPECT_EQ(essai.Liste->Appels,
              (std::vector<std::string>{"ZonesFixes", "ContenuChange - memes-lignes"}))
        << "no row-count notice when only the columns change";
}

TEST(DimensionsGrille, ChangeSizeRefuseCeQueLesBlocsNePeuventTenir) {
    struct Cas {
        const char* Nom;
        std::int32_t Colonnes;
        std::int32_t Lignes;
        const char16_t* Message;
    };
    const Cas cas[] = {
        {"colonnes negatives", -1, 5, u"Trop de lignes ou colonnes supprimées"},
        {"lignes negatives", 8, -2, u"Trop de lignes ou colonnes supprimées"},
        {"trop de lignes", 8, kMaxEtendues + 1, u"Grille trop grande pour l'opération"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        // One width and one height are set beforehand so that both blocks exist. In the last case
        // 8 columns are acceptable and only the rows are refused, so the column block would show a
        // resize done before the rows were checked.
        g.SetColWidth(1, 90);
        g.SetRowHeight(2, 40);
        tests::AttendreErreur<EInvalidListOperation>([&] { g.ChangeSize(c.Colonnes, c.Lignes); },
                                                     c.Message);
        EXPECT_EQ(g.ColCount(), 5);
        EXPECT_EQ(g.RowCount(), 5);
        // Neither block has moved, even when only the rows were refused.
        EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{5, 64, 90, 64, 64, 64}));
        EXPECT_EQ(g.RowHeightsBloc(), (TEtendues{5, 22, 22, 40, 22, 22}));
    }
}

TEST(DimensionsGrille, ChangeSizeRendLesNombresQuandLePanneauEchoue) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColWidth(1, 90);
    g.SetRowHeight(2, 40);
    // This notice comes after the new counts are in place, so the throw forces a real rollback.
    // The row count must change, here from 5 to 7, or the handler would not be called at all.
    essai.Liste->OnRowCountChanged = [](TComponent*) { throw Exception(String(u"refusé")); };
    tests::AttendreErreur<Exception>([&] { g.ChangeSize(8, 7); }, u"refusé");
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{5, 64, 90, 64, 64, 64}));
    EXPECT_EQ(g.RowHeightsBloc(), (TEtendues{5, 22, 22, 40, 22, 22}));
}

TEST(DimensionsGrille, UnNombreNegatifEstRefuseMemeSansBloc) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    // With no block to resize, the refusal has to come from the check on the counts themselves.
    ASSERT_TRUE(g.ColWidthsBloc().empty());
    tests::AttendreErreur<EInvalidListOperation>([&] { g.ChangeSize(-3, 5); },
                                                 u"Trop de lignes ou colonnes supprimées");
    tests::AttendreErreur<EInvalidListOperation>([&] { g.SetRowCount(kMaxEtendues + 1); },
                                                 u"Grille trop grande pour l'opération");
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
}

TEST(DimensionsGrille, ChangeScaleSuitLaResolutionSansTailleUtilisateur) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetColWidth(1, 100);
    g.SetRowHeight(1, 30);
    essai.Liste->Appels.clear();
    // The ratio is 144 / 96 = 1.5: widths go from 64 to 96 and from 100 to 150, heights from 22 to
    // 33 and from 30 to 45.
    g.ChangeScale(144, 96, true);
    EXPECT_TRUE(g.EchelleAppliquee());
    EXPECT_EQ(g.CurrentPPI(), 144);
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{5, 96, 150, 96, 96, 96}));
    EXPECT_EQ(g.DefaultColWidth(), 96);
    EXPECT_EQ(g.RowHeightsBloc(), (TEtendues{5, 33, 45, 33, 33, 33}));
    EXPECT_EQ(g.DefaultRowHeight(), 33);
    EXPECT_EQ(g.HauteurTitre(), 45);
    EXPECT_EQ(g.HauteurTitreSecondaire(), 24);
    EXPECT_EQ(g.MargeBrisure(), 8);
    EXPECT_EQ(g.MargeCellule(), 6);
    EXPECT_FALSE(g.MajBloquee()) << "the lock taken for the scaling is given back";
    EXPECT_EQ(g.MajEnAttente(), 0);
    EXPECT_EQ(essai.Liste->Appels,
              (std::vector<std::string>{"ColWidthsChanged", "ZonesFixes", "RowHeightsChanged"}))
        << "the pending widths and heights are applied when the lock ends (the panel "
           "laying itself out after the widths)";
}

TEST(DimensionsGrille, UnTitreALaHauteurDesLignesGardeSaHauteurDeTitreAToutesLesEchelles) {
    // A list gives its title row the row height (a relative height of 1):
    // that row is still the grid's to size, whatever the resolution, so
    // that it scales like every other row.
    struct TCas {
        std::int32_t Hauteur96;
        std::int32_t Titre96;
    };
    // Rows of 18 and 22 leave the title at 30, while rows of 26 give a title of 26. Doubled at 192
    // DPI, the titles are 60, 60 and 52.
    for (const TCas& c : {TCas{18, 30}, TCas{22, 30}, TCas{26, 26}}) {
        SCOPED_TRACE(c.Hauteur96);
        ListeEssai essai;
        TVelmontListe& g = *essai.Grille;
        g.SetDefaultRowHeight(c.Hauteur96);
        g.SetRowHeight(0, c.Hauteur96);
        ASSERT_EQ(g.GetRowHeights(0), c.Titre96);
        g.ChangeScale(192, 96, true);
        ASSERT_EQ(g.DefaultRowHeight(), 2 * c.Hauteur96);
        EXPECT_EQ(g.GetRowHeights(0), 2 * c.Titre96);
        EXPECT_EQ(g.GetRowHeights(1), 2 * c.Hauteur96);
    }
}

TEST(DimensionsGrille, ChangeScaleAvecTaillesUtilisateurDonneLesLargeursParDefaut) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    g.SetOptions(kListOptionsDefaut + TListOptions{goColSizing, goRowSizing});
    essai.AjouterColonnes({u"A", u"B"}, 80);
    TAbstractInfoColonne* b = g.GetColonneParNom(u"B");
    // Marks the width of B as the user's before it is set to 70. A carries no such mark and so
    // goes back to its default, 80 * 1.5 = 120.
    b->SetLargeurLuePersistance();
    g.SetLargeurColonne(b->Numero, 70);
    g.SetRowHeight(1, 30);
    g.ChangeScale(144, 96, true);
    EXPECT_EQ(g.GetColonneParNom(u"A")->Largeur, 120) << "its default width at 144 DPI";
    EXPECT_EQ(b->Largeur, 70) << "a width the user chose stays";
    EXPECT_EQ(g.ColWidthsBloc(), (TEtendues{2, 120, 70}));
    EXPECT_EQ(g.DefaultColWidth(), 64);
    // Position 2 is row 1, since the count takes position 0.
    EXPECT_EQ(g.RowHeightsBloc()[2], 30) << "rows the user sizes are not scaled";
    EXPECT_EQ(g.DefaultRowHeight(), 22);
}

}  // namespace
}  // namespace vx
