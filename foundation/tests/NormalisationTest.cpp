/*
 * Checks text folding and case conversion independent of locale. Folding reports refused flags
 * through the system's last error. Case conversion is one-to-one, so the length in UTF-16 units
 * must never change.
 */
#include <gtest/gtest.h>

#include "foundation/text/Normalisation.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/ErreurSysteme.h"

namespace vx {
namespace {

TEST(Normalisation, FoldStringSignaleLesIndicateursRefusesParLaDerniereErreur) {
    using enum TIndicateurFoldString;
    // Cleared first, so the error code read below must come from this call.
    plateforme::DefinirDerniereErreur(plateforme::ERROR_SUCCESS);
    String r = u"inchangé";
    // Composing and decomposing contradict each other, so the pair is refused, and a refusal
    // leaves the output text as it was.
    EXPECT_FALSE(FoldString(u"a", {ifsComposite, ifsPrecompose}, r));
    EXPECT_EQ(plateforme::DerniereErreur(), plateforme::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(r, u"inchangé");
    EXPECT_TRUE(FoldString(u"a", {ifsPrecompose, ifsDevelopperLigatures}, r));
    EXPECT_EQ(r, u"a");
}

TEST(Normalisation, MinusculesInvariantesGardentLaLongueur) {
    struct Cas {
        String Texte;
        String Attendu;
    };
    // The literals with a lone surrogate are split because B is a hexadecimal digit: written in
    // one piece, it would be read as part of the escape.
    const Cas cas[] = {
        {U8("ÀÉÎ ABC xyz 123"), U8("àéî abc xyz 123")},
        {U8("ΟΔΟΣ"), U8("οδοσ")},  // no final-sigma rule
        {U8("İ"), u"i"},           // one-to-one: no combining dot added
        {U8("𐐀"), U8("𐐨")},        // outside the basic plane
        {u"A\xDC00"
         u"B",
         u"a\xDC00"
         u"b"},  // a lone surrogate stays
        {u"", u""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(MinusculesInvariantes(c.Texte), c.Attendu) << Utf16VersUtf8(c.Texte);
        // Lengths count 16-bit units: a character outside the basic plane is a pair before and
        // after, and İ gives a single i.
        EXPECT_EQ(MinusculesInvariantes(c.Texte).size(), c.Texte.size());
    }
}

TEST(Normalisation, MajusculesInvariantesGardentLaLongueur) {
    struct Cas {
        String Texte;
        String Attendu;
    };
    // Both ı and i become I, so upper-casing cannot be undone by lower-casing.
    const Cas cas[] = {
        {U8("tObjetSérialisable x9"), U8("TOBJETSÉRIALISABLE X9")},
        {U8("straße"), U8("STRAßE")},  // one-to-one: ß is not expanded to SS
        {U8("ı i"), u"I I"},           // no locale rule (Turkish dotless i)
        {U8("𐐨"), U8("𐐀")},            // outside the basic plane
        {u"a\xD800"
         u"b",
         u"A\xD800"
         u"B"},
        {u"", u""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(MajusculesInvariantes(c.Texte), c.Attendu) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(MajusculesInvariantes(c.Texte).size(), c.Texte.size());
    }
}

TEST(Normalisation, MinusculeCaractere) {
    struct Cas {
        Char Caractere;
        Char Attendu;
    };
    // A single unit cannot carry a surrogate pair, so half of one, such as 0xD801, comes back
    // unchanged even though whole pairs do have case mappings.
    const Cas cas[] = {
        {u'A', u'a'}, {u'a', u'a'},      {u'\u00C9', u'\u00E9'}, {u'\u0152', u'\u0153'},
        {u'1', u'1'}, {u'\u0130', u'i'}, {u'\xD801', u'\xD801'},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MinusculeCaractere(c.Caractere), c.Attendu) << int(c.Caractere);
}

}  // namespace
}  // namespace vx
