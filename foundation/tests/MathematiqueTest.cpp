/*
 * Checks checksums, bit counts and rounding to 64-bit integers against fixed expected values. The
 * checksum tests also tie the functions together: pieces chained through the running value must
 * equal one pass, and the older text checksum is expressed through the byte one. The rounding
 * tests compare three functions on the same inputs, then verify that the thread's floating-point
 * mode is given back and that values outside the 64-bit range raise.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/core/Exception.h"
#include "foundation/values/Mathematique.h"

namespace vx {
namespace {

// The customary check input for CRC algorithms; 0xCBF43926 is its well-known CRC-32 result.
const std::string kChiffres = "123456789";

TEST(Mathematique, Crc16) {
    EXPECT_EQ(TMethodesMathematique::Crc16(kChiffres.data(), kChiffres.size()), 0xBB3D);
    EXPECT_EQ(TMethodesMathematique::Crc16(kChiffres.data(), 0), 0);
    EXPECT_EQ(TMethodesMathematique::Crc16("A", 1), 0x30C0);
}

TEST(Mathematique, Crc32DepuisZeroEtDepuisUns) {
    // The running value is complemented on entry and on exit. Starting from 0 thus sets the
    // register to all ones, while starting from 0xFFFFFFFF sets it to zero and gives a different
    // result.
    EXPECT_EQ(TMethodesMathematique::Crc32(kChiffres.data(), kChiffres.size(), 0), 0xCBF43926u);
    EXPECT_EQ(TMethodesMathematique::Crc32(kChiffres.data(), kChiffres.size(), 0xFFFFFFFFu),
              0xD202D277u);
    // Continued over pieces with the running value, whatever the cut.
    for (std::uint32_t depart : {0u, 0xFFFFFFFFu}) {
        const std::uint32_t entier =
            TMethodesMathematique::Crc32(kChiffres.data(), kChiffres.size(), depart);
        // The cut runs from 0 to 9 inclusive, so each side is empty once; an empty piece must pass
        // the running value through unchanged.
        for (std::size_t coupure = 0; coupure <= kChiffres.size(); ++coupure) {
            const std::uint32_t debut =
                TMethodesMathematique::Crc32(kChiffres.data(), coupure, depart);
            EXPECT_EQ(TMethodesMathematique::Crc32(kChiffres.data() + coupure,
                                                   kChiffres.size() - coupure, debut),
                      entier)
                << coupure;
        }
    }
}

TEST(Mathematique, Crc32NulOuVide) {
    const char octet = 'x';
    // A null pointer gives 0 and drops the running value, whereas a real pointer with length 0
    // returns it. The empty array on the Octets overload behaves like null.
    EXPECT_EQ(TMethodesMathematique::Crc32(nullptr, 0, 0x12345678u), 0u);
    EXPECT_EQ(TMethodesMathematique::Crc32(&octet, 0, 0x12345678u), 0x12345678u);
    EXPECT_EQ(TMethodesMathematique::Crc32(Octets{}, 0xFFFFFFFFu), 0u);
    const Octets octets(kChiffres.begin(), kChiffres.end());
    EXPECT_EQ(TMethodesMathematique::Crc32(octets, 0), 0xCBF43926u);
}

TEST(Mathematique, Crc32_Old) {
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"abc"), 0x1C57DB13u);
    // Consistent with the relation checked below: an empty array gives 0 from Crc32, and its
    // complement is 0xFFFFFFFF.
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(u""), 0xFFFFFFFFu);
    // Two bytes per character, low byte first: a character above U+00FF
    // must not collapse to its low byte.
    EXPECT_NE(TMethodesMathematique::Crc32_Old(u"\u0161"), TMethodesMathematique::Crc32_Old(u"a"));
    const Octets le = {0x61, 0x00, 0x62, 0x00, 0x63, 0x00};
    EXPECT_EQ(TMethodesMathematique::Crc32_Old(u"abc"),
              ~TMethodesMathematique::Crc32(le, 0xFFFFFFFFu));
}

TEST(Mathematique, BitsEtElements) {
    // The counter is wider than a byte: an 8-bit one would wrap from 255 to 0 and never end the
    // loop.
    for (unsigned v = 0; v < 256; ++v)
        EXPECT_EQ(Mathematique::NombreDeBits(static_cast<std::uint8_t>(v)), std::popcount(v)) << v;
    const std::uint8_t ensemble[] = {0xFF, 0x01};
    // 8 bits from 0xFF plus 1 from 0x01. The second argument is a length in bytes.
    EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 2), 9);
    EXPECT_EQ(TMethodesMathematique::CompterElements(ensemble, 0), 0);
}

TEST(Mathematique, Arrondis) {
    struct Cas {
        double Valeur;
        TRoundingMode Mode;
        std::int64_t SelonMode, AvecEpsilon, EnEntier;
    };
    // Strict rounding sends ties to the even integer, so 2.5 gives 2. The tolerant functions push
    // ties upwards: 2.5 gives 3 and -2.5 gives -2. They also absorb tiny errors: 0.49999999999995
    // counts as a half and gives 1, but 0.4999999999 is too far off and gives 0. Likewise
    // 2.9999999999999 rounded down gives 3 instead of 2.
    const Cas cas[] = {
        {2.5, rmNearest, 2, 3, 3},          {-2.5, rmNearest, -2, -2, -2},
        {3.5, rmNearest, 4, 4, 4},          {0.49999999999995, rmNearest, 0, 1, 1},
        {0.4999999999, rmNearest, 0, 0, 0}, {2.4, rmUp, 3, 3, 3},
        {-2.7, rmTruncate, -2, -2, -2},     {2.9999999999999, rmDown, 2, 3, 3},
        {3.0000000000001, rmUp, 4, 3, 3},   {-1.9999999999999, rmTruncate, -1, -2, -2},
        {-2.5, rmDown, -3, -3, -3},         {0.0, rmTruncate, 0, 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Valeur << " mode " << c.Mode);
        EXPECT_EQ(Mathematique::ArrondirSelonMode(c.Valeur, c.Mode), c.SelonMode);
        EXPECT_EQ(Mathematique::ArrondirAvecEpsilon(c.Valeur, c.Mode), c.AvecEpsilon);
        EXPECT_EQ(Mathematique::ArrondirEnEntier(c.Valeur, c.Mode), c.EnEntier);
    }
}

TEST(Mathematique, LeModeDuThreadEstRendu) {
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    Mathematique::ArrondirSelonMode(1.5, rmUp);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // The thread's own mode is now downwards: the requested mode must win (1.5 to nearest is 2),
    // and the caller's mode must come back, not the default one.
    std::fesetround(FE_DOWNWARD);
    EXPECT_EQ(Mathematique::ArrondirSelonMode(1.5, rmNearest), 2);
    EXPECT_EQ(std::fegetround(), FE_DOWNWARD);
    // The rounding mode belongs to the thread, so leaving it changed would affect later tests.
    std::fesetround(FE_TONEAREST);
}

TEST(Mathematique, HorsDesEntiersDe64Bits) {
    // 2^63 is about 9.22e18, so 1e19 overflows on either side; infinity and NaN have no integer at
    // all.
    for (double v : {1e19, -1e19, std::numeric_limits<double>::infinity(), std::nan("")}) {
        try {
            Mathematique::ArrondirSelonMode(v, rmNearest);
            ADD_FAILURE() << v;
        } catch (const ERangeError& e) {
            EXPECT_NE(e.Message().find(u"Impossible d'arrondir"), String::npos);
        }
    }
    // -2^63 is exactly representable as a double and is the smallest 64-bit integer, so the lower
    // bound is included.
    EXPECT_EQ(Mathematique::ArrondirSelonMode(-9223372036854775808.0, rmNearest),
              std::numeric_limits<std::int64_t>::min());
}

}  // namespace
}  // namespace vx
