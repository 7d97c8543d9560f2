/*
 * Checks a 64-bit cycle set in which bit n stands for cycle n and only 1 to 62 count as cycles.
 * The tests cover its storage, its range text, its unsigned ordering, and the comparer, serialiser
 * and text handlers looked up through its type description. Values come from a helper that goes
 * through SetCycles, or from the raw word where bit 0 or bit 63 is needed.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "serialisation/attributs/BaseComparer.h"
#include "serialisation/attributs/BaseSerializer.h"
#include "serialisation/attributs/BaseStringRepr.h"
#include "serialisation/methodes/Domaine.h"
#include "serialisation/tests/FormateurJournalValeurs.h"

namespace vx {
namespace {

TypeDomaine DomaineDe(std::initializer_list<std::uint8_t> ACycles) {
    TypeDomaine d;
    TypeNumerosCycles c;
    for (std::uint8_t n : ACycles) c.Inclure(n);
    d.SetCycles(c);
    return d;
}

TEST(Domaine, BitNPourLeCycleN) {
    const TypeDomaine d = DomaineDe({1, 2, 62});
    // Cycles 1 and 2 give 0b110: the number is the bit index itself, with no offset, so bit 0
    // stays clear.
    EXPECT_EQ(d.Valeur, (std::uint64_t{1} << 62) | 0b110);
    EXPECT_EQ(d.Cycles(), (TypeNumerosCycles{1, 2, 62}));
    EXPECT_FALSE(d.Cycles().Contient(3));
}

TEST(Domaine, TexteParPlages) {
    EXPECT_EQ(DomaineDe({1, 2, 62}).ToString(), u"[1..2,62]");
    EXPECT_EQ(DomaineDe({}).ToString(), u"[]");
    EXPECT_EQ(DomaineDe({5, 7, 8, 9, 61, 62}).ToString(), u"[5,7..9,61..62]");
    // Bits 0 and 63 are not cycles.
    EXPECT_EQ(TypeDomaine{~std::uint64_t{0}}.ToString(), u"[1..62]");
}

TEST(Domaine, ComparaisonDesMotsNonSignes) {
    TypeNumerosCycles tous;
    for (std::uint8_t n = 1; n <= 61; ++n) tous.Inclure(n);
    TypeDomaine unASoixanteEtUn;
    unASoixanteEtUn.SetCycles(tous);
    // Cycle 62 alone is 2^62, while 1 to 61 together make 2^62 - 2, so the highest cycle decides
    // however many lie below it.
    EXPECT_EQ(TypeDomaine::Comparer(DomaineDe({62}), unASoixanteEtUn), 1);
    EXPECT_EQ(TypeDomaine::Comparer(unASoixanteEtUn, DomaineDe({62})), -1);
    // The high bit counts as the largest, as an unsigned word.
    const TypeDomaine haut{std::uint64_t{1} << 63}, bas{2};
    EXPECT_EQ(TypeDomaine::Comparer(haut, bas), 1);
    EXPECT_EQ(TypeDomaine::Comparer(bas, bas), 0);
}

TEST(Domaine, GestionnairesDeclaresParLeType) {
    const PTypeInfo t = TypeInfoDe<TypeDomaine>();
    const TypeDomaine haut{std::uint64_t{1} << 63}, bas = DomaineDe({1});
    const RefPtr<IComparateurNonType> c = GetComparateurParDefaut(t, sizeof(TypeDomaine));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Comparer(&haut, &bas), 1);
    EXPECT_EQ(c->Comparer(&bas, &haut), -1);

    auto f = essai::NouveauJournal();
    TypeDomaine d = DomaineDe({1, 2, 62});
    // The whole set is written as a single UInt64 holding the raw word.
    GetSerialiseurParDefaut(t, 8)(mSerialise, &d, *f);
    EXPECT_EQ(f->Paires(), std::vector<std::string>{"UInt64"});
    EXPECT_EQ(std::get<std::uint64_t>(f->Journal[0].V), d.Valeur);

    const TClassStringReprDecl repr = GetStringReprParDefaut(t, 8);
    ASSERT_NE(repr, nullptr);
    EXPECT_EQ(repr->ToStringRepr(&d), u"[1..2,62]");
    TypeDomaine lu;
    // Text goes one way for this type: parsing reports false and the target stays at zero.
    EXPECT_FALSE(repr->FromStrinRepr(&lu, u"[1..2,62]"));
    EXPECT_EQ(lu.Valeur, 0u);
}

}  // namespace
}  // namespace vx
