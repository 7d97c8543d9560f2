// The sender accounts: the address is the key, compared by its clear text
// whatever its encipherment; name and address come back as given.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/TableUTI_CompteExpediteur.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class CompteExpediteurTest : public TestTablesUTI {
protected:
    CompteExpediteurTest() { FComptes->SetChiffreurBase(Creer<TChiffreurBaseEssai>()); }

    std::uint32_t CreerCompte(const String& ANom, const String& AAdresse) {
        TypeCompteExpediteur c;
        FComptes->RemplirValeursParDefaut(c);
        c.Nom = TypeLoginChiffre::Create(ANom);
        c.Adresse = FComptes->ChiffrerChaine(AAdresse);
        return FComptes->CreerArticleCS(c);
    }

    TObjetTenu<TXiCompteExpediteur> FComptes;
};

TEST_F(CompteExpediteurTest, DescriptionDuRecord) {
    EXPECT_EQ(
        NomsChamps(TypeInfoDe<TypeCompteExpediteur>()),
        (std::vector<String>{u"Ident", u"Nom", u"Adresse", u"CleRecuperation", u"EstPartage"}));
}

TEST_F(CompteExpediteurTest, LAdresseEstUniqueSansCasse) {
    const std::uint32_t secretariat = CreerCompte(u"Secrétariat", u"secretariat@lycee.fr");
    CreerCompte(u"Vie scolaire", u"vie.scolaire@lycee.fr");
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { CreerCompte(u"Autre", u"SECRETARIAT@Lycee.fr"); }, kCreationImpossible);
    // The name is no key.
    EXPECT_NE(CreerCompte(u"Secrétariat", u"direction@lycee.fr"), 0u);

    TypeCompteExpediteur c;
    FComptes->LireExistant(secretariat, c);
    EXPECT_EQ(c.Nom.EnClair(), u"Secrétariat");
    EXPECT_EQ(FComptes->DechiffrerChaine(c.Adresse), u"secretariat@lycee.fr");
    EXPECT_FALSE(c.EstPartage);
    EXPECT_TRUE(c.CleRecuperation.FValeurChiffree.empty());

    c.Adresse = FComptes->ChiffrerChaine(u"Vie.Scolaire@lycee.fr");
    AttendreErreur<EExceptionModificationImpossible>(
        [&] { FComptes->ModifierArticleCS(secretariat, c); }, kModificationImpossible);
}

}  // namespace
}  // namespace vx::tests
