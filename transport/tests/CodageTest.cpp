#include <gtest/gtest.h>

#include <set>

#include "foundation/text/Utf.h"
#include "transport/aleatoire/Codage.h"
#include "transport/aleatoire/TirageAleatoire.h"

namespace vx {
namespace {

std::string U8(const String& s) {
    return Utf16VersUtf8(s);
}

bool Dans(Char c, StringView AAlphabet) {
    return AAlphabet.find(c) != StringView::npos;
}
bool ToutDans(const String& ATexte, StringView AAlphabet) {
    return std::all_of(ATexte.begin(), ATexte.end(), [&](Char c) { return Dans(c, AAlphabet); });
}
bool SansDoublon(const String& ATexte) {
    return std::set<Char>(ATexte.begin(), ATexte.end()).size() == ATexte.size();
}

const StringView kNum = TCustomCodage::kAlphabetsGeneration[tcNum];
const StringView kMin = TCustomCodage::kAlphabetsGeneration[tcMin];
const StringView kMaj = TCustomCodage::kAlphabetsGeneration[tcMaj];
const StringView kSpe = TCustomCodage::kAlphabetsGeneration[tcSpe];

TEST(TirageAleatoire, ToutesLesValeursSousLaBorne) {
    EXPECT_EQ(TirerEntierInferieurA(0), 0u);
    EXPECT_EQ(TirerEntierInferieurA(1), 0u);
    std::set<std::uint32_t> vues;
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t v = TirerEntierInferieurA(7);
        ASSERT_LT(v, 7u);
        vues.insert(v);
    }
    EXPECT_EQ(vues.size(), 7u);
}

TEST(Codage, CodeDeChiffresEtDeCapitalesSansCaracteresAmbigus) {
    std::set<Char> vus;
    for (int i = 0; i < 500; ++i) {
        const String code = TCustomCodage::GetRandomString(10, false, {tcNum, tcMaj}, {});
        ASSERT_EQ(code.size(), 10u);
        for (Char c : code) {
            ASSERT_TRUE(Dans(c, kNum) || Dans(c, kMaj)) << U8(code);
            ASSERT_FALSE(Dans(c, u"01ILO")) << U8(code);
            vus.insert(c);
        }
    }
    // Every character of the pool comes out.
    EXPECT_EQ(vus.size(), kNum.size() + kMaj.size());
}

TEST(Codage, ChaqueGenreTireDeSonAlphabet) {
    for (TypePwdChar g : {tcNum, tcLet, tcMin, tcMaj, tcSpe}) {
        for (int i = 0; i < 50; ++i) {
            const String s = TCustomCodage::GetRandomString(20, false, {g}, {});
            ASSERT_EQ(s.size(), 20u);
            ASSERT_TRUE(ToutDans(s, TCustomCodage::kAlphabetsGeneration[g])) << U8(s);
        }
    }
    EXPECT_EQ(TCustomCodage::GetRandomString(0, false, {tcNum}, {}), u"");
    EXPECT_EQ(TCustomCodage::GetRandomString(-3, false, {tcNum}, {tcNum}), u"");
    EXPECT_EQ(TCustomCodage::GetRandomString(5, false, {}, {}), u"");
}

TEST(Codage, SansRepetitionNiObligatoires) {
    for (int i = 0; i < 50; ++i) {
        const String s = TCustomCodage::GetRandomString(8, true, {tcNum}, {});
        ASSERT_EQ(s.size(), 8u);
        ASSERT_TRUE(SansDoublon(s)) << U8(s);
    }
    // The pool runs out: the string stops short.
    EXPECT_EQ(TCustomCodage::GetRandomString(12, true, {tcNum}, {}).size(), 8u);
}

TEST(Codage, ObligatoiresForcesEnFin) {
    for (int i = 0; i < 200; ++i) {
        const String s = TCustomCodage::GetRandomString(2, false, {}, {tcNum, tcSpe});
        ASSERT_EQ(s.size(), 2u);
        ASSERT_TRUE(Dans(s[0], kNum)) << U8(s);
        ASSERT_TRUE(Dans(s[1], kSpe)) << U8(s);
    }
    for (int i = 0; i < 200; ++i) {
        const String s = TCustomCodage::GetRandomString(6, false, {tcMin}, {tcNum, tcMaj, tcSpe});
        ASSERT_EQ(s.size(), 6u);
        ASSERT_TRUE(std::any_of(s.begin(), s.end(), [](Char c) { return Dans(c, kNum); })) << U8(s);
        ASSERT_TRUE(std::any_of(s.begin(), s.end(), [](Char c) { return Dans(c, kMaj); })) << U8(s);
        ASSERT_TRUE(std::any_of(s.begin(), s.end(), [](Char c) { return Dans(c, kSpe); })) << U8(s);
        ASSERT_TRUE(ToutDans(s, String(kNum) + String(kMin) + String(kMaj) + String(kSpe)))
            << U8(s);
    }
}

TEST(Codage, SansRepetitionAvecObligatoiresEtLimites) {
    for (int i = 0; i < 50; ++i) {
        const String s = TCustomCodage::GetRandomString(30, true, {tcNum, tcMaj}, {tcNum, tcMaj});
        ASSERT_EQ(s.size(), 30u);
        ASSERT_TRUE(SansDoublon(s)) << U8(s);
        // A limit does not bring repetitions back.
        const String l =
            TCustomCodage::GetRandomString(20, true, {tcMaj}, {tcNum}, {-1, -1, -1, 20, -1});
        ASSERT_TRUE(SansDoublon(l)) << U8(l);
        ASSERT_TRUE(std::any_of(l.begin(), l.end(), [](Char c) { return Dans(c, kNum); })) << U8(l);
    }
    // The only mandatory kind runs out of characters: the string ends there.
    for (int i = 0; i < 20; ++i) {
        const String s = TCustomCodage::GetRandomString(20, true, {}, {tcNum});
        ASSERT_EQ(s.size(), 8u);
        ASSERT_TRUE(SansDoublon(s) && ToutDans(s, kNum)) << U8(s);
    }
}

TEST(Codage, LimitesDOccurences) {
    for (int i = 0; i < 200; ++i) {
        // One digit at most; once it is made the only mandatory kind is out
        // of the draws and the string ends with it.
        const String s =
            TCustomCodage::GetRandomString(10, false, {tcMin}, {tcNum}, {1, -1, -1, -1, -1});
        ASSERT_FALSE(s.empty());
        ASSERT_LE(s.size(), 10u);
        ASSERT_TRUE(Dans(s.back(), kNum)) << U8(s);
        ASSERT_TRUE(ToutDans(s.substr(0, s.size() - 1), kMin)) << U8(s);
        // A limit of 0 keeps the kind out.
        const String z =
            TCustomCodage::GetRandomString(10, false, {tcMin, tcMaj}, {tcMaj}, {-1, -1, 0, -1, -1});
        ASSERT_EQ(z.size(), 10u);
        ASSERT_TRUE(ToutDans(z, kMaj)) << U8(z);
    }
}

struct Verdict {
    bool Resultat;
    TypesPwdChar Manquants;
    bool TropCourt, Repetitions, Chaines;
};

Verdict Verifier(StringView AString, int AMin, bool ASansRepetition, TypesPwdChar AObligatoires,
                 const std::vector<String>& AInterdites = {},
                 const TypeOccurences& AMinimums = kOccurencesSansLimite) {
    // Outputs start from the opposite of what a clean string gives.
    Verdict v{false, {tcNum, tcLet, tcMin, tcMaj, tcSpe}, true, true, true};
    v.Resultat = TCustomCodage::VerifierString(AString, AMin, ASansRepetition, AObligatoires,
                                               AInterdites, AMinimums, v.Manquants, v.TropCourt,
                                               v.Repetitions, v.Chaines);
    return v;
}

TEST(Codage, VerificationDesRegles) {
    Verdict v = Verifier(u"abcdef", 8, false, {});
    EXPECT_FALSE(v.Resultat);
    EXPECT_TRUE(v.TropCourt);
    EXPECT_FALSE(v.Repetitions || v.Chaines);
    EXPECT_TRUE(v.Manquants.EstVide());

    v = Verifier(u"abcdefgh", 8, false, {tcNum});
    EXPECT_FALSE(v.Resultat);
    EXPECT_EQ(v.Manquants, TypesPwdChar{tcNum});
    EXPECT_FALSE(v.TropCourt);
    EXPECT_TRUE(Verifier(u"abcdefgh", 8, false, {}).Resultat);

    v = Verifier(u"Abcdefg1!", 8, true, {tcNum, tcLet, tcMin, tcMaj, tcSpe});
    EXPECT_TRUE(v.Resultat);
    EXPECT_TRUE(v.Manquants.EstVide());
    // A letter with an accent is no letter of the alphabets: it counts as special.
    EXPECT_TRUE(Verifier(u"abcdefgé", 0, false, {tcSpe}).Resultat);
    v = Verifier(u"ABC123", 0, false, {tcMin, tcSpe, tcLet});
    EXPECT_EQ(v.Manquants, (TypesPwdChar{tcMin, tcSpe}));

    v = Verifier(u"abcdefga", 0, true, {});
    EXPECT_FALSE(v.Resultat);
    EXPECT_TRUE(v.Repetitions);
    EXPECT_TRUE(Verifier(u"abcdefga", 0, false, {}).Resultat);
    EXPECT_TRUE(Verifier(u"aAbB", 0, true, {}).Resultat);
}

TEST(Codage, ChainesInterdites) {
    const std::vector<String> interdites = {u"azerty", u"MotDePasse"};
    Verdict v = Verifier(u"MOTDEPASSE", 0, false, {}, interdites);
    EXPECT_FALSE(v.Resultat);
    EXPECT_TRUE(v.Chaines);
    EXPECT_TRUE(Verifier(u"Azerty", 0, false, {}, interdites).Chaines);
    // Whole-string equality only.
    EXPECT_TRUE(Verifier(u"motdepasse1", 0, false, {}, interdites).Resultat);
    EXPECT_TRUE(Verifier(u"zert", 0, false, {}, interdites).Resultat);
    EXPECT_TRUE(Verifier(u"ÉTÉ", 0, false, {}, {u"été"}).Chaines);
}

TEST(Codage, MinimumsDOccurences) {
    const TypeOccurences deuxChiffres = {2, -1, -1, -1, -1};
    Verdict v = Verifier(u"abc1defg", 0, false, {}, {}, deuxChiffres);
    EXPECT_FALSE(v.Resultat);
    EXPECT_EQ(v.Manquants, TypesPwdChar{tcNum});
    EXPECT_TRUE(Verifier(u"ab12cdef", 0, false, {}, {}, deuxChiffres).Resultat);
    // A minimum of 0 asks nothing, even of a kind that does not appear.
    EXPECT_TRUE(Verifier(u"abcdefgh", 0, false, {}, {}, {0, 0, 0, 0, 0}).Resultat);
}

}  // namespace
}  // namespace vx
