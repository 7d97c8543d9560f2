// A display table shown in a real grid (offscreen): the grid knows each
// row by its article, finds the grouping rows through the binding and
// folds and unfolds them, the table hiding and showing the children.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/selection/tests/TableAffEssai.h"

namespace vx::tests {
namespace {

// Binds a display table to a grid in an offscreen window and checks that the two stay in step as a
// group is folded and unfolded. The constructor fills Vue with a group, its two children and one
// lone article, works out visibility and order, then hands the table's binding to the grid and
// sizes it. The tests go through the grid by row number and compare keys, so they see what folding
// does to the numbering.
class GrilleTableAff : public GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    GrilleTableAff() {
        Groupe = Vue.AjouterLigne(u"Groupe", 1, 0, true);
        Fils1 = Vue.AjouterLigne(u"Fils un", 2, Groupe);
        Fils2 = Vue.AjouterLigne(u"Fils deux", 3, Groupe);
        Autre = Vue.AjouterLigne(u"Autre", 4);
        Vue.MajVisibilitesEtTri();
        AjouterColonnes({u"Nom"}, 120);
        Liste->SetInterfaceur(Vue.GetInterfaceurListe());
        Liste->SetFixedRows(1);
        // One fixed row plus the four articles; data rows therefore run from 1 to 4.
        Liste->SetRowCount(1 + 4);
    }
    // Vue is a member here, so it is destroyed before the base class's grid; the grid must let go
    // of the binding first.
    ~GrilleTableAff() override { Grille->SetInterfaceur(nullptr); }

    // The article the grid sees at each data row.
    std::vector<std::uint32_t> ClesDesLignes() const {
        std::vector<std::uint32_t> cles;
        for (std::int32_t r = 1; r < Grille->RowCount(); ++r) {
            std::uint32_t cle = 0;
            Grille->GetCleLigne(r, cle);
            cles.push_back(cle);
        }
        return cles;
    }

    TVueEssai Vue;
    std::uint32_t Groupe = 0, Fils1 = 0, Fils2 = 0, Autre = 0;
};

TEST_F(GrilleTableAff, LaGrilleConnaitChaqueLigneParSonArticle) {
    EXPECT_EQ(ClesDesLignes(), (std::vector<std::uint32_t>{Groupe, Fils1, Fils2, Autre}));
    IInterfaceurListe* source = Liste->GetInterfaceur();
    // Rows are counted as in the grid: Fils2 is the third article, below one fixed row. An unknown
    // key gives 0, which no data row has.
    EXPECT_EQ(source->LigneDeCle(Fils2), 3);
    EXPECT_EQ(source->LigneDeCle(999), 0);
}

TEST_F(GrilleTableAff, LaGrilleTrouveLeGroupeEtLeReplie) {
    TypeInfoCumul infos;
    EXPECT_FALSE(Grille->GetInfosCumulLigne(4, infos));
    ASSERT_TRUE(Grille->GetInfosCumulLigne(1, infos));
    EXPECT_EQ(infos.NumeroArticle, Groupe);
    EXPECT_TRUE(infos.FEstDeploye);
    EXPECT_TRUE(infos.EstDeployable());
    EXPECT_TRUE(Liste->GetInterfaceur()->EstToutDeploye());

    ASSERT_TRUE(Grille->DeployerLigne(infos, false));
    EXPECT_EQ(Grille->RowCount(), 1 + 2);
    EXPECT_EQ(ClesDesLignes(), (std::vector<std::uint32_t>{Groupe, Autre}));
    EXPECT_FALSE(Liste->GetInterfaceur()->EstToutDeploye());

    // Asked again, since infos still holds the state read before the fold.
    ASSERT_TRUE(Grille->GetInfosCumulLigne(1, infos));
    EXPECT_FALSE(infos.FEstDeploye);
    ASSERT_TRUE(Grille->DeployerLigne(infos, true));
    EXPECT_EQ(ClesDesLignes(), (std::vector<std::uint32_t>{Groupe, Fils1, Fils2, Autre}));
    const std::vector<std::string> notices{std::to_string(Groupe) + "-",
                                           std::to_string(Groupe) + "+"};
    EXPECT_EQ(Vue.Deploiements, notices);
}

}  // namespace
}  // namespace vx::tests
