/*
 * Checks a reader that walks over a span of bytes, reading integers, floating-point numbers and
 * raw views while keeping a position. One test follows a single buffer from start to end, and
 * another runs a table of reads against buffers that are one byte short and then exactly long
 * enough. The rest cover signed values, empty input and copies. Throughout, a successful read
 * moves by the size it took, and a refused one changes nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/octets/LecteurOctets.h"

namespace vx {
namespace {

using Octets = std::vector<std::uint8_t>;

// The reads must follow the layout of the buffer, since each one starts where the one before it
// stopped. Values are little-endian unless the method says GrandBoutiste.
TEST(LecteurOctets, LitDansLOrdreEtAvance) {
    // The bytes 34 12 read as 0x1234, while AB CD in big-endian order read as 0xABCD. The float is
    // 0xC0200000, which is -2.5, and the double is 0x3FF0000000000000, which is 1.0. The buffer
    // holds 37 bytes in all.
    const Octets o = {0x7F,                                            // 8
                      0x34, 0x12,                                      // 16
                      0x78, 0x56, 0x34, 0x12,                          // 32
                      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // 64
                      0xFE, 0xFF,                                      // -2 on 16 bits
                      0xAB, 0xCD,                                      // big-endian 16
                      0x0A, 0x0B, 0x0C, 0x0D,                          // big-endian 32
                      0x00, 0x00, 0x20, 0xC0,                          // -2.5f
                      0,    0,    0,    0,    0,    0,    0xF0, 0x3F,  // 1.0
                      0xEE, 0xDD};
    LecteurOctets l(o);
    std::uint8_t v8 = 0;
    std::uint16_t v16 = 0;
    std::uint32_t v32 = 0;
    std::uint64_t v64 = 0;
    std::int16_t s16 = 0;
    float f = 0;
    double d = 0;
    std::span<const std::uint8_t> vue;

    ASSERT_TRUE(l.Lire8(v8));
    EXPECT_EQ(v8, 0x7F);
    EXPECT_EQ(l.Position(), 1u);
    ASSERT_TRUE(l.Lire16(v16));
    EXPECT_EQ(v16, 0x1234);
    ASSERT_TRUE(l.Lire32(v32));
    EXPECT_EQ(v32, 0x12345678u);
    ASSERT_TRUE(l.Lire64(v64));
    EXPECT_EQ(v64, 0x0102030405060708ull);
    // 1 + 2 + 4 + 8 bytes have been read so far.
    EXPECT_EQ(l.Position(), 15u);
    ASSERT_TRUE(l.Lire16(s16));
    EXPECT_EQ(s16, -2);
    ASSERT_TRUE(l.Lire16GrandBoutiste(v16));
    EXPECT_EQ(v16, 0xABCD);
    ASSERT_TRUE(l.Lire32GrandBoutiste(v32));
    EXPECT_EQ(v32, 0x0A0B0C0Du);
    ASSERT_TRUE(l.LireSingle(f));
    EXPECT_EQ(f, -2.5f);
    ASSERT_TRUE(l.LireDouble(d));
    EXPECT_EQ(d, 1.0);
    // The numbers took 35 of the 37 bytes; the last two are left for the raw view.
    EXPECT_EQ(l.Restants(), 2u);
    EXPECT_FALSE(l.Fin());
    // Comparing addresses shows that the view points into the caller's buffer and is no copy, so
    // it is valid only as long as that buffer.
    EXPECT_EQ(l.Reste().data(), o.data() + o.size() - 2);
    ASSERT_TRUE(l.LireOctets(2, vue));
    EXPECT_EQ(vue.data(), o.data() + o.size() - 2);
    EXPECT_EQ(vue.size(), 2u);
    EXPECT_TRUE(l.Fin());
    EXPECT_EQ(l.Position(), o.size());
    EXPECT_TRUE(l.Reste().empty());
}

TEST(LecteurOctets, SignesEnComplementADeux) {
    // The first four bytes make 0xFFFFFFFE, which is -2 in 32 bits. The other eight have only the
    // top bit set, which is the lowest 64-bit value.
    const Octets o = {0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
    LecteurOctets l(o);
    std::int32_t s32 = 0;
    std::int64_t s64 = 0;
    ASSERT_TRUE(l.Lire32(s32));
    EXPECT_EQ(s32, -2);
    ASSERT_TRUE(l.Lire64(s64));
    EXPECT_EQ(s64, std::numeric_limits<std::int64_t>::min());
}

// Each read, with the number of bytes it takes.
struct Lecture {
    // Label shown in the trace when a read of the table fails.
    const char* Nom;
    // Must be at least 1, because the test builds a buffer of Taille - 1 bytes.
    std::size_t Taille;
    std::function<bool(LecteurOctets&)> Lire;
};

// Puts reads of different signatures behind one type so that a single loop can test them. The
// output is compared only after a refusal, because || stops at a success. Sauter has no output, so
// its entry just passes its answer on.
std::vector<Lecture> Lectures() {
    return {
        {"Lire8", 1,
         [](LecteurOctets& l) {
             // The start value differs from the 0xA5 bytes of the test buffer, so a byte stored in
             // spite of a refusal would show.
             std::uint8_t v = 0x11;
             return l.Lire8(v) || v != 0x11;
         }},
        {"Lire16", 2,
         [](LecteurOctets& l) {
             std::uint16_t v = 7;
             return l.Lire16(v) || v != 7;
         }},
        {"Lire16 signed", 2,
         [](LecteurOctets& l) {
             std::int16_t v = 7;
             return l.Lire16(v) || v != 7;
         }},
        {"Lire32", 4,
         [](LecteurOctets& l) {
             std::uint32_t v = 7;
             return l.Lire32(v) || v != 7;
         }},
        {"Lire32 signed", 4,
         [](LecteurOctets& l) {
             std::int32_t v = 7;
             return l.Lire32(v) || v != 7;
         }},
        {"Lire64", 8,
         [](LecteurOctets& l) {
             std::uint64_t v = 7;
             return l.Lire64(v) || v != 7;
         }},
        {"Lire64 signed", 8,
         [](LecteurOctets& l) {
             std::int64_t v = 7;
             return l.Lire64(v) || v != 7;
         }},
        {"LireSingle", 4,
         [](LecteurOctets& l) {
             // 7 has an exact floating-point form, so the comparison finds any change.
             float v = 7;
             return l.LireSingle(v) || v != 7;
         }},
        {"LireDouble", 8,
         [](LecteurOctets& l) {
             double v = 7;
             return l.LireDouble(v) || v != 7;
         }},
        {"Lire16GrandBoutiste", 2,
         [](LecteurOctets& l) {
             std::uint16_t v = 7;
             return l.Lire16GrandBoutiste(v) || v != 7;
         }},
        {"Lire32GrandBoutiste", 4,
         [](LecteurOctets& l) {
             std::uint32_t v = 7;
             return l.Lire32GrandBoutiste(v) || v != 7;
         }},
        {"LireOctets 3", 3,
         [](LecteurOctets& l) {
             // The view starts empty, and a refused read must leave it so.
             std::span<const std::uint8_t> v;
             return l.LireOctets(3, v) || !v.empty();
         }},
        {"Sauter 5", 5, [](LecteurOctets& l) { return l.Sauter(5); }},
    };
}

// A read with one byte too few answers false, leaves its output alone and
// does not move; with exactly enough it succeeds and reaches the end.
TEST(LecteurOctets, RefuseAuDelaDeLaFinSansAvancer) {
    // The longest case needs 3 + 8 = 11 bytes, so 16 are enough for every entry.
    const Octets o(16, 0xA5);
    for (const Lecture& lecture : Lectures()) {
        SCOPED_TRACE(lecture.Nom);
        // Starting at 3 checks that the limit counts from the current position and not from the
        // start of the buffer, and it puts the wider reads at an odd offset. For Lire32 the short
        // buffer then has 6 bytes with 3 left, and the exact one has 7.
        for (std::size_t avant : {0u, 3u}) {
            // The lambdas answer true on success, or when a refused read
            // changed its output.
            LecteurOctets court{std::span(o).first(avant + lecture.Taille - 1)};
            ASSERT_TRUE(court.Sauter(avant));
            EXPECT_FALSE(lecture.Lire(court));
            EXPECT_EQ(court.Position(), avant);
            EXPECT_EQ(court.Restants(), lecture.Taille - 1);

            LecteurOctets juste{std::span(o).first(avant + lecture.Taille)};
            ASSERT_TRUE(juste.Sauter(avant));
            EXPECT_TRUE(lecture.Lire(juste));
            EXPECT_EQ(juste.Position(), avant + lecture.Taille);
            EXPECT_TRUE(juste.Fin());
        }
    }
}

// A request for zero bytes succeeds even at the end, while a request for one byte is refused.
TEST(LecteurOctets, VideEtTailleNulle) {
    LecteurOctets l(std::span<const std::uint8_t>{});
    std::span<const std::uint8_t> vue;
    std::uint8_t v = 0;
    EXPECT_TRUE(l.Fin());
    EXPECT_EQ(l.Restants(), 0u);
    EXPECT_TRUE(l.Sauter(0));
    EXPECT_TRUE(l.LireOctets(0, vue));
    EXPECT_TRUE(vue.empty());
    EXPECT_FALSE(l.Lire8(v));
    EXPECT_FALSE(l.Sauter(1));
    // This is the largest size_t. It must be refused as too long and not taken for a step back by
    // one.
    EXPECT_FALSE(l.Sauter(static_cast<std::size_t>(-1)));
    // Neither the empty successes nor the refusals have moved the reader.
    EXPECT_EQ(l.Position(), 0u);
}

// A copy serves as a bookmark: it looks at the same bytes but keeps its own position.
TEST(LecteurOctets, UneCopieGardeLaPosition) {
    const Octets o = {1, 0, 2, 0};
    LecteurOctets l(o);
    std::uint16_t v = 0;
    ASSERT_TRUE(l.Lire16(v));
    const LecteurOctets sauve = l;
    ASSERT_TRUE(l.Lire16(v));
    EXPECT_EQ(v, 2);
    // The original has gone on to 4, while the copy stays at 2 with two bytes left.
    EXPECT_EQ(sauve.Position(), 2u);
    EXPECT_EQ(sauve.Reste().size(), 2u);
}

}  // namespace
}  // namespace vx
