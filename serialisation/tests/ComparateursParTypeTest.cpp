/*
 * Checks the comparison routines of TBaseComparer one type at a time, then the choice
 * GetComparateurParDefaut makes from a type description and a size. The first group calls the
 * routines directly on addresses of values and pins down exact results, including NaNs, signs,
 * case and byte order. The second group unwraps the returned comparer to see which routine it
 * holds, or which set size it compares. The comparers come from a cache shared by the whole
 * process, so the tests on caching depend on which types have already been looked up.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "serialisation/attributs/BaseComparer.h"
#include "serialisation/attributs/RoutinesComparaison.h"
#include "serialisation/methodes/Domaine.vxd.h"
#include "serialisation/methodes/EncodageSetOf.h"
#include "serialisation/tests/TypesChampsEssai.vxd.h"

namespace vx {
namespace {

using B = TBaseComparer;

constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds the NaN from its bits, because the sign and payload decide its rank and an ordinary NaN
// constant would not show them.
double NaN(std::uint64_t AMotif) {
    return std::bit_cast<double>(AMotif);
}

// The routine behind a comparer of the cache; nullptr when it is not a
// comparer over a routine.
TypeFoncComparaisonNonType Routine(const RefPtr<IComparateurNonType>& AComparateur) {
    // A null comparer and a comparer of another kind both give nullptr here, so callers that need
    // to tell them apart must also test the reference itself.
    auto* c = dynamic_cast<TComparateurNonTypeFoncComparaison*>(AComparateur.get());
    return c ? c->Fonction() : nullptr;
}

// Every pair of a list in ascending order compares as their positions do,
// values in one group being equal.
template <class T>
void VerifierOrdre(TypeFoncComparaisonNonType AComparer,
                   const std::vector<std::vector<T>>& AGroupes) {
    // Both directions of each pair are tried, and each value against itself. The expected result
    // is exactly -1, 0 or 1: groups 0 and 2 give 0 - 1 = -1, and the reverse gives 1.
    for (std::size_t i = 0; i < AGroupes.size(); ++i)
        for (std::size_t j = 0; j < AGroupes.size(); ++j)
            for (const T& a : AGroupes[i])
                for (const T& b : AGroupes[j])
                    EXPECT_EQ(AComparer(&a, &b), (i > j) - (i < j))
                        << "groupes " << i << " et " << j;
}

TEST(ComparerParType, DoublesDansUnOrdreTotal) {
    // Negative NaNs come below minus infinity and positive ones above plus infinity, so no value
    // is left unordered. The two zeros share a group and must compare equal although their bits
    // differ.
    VerifierOrdre<double>(&B::ComparerDouble,
                          {{NaN(0xFFF8000000000002)},  // negative NaNs: larger pattern first
                           {NaN(0xFFF8000000000001)},
                           {-kInf},
                           {-1.5},
                           {0.0, -0.0},
                           {1e-300},
                           {kInf},
                           {NaN(0x7FF8000000000000)},  // positive NaNs: smaller pattern first
                           {NaN(0x7FF8000000000010)}});
    // The same order on 4-byte floats, NaNs ranked by their own payload.
    const float finf = std::numeric_limits<float>::infinity();
    // The last two values would change places if floats were widened to double first: conversion
    // usually quiets 0x7F800001 into 0x7FF8000020000000, which is above the 0x7FF8000000000000
    // obtained from 0x7FC00000.
    VerifierOrdre<float>(&B::ComparerSingle, {{std::bit_cast<float>(0xFFC00001u)},
                                              {-finf},
                                              {-1.5f},
                                              {0.0f, -0.0f},
                                              {finf},
                                              {std::bit_cast<float>(0x7F800001u)},  // signalling
                                              {std::bit_cast<float>(0x7FC00000u)}});
}

TEST(ComparerParType, DatesParValeurSansOrdreDesNaN) {
    const double un = 1, deux = 2, nan = NaN(0x7FF8000000000000);
    EXPECT_EQ(B::ComparerDate(&un, &deux), -1);
    EXPECT_EQ(B::ComparerDate(&deux, &un), 1);
    // A NaN is neither less nor greater than 1, so the result is 0. Dates therefore do not have
    // the total order that ComparerDouble gives.
    EXPECT_EQ(B::ComparerDate(&nan, &un), 0);
}

TEST(ComparerParType, EntiersSelonLeurLargeurEtLeurSigne) {
    const std::int32_t moinsUn = -1, un = 1;
    // The same two values are given to both 32-bit routines: signed, -1 is below 1; unsigned, its
    // bits read as 4294967295 and the order reverses.
    EXPECT_EQ(B::ComparerInteger(&moinsUn, &un), -1);
    EXPECT_EQ(B::ComparerCardinal(&moinsUn, &un), 1);  // 0xFFFFFFFF
    // Both numbers have a low half of zero, so a routine looking at 32 bits only would find them
    // equal.
    const std::int64_t grand = std::int64_t{1} << 40, petit = -(std::int64_t{1} << 40);
    EXPECT_EQ(B::ComparerInt64(&petit, &grand), -1);
    // Unsigned reading again: -1 becomes 65535 on two bytes, and 255 on the single byte further
    // down.
    const std::int16_t c1 = -1, c2 = 1;
    EXPECT_EQ(B::ComparerWord(&c1, &c2), 1);
    EXPECT_EQ(B::ComparerChar(&c1, &c2), 1);
    const std::int8_t o1 = -1, o2 = 1;
    EXPECT_EQ(B::ComparerByte(&o1, &o2), 1);
}

TEST(ComparerParType, TextesSansCasseSelonLaLocale) {
    const String abc = u"abc", ABC = u"ABC", a = u"a", b = u"B", e = u"e", eAigu = u"é";
    EXPECT_EQ(B::ComparerTexte(&abc, &ABC), 0);
    // Comparing character codes would give the opposite answer, since a is 97 and B is 66.
    EXPECT_EQ(B::ComparerTexte(&a, &b), -1);
    EXPECT_EQ(B::ComparerTexte(&b, &a), 1);
    EXPECT_NE(B::ComparerTexte(&e, &eAigu), 0);  // accents still count
}

TEST(ComparerParType, BlobsParLongueurPuisOctets) {
    // The empty blob sorts before any other, even one holding a single zero byte. Bytes count as
    // unsigned: 0xFF is above 0, where a signed reading would put it below.
    const Octets vide, zero{0}, ff{0xFF}, a{1, 2}, b{1, 3}, court{9};
    EXPECT_EQ(B::ComparerBlob(&vide, &vide), 0);
    EXPECT_EQ(B::ComparerBlob(&vide, &zero), -1);
    EXPECT_EQ(B::ComparerBlob(&vide, &ff), -1);
    EXPECT_EQ(B::ComparerBlob(&a, &b), -1);
    EXPECT_EQ(B::ComparerBlob(&court, &a), -1);  // shorter first, whatever its bytes
    EXPECT_EQ(B::ComparerBlob(&ff, &zero), 1);
}

TEST(ComparerParType, GuidsEtEnsemblesOctetParOctet) {
    // Memory order: D1 = 0x100 begins with the byte 00, D1 = 1 with 01.
    const TGUID g100 = Guid("{00000100-0000-0000-0000-000000000000}");
    const TGUID g1 = Guid("{00000001-0000-0000-0000-000000000000}");
    // As numbers, 0x100 is greater than 1; the expected -1 shows that the bytes are compared as
    // they lie in memory.
    EXPECT_EQ(B::ComparerTGUID(&g100, &g1), -1);
    const std::uint8_t e1[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0xFF}, e2[9] = {2, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(B::ComparerEnsembleNeufOctets(&e1, &e2), -1);  // the first byte decides
    EXPECT_EQ(B::ComparerEnsembleDeuxOctets(&e2, &e1), 1);
    // Equal to e1 except in the ninth byte, 1 against 0xFF, so the outcome depends entirely on how
    // many bytes the routine reads.
    const std::uint8_t f1[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(B::ComparerEnsembleNeufOctets(&e1, &f1), 1);
    EXPECT_EQ(B::ComparerEnsembleHuitOctets(&e1, &f1), 0);  // eight bytes only
}

TEST(ComparateurParDefaut, RoutineChoisieSelonLeGenreEtLaTaille) {
    struct Cas {
        PTypeInfo Type;
        int Taille;
        TypeFoncComparaisonNonType Attendue;
    };
    // Size alone does not decide: a double and a TDateTime both take 8 bytes but get different
    // routines, as do Int64 and UInt64, the latter having none. Byte arrays, the plain record and
    // a null type also expect no comparer.
    const Cas cas[] = {
        {TypeInfoInteger(), 4, &B::ComparerInteger},
        {TypeInfoCardinal(), 4, &B::ComparerCardinal},
        {TypeInfoSmallInt(), 2, &B::ComparerWord},
        {TypeInfoShortInt(), 1, &B::ComparerByte},
        {TypeInfoByte(), 1, &B::ComparerByte},
        {TypeInfoBoolean(), 1, &B::ComparerBoolean},
        {TypeInfoDe<TypeJourEssai>(), 1, &B::ComparerByte},
        {TypeInfoWideChar(), 2, &B::ComparerChar},
        {TypeInfoAnsiChar(), 1, &B::ComparerAnsiChar},
        {TypeInfoInt64(), 8, &B::ComparerInt64},
        {TypeInfoUInt64(), 8, nullptr},
        {TypeInfoDouble(), 8, &B::ComparerDouble},
        {TypeInfoTDateTime(), 8, &B::ComparerDate},
        {TypeInfoSingle(), 4, &B::ComparerSingle},
        {TypeInfoString(), sizeof(String), &B::ComparerTexte},
        {TypeInfoTGUID(), 16, &B::ComparerTGUID},
        {TypeInfoDe<TypeNumerosCycles>(), 8, &B::ComparerEnsembleHuitOctets},
        {TypeInfoTBytes(), sizeof(Octets), nullptr},
        {TypeInfoDe<TypeAdresseEssai>(), sizeof(TypeAdresseEssai), nullptr},
        {nullptr, 0, nullptr},
    };
    for (const Cas& c : cas) {
        const RefPtr<IComparateurNonType> r = GetComparateurParDefaut(c.Type, c.Taille);
        EXPECT_EQ(Routine(r), c.Attendue)
            << (c.Type ? std::string(c.Type->Nom.begin(), c.Type->Nom.end()) : "nil");
        // Routine also returns nullptr for a comparer not built on a routine, so this second check
        // proves that none was returned at all.
        EXPECT_EQ(r == nullptr, c.Attendue == nullptr);
    }
    // A 2-byte signed field holding -1 sorts after one holding 1.
    const std::int16_t moinsUn = -1, un = 1;
    EXPECT_EQ(GetComparateurParDefaut(TypeInfoSmallInt(), 2)->Comparer(&moinsUn, &un), 1);
}

TEST(ComparateurParDefaut, EnsemblesDeTailleSansRoutine) {
    // The temporary reference ends with this statement; e32 remains usable because the cache keeps
    // the comparer.
    auto* e32 = dynamic_cast<TComparateurEnsemble*>(
        GetComparateurParDefaut(TypeInfoDe<TypeSetOfByte>(), 32).get());
    ASSERT_NE(e32, nullptr);
    EXPECT_EQ(e32->Taille(), 32);

    // A set of 3 bytes: exactly three bytes compared, the third deciding.
    static const TTypeInfo troisOctets = [] {
        // The description is static so that it outlives the test, as the cache entry made for it
        // does.
        TTypeInfo t;
        t.Kind = tkSet;
        t.Nom = u"TroisOctets";
        t.Taille = 3;
        return t;
    }();
    const RefPtr<IComparateurNonType> c = GetComparateurParDefaut(&troisOctets, 3);
    auto* e3 = dynamic_cast<TComparateurEnsemble*>(c.get());
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->Taille(), 3);
    // The first two bytes are equal, so stopping at two would give 0.
    const std::uint8_t a[3] = {7, 7, 1}, b[3] = {7, 7, 2};
    EXPECT_EQ(c->Comparer(a, b), -1);
    EXPECT_EQ(c->Comparer(b, a), 1);
    EXPECT_EQ(c->Comparer(a, a), 0);
}

TEST(ComparateurParDefaut, CalculeUneFoisMemeSansComparateur) {
    static const TTypeInfo enregistrement = [] {
        TTypeInfo t;
        t.Kind = tkRecord;
        t.Nom = u"SansAttribut";
        t.Taille = 4;
        return t;
    }();
    // True only before the first lookup of this type in the process. The description is local to
    // the test, so no other test can have asked for it.
    EXPECT_FALSE(TInfosGlobalesComparateurs::Connait(&enregistrement));
    EXPECT_EQ(GetComparateurParDefaut(&enregistrement, 4), nullptr);
    // The absence of a comparer is itself remembered: the type is now known although the lookup
    // returned null.
    EXPECT_TRUE(TInfosGlobalesComparateurs::Connait(&enregistrement));
    EXPECT_EQ(GetComparateurParDefaut(&enregistrement, 4), nullptr);
    // The first size is the one kept: the key is the type alone.
    const RefPtr<IComparateurNonType> avant =
        GetComparateurParDefaut(TypeInfoDe<TypeHuitOctetsEssai>(), 8);
    EXPECT_EQ(GetComparateurParDefaut(TypeInfoDe<TypeHuitOctetsEssai>(), 3), avant);
}

TEST(ComparateurParDefaut, LePremierAttributDeclareGagne) {
    const RefPtr<IComparateurNonType> c =
        GetComparateurParDefaut(TypeInfoDe<TypePoint>(), sizeof(TypePoint));
    ASSERT_NE(c, nullptr);
    // The point a is lower in X but higher in Y, so the sign of the result tells which attribute
    // was used.
    const TypePoint a{1, 5}, b{2, 3};
    EXPECT_EQ(c->Comparer(&a, &b), 1);  // by Y; by X it would be -1
}

}  // namespace
}  // namespace vx
