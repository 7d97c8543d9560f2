// Merged cells: the span a cell declares, the span covering a cell, the
// first cell of a span, and the text a cell paints.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/VerificationExceptions.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/lists/CanvasExportCSV.h"

namespace vx {
namespace {

using tests::GrilleArbreEssai;

// Six flat rows 1..6 (no grouping row) over six columns, two of them fixed.
struct GrilleFusionEssai : GrilleArbreEssai {
    // Keys 1 to 6 go in with 0 as the second argument, so none hangs under another and Ligne can
    // count rows straight from the keys. Columns 0 and 1 end up fixed, 2 to 5 scroll.
    GrilleFusionEssai() : GrilleArbreEssai(6) {
        for (std::uint32_t cle = 1; cle <= 6; ++cle) Source.Ajouter(cle, 0);
        Relire();
        Grille->SetFixedCols(2);
    }
    // Grid row of article ACle.
    std::int32_t Ligne(std::uint32_t ACle) const {
        // Holds only while the keys run from 1 without a gap and no grouping row is shown. With
        // one title row, article 3 gives 1 + 3 - 1 = row 3.
        return Grille->FixedRows() + static_cast<std::int32_t>(ACle) - 1;
    }
    // Declares a span by column and article key, not by grid row. ACol indexes the vector
    // directly, so it must be 0 to 5.
    void Span(std::int32_t ACol, std::uint32_t ACle, std::int32_t ANombre) {
        Colonnes[static_cast<std::size_t>(ACol)]->Spans[ACle] = ANombre;
    }
};

TEST(Fusion, UneCelluleSansSpanNEstPasFusionnee) {
    GrilleFusionEssai essai;
    TVelmontListe::TypeFusionCellule f;
    // Coordinates are given as column, then row.
    const TListCoord cellule{3, essai.Ligne(1)};
    EXPECT_FALSE(essai.Grille->GetFusionCellule(cellule, f));
    // The structure is filled in even when the answer is false: a lone cell is reported as a span
    // of one column that starts and ends on itself.
    EXPECT_EQ(f.PremiereColonne, 3);
    EXPECT_EQ(f.DerniereColonne, 3);
    EXPECT_EQ(f.NombreColonnes, 1);
    EXPECT_FALSE(f.Tronquee);
    EXPECT_EQ(essai.Grille->GetCelluleOrigineFusion(cellule), cellule);
}

TEST(Fusion, UnSpanCouvreLesColonnesSuivantes) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Column 2 is the first scrolling column, so the span lies wholly in the scrolling part and
    // reaches 2 + 3 - 1 = 4 without being cut.
    essai.Span(2, 1, 3);  // columns 2..4 of article 1
    const std::int32_t y = essai.Ligne(1);
    EXPECT_EQ(g.GetNombreColonnesFusion({2, y}), 3);
    // Asked from its first, middle or last column, the span must describe itself the same way.
    for (std::int32_t x : {2, 3, 4}) {
        TVelmontListe::TypeFusionCellule f;
        ASSERT_TRUE(g.GetFusionCellule({x, y}, f)) << x;
        EXPECT_EQ(f.PremiereColonne, 2) << x;
        EXPECT_EQ(f.DerniereColonne, 4) << x;
        EXPECT_EQ(f.NombreColonnes, 3) << x;
        EXPECT_FALSE(f.Tronquee) << x;
        // The rectangle takes its left, top and bottom from the first cell and its right from the
        // last one, so it also takes in whatever lies between the columns.
        EXPECT_EQ(f.RectFusion.Left, g.CellRect(2, y, false).Left) << x;
        EXPECT_EQ(f.RectFusion.Right, g.CellRect(4, y, false).Right) << x;
        EXPECT_EQ(f.RectFusion.Top, g.CellRect(2, y, false).Top) << x;
        EXPECT_EQ(f.RectFusion.Bottom, g.CellRect(2, y, false).Bottom) << x;
        EXPECT_EQ(g.GetCelluleOrigineFusion({x, y}), (TListCoord{2, y})) << x;
    }
    TVelmontListe::TypeFusionCellule f;
    EXPECT_FALSE(g.GetFusionCellule({5, y}, f)) << "past the span";
    EXPECT_FALSE(g.GetFusionCellule({3, essai.Ligne(2)}, f)) << "another row";
    EXPECT_FALSE(g.GetFusionCellule({3, y}, f, false))
        << "searched from the cell itself, the span that starts before it is not seen";
}

TEST(Fusion, UnSpanPasseLaDerniereColonneEstCoupe) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Five columns from column 4 would end at 4 + 5 - 1 = 8, but the last column is 5. The query
    // goes through column 5, so the cut span must still be found from a cell it covers.
    essai.Span(4, 2, 5);
    TVelmontListe::TypeFusionCellule f;
    ASSERT_TRUE(g.GetFusionCellule({5, essai.Ligne(2)}, f));
    EXPECT_EQ(f.PremiereColonne, 4);
    EXPECT_EQ(f.DerniereColonne, 5) << "the last column";
    EXPECT_EQ(f.NombreColonnes, 5) << "as declared";
    EXPECT_TRUE(f.Tronquee);
}

TEST(Fusion, UnSpanDesColonnesFixesSArreteALaDerniereFixe) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Columns 0 to 3 are asked for, but only 0 and 1 are fixed, so the span is cut at 1. Column 2
    // must then stand alone and be its own origin, although the declared count would have reached
    // it.
    essai.Span(0, 3, 4);
    const std::int32_t y = essai.Ligne(3);
    TVelmontListe::TypeFusionCellule f;
    ASSERT_TRUE(g.GetFusionCellule({1, y}, f));
    EXPECT_EQ(f.PremiereColonne, 0);
    EXPECT_EQ(f.DerniereColonne, 1) << "the last fixed column";
    EXPECT_TRUE(f.Tronquee);
    EXPECT_FALSE(g.GetFusionCellule({2, y}, f)) << "a span never crosses into the scrolling part";
    EXPECT_EQ(g.GetCelluleOrigineFusion({2, y}), (TListCoord{2, y}));
}

TEST(Fusion, LesCellulesCouvertesParUnSpanPrecedentSontSautees) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Column 3's span is inside column 2's: the search goes from 2 to 4.
    essai.Span(2, 4, 2);
    // Column 2 covers 2 and 3, so this span, which would claim 3 to 5, is never started. The next
    // start is column 4, which covers 4 and 5. Were it honoured, the query on column 5 would
    // answer 3 instead of 4.
    essai.Span(3, 4, 3);
    essai.Span(4, 4, 2);
    const std::int32_t y = essai.Ligne(4);
    TVelmontListe::TypeFusionCellule f;
    ASSERT_TRUE(g.GetFusionCellule({3, y}, f));
    EXPECT_EQ(f.PremiereColonne, 2);
    ASSERT_TRUE(g.GetFusionCellule({5, y}, f));
    EXPECT_EQ(f.PremiereColonne, 4);
    EXPECT_EQ(f.DerniereColonne, 5);
}

TEST(Fusion, UneLigneDeCumulAuDessusDesFeuillesPrendLeSpanDuCumul) {
    GrilleArbreEssai essai(4);
    // Article 1 is the grouping row and article 2 its leaf, so they take the first and second rows
    // below the titles.
    essai.Source.Ajouter(1, 0, true);
    essai.Source.Ajouter(2, 1);
    essai.Relire();
    TVelmontListe& g = *essai.Grille;
    // With no fixed column, a span of 4 from column 0 fits exactly over columns 0 to 3.
    g.SetFixedCols(0);
    // The cumul's span, given when the column completes the row, and
    // another one for the plain cell.
    essai.Colonnes[0]->SurCompleter = [](std::uint32_t, TypeInfoCumul&, TypeInfosCell& AInfos) {
        AInfos.ColSpan = 4;
        return true;
    };
    // Article 1 has two candidates, 2 from this map and 4 from SurCompleter. The expected 4 shows
    // that the value set on completion wins on the grouping row, while the leaf keeps its 3 from
    // the map.
    essai.Colonnes[0]->Spans = {{1, 2}, {2, 3}};
    EXPECT_EQ(g.GetNombreColonnesFusion({0, g.FixedRows()}), 4) << "the grouping row";
    EXPECT_EQ(g.GetNombreColonnesFusion({0, g.FixedRows() + 1}), 3) << "a leaf row";
    // Column 1 is covered by the leaf's span but declares none itself. The count is what the cell
    // itself declares, so it is 0 here, not 3.
    EXPECT_EQ(g.GetNombreColonnesFusion({1, g.FixedRows() + 1}), 0);
    EXPECT_EQ(g.GetNombreColonnesFusion({0, 0}), 0) << "a title";
}

TEST(Fusion, PasDeFusionPendantUneMesureDeTaille) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    essai.Span(2, 1, 3);
    // In meCalcSize mode the grid must answer as if nothing were merged, even for a cell that a
    // span covers.
    TCanvasExportCSV mesure(*g.GetCanvasDessin(), 0, 0, meCalcSize);
    g.SetCanvasExport(&mesure);
    TVelmontListe::TypeFusionCellule f;
    EXPECT_FALSE(g.GetFusionCellule({3, essai.Ligne(1)}, f));
    // The grid was given the address of a local, so it must let go of it before the test ends. The
    // same query then finds the span again, which shows that only the canvas had hidden it.
    g.SetCanvasExport(nullptr);
    EXPECT_TRUE(g.GetFusionCellule({3, essai.Ligne(1)}, f));
    g.SetInterfaceur(nullptr);
    EXPECT_FALSE(g.GetFusionCellule({3, essai.Ligne(1)}, f)) << "no data source";
}

// --- The painted text of a cell -----------------------------------------------------

TEST(TexteCellule, LeTexteEstCeQueLaCellulePeintDansSaFusion) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    // Columns 2 and 3 are merged. The test asks for column 3 and expects everything, from text to
    // rectangle, to come from column 2.
    essai.Span(2, 1, 2);
    std::vector<std::string> appels;
    // The three handlers write to one list, so the final comparison checks their order and number
    // as well as their arguments.
    essai.Liste->SurSauverPointeursEvent = [&appels](TControl*) { appels.push_back("sauver"); };
    essai.Liste->SurAccederAuPremierEvent = [&appels](TComponent*, std::int32_t ACol,
                                                      std::int32_t ARow) {
        appels.push_back("acceder " + std::to_string(ACol) + "," + std::to_string(ARow));
    };
    essai.Liste->SurRestaurerPointeursEvent = [&appels](TControl*) {
        appels.push_back("restaurer");
    };
    TRect peint;
    // Starts at a value no column has, so a drawing handler that is never called fails the check.
    std::int32_t colonnePeinte = -1;
    bool enCapture = false;
    essai.Liste->OnDrawCell = [&](TComponent*, std::int32_t ACol, std::int32_t, const TRect& ARect,
                                  const TListKlxDrawState&) {
        colonnePeinte = ACol;
        peint = ARect;
        enCapture = g.EnInfoCellule();
    };
    std::int32_t largeur = -1;
    const String texte = g.GetTexteCellule({3, essai.Ligne(1)}, largeur);
    EXPECT_EQ(texte, u"C-1") << "column C's text of article 1, not D's";
    EXPECT_GT(largeur, 0);
    EXPECT_TRUE(enCapture) << "painted into the capture";
    EXPECT_EQ(colonnePeinte, 2);
    EXPECT_EQ(peint.Left, g.CellRect(2, essai.Ligne(1), false).Left) << "from the span's start";
    EXPECT_EQ(peint.Right, g.CellRect(3, essai.Ligne(1), false).Right);
    // The record is accessed for the span's first cell, column 2, between the save and the
    // restore, and once only.
    const std::vector<std::string> attendus{"sauver", "acceder 2," + std::to_string(essai.Ligne(1)),
                                            "restaurer"};
    EXPECT_EQ(appels, attendus);
    EXPECT_FALSE(g.EstCanvasExport()) << "the capture is closed";
}

TEST(TexteCellule, LesPointeursSontRestauresMemeEnCasDEchec) {
    GrilleFusionEssai essai;
    TVelmontListe& g = *essai.Grille;
    bool restaure = false;
    // Fails after the point where pointers are saved and before they are restored. The exception
    // must still reach the caller, with the restore handler run and the capture canvas removed on
    // the way out.
    essai.Liste->SurAccederAuPremierEvent = [](TComponent*, std::int32_t, std::int32_t) {
        throw Exception(String(u"donnée absente"));
    };
    essai.Liste->SurRestaurerPointeursEvent = [&restaure](TControl*) { restaure = true; };
    std::int32_t largeur = 0;
    EXPECT_THROW(g.GetTexteCellule({3, essai.Ligne(1)}, largeur), Exception);
    EXPECT_TRUE(restaure);
    EXPECT_FALSE(g.EstCanvasExport()) << "the capture is closed";
}

}  // namespace
}  // namespace vx
