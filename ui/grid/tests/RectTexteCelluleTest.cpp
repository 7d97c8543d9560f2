// The text rectangle an in-place editor takes over a merged cell and over
// the cells of grouping rows: the span's rectangle, and on a grouping row
// above the last level the part after the row's buttons.

#include <gtest/gtest.h>

#include "ui/grid/tests/SourceArbreEssai.h"

namespace vx {
namespace {

using tests::GrilleArbreEssai;

// Article 1 heads article 2 (two levels); 3 is a flat row after them.
struct GrilleCumulEssai : GrilleArbreEssai {
    // Article 1 is a grouping row of level 1 out of 2, hence above the last level. Once reread,
    // the grid shows articles 1, 2 and 3 on the three rows that follow the fixed ones.
    explicit GrilleCumulEssai(TypeDessinCumul ADessin) : GrilleArbreEssai(5) {
        Source.Modele = TypeInfoCumul::CreateLevel(false, 1, 2, ADessin);
        Source.Ajouter(1, 0, true);
        Source.Ajouter(2, 1);
        Source.Ajouter(3, 0);
        Relire();
    }
    std::int32_t LigneCumul() const { return Grille->FixedRows(); }
    // Only meaningful on a grouping row, which the check confirms. It is an EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    std::int32_t FinBoutons() {
        TypeInfoCumul cumul;
        EXPECT_TRUE(Grille->GetInfosCumulLigne(LigneCumul(), cumul));
        return Grille->GetFinBoutonsCumul(cumul);
    }
    std::int32_t FinGrille() {
        TypeInfosDessin info;
        Grille->CalcDrawInfo(info);
        return Grille->XFinColonnes(info);
    }
};

TEST(RectTexteCellule, UneCelluleFusionneePrendLeRectangleDeTouteLaFusion) {
    GrilleCumulEssai essai(dcCellule);
    TVelmontListe& g = *essai.Grille;
    const std::int32_t ligne = g.FixedRows() + 2;  // article 3, no grouping row
    // The index is the article and not a column: on article 3, the cell of column 2 spans two
    // columns, 2 and 3. The rectangle is then asked for from column 3, the covered one, and must
    // still start at column 2.
    essai.Colonnes[2]->Spans[3] = 2;
    TVelmontListe::TypeFusionCellule fusion;
    ASSERT_TRUE(g.GetFusionCellule({3, ligne}, fusion));
    const TRect r = g.RectTexteCellule(3, ligne, 0, false);
    EXPECT_EQ(r.Left, g.CellRect(2, ligne, false).Left);
    EXPECT_EQ(r.Right, g.CellRect(3, ligne, false).Right);
}

// The text runs across the row, so columns 1 and 3 must give the same rectangle; the cell supplies
// only its top and bottom.
TEST(RectTexteCellule, UneLigneDeCumulEnLigneCourtDesBoutonsAuBoutDeLaGrille) {
    for (const TypeDessinCumul dessin : {dcLigne, dcTitre}) {
        GrilleCumulEssai essai(dessin);
        TVelmontListe& g = *essai.Grille;
        const std::int32_t ligne = essai.LigneCumul();
        for (const std::int32_t col : {1, 3}) {
            const TRect cellule = g.CellRect(col, ligne);
            EXPECT_EQ(g.RectTexteCellule(col, ligne, 0, false),
                      (TRect{essai.FinBoutons(), cellule.Top, essai.FinGrille(), cellule.Bottom}))
                << dessin << " column " << col;
        }
    }
}

TEST(RectTexteCellule, UneLigneDeCumulDuDernierNiveauGardeSaCellule) {
    GrilleCumulEssai essai(dcLigne);
    TVelmontListe& g = *essai.Grille;
    // Article 1 told as a grouping row of the last level.
    essai.Source.Interfaceur->Rappels.GetInfosCumul = [](std::uint32_t ACle,
                                                         TypeInfoCumul& AInfos) {
        // Level 2 out of 2, with the same dcLigne drawing that gives the long rectangle at level
        // 1: only the level makes the difference here.
        AInfos = TypeInfoCumul::CreateLevel(true, 2, 2, dcLigne);
        return ACle == 1;
    };
    const std::int32_t ligne = essai.LigneCumul();
    TypeInfoCumul cumul;
    ASSERT_TRUE(g.GetInfosCumulLigne(ligne, cumul));
    ASSERT_EQ(cumul.FLevel, cumul.FLevelMax);
    EXPECT_EQ(g.RectTexteCellule(3, ligne, 0, false), g.CellRect(3, ligne));
}

// Here each cell keeps its own text, and the buttons take room only in column 0. Its left edge
// moves to their end, while column 2 is untouched.
TEST(RectTexteCellule, DansUneLigneDeCumulParCelluleSeuleLaColonneDuNiveauSeDecale) {
    const struct {
        TypeDessinCumul Dessin;
        std::int32_t Col;
        bool Decalee;
    } cas[] = {{dcCellule, 0, true},
               {dcCellule, 2, false},
               {dcLigneCustom, 0, true},
               {dcLigneCustom, 2, false}};
    for (const auto& c : cas) {
        GrilleCumulEssai essai(c.Dessin);
        TVelmontListe& g = *essai.Grille;
        const std::int32_t ligne = essai.LigneCumul();
        TRect attendu = g.CellRect(c.Col, ligne);
        if (c.Decalee) {
            // The buttons must end strictly inside the cell. Otherwise the shift would change
            // nothing or leave an empty rectangle, and the comparison would prove little.
            ASSERT_GT(essai.FinBoutons(), attendu.Left) << c.Dessin;
            ASSERT_LT(essai.FinBoutons(), attendu.Right) << c.Dessin;
            attendu.Left = essai.FinBoutons();
        }
        EXPECT_EQ(g.RectTexteCellule(c.Col, ligne, 0, false), attendu)
            << c.Dessin << " column " << c.Col;
    }
}

TEST(RectTexteCellule, LaColonneDesCochesNePrendJamaisLeTexteDUneLigneDeCumul) {
    GrilleCumulEssai essai(dcLigne);
    TVelmontListe& g = *essai.Grille;
    // With the check boxes shown, column 0 keeps its plain cell even under dcLigne, where columns
    // 1 and 3 get the long rectangle.
    g.SetColonneCoche(true);
    const std::int32_t ligne = essai.LigneCumul();
    EXPECT_EQ(g.RectTexteCellule(0, ligne, 0, false), g.CellRect(0, ligne));
}

}  // namespace
}  // namespace vx
