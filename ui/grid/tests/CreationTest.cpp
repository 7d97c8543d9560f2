#include <gtest/gtest.h>

#include "testing/PompeQt.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/window/Dpi.h"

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

// The row size class gives its heights at 96 DPI, as every size given to
// a control; the window layer scales them once when the panel is placed in
// a form at another resolution.
TEST(CreationGrille, LesHauteursDuPanneauSuiventUneFoisLaResolutionDeSaFiche) {
    struct DpiFixe {
        explicit DpiFixe(int ADpi) { DefinirDpi(ADpi); }
        ~DpiFixe() { DefinirDpi(0); }
    } dpi(192);
    auto forme = std::make_unique<TForm>(nullptr);
    auto* liste = new TVXCustomSkinListe(forme.get());
    liste->SetParent(forme.get());
    forme->Show();
    tests::Pomper();
    const TVelmontListe& g = *liste->Grille();
    EXPECT_EQ(g.DefaultRowHeight(), 44);
    EXPECT_EQ(g.HauteurTitre(), 60);
    EXPECT_EQ(g.HauteurTitreSecondaire(), 32);
}

TEST(CreationGrille, SelectionDeCellulesParLigneEtParCellule) {
    TVelmontListe::TGridCellsSelection selection;
    selection.push_back({2, 5});
    selection.push_back({3, 7});
    EXPECT_TRUE(selection.ContainsY(5));
    EXPECT_FALSE(selection.ContainsY(2)) << "a row, not a column";
    EXPECT_TRUE(selection.Contains({3, 7}));
    EXPECT_FALSE(selection.Contains({7, 3}));
    EXPECT_FALSE(selection.Contains({2, 7}));
}

TEST(CreationGrille, UneZoneDIndiceGardeSesTroisChamps) {
    const auto zone = TVelmontListe::TypeDrawHint::CreateHint(u"Aide", {1, 2, 30, 40}, true);
    EXPECT_EQ(zone.FTexte, u"Aide");
    EXPECT_EQ(zone.FRect, TRect(1, 2, 30, 40));
    EXPECT_TRUE(zone.FPicto);
}

}  // namespace
}  // namespace vx
