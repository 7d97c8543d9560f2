/*
 * Pins the exact output of the formatter, of the conversions between numbers and text, and of the
 * 1-based string helpers, mostly through tables of input and expected result. Reals use the French
 * decimal comma unless invariant settings are passed. Bad input shows up as false from the Try
 * functions, as EConvertError from the throwing ones, and as the fallback value from StrToIntDef.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/TexteReel.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(Format, SpecificateursPositionnels) {
    struct Cas {
        const char16_t* Format;
        String Attendu;
        // The list does not own its elements: their array lives as long as cas because it is
        // initialized in place within the braces. A Cas copied out of the table would keep
        // pointing to that array.
        std::initializer_list<ArgFormat> Args;
    };
    // The argument's width sets the number of hexadecimal digits: -1 prints as 8 F in 32 bits and
    // 16 in 64 bits.
    const std::int32_t moinsUn32 = -1;
    const std::int64_t moinsUn64 = -1;
    // An explicit index also moves the cursor: in "%1:s %s %0:s" the plain %s takes argument 2,
    // giving "b c a". A star consumes an argument as the width, so 5 then 42 gives "   42". Halves
    // round away from zero on the decimal value (0.15 gives 0,2, although its binary form lies
    // slightly below), and a negative that rounds to zero loses its sign.
    const Cas cas[] = {
        {u"Erreur interne (%2:s, 0x%0:.8x) : %1:s",
         u"Erreur interne (OpenService, 0x00000005) : t",
         {5, u"t", u"OpenService"}},
        {u"[%5d][%-5d]", u"[   42][42   ]", {42, 42}},
        {u"%.3d", u"-007", {-7}},
        {u"%x %.2x %2.2x", u"FF 0A 05", {255, 10, 5}},
        {u"%x", u"FFFFFFFF", {moinsUn32}},
        {u"%x", u"FFFFFFFFFFFFFFFF", {moinsUn64}},
        {u"%0.d|%u", u"7|4294967295", {7, moinsUn32}},
        {u"%1:s %s %0:s", u"b c a", {u"a", u"b", u"c"}},
        {u"%.3s|%*d|%-*s|", u"abc|   42|ab  |", {u"abcdef", 5, 42, 4, u"ab"}},
        {u"100%% %s", u"100% x", {u"x"}},
        {u"%s", u"é", {u'\u00E9'}},
        {u"%f|%.1f|%.0f", u"1,50|-2,3|3", {1.5, -2.25, 2.5}},
        {u"%.2f|%.2f|%.2f|%.1f", u"10,00|0,00|0,00|0,2", {9.995, 0.004, -0.004, 0.15}},
        {u"%e", u"1,23450000000000E+003", {1234.5}},
        {u"%g|%g", u"0,5|1E-007", {0.5, 1e-7}},
        {u"%n", u"1\u00A0234\u00A0567,89", {1234567.891}},
        {u"%m|%m", u"12,50 €|-3,00 €", {12.5, -3.0}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Format(c.Format, c.Args), c.Attendu) << Utf16VersUtf8(c.Format);
}

TEST(Format, PointeurEnSeizeChiffres) {
    EXPECT_EQ(Format(u"%p", {reinterpret_cast<const void*>(0xABCDEF)}), u"0000000000ABCDEF");
}

TEST(Format, ErreursDeFormat) {
    struct Cas {
        const char16_t* Format;
        std::initializer_list<ArgFormat> Args;
        String Message;
    };
    // Messages quote the whole format string, not just the faulty specifier: with one argument,
    // '%s %s' appears in full.
    const Cas cas[] = {
        {u"%d", {u"texte"}, U8("Format '%d' incorrect ou incompatible avec l'argument")},
        {u"%s", {3.5}, U8("Format '%s' incorrect ou incompatible avec l'argument")},
        {u"%s %s", {u"un"}, U8("Aucun argument pour le format '%s %s'")},
        {u"%q", {1}, U8("Format '%q' incorrect ou incompatible avec l'argument")},
        {u"fin %", {1}, U8("Format 'fin %' incorrect ou incompatible avec l'argument")},
    };
    for (const auto& c : cas) {
        try {
            Format(c.Format, c.Args);
            ADD_FAILURE() << "accepted: " << Utf16VersUtf8(c.Format);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(TexteReel, FormeGeneraleQuinzeChiffres) {
    const TFormatSettings inv = TFormatSettings::Invariant();
    struct Cas {
        double Valeur;
        const char16_t* Attendu;
    };
    // Fifteen significant digits are kept. 999999999999999 just fits and prints plainly, while
    // 1e15 needs sixteen and switches to an exponent; on the small side the switch falls between
    // 0.00001 and 0.000001.
    const Cas cas[] = {
        {0.0, u"0"},
        {0.1, u"0.1"},
        {1.0 / 3, u"0.333333333333333"},
        {-2.5, u"-2.5"},
        {100, u"100"},
        {1e-7, u"1E-7"},
        {1.5e20, u"1.5E20"},
        {0.00001, u"0.00001"},
        {0.000001, u"1E-6"},
        {999999999999999.0, u"999999999999999"},
        {1e15, u"1E15"},
        {123456789012345678.0, u"1.23456789012346E17"},
        {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
        {-std::numeric_limits<double>::infinity(), u"-INF"},
    };
    for (const auto& c : cas) EXPECT_EQ(FloatToStr(c.Valeur, inv), c.Attendu) << c.Valeur;
    EXPECT_EQ(FloatToStr(1.5), u"1,5");  // the process-wide (French) settings
}

TEST(TexteReel, Lecture) {
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(u" -2,5E3 ", v));
    EXPECT_EQ(v, -2500.0);
    EXPECT_TRUE(TryStrToFloat(u"+,5", v));
    EXPECT_EQ(v, 0.5);
    // The point is refused because the default settings expect a comma, and 1e999 is refused as
    // out of range instead of becoming infinity.
    for (const char16_t* refuse : {u"1.5", u"", u"1,5x", u"E3", u"1e", u"1e999"})
        EXPECT_FALSE(TryStrToFloat(refuse, v)) << Utf16VersUtf8(refuse);
    EXPECT_EQ(StrToFloat(u"1.5", TFormatSettings::Invariant()), 1.5);
    EXPECT_THROW(StrToFloat(u"abc"), EConvertError);
}

TEST(ConversionsTexte, EntiersEnTexteEtRetour) {
    // The minimum has no positive counterpart in 64 bits, so a conversion that simply negated it
    // first would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
    EXPECT_EQ(IntToHex(0xABC, 6), u"000ABC");
    struct Cas {
        const char16_t* Texte;
        bool Valide;
        std::int32_t Valeur;
    };
    // Hexadecimal may fill all 32 bits and is then read as two's complement, so $FFFFFFFF is -1,
    // whereas decimal 2147483648 is one past the maximum and fails. A leading blank is accepted
    // but a trailing one is not, unlike for reals.
    const Cas cas[] = {
        {u" 42", true, 42},        {u"+7", true, 7},
        {u"-0x1F", true, -31},     {u"$FFFFFFFF", true, -1},
        {u"x10", true, 16},        {u"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {u"2147483648", false, 0}, {u"12a", false, 0},
        {u"", false, 0},           {u"$", false, 0},
        {u"$100000000", false, 0}, {u"1 ", false, 0},
    };
    for (const auto& c : cas) {
        std::int32_t v = 0;
        EXPECT_EQ(TryStrToInt(c.Texte, v), c.Valide) << Utf16VersUtf8(c.Texte);
        // The output variable is compared for valid texts only; its content after a refusal is not
        // part of what is checked.
        if (c.Valide) {
            EXPECT_EQ(v, c.Valeur) << Utf16VersUtf8(c.Texte);
        }
    }
    std::int64_t v64 = 0;
    EXPECT_TRUE(TryStrToInt64(u"$FFFFFFFFFFFFFFFF", v64));
    EXPECT_EQ(v64, -1);
    try {
        StrToInt(u"12a");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), U8("'12a' n'est pas une valeur entière correcte"));
    }
    EXPECT_EQ(StrToIntDef(u"z", 9), 9);
}

TEST(ChainesBase, PositionsUnBaseesEtBornes) {
    // Zero means "not found", and an empty search text counts as not found. With a start of 3 the
    // result is still counted from the beginning of the string, hence 4.
    EXPECT_EQ(Pos(u"b", u"abcb"), 2);
    EXPECT_EQ(Pos(u"b", u"abcb", 3), 4);
    EXPECT_EQ(Pos(u"", u"abc"), 0);
    EXPECT_EQ(Pos(u'z', u"abc"), 0);
    EXPECT_EQ(Copy(u"abcdef", 2, 3), u"bcd");
    // A start of 0 is treated as 1 without shortening the count, and a count running past the end
    // is clipped.
    EXPECT_EQ(Copy(u"abcdef", 0, 2), u"ab");
    EXPECT_EQ(Copy(u"abcdef", 5, 100), u"ef");
    EXPECT_EQ(Copy(u"abcdef", 9, 1), u"");
    String s = u"abcdef";
    Delete(s, 2, 2);
    EXPECT_EQ(s, u"adef");
    // Deleting past the end changes nothing, whereas inserting past the end, below, appends.
    Delete(s, 10, 1);
    EXPECT_EQ(s, u"adef");
    Insert(u"XY", s, 2);
    EXPECT_EQ(s, u"aXYdef");
    Insert(u"!", s, 100);
    EXPECT_EQ(s, u"aXYdef!");
    EXPECT_EQ(Trim(u"\t a b \r\n"), u"a b");
    EXPECT_EQ(TrimLeft(u"  a "), u"a ");
    EXPECT_EQ(TrimRight(u"  a "), u"  a");
    // Case conversion touches ASCII letters only, so é stays as it is.
    EXPECT_EQ(UpperCase(U8("aé")), U8("Aé"));
    EXPECT_TRUE(SameText(u"Abc", u"aBC"));
    EXPECT_EQ(RemplacerTout(u"a--b--", u"--", u"+"), u"a+b+");
}

}  // namespace
}  // namespace vx
