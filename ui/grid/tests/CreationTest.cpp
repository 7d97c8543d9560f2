#include <gtest/gtest.h>

#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

using tests::ListeEssai;

TEST(CreationGrille, UnPanneauCreeUneGrilleAuxValeursParDefaut) {
    ListeEssai essai;
    TVelmontListe& g = *essai.Grille;
    EXPECT_EQ(g.Name(), u"Liste");
    EXPECT_EQ(g.Liste(), essai.Liste);
    EXPECT_EQ(g.Parent(), essai.Liste);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Options(), kListOptionsDefaut);
    const std::uint8_t* o = g.Options().Octets();
    EXPECT_EQ(o[0] | (o[1] << 8), 4111);
    EXPECT_EQ(g.DefaultColWidth(), 64);
    EXPECT_EQ(g.DefaultMinColWidth(), 5);
    EXPECT_EQ(g.ListLineWidth(), 1);
    EXPECT_EQ(g.CouleurLignes(), TColor(0xD8D8D8));
    EXPECT_EQ(g.CouleurLignesFixes(), TColor(0xD8D8D8));
    EXPECT_EQ(g.KlxOptions(), TKlxOptions{AvecMultiSelec});
    EXPECT_TRUE(g.Editable());
    EXPECT_TRUE(g.TabStop);
    EXPECT_EQ(g.HintCursor(), 2);
    EXPECT_EQ(g.MargeBrisure(), 5);
    EXPECT_EQ(g.RapportZoomTexte(), 1.0);
    EXPECT_EQ(g.RapportZoomCellule(), 1.0);
    // No block: every column and row has the default size.
    EXPECT_TRUE(g.ColWidthsBloc().empty());
    EXPECT_TRUE(g.RowHeightsBloc().empty());
    // The panel gives the row and title heights of its row size class.
    EXPECT_EQ(g.DefaultRowHeight(), 22);
    EXPECT_EQ(g.HauteurTitre(), 30);
    EXPECT_EQ(g.HauteurTitreSecondaire(), 16);
    EXPECT_EQ(g.NombreColonnes(), 0);
}

}  // namespace
}  // namespace vx
