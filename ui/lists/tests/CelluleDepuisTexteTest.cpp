/*
 * Checks how a typed text is turned into a cell description: its kind, value, number of decimals,
 * prefix and suffix. The tests go through TypeInfosCell::CreateDepuisTexte and compare the fields
 * of the record it returns. The result depends on the format settings in force, so the same
 * characters can give a number under one locale and a text under another. One table covers
 * ordinary forms with their values, another covers odd input for which the kind and the absence of
 * an exception are what counts.
 */
#include <gtest/gtest.h>

#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "testing/ReglagesRestaures.h"
#include "ui/lists/InfosCell.h"

namespace vx {
namespace {

// What the typed text must become, with the French settings the tests pin
// (decimal comma, non-breaking blank between thousands, day first).
struct Cas {
    // Texte is both the input and, for the two text kinds, the expected FTexte.
    String Texte;
    TypeDrawCell Genre;
    double Valeur;
    std::int32_t Precision;
    String Suffixe;
    String Prefixe;
};

// The forms compete with each other: a text is a plain number, a fraction, a duration, a number
// with a unit or mere text, and each row pins which reading wins.
TEST(CreateDepuisTexte, LitLeTexteSelonSaForme) {
    // Precision follows the decimals typed, so "12,50" keeps 2, but "12,0" falls to 0. A fraction
    // gets 2: "3/4 kg" gives 3 / 4 = 0.75 with "kg" as suffix. A duration keeps its halves as
    // texts, "12" in the prefix and "30" in the suffix.
    const Cas cas[] = {
        {u"12,5", dwNombre, 12.5, 1, u"", u""},
        {u"12,50", dwNombre, 12.5, 2, u"", u""},
        {u"12", dwNombre, 12, 0, u"", u""},
        {u"12,0", dwNombre, 12, 0, u"", u""},
        {u"-3", dwNombre, -3, 0, u"", u""},
        {u"3/4", dwValTexte, 0.75, 2, u"", u""},
        {u"3/4 kg", dwValTexte, 0.75, 2, u"kg", u""},
        {u"-3/4 l", dwValTexte, -0.75, 2, u"l", u""},
        {u"12h30", dwDuree, 12.0 / 24 + 30.0 / 1440, 0, u"30", u"12"},
        {u"15%", dwValTexte, 15, 0, u"%", u""},
        {u"1.5 kg", dwValTexte, 1.5, 1, u"kg", u""},
        {u"1.25", dwNombre, 1.25, 2, u"", u""},
        {u"1\u00A0234,5", dwNombre, 1234.5, 1, u"", u""},
        {u"abc", dwTexte, 0, 0, u"", u""},
        {u"x12", dwTexte, 0, 0, u"", u""},
        {u"-", dwTexte, 0, 0, u"", u""},
        {u"-abc", dwTexte, 0, 0, u"", u""},
        // No fraction over zero: the "/" is then read as a decimal separator.
        {u"3/0", dwNombre, 3, 1, u"", u""},
        // A unit glued to a number written with another separator is not read.
        {u"1.5kg", dwTexte, 0, 0, u"", u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        const TypeInfosCell cellule = TypeInfosCell::CreateDepuisTexte(c.Texte);
        // The enumerators are compared as integers so that a failure prints readable numbers.
        EXPECT_EQ(static_cast<int>(cellule.FDrawCell), static_cast<int>(c.Genre));
        // A tolerance is needed because durations are sums of divisions, which floating point does
        // not hold exactly.
        EXPECT_NEAR(cellule.FValue, c.Valeur, 1e-12);
        EXPECT_EQ(cellule.FPrecision, c.Precision);
        EXPECT_EQ(cellule.FSuffix, c.Suffixe);
        EXPECT_EQ(cellule.FPrefix, c.Prefixe);
        // The typed text is checked for these two kinds alone; for numbers and durations the table
        // makes no claim about FTexte.
        if (c.Genre == dwTexte || c.Genre == dwValTexte) {
            EXPECT_EQ(cellule.FTexte, c.Texte);
        }
    }
}

TEST(CreateDepuisTexte, LaDureeDe12h30VautSaFractionDeJour) {
    // 12 h 30 is 750 minutes out of 1440, that is 0.5208333 of a day.
    EXPECT_NEAR(TypeInfosCell::CreateDepuisTexte(u"12h30").FValue, 0.5208333, 1e-7);
}

// An empty text is not an empty text cell: the record stays at dwDefault and counts as not
// initialised.
TEST(CreateDepuisTexte, UnTexteVideResteNonDecrit) {
    const TypeInfosCell c = TypeInfosCell::CreateDepuisTexte(u"");
    EXPECT_FALSE(c.Initialized());
    EXPECT_EQ(c.FDrawCell, dwDefault);
}

TEST(CreateDepuisTexte, UnTexteEstUneCelluleTexteAligneeAGauche) {
    const TypeInfosCell c = TypeInfosCell::CreateDepuisTexte(u"Ecole");
    EXPECT_EQ(c.FDrawCell, dwTexte);
    EXPECT_EQ(c.FTxtHAlign, taLeftJustify);
    EXPECT_EQ(c.FTexte, u"Ecole");
}

TEST(CreateDepuisTexte, UneDateCompleteEstUneDateEtNonUneFraction) {
    // Day first, this is 12 March. The same text begins like the fraction 12/03, so the date
    // reading has to win over it.
    const TypeInfosCell c = TypeInfosCell::CreateDepuisTexte(u"12/03/2024");
    ASSERT_EQ(c.FDrawCell, dwDate);
    EXPECT_DOUBLE_EQ(c.FValue, Calendrier::EncoderDate(2024, 3, 12));
    EXPECT_EQ(c.FDateFormat, DateFormat::kAnnee4Chiffres);
    // An impossible date stays what the other readings make of it.
    EXPECT_NE(TypeInfosCell::CreateDepuisTexte(u"31/02/2024").FDrawCell, dwDate);
}

TEST(CreateDepuisTexte, UneHeureAuSeparateurDeLaLocaleEstUneHeure) {
    const TypeInfosCell c = TypeInfosCell::CreateDepuisTexte(u"08:30");
    // Asserted, because FValue is a fraction of a day just when the kind is a time: 8 h 30 is 8.5
    // / 24.
    ASSERT_EQ(c.FDrawCell, dwTime);
    EXPECT_NEAR(c.FValue, 8.5 / 24, 1e-12);
    // An hour of 25 is out of range, so the text must fall to another reading.
    EXPECT_NE(TypeInfosCell::CreateDepuisTexte(u"25:00").FDrawCell, dwTime);
}

TEST(CreateDepuisTexte, SuitLesParametresDeFormatEnVigueur) {
    // The object must be a named local: it lives to the end of the test, and all the readings
    // below need the invariant settings to be in force.
    const tests::TReglageTemporaire<TFormatSettings> invariant(
        &DefinirParametresFormat, ParametresFormat(), TFormatSettings::Invariant());
    const TypeInfosCell point = TypeInfosCell::CreateDepuisTexte(u"12.5");
    EXPECT_EQ(point.FDrawCell, dwNombre);
    EXPECT_EQ(point.FPrecision, 1);
    // Writing follows the same settings as reading, so the typed text comes back with its point.
    EXPECT_EQ(point.ToString(iceDefault), u"12.5");
    // The comma is the thousands separator there: removed, it leaves digits only.
    EXPECT_EQ(TypeInfosCell::CreateDepuisTexte(u"12,5").FDrawCell, dwTexte);
    // Month first.
    const TypeInfosCell date = TypeInfosCell::CreateDepuisTexte(u"03/12/2024");
    // The day and the month are swapped in the text compared with the French case, and the encoded
    // date is the same.
    ASSERT_EQ(date.FDrawCell, dwDate);
    EXPECT_DOUBLE_EQ(date.FValue, Calendrier::EncoderDate(2024, 3, 12));
}

// Covers missing parts, zero divisors, a lone surrogate and numbers too long for a 64-bit integer.
// None of them may raise; the kind obtained is pinned, but not the value.
TEST(CreateDepuisTexte, UnTexteInattenduNeFaitQueDonnerUneCellule) {
    // This local Cas hides the one declared above, as no value, precision or suffix is compared
    // here.
    struct Cas {
        String Texte;
        TypeDrawCell Genre;
    };
    const Cas cas[] = {
        {u"12h", dwValTexte},
        {u"12h3x", dwTexte},
        {u"1/", dwValTexte},
        // The first non-digit is taken as a decimal separator.
        {u"-/3", dwNombre},
        {u"0/0/0", dwTexte},
        {u"99999999999999999999/3", dwNombre},
        {u"12h99999999999999999999", dwNombre},
        {u"1\xD800", dwValTexte},
        {u"7:", dwValTexte},
        {u"25:61:00", dwTexte},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        // Declared before the macro so that the result can still be examined after it.
        TypeInfosCell cellule;
        EXPECT_NO_THROW(cellule = TypeInfosCell::CreateDepuisTexte(c.Texte));
        EXPECT_EQ(static_cast<int>(cellule.FDrawCell), static_cast<int>(c.Genre));
        if (c.Genre == dwTexte || c.Genre == dwValTexte) {
            EXPECT_EQ(cellule.FTexte, c.Texte);
        }
    }
}

}  // namespace
}  // namespace vx
