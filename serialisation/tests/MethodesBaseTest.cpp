/*
 * Tests the classes that write, read, empty and compare values of the basic types, and the names
 * under which those types are registered. Values go through a journal formatter that notes which
 * pair of methods was used and replays what was written, so no real format is involved. The
 * registered names matter because a value in a stream is matched to its type by name, so each name
 * must lead to one type.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/text/ChainesBase.h"
#include "serialisation/methodes/MethodesBase.h"
#include "serialisation/tests/FormateurJournalValeurs.h"

namespace vx {
namespace {

using essai::NouveauJournal;

// Writes the value with the class, checks the pair used, reads it back and
// empties it.
template <class M>
void VerifierMethodes(const typename M::TValeur& AValeur, const char* APaire) {
    SCOPED_TRACE(APaire);
    auto f = NouveauJournal();
    M::Serialiser(AValeur, *f, nullptr);
    // Fatal, since the reading below replays this entry. Exactly one is expected: a basic value
    // makes a single call to the formatter.
    ASSERT_EQ(f->Paires(), std::vector<std::string>{APaire});
    typename M::TValeur lu = M::Deserialiser(*f, nullptr);
    EXPECT_EQ(lu, AValeur);
    M::Vider(lu, true);
    // Emptying must bring the value back to what its type gives by default.
    EXPECT_EQ(lu, typename M::TValeur{});
}

TEST(MethodesBase, PaireDuFormateurEtValeurVide) {
    // Several values sit where a wrong width or sign would show: 0xFFFFFFFF would become -1 as a
    // signed 32-bit integer, and 1 << 40 does not fit in 32 bits. 45000.5 and -2.25 are exact in
    // binary, so they can be compared without a tolerance.
    VerifierMethodes<TMethodesBooleen>(true, "Boolean");
    VerifierMethodes<TMethodesByte>(200, "Integer");
    VerifierMethodes<TMethodesBytes>(Octets{1, 2, 3}, "Bytes");
    VerifierMethodes<TMethodesCardinal>(0xFFFFFFFFu, "Cardinal");
    VerifierMethodes<TMethodesDateTime>(45000.5, "DateTime");
    VerifierMethodes<TMethodesDouble>(-2.25, "Double");
    VerifierMethodes<TMethodesInt64>(std::int64_t{1} << 40, "Int64");
    VerifierMethodes<TMethodesInteger>(-7, "Integer");
    VerifierMethodes<TMethodesIntegerDynArray>({4, -5}, "TableauInteger");
    VerifierMethodes<TMethodesString>(u"Zoé", "String");
}

TEST(MethodesBase, UnOctetVoyageCommeEntierDeQuatreOctets) {
    auto f = NouveauJournal();
    TMethodesByte::Serialiser(200, *f, nullptr);
    // 200 is 0xC8, which would come out as -56 if the byte were taken as signed.
    EXPECT_EQ(std::get<std::int64_t>(f->Journal[0].V), 200);  // widened, not sign-extended
    f->Ajouter("Integer", std::int64_t{0x1FF});
    // Skips the entry written above, at index 0, to read the one just added. 0x1FF is 511, and
    // keeping its low 8 bits gives 255.
    f->ProchaineLecture = 1;
    EXPECT_EQ(TMethodesByte::Deserialiser(*f, nullptr), 0xFF);  // the low 8 bits
}

TEST(MethodesBase, NomsDistinctsDansLeRegistre) {
    // Every name and other name appears once, case ignored, so that a value
    // named in a stream finds its one type.
    std::multiset<String> noms;
    // The argument serves only to pass the type, whose names are static. All names are put in
    // upper case first, so two that differ in case alone count as duplicates.
    auto ajouter = [&](const auto& AMethodes) {
        using M = std::decay_t<decltype(AMethodes)>;
        noms.insert(UpperCase(M::NomMetaInfo));
        for (StringView n : M::AutresNomsMetaInfo) noms.insert(UpperCase(n));
    };
    // The list is kept by hand: a new type is not checked for clashes until it is added here.
    ajouter(TMethodesBooleen{});
    ajouter(TMethodesByte{});
    ajouter(TMethodesBytes{});
    ajouter(TMethodesCardinal{});
    ajouter(TMethodesDateTime{});
    ajouter(TMethodesDouble{});
    ajouter(TMethodesInt64{});
    ajouter(TMethodesInteger{});
    ajouter(TMethodesIntegerDynArray{});
    ajouter(TMethodesString{});
    for (const String& n : noms) EXPECT_EQ(noms.count(n), 1u) << std::string(n.begin(), n.end());
    EXPECT_EQ(TMethodesByte::NomMetaInfo, u"BYTE");
    EXPECT_NE(TMethodesByte::GuidMetaInfo, TMethodesInteger::GuidMetaInfo);
}

TEST(MethodesBase, ComparaisonDesTextes) {
    // The last argument gives the direction. Case is ignored, so "abc" and "ABC" are equal.
    EXPECT_EQ(TMethodesString::Comparer(u"abc", u"ABC", 0), 0);
    EXPECT_EQ(TMethodesString::Comparer(u"a", u"b", 0), -1);
    EXPECT_EQ(TMethodesString::Comparer(u"a", u"b", 1), 1);
    EXPECT_EQ(TMethodesString::Comparer(u"b", u"A", 2), 1);  // only 1 reverses
    EXPECT_TRUE(TMethodesString::EstValeurNulle(u""));
    EXPECT_FALSE(TMethodesString::EstValeurNulle(u" "));
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(MethodesBase, DeclarerMetaInfoEnregistreLesNomsDuType) {
    // Each call registers the type under its main name and its other names, and returns the
    // description that the searches below must find again.
    RefPtr<IMetaInfo> entier = TMethodesInteger::DeclarerMetaInfo();
    RefPtr<IMetaInfo> octet = TMethodesByte::DeclarerMetaInfo();
    RefPtr<IMetaInfo> cardinal = TMethodesCardinal::DeclarerMetaInfo();
    RefPtr<IMetaInfo> date = TMethodesDateTime::DeclarerMetaInfo();
    EXPECT_EQ(TMethodesInteger::DeclarerMetaInfo().get(), entier.get());  // registered once
    // A byte and an integer are told apart by name, so both can be read back.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"integer").get(), entier.get());
    // LONGINT is another name of the integer type, as UINT32 is of the cardinal: both lead to the
    // same object as the main name.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"LONGINT").get(), entier.get());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"BYTE").get(), octet.get());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"UINT32").get(), cardinal.get());
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TDATETIME").get(), date.get());
    EXPECT_EQ(date->GetNom(), u"TDateTime");  // its case is kept
}

}  // namespace
}  // namespace vx
