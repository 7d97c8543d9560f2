/*
 * Checks the conversion between bytes and hexadecimal text in both directions, through the variant
 * that reports failure by its result and the one that raises. Much of it concerns what happens to
 * the output when the input is refused, so buffers start with a marker value and are compared in
 * full. A final round trip covers all 256 byte values in both letter cases.
 */
#include <gtest/gtest.h>

#include <array>

#include "foundation/core/Exception.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(Hexa, OctetsEnHexa) {
    const Octets octets = {0x00, 0xAB, 0x7F, 0x10, 0xFF};
    // The length counts bytes, so 3 of the 5 are written, as 6 digits.
    EXPECT_EQ(Hexa::OctetsEnHexa(octets.data(), 3, true), u"00AB7F");
    EXPECT_EQ(Hexa::OctetsEnHexa(octets.data(), 3, false), u"00ab7f");
    EXPECT_EQ(Hexa::OctetsEnHexa(octets, true), u"00AB7F10FF");
    EXPECT_EQ(Hexa::OctetsEnHexa(octets.data(), 0, true), u"");
    // A null pointer is accepted when the length is zero.
    EXPECT_EQ(Hexa::OctetsEnHexa(nullptr, 0, false), u"");
}

TEST(Hexa, ValeurChiffreHexa) {
    // The refused characters sit just outside the three accepted ranges, such as the slash before
    // 0 and the colon after 9, where a wrong bound would show.
    struct Cas {
        Char Caractere;
        bool Chiffre;
        Octet Valeur;
    };
    // clang-format off
    const Cas cas[] = {
        {u'0', true, 0},   {u'9', true, 9},   {u'A', true, 10}, {u'F', true, 15},
        {u'a', true, 10},  {u'f', true, 15},  {u'G', false, 0}, {u'g', false, 0},
        {u'/', false, 0},  {u':', false, 0},  {u'@', false, 0}, {u'`', false, 0},
        {u'\uFF10', false, 0},  // full-width zero
    };
    // clang-format on
    for (const auto& c : cas) {
        // The marker is larger than a digit's value, so it shows that a refused character leaves
        // the output alone.
        Octet v = 0x55;
        EXPECT_EQ(Hexa::ValeurChiffreHexa(c.Caractere, v), c.Chiffre) << int(c.Caractere);
        EXPECT_EQ(v, c.Chiffre ? c.Valeur : 0x55) << int(c.Caractere);
    }
}

TEST(Hexa, TryHexaEnOctets) {
    struct Cas {
        String Texte;
        // Size in bytes: the text must have exactly twice as many characters, and a negative size
        // is refused even with an empty text.
        int Taille;
        bool Resultat;
        std::array<Octet, 3> Buffer;  // starts as EE EE EE
    };
    const Cas cas[] = {
        {u"0aBc", 2, true, {0x0A, 0xBC, 0xEE}},
        {u"0aB", 2, false, {0xEE, 0xEE, 0xEE}},  // wrong length: nothing written
        {u"0aBc00", 2, false, {0xEE, 0xEE, 0xEE}},
        {u"0g00", 2, false, {0xEE, 0xEE, 0xEE}},  // bad digit in the first byte
        {u"0a0g", 2, false, {0x0A, 0xEE, 0xEE}},  // the byte before it is written
        {u"", 0, true, {0xEE, 0xEE, 0xEE}},
        {u"", -1, false, {0xEE, 0xEE, 0xEE}},
        {u"FFfF00", 3, true, {0xFF, 0xFF, 0x00}},
    };
    for (const auto& c : cas) {
        std::array<Octet, 3> buffer = {0xEE, 0xEE, 0xEE};
        EXPECT_EQ(Hexa::TryHexaEnOctets(c.Texte, buffer.data(), c.Taille), c.Resultat)
            << Utf16VersUtf8(c.Texte);
        // The buffer is compared after failures too. The length is checked before anything is
        // written, but a bad digit is found on the way: 0a0g leaves 0A in the first byte, so the
        // content means nothing after a false result.
        EXPECT_EQ(buffer, c.Buffer) << Utf16VersUtf8(c.Texte);
    }
}

TEST(Hexa, HexaEnOctetsLeveUneErreurDeConversion) {
    Octet buffer[2] = {};
    Hexa::HexaEnOctets(u"fe01", buffer, 2);
    EXPECT_EQ(buffer[0], 0xFE);
    EXPECT_EQ(buffer[1], 0x01);
    // One text is too short, one ends with a bad digit, and one has the right length but a leading
    // space, which is not skipped.
    for (const char16_t* texte : {u"fe0", u"fe0z", u" fe0"}) {
        try {
            Hexa::HexaEnOctets(texte, buffer, 2);
            // This records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "no exception for " << Utf16VersUtf8(texte);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Valeur héxadécimale incorrecte");
        }
    }
}

TEST(Hexa, AllerRetour) {
    Octets octets(256);
    for (int i = 0; i < 256; ++i) octets[static_cast<std::size_t>(i)] = static_cast<Octet>(i);
    for (bool majuscules : {true, false}) {
        const String texte = Hexa::OctetsEnHexa(octets, majuscules);
        // A new buffer for each letter case, so the bytes read in the first pass cannot hide a
        // failure in the second.
        Octets relu(256);
        ASSERT_TRUE(Hexa::TryHexaEnOctets(texte, relu.data(), 256));
        EXPECT_EQ(relu, octets);
    }
}

}  // namespace
}  // namespace vx
