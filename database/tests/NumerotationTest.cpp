// Numbering, reading and writing of the in-memory tables.

#include <gtest/gtest.h>

#include "database/tables/Xi.h"
#include "database/tests/ArticlesTest.vxd.h"
#include "database/tests/OutilsTables.h"

namespace vx::tests {
namespace {

TEST(NumerotationXi, AjoutsReutilisentLePlusPetitNumeroLibre) {
    TTableTest xi;
    EXPECT_EQ(xi->Ajouter(Fiche(u"a")), 1u);
    EXPECT_EQ(xi->Ajouter(Fiche(u"b")), 2u);
    EXPECT_EQ(xi->Ajouter(Fiche(u"c")), 3u);
    ASSERT_TRUE(xi->SupprimerArticle(2));
    EXPECT_EQ(xi->Ajouter(Fiche(u"d")), 2u);
    ASSERT_TRUE(xi->SupprimerArticle(3));
    EXPECT_EQ(xi->Ajouter(Fiche(u"e")), 3u);
    EXPECT_EQ(xi->Contenu(2)->Nom, u"d");
}

}  // namespace
}  // namespace vx::tests
