// The regions and towns tables: one unique name each, compared ignoring
// case but not accents, and found by name whatever its case.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/TableUTI_RegionBU.h"
#include "users/tables/TableUTI_VilleBU.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

// Runs one set of name tests on both the regions and the towns tables. TTableDeLieux pairs a table
// type with its record type, and gtest instantiates the LieuxBUTest fixture once per pair listed
// in TablesDeLieux, so a further table with the same calls and a Nom field needs only one more
// pair. Creer returns the article number that the lookups are compared with.
template <class TTable, class TLieu>
struct TTableDeLieux {
    using Table = TTable;
    using Lieu = TLieu;
};

template <class TCas>
class LieuxBUTest : public TestTablesUTI {
protected:
    std::uint32_t Creer(const String& ANom) {
        typename TCas::Lieu lieu;
        lieu.Nom = ANom;
        return FTable->CreerArticleCS(lieu);
    }
    TObjetTenu<typename TCas::Table> FTable;
};

using TablesDeLieux = ::testing::Types<TTableDeLieux<TXiRegionBU, TypeRegionBU>,
                                       TTableDeLieux<TXiVilleBU, TypeVilleBU>>;
TYPED_TEST_SUITE(LieuxBUTest, TablesDeLieux);

// The fixture is a dependent base class in a typed test, so its members have to be reached through
// this.
TYPED_TEST(LieuxBUTest, UnNomEnCapitalesEstUnDoublon) {
    const std::uint32_t nord = this->Creer(u"Nord");
    AttendreErreur<EExceptionCreationImpossible>([&] { this->Creer(u"NORD"); },
                                                 kCreationImpossible);
    EXPECT_EQ(this->FTable->GetNombreArticles(), 1);
    EXPECT_EQ(this->FTable->GetNumeroDeNom(u"nord"), nord);
}

TYPED_TEST(LieuxBUTest, LesAccentsDistinguentLesNoms) {
    const std::uint32_t sans = this->Creer(u"Ile");
    const std::uint32_t avec = this->Creer(u"Île");
    EXPECT_NE(sans, avec);
    // Folding case turns Î into î, never into I, so each of the two lookups has a single possible
    // answer.
    EXPECT_EQ(this->FTable->GetNumeroDeNom(u"ÎLE"), avec);
    EXPECT_EQ(this->FTable->GetNumeroDeNom(u"ILE"), sans);
}

TYPED_TEST(LieuxBUTest, UnNomInconnuDonneZero) {
    this->Creer(u"Bretagne");
    EXPECT_EQ(this->FTable->GetNumeroDeNom(u"Normandie"), 0u);
    EXPECT_EQ(this->FTable->GetNumeroDeNom(u""), 0u);
}

}  // namespace
}  // namespace vx::tests
