// The debugger texts of a table and the serialiser of its record type.

#include <gtest/gtest.h>

#include "database/tables/DbgXi.h"
#include "database/tests/OutilsTables.h"
#include "foundation/assertions/TamponEvaluationsDebogueur.h"

namespace vx::tests {
namespace {

// Checks the texts shown for a table's fields and records, then the serialiser the table keeps for
// its record type. The first test fills a small table and compares field names, contents by record
// number and the evaluator's joined text; the second asks one table twice for its serialiser.
TEST(DbgXi, NomsEtContenusDesArticles) {
    TTableTest xi;
    xi->Ajouter(Fiche(u"a;b", 7, true));
    xi->Ajouter(Fiche(u"c", 8));
    const std::vector<String> noms = TDbgXi::NomsChamps(xi.get());
    ASSERT_EQ(noms.size(), 7u);
    EXPECT_EQ(noms[0], u"_Numero @0 : tkInteger");
    EXPECT_EQ(noms[1], xi->GetInfosChamps().NomsChamps(mfRaw)[0]);
    const std::uint32_t numeros[] = {2, 5};
    const std::vector<String> contenus = TDbgXi::Contenus(xi.get(), numeros);
    // Two numbers times seven fields give 14 texts, one record after the other, so number 5 starts
    // at index 7. The table holds no such record, and the text after its number is <>.
    ASSERT_EQ(contenus.size(), 14u);
    EXPECT_EQ(contenus[0], u"2");
    EXPECT_EQ(contenus[1], u"c");
    EXPECT_EQ(contenus[7], u"5");
    EXPECT_EQ(contenus[8], u"<>");
    // Ranks 1 and 2 of the creation order, escaped and joined.
    const String texte = TTamponEvaluationsDebogueur::GetEvaluation(
        TDbgXi::EvaluerContenus(xi.get(), nullptr, 1, 2));
    EXPECT_EQ(texte.substr(0, 7), u"1;a\\;b;");
    EXPECT_EQ(TDbgXi::EvaluerContenus(xi.get(), nullptr, 1, 0), 0u);
    EXPECT_EQ(TDbgXi::EvaluerNomsChamps(nullptr), 0u);
}

TEST(SerialisateurContenu, ConstruitUneFoisPourLeTypeDesArticles) {
    TTableTest xi;
    ISerialisateurParametre* s = xi->GetSerialisateurContenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s, xi->GetSerialisateurContenu());
    EXPECT_EQ(s->TailleMemoire(), static_cast<std::int32_t>(sizeof(TypeFicheTest)));
    EXPECT_TRUE(s->EstGere());
}

}  // namespace
}  // namespace vx::tests
