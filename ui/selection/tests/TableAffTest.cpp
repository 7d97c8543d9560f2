// The generic display table: its three numberings, the sort comparison,
// completion of computed columns and what it tells the table of grouping
// rows and visibility.

#include <gtest/gtest.h>

#include <vector>

#include "ui/selection/tables/XiTableAffListeType.h"
#include "ui/selection/tests/TableAffEssai.h"

// Every member built for a row type with managed fields, called or not.
template class vx::TTableAff<vx::TypeLigneEssai>;
template class vx::TXiTableAffListeSelec<vx::TypeLigneEssai>;
template class vx::TXiTableAffListe<vx::TypeLigneEssai>;
template class vx::TIndexComparaison<vx::TypeLigneEssai>;

namespace vx::tests {
namespace {

TEST(TableAff, UneLigneAuDelaDeLaFinNAPasDArticle) {
    TVueEssai vue;
    vue.AjouterLigne(u"Alpha", 1);
    vue.MajVisibilitesEtTri();
    EXPECT_NE(vue.LigneEnNumero(0), 0u);
    EXPECT_EQ(vue.LigneEnNumero(1), 0u);
    EXPECT_EQ(vue.LigneEnNumero(-1), 0u);
    EXPECT_EQ(vue.NomDeLigne(1), u"");
    TypeLigneEssai ligne;
    ligne.Nom = u"reste";
    EXPECT_FALSE(vue.TryGetContenuDeLigne(1, std::vector<std::int32_t>{}, ligne));
    EXPECT_EQ(ligne.Nom, u"");
}

}  // namespace
}  // namespace vx::tests
