/*
 * Checks that integers and reals are stored lowest byte first and read back unchanged, by
 * comparing the bytes of an eight-byte buffer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "foundation/core/PetitBoutiste.h"

namespace vx {
namespace {

using Octets8 = std::array<std::uint8_t, 8>;

TEST(PetitBoutiste, EntiersOctetDePoidsFaibleEnPremier) {
    Octets8 o{};
    PetitBoutiste::Ecrire16(o.data(), 0x0102);
    EXPECT_EQ(o, (Octets8{0x02, 0x01, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PetitBoutiste::Lire16(o.data()), 0x0102);

    // Cleared again, so the zeros after the 4 bytes show that nothing was written there.
    o = {};
    PetitBoutiste::Ecrire32(o.data(), 0xA1B2C3D4u);
    EXPECT_EQ(o, (Octets8{0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0, 0}));
    EXPECT_EQ(PetitBoutiste::Lire32(o.data()), 0xA1B2C3D4u);

    PetitBoutiste::Ecrire64(o.data(), 0x0102030405060708ull);
    EXPECT_EQ(o, (Octets8{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(PetitBoutiste::Lire64(o.data()), 0x0102030405060708ull);

    // Signed values travel as their two's complement.
    PetitBoutiste::Ecrire32(o.data(), static_cast<std::uint32_t>(-2));
    // As unsigned, -2 is 0xFFFFFFFE; the cast back recovers the sign.
    EXPECT_EQ(static_cast<std::int32_t>(PetitBoutiste::Lire32(o.data())), -2);
}

TEST(PetitBoutiste, Reels) {
    Octets8 o{};
    PetitBoutiste::EcrireDouble(o.data(), 1.0);  // 0x3FF0000000000000
    EXPECT_EQ(o, (Octets8{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(PetitBoutiste::LireDouble(o.data()), 1.0);
    PetitBoutiste::EcrireSingle(o.data(), -2.5f);  // 0xC0200000
    // Bytes 4 to 7 still hold the end of the 1.0 above, so single bytes are compared and not the
    // whole array.
    EXPECT_EQ(o[0], 0x00);
    EXPECT_EQ(o[2], 0x20);
    EXPECT_EQ(o[3], 0xC0);
    EXPECT_EQ(PetitBoutiste::LireSingle(o.data()), -2.5f);
    PetitBoutiste::EcrireDouble(o.data(), std::numeric_limits<double>::quiet_NaN());
    // A NaN differs from itself, so the inequality proves that one was read; its payload bits are
    // not compared.
    EXPECT_TRUE(PetitBoutiste::LireDouble(o.data()) != PetitBoutiste::LireDouble(o.data()));
}

}  // namespace
}  // namespace vx
