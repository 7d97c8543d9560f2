#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/octets/GrandBoutiste.h"
#include "platform/octets/PetitBoutiste.h"
#include "platform/octets/UnitesUtf16.h"

namespace vx {
namespace {

using Octets8 = std::array<std::uint8_t, 8>;

TEST(PetitBoutiste, EntiersOctetDePoidsFaibleEnPremier) {
    Octets8 o{};
    PetitBoutiste::Ecrire16(o.data(), 0x0102);
    EXPECT_EQ(o, (Octets8{0x02, 0x01, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(PetitBoutiste::Lire16(o.data()), 0x0102);

    o = {};
    PetitBoutiste::Ecrire32(o.data(), 0xA1B2C3D4u);
    EXPECT_EQ(o, (Octets8{0xD4, 0xC3, 0xB2, 0xA1, 0, 0, 0, 0}));
    EXPECT_EQ(PetitBoutiste::Lire32(o.data()), 0xA1B2C3D4u);

    PetitBoutiste::Ecrire64(o.data(), 0x0102030405060708ull);
    EXPECT_EQ(o, (Octets8{0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(PetitBoutiste::Lire64(o.data()), 0x0102030405060708ull);

    // Signed values travel as their two's complement.
    PetitBoutiste::Ecrire32(o.data(), static_cast<std::uint32_t>(-2));
    EXPECT_EQ(static_cast<std::int32_t>(PetitBoutiste::Lire32(o.data())), -2);
}

TEST(PetitBoutiste, Reels) {
    Octets8 o{};
    PetitBoutiste::EcrireDouble(o.data(), 1.0);  // 0x3FF0000000000000
    EXPECT_EQ(o, (Octets8{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(PetitBoutiste::LireDouble(o.data()), 1.0);
    PetitBoutiste::EcrireSingle(o.data(), -2.5f);  // 0xC0200000
    EXPECT_EQ(o[0], 0x00);
    EXPECT_EQ(o[2], 0x20);
    EXPECT_EQ(o[3], 0xC0);
    EXPECT_EQ(PetitBoutiste::LireSingle(o.data()), -2.5f);
    PetitBoutiste::EcrireDouble(o.data(), std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(PetitBoutiste::LireDouble(o.data()) != PetitBoutiste::LireDouble(o.data()));
}

// Each value with its bytes in both orders: the little-endian bytes are the
// big-endian ones reversed.
struct CasEntier {
    int Largeur;
    std::uint64_t Valeur;
    std::vector<std::uint8_t> GrandBoutiste;
};

const CasEntier kCasEntiers[] = {
    {16, 0x0000, {0x00, 0x00}},
    {16, 0x0102, {0x01, 0x02}},
    {16, 0xFF00, {0xFF, 0x00}},
    {16, static_cast<std::uint16_t>(-2), {0xFF, 0xFE}},
    {32, 0x00000001u, {0x00, 0x00, 0x00, 0x01}},
    {32, 0xA1B2C3D4u, {0xA1, 0xB2, 0xC3, 0xD4}},
    {32, 0x80000000u, {0x80, 0x00, 0x00, 0x00}},
    {32, static_cast<std::uint32_t>(-123456789), {0xF8, 0xA4, 0x32, 0xEB}},
    {64, 0x0102030405060708ull, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
    {64, 0xFEDCBA9876543210ull, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}},
    {64, static_cast<std::uint64_t>(-1), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {64, 0x00000000FFFFFFFFull, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
};

void Ecrire(bool AGrand, int ALargeur, std::uint8_t* AOctets, std::uint64_t AValeur) {
    switch (ALargeur) {
        case 16:
            AGrand ? GrandBoutiste::Ecrire16(AOctets, static_cast<std::uint16_t>(AValeur))
                   : PetitBoutiste::Ecrire16(AOctets, static_cast<std::uint16_t>(AValeur));
            break;
        case 32:
            AGrand ? GrandBoutiste::Ecrire32(AOctets, static_cast<std::uint32_t>(AValeur))
                   : PetitBoutiste::Ecrire32(AOctets, static_cast<std::uint32_t>(AValeur));
            break;
        default:
            AGrand ? GrandBoutiste::Ecrire64(AOctets, AValeur)
                   : PetitBoutiste::Ecrire64(AOctets, AValeur);
    }
}

std::uint64_t Lire(bool AGrand, int ALargeur, const std::uint8_t* AOctets) {
    switch (ALargeur) {
        case 16:
            return AGrand ? GrandBoutiste::Lire16(AOctets) : PetitBoutiste::Lire16(AOctets);
        case 32:
            return AGrand ? GrandBoutiste::Lire32(AOctets) : PetitBoutiste::Lire32(AOctets);
        default:
            return AGrand ? GrandBoutiste::Lire64(AOctets) : PetitBoutiste::Lire64(AOctets);
    }
}

TEST(OrdreOctets, ValeursEtLeursOctetsDansLesDeuxOrdres) {
    for (const CasEntier& c : kCasEntiers) {
        for (const bool grand : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.Largeur << " bits, 0x" << std::hex << c.Valeur
                                              << (grand ? " big-endian" : " little-endian"));
            std::vector<std::uint8_t> attendus = c.GrandBoutiste;
            if (!grand) attendus.assign(c.GrandBoutiste.rbegin(), c.GrandBoutiste.rend());
            // A guard byte each side: nothing is written outside the value.
            std::vector<std::uint8_t> o(attendus.size() + 2, 0x5A);
            Ecrire(grand, c.Largeur, o.data() + 1, c.Valeur);
            EXPECT_EQ(o.front(), 0x5A);
            EXPECT_EQ(o.back(), 0x5A);
            EXPECT_EQ(std::vector<std::uint8_t>(o.begin() + 1, o.end() - 1), attendus);
            EXPECT_EQ(Lire(grand, c.Largeur, attendus.data()), c.Valeur);
        }
    }
}

TEST(OrdreOctets, EntiersSignesEnComplementADeux) {
    std::uint8_t o[8];
    PetitBoutiste::Ecrire16(o, static_cast<std::uint16_t>(std::int16_t{-32768}));
    EXPECT_EQ(o[0], 0x00);
    EXPECT_EQ(o[1], 0x80);
    EXPECT_EQ(static_cast<std::int16_t>(PetitBoutiste::Lire16(o)), -32768);
    GrandBoutiste::Ecrire32(o, static_cast<std::uint32_t>(std::int32_t{-2}));
    EXPECT_EQ(o[0], 0xFF);
    EXPECT_EQ(o[3], 0xFE);
    EXPECT_EQ(static_cast<std::int32_t>(GrandBoutiste::Lire32(o)), -2);
    const std::int64_t minimum = std::numeric_limits<std::int64_t>::min();
    PetitBoutiste::Ecrire64(o, static_cast<std::uint64_t>(minimum));
    EXPECT_EQ(o[7], 0x80);
    EXPECT_EQ(o[0], 0x00);
    EXPECT_EQ(static_cast<std::int64_t>(PetitBoutiste::Lire64(o)), minimum);
}

TEST(OrdreOctets, Permutation16EtOrdreReseau) {
    EXPECT_EQ(GrandBoutiste::Permuter16(0x1234), 0x3412);
    EXPECT_EQ(GrandBoutiste::Permuter16(0x00FF), 0xFF00);
    EXPECT_EQ(GrandBoutiste::Permuter16(GrandBoutiste::Permuter16(0xBEEF)), 0xBEEF);
    // A port in network order lies highest byte first, on any machine.
    for (std::uint16_t port : {std::uint16_t{1}, std::uint16_t{443}, std::uint16_t{0xABCD}}) {
        SCOPED_TRACE(port);
        const std::uint16_t champ = GrandBoutiste::OrdreReseau16(port);
        std::uint8_t octets[2];
        std::memcpy(octets, &champ, sizeof champ);
        EXPECT_EQ(GrandBoutiste::Lire16(octets), port);
        EXPECT_EQ(GrandBoutiste::OrdreReseau16(champ), port);
    }
}

TEST(OrdreOctets, ReelsBitsIEEE) {
    struct Cas {
        double Valeur;
        std::uint64_t Bits;
    };
    for (const Cas& c :
         {Cas{0.0, 0}, Cas{-0.0, 0x8000000000000000ull}, Cas{0.1, 0x3FB999999999999Aull},
          Cas{std::numeric_limits<double>::infinity(), 0x7FF0000000000000ull},
          Cas{std::numeric_limits<double>::denorm_min(), 1}}) {
        std::uint8_t o[8];
        PetitBoutiste::EcrireDouble(o, c.Valeur);
        EXPECT_EQ(PetitBoutiste::Lire64(o), c.Bits) << c.Valeur;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(PetitBoutiste::LireDouble(o)), c.Bits);
    }
    std::uint8_t o[4];
    PetitBoutiste::EcrireSingle(o, 0.1f);  // 0x3DCCCCCD
    EXPECT_EQ(PetitBoutiste::Lire32(o), 0x3DCCCCCDu);
    EXPECT_EQ(o[0], 0xCD);
    PetitBoutiste::EcrireSingle(o, -0.0f);
    EXPECT_EQ(PetitBoutiste::Lire32(o), 0x80000000u);
    EXPECT_TRUE(std::signbit(PetitBoutiste::LireSingle(o)));
}

TEST(OrdreOctets, UnitesUtf16PoidsFaibleEnPremier) {
    const std::u16string texte = u"A\u00E9\u20AC\U0001F600";  // A, e acute, euro, a surrogate pair
    const std::vector<std::uint8_t> attendus = {0x41, 0x00, 0xE9, 0x00, 0xAC,
                                                0x20, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(PetitBoutiste::OctetsDesUnites(texte), attendus);
    EXPECT_EQ(PetitBoutiste::UnitesDesOctets(attendus), texte);

    std::vector<std::uint8_t> o = {0x01};
    PetitBoutiste::AjouterUnites(o, u"\uFFFE");
    EXPECT_EQ(o, (std::vector<std::uint8_t>{0x01, 0xFE, 0xFF}));
    // A lone last byte is not a unit.
    EXPECT_EQ(PetitBoutiste::UnitesDesOctets(o), std::u16string(u"\uFE01"));
    EXPECT_EQ(PetitBoutiste::UnitesDesOctets({}), std::u16string());
}

}  // namespace
}  // namespace vx
