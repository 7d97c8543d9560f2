/*
 * Checks a phone value made of a dialling code and a number, from raw input to stored digits and
 * then to display text. Both parts keep nothing but the digits 0 to 9, and the number is limited
 * to fifteen of them. The last large table covers ControlerIndicatif, which returns a value whose
 * code may be filled in or replaced and explains the change through a message.
 */
#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/values/Type_Telephone.h"

namespace vx {
namespace {

TEST(TypeTelephone, GardeLesChiffresSeuls) {
    struct Cas {
        const char16_t* Indicatif;
        const char16_t* Numero;
        const char16_t* IndicatifAttendu;
        const char16_t* NumeroAttendu;
    };
    // Digits are kept wherever they stand, without weighing their meaning: the 0 in "+33 (0)"
    // stays and gives 330. Text without digits gives an empty part, not an error.
    const Cas cas[] = {
        {u"+33 (0)", u"06.12.34.56.78", u"330", u"0612345678"},
        {u"262", u"06-92 12/34 56", u"262", u"0692123456"},
        {u"", u"", u"", u""},
        {u"abc", u"tél. : ", u"", u""},
    };
    for (const Cas& c : cas) {
        TypeTelephone t = TypeTelephone::Create(c.Indicatif, c.Numero);
        EXPECT_EQ(t.Indicatif(), c.IndicatifAttendu);
        EXPECT_EQ(t.Numero(), c.NumeroAttendu);
    }
}

TEST(TypeTelephone, UnNumeroInternationalGardeTousSesChiffres) {
    TypeTelephone t;
    // Four, one and ten digits make 15, the longest number accepted. The limit counts digits, not
    // the 21 characters typed.
    t.SetNumero(u"0033 1 23 45 67 89 01");
    EXPECT_EQ(t.Numero(), u"003312345678901");
    t.SetNumero(u"+44 20 7946 0958 12");  // 14 digits
    EXPECT_EQ(t.Numero(), u"44207946095812");
}

TEST(TypeTelephone, RefuseUnNumeroDePlusDeQuinzeChiffres) {
    TypeTelephone t(u"33", u"0612345678");
    // Sixteen digits once the spaces are gone. The refusal must leave the earlier number in place,
    // and the constructor applies the same limit.
    EXPECT_THROW(t.SetNumero(u"0033 1 23 45 67 89 012"), EConvertError);
    EXPECT_EQ(t.Numero(), u"0612345678");  // unchanged
    EXPECT_THROW(TypeTelephone(u"33", u"1234567890123456"), EConvertError);
}

TEST(TypeTelephone, NumeroFormateGroupeParDeuxDepuisLaDroite) {
    // Pairs are counted from the right, so an odd length leaves a single digit in front: nine
    // digits start with "1 23".
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"0612345678", u"06 12 34 56 78"},
        {u"123456789", u"1 23 45 67 89"},
        {u"1", u"1"},
        {u"12", u"12"},
        {u"", u""},
        {u"003312345678901", u"0 03 31 23 45 67 89 01"},
    };
    for (const auto& [numero, attendu] : cas)
        EXPECT_EQ(TypeTelephone(u"", numero).NumeroFormate(), attendu)
            << static_cast<int>(std::u16string_view(numero).size());
}

TEST(TypeTelephone, IndicatifFormateSurTroisPlaces) {
    // The code is right-aligned in three places after a fixed space, so an empty code still leaves
    // four spaces.
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"262", u"(+ 262)"},
        {u"33", u"(+  33)"},
        {u"1", u"(+   1)"},
        {u"", u"(+    )"},
    };
    for (const auto& [indicatif, attendu] : cas)
        EXPECT_EQ(TypeTelephone(indicatif, u"").IndicatifFormate(), attendu);
}

TEST(TypeTelephone, ControlerIndicatif) {
    const String outreMer = ChargerChaineRessource(Type_Telephone_RS_ForceIndicatifDOMTOM);
    const String defaut32 =
        u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (32) sera "
        u"utilisé.";
    // The message quotes the default as it was passed, plus sign included, while the code stored
    // from it is 262.
    const String defautPlus262 =
        u"L'indicatif téléphonique ne peut pas être vide.\r\nL'indicatif par défaut (+262) sera "
        u"utilisé.";
    struct Cas {
        const char16_t* Indicatif;
        const char16_t* Numero;
        const char16_t* Defaut;
        const char16_t* IndicatifAttendu;
        String MessageAttendu;
    };
    // In these rows 0692 and 0693 lead to 262 and 0694 to 594. The message comes with a change of
    // code: 0694 with 594 already set stays silent.
    const Cas cas[] = {
        // The prefix rule fills the code before the default rule is tried.
        {u"", u"0693000000", u"+262", u"262", outreMer},
        // Outside France the prefixes mean nothing.
        {u"", u"0693000000", u"32", u"32", defaut32},
        {u"33", u"0694000000", u"33", u"594", outreMer},
        {u"594", u"0694000000", u"33", u"594", u""},
        {u"33", u"0692123456", u"33", u"262", outreMer},
        {u"", u"0612345678", u"+262", u"262", defautPlus262},
        {u"33", u"0612345678", u"33", u"33", u""},
        // No number: nothing to repair.
        {u"", u"", u"33", u"", u""},
        // Three digits are not a prefix.
        {u"33", u"069", u"33", u"33", u""},
    };
    for (const Cas& c : cas) {
        // Old text is put in first, so the rows that expect an empty message prove that the call
        // clears it.
        String message = u"ancien";
        TypeTelephone t = TypeTelephone::ControlerIndicatif(TypeTelephone(c.Indicatif, c.Numero),
                                                            c.Defaut, message);
        EXPECT_EQ(t.Indicatif(), c.IndicatifAttendu)
            << static_cast<int>(std::u16string_view(c.Numero).size());
        // Whichever rule applies, the number must come out with the same digits.
        EXPECT_EQ(t.Numero(), TypeTelephone(u"", c.Numero).Numero());
        EXPECT_EQ(message, c.MessageAttendu);
    }
}

TEST(TypeTelephone, ChiffresSeuls) {
    EXPECT_EQ(Type_Telephone::ChiffresSeuls(u"+33 (0)1-23.45"), u"33012345");
    EXPECT_EQ(Type_Telephone::ChiffresSeuls(u"٣٤"), u"");  // other scripts' digits are not kept
}

}  // namespace
}  // namespace vx
