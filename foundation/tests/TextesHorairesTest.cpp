/*
 * Checks how durations, times and dates are read from typed text and written back as text.
 * Durations are fractions of a day, so the tables state them in hours, minutes or hundredths of an
 * hour and convert. Typed durations go through Verifier, which runs one entry against given limits
 * and options; the other tests call the formatters and converters directly. Date entry and display
 * take their field order and separator from settings passed by the test.
 */
#include <gtest/gtest.h>

#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/Duree.h"
#include "foundation/time/SaisieHoraire.h"
#include "foundation/time/Times.h"

namespace vx {
namespace {

using TErreur = TSaisieHoraire::TypeErreurSaisieHoraire;
// Results are compared and printed as UTF-8, so that a failure shows readable text.
std::string Texte(const String& s) {
    return Utf16VersUtf8(s);
}

// Dividing a duration by this gives hours: 0.25 / kHeure is 6.
constexpr double kHeure = 1.0 / 24;

struct CasSaisie {
    const char16_t* Saisie;
    TErreur Erreur;
    double Heures;  // the duration read, in hours (0 when nothing was read)
};

void Verifier(const CasSaisie& c, TypeOptionsSaisieDuree AOptions, double AMin, double AMax,
              double ASequence) {
    // 123 days would show as 2952 hours, so a refused entry that left the result unwritten would
    // fail a row expecting 0.
    TypeDuree duree = 123;
    EXPECT_EQ(TSaisieHoraire::ValiderSaisie(c.Saisie, AOptions, AMin, AMax, ASequence, duree),
              c.Erreur)
        << Texte(c.Saisie);
    // Fractions such as 8.5 / 24 have no exact binary form, hence the tolerance.
    EXPECT_NEAR(duree / kHeure, c.Heures, 1e-9) << Texte(c.Saisie);
}

TEST(TSaisieHoraire, HeuresEtMinutesAvecUnMaximumDUnJour) {
    // A value outside the limits is still handed back, as with 24 or -0.25, while a format error
    // gives 0. The rows with eight-digit numbers are the exception: they report a limit error and
    // give 0.
    const CasSaisie cas[] = {
        {u"  8h30", TErreur::esAucune, 8.5},
        {u"8:30", TErreur::esAucune, 8.5},
        {u"8 30", TErreur::esAucune, 8.5},
        {u"8.30", TErreur::esAucune, 8.5},
        {u"8h", TErreur::esAucune, 8},
        {u"+ 8h30m", TErreur::esAucune, 8.5},
        {u"\t\r\n23h59", TErreur::esAucune, 23 + 59.0 / 60},
        {u"8", TErreur::esAucune, 8},       // below the maximum in hours: hours
        {u"830", TErreur::esAucune, 8.5},   // otherwise HHMM
        {u"0830", TErreur::esAucune, 8.5},  // a leading 0 is always HHMM
        {u"045", TErreur::esAucune, 0.75},
        {u"-0h15", TErreur::esDureeHorsLimite, -0.25},  // below the minimum
        {u"24", TErreur::esDureeHorsLimite, 24},        // hours, equal to the maximum
        {u"24h00", TErreur::esDureeHorsLimite, 24},
        {u"8h75", TErreur::esFormatInvalide, 0},
        {u"875", TErreur::esFormatInvalide, 0},      // HHMM with 75 minutes
        {u"8h30m12", TErreur::esFormatInvalide, 0},  // a third number
        {u"abc", TErreur::esFormatInvalide, 0},
        {u"", TErreur::esFormatInvalide, 0},
        {u"   ", TErreur::esFormatInvalide, 0},
        {u"-", TErreur::esFormatInvalide, 0},
        {u"- ", TErreur::esFormatInvalide, 0},
        {u"-x", TErreur::esFormatInvalide, 0},
        {u"h30", TErreur::esFormatInvalide, 0},
        {u"99999999", TErreur::esDureeHorsLimite, 0},
        {u"35204650", TErreur::esDureeHorsLimite, 0},
        {u"8h99999999", TErreur::esDureeHorsLimite, 0},
    };
    for (const auto& c : cas) Verifier(c, {}, 0, 1, 0);
}

TEST(TSaisieHoraire, LeNombreSeulDependDuMaximum) {
    // 130 is not below a maximum of 24 hours, so it reads as 1h30; with a maximum of 200 it means
    // 130 hours. The leading 0 of "0130" forces 1h30 even then.
    Verifier({u"130", TErreur::esAucune, 1.5}, {}, 0, 1, 0);
    Verifier({u"130", TErreur::esAucune, 130}, {}, 0, 200 * kHeure, 0);
    Verifier({u"0130", TErreur::esAucune, 1.5}, {}, 0, 200 * kHeure, 0);
    Verifier({u"99", TErreur::esDureeHorsLimite, 99}, {}, 0, 1, 0);  // below 100: hours
    // The minimum is accepted, the maximum refused.
    Verifier({u"1h00", TErreur::esAucune, 1}, {}, kHeure, 2 * kHeure, 0);
    Verifier({u"0h59", TErreur::esDureeHorsLimite, 59.0 / 60}, {}, kHeure, 2 * kHeure, 0);
    Verifier({u"2h00", TErreur::esDureeHorsLimite, 2}, {}, kHeure, 2 * kHeure, 0);
}

TEST(TSaisieHoraire, HeuresDecimales) {
    // With SD_EnCentieme the entry is a decimal number of hours, so 1,5 is 1h30. Comma and dot
    // both work as the decimal mark, but just once, and a unit letter is refused.
    const CasSaisie cas[] = {
        {u"1,5", TErreur::esAucune, 1.5},
        {u"1.5", TErreur::esAucune, 1.5},
        {u" 2", TErreur::esAucune, 2},
        {u"-1,5", TErreur::esDureeHorsLimite, -1.5},
        {u"1,5,3", TErreur::esFormatInvalide, 0},
        {u"1.5h", TErreur::esFormatInvalide, 0},
        {u"1,5.3", TErreur::esFormatInvalide, 0},
    };
    for (const auto& c : cas) Verifier(c, {SD_EnCentieme}, 0, 1, 0);
}

TEST(TSaisieHoraire, Sequences) {
    // One sequence lasts 55 minutes, so 2 gives 110 minutes and 1,5 gives 82.5. The expected
    // values are divided by 60 because Verifier compares hours.
    const double sequence = 55.0 / 1440;
    Verifier({u"2", TErreur::esAucune, 110.0 / 60}, {SD_EnSequence}, 0, 1, sequence);
    Verifier({u"1,5", TErreur::esAucune, 82.5 / 60}, {SD_EnSequence}, 0, 1, sequence);
    // The other options do not change the reading.
    Verifier({u"8h30", TErreur::esAucune, 8.5}, {SD_TraitementHeure, SD_AutoriserValeurVide}, 0, 1,
             sequence);
}

TEST(TCustomTime, HeureEnChaine) {
    struct Cas {
        int Centiemes;
        bool EnCentiemes, Format;
        const char16_t* Separateur;
        const char* Attendu;
    };
    // The input is in hundredths of an hour: 1250 is 12.5 hours, shown as 12h30 or 12,50. Minutes
    // are cut, not rounded: 99 hundredths are 59.4 minutes and show as 59.
    const Cas cas[] = {
        {1250, false, true, u"", "12h30"},  {1250, true, true, u"", "12,50"},
        {1250, false, false, u"", "1230"},  {1250, true, false, u"", "1250"},
        {5, false, true, u"", "0h03"},      {-150, false, true, u"", "-1h30"},
        {1250, false, true, u":", "12:30"}, {1299, false, true, u"", "12h59"},
        {0, false, true, u"", "0h00"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(
            Texte(TCustomTime::HeureEnChaine(c.Centiemes, c.EnCentiemes, c.Format, c.Separateur)),
            c.Attendu);
}

TEST(TCustomTime, MinutesEtCentiemes) {
    EXPECT_EQ(Texte(TCustomTime::MinuteToString(75, false)), "1h15");
    // The hour part is 0 and cannot carry the sign, yet the minus must still appear.
    EXPECT_EQ(Texte(TCustomTime::MinuteToString(-5, false)), "-0h05");
    // 2057 hours take 123420 minutes and leave 36. The flag turns on the grouping of the hours by
    // thousands.
    EXPECT_EQ(Texte(TCustomTime::MinuteToString(123456, true)), "2 057h36");
    EXPECT_EQ(Texte(TCustomTime::MinuteToString(123456, false)), "2057h36");
    EXPECT_EQ(Texte(TCustomTime::MinuteToString(60000000, true)), "1 000 000h00");

    // Minutes are multiplied by 100 / 60 and rounded to the nearest: 1 gives 1.67, so 2, and 59
    // gives 98.33, so 98.
    const int minutes[][2] = {{30, 50},    {1, 2}, {59, 98}, {90, 150},
                              {-90, -150}, {0, 0}, {61, 102}};
    for (const auto& m : minutes) EXPECT_EQ(TCustomTime::MinuteToCentihour(m[0]), m[1]) << m[0];

    struct Cas {
        int Centiemes;
        bool Minimiser;
        const char* Attendu;
    };
    // Minimiser drops zeros at the end of the decimals, and the comma with them when none remain:
    // 1200 becomes 12. The zero in 12,05 is not at the end and stays.
    const Cas cas[] = {
        {1250, false, "12,50"}, {1250, true, "12,5"},   {1200, false, "12,00"},
        {1200, true, "12"},     {1205, false, "12,05"}, {1205, true, "12,05"},
        {0, true, "0"},         {0, false, "0,00"},     {-150, true, "-1,5"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(TCustomTime::CentihourToString(c.Centiemes, c.Minimiser)), c.Attendu);
    // The 59 seconds are dropped rather than rounded up to 08h06, and the hour is padded to two
    // digits.
    EXPECT_EQ(
        Texte(TCustomTime::FormatHeure(Calendrier::EncoderDateHeure(2024, 3, 5, 8, 5, 59, 0))),
        "08h05");
}

// French settings changed to put the year first with a dash, to show that order and separator
// follow the settings.
TFormatSettings AnneeMoisJour() {
    TFormatSettings s = TFormatSettings::Francais();
    s.ShortDateFormat = u"yyyy-MM-dd";
    s.DateSeparator = u'-';
    return s;
}

TEST(DateFormat, FormatsSaisieDate) {
    TFormatSettings us = TFormatSettings::Invariant();  // MM/dd/yyyy
    struct Cas {
        TFormatSettings Parametres;
        const char16_t *Format, *Masque, *Vide;
    };
    // The format keeps a slash even when the separator is a dash, while the mask and the empty
    // value carry the real separator. All three follow the field order of the settings.
    const Cas cas[] = {
        {TFormatSettings::Francais(), u"dd/mm/yyyy", u"!90\\/90\\/0000;1;0", u"00/00/0000"},
        {AnneeMoisJour(), u"yyyy/mm/dd", u"!0000\\-90\\-90;1;0", u"0000-00-00"},
        {us, u"mm/dd/yyyy", u"!90\\/90\\/0000;1;0", u"00/00/0000"},
    };
    for (const auto& c : cas) {
        String format, masque, vide;
        DateFormat::FormatsSaisieDate(format, masque, vide, c.Parametres);
        EXPECT_EQ(Texte(format), Texte(c.Format));
        EXPECT_EQ(Texte(masque), Texte(c.Masque));
        EXPECT_EQ(Texte(vide), Texte(c.Vide));
    }
}

TEST(DateFormat, DecouperDateSaisie) {
    struct Cas {
        const char16_t* Saisie;
        bool Resultat;
        int Annee, Mois, Jour;
    };
    // Day and month are capped one by one at 31 and 12, with no check that the date exists:
    // 5/13/2024 gives month 12. Missing parts give 0, but a day that is 0 or unreadable in first
    // place refuses the entry.
    const Cas francais[] =
        {
            {u"5/13/2024", true, 2024, 12, 5},
            {u"5", true, 0, 0, 5},
            {u"5/3", true, 0, 3, 5},
            {u"32/0/2024", true, 2024, 0, 31},
            {u"5/x/2024", true, 0, 0, 5},  // after an unreadable number nothing more is read
            {u"x/5", false, 0, 0, 0},
            {u"0/5", false, 0, 0, 0},
            {u"", false, 0, 0, 0},
        };
    for (const auto& c : francais) {
        // No row expects 99, so an output that an accepted entry leaves unwritten is noticed.
        std::uint16_t a = 99, m = 99, j = 99;
        ASSERT_EQ(DateFormat::DecouperDateSaisie(c.Saisie, a, m, j, TFormatSettings::Francais()),
                  c.Resultat)
            << Texte(c.Saisie);
        // The outputs are not compared after a refusal, so nothing is promised about them here.
        if (!c.Resultat) continue;
        EXPECT_EQ(a, c.Annee) << Texte(c.Saisie);
        EXPECT_EQ(m, c.Mois) << Texte(c.Saisie);
        EXPECT_EQ(j, c.Jour) << Texte(c.Saisie);
    }
    std::uint16_t a = 0, m = 0, j = 0;
    ASSERT_TRUE(DateFormat::DecouperDateSaisie(u"2024-02-03", a, m, j, AnneeMoisJour()));
    EXPECT_EQ(a, 2024);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(j, 3);
    // The variables still hold month 2 and day 3 from the call before, so the values expected
    // below must come from this one.
    ASSERT_TRUE(DateFormat::DecouperDateSaisie(u"2024", a, m, j, AnneeMoisJour()));
    EXPECT_EQ(m, 0);
    EXPECT_EQ(j, 1);  // a missing day is raised to 1
    ASSERT_TRUE(
        DateFormat::DecouperDateSaisie(u"3/20/2024", a, m, j, TFormatSettings::Invariant()));
    // Read day first, 3/20 would have given day 3 and month 12.
    EXPECT_EQ(m, 3);
    EXPECT_EQ(j, 20);
}

TEST(DateFormat, DureesEtHeures) {
    // Hours are a running total that does not wrap at 24: one and a half days make 36. They take
    // at least two digits, with any minus sign in front.
    EXPECT_EQ(Texte(DateFormat::DureeEnHeuresMinutes(1.5)), "36h00");
    EXPECT_EQ(Texte(DateFormat::DureeEnHeuresMinutes(0.25)), "06h00");
    EXPECT_EQ(Texte(DateFormat::DureeEnHeuresMinutes(100.0)), "2400h00");
    EXPECT_EQ(Texte(DateFormat::DureeEnHeuresMinutes(61.5 / 1440)), "01h01");  // seconds dropped
    EXPECT_EQ(Texte(DateFormat::DureeEnHeuresMinutes(-0.25)), "-06h00");
    EXPECT_EQ(Texte(DateFormat::HeureHHNN(Calendrier::EncoderDateHeure(2024, 3, 5, 14, 30, 0, 0))),
              "14h30");
}

TEST(DateFormat, DateEnChaine) {
    const TDateTime t = Calendrier::EncoderDateHeure(2024, 3, 5, 14, 30, 0, 0);  // a Tuesday
    const TFormatSettings fr = TFormatSettings::Francais();
    struct Cas {
        std::uint32_t Options;
        const char* Attendu;
    };
    // The options are bits that add up: 4 adds a two-digit year, 8 a four-digit one, 1 the short
    // weekday, 2 the full one and 16 the time. When 1 and 2 are both set, the short weekday wins.
    const Cas cas[] = {
        {0, "05/03"},       {4, "05/03/24"},
        {8, "05/03/2024"},  {1 | 16, "mar. 05/03 à 14h30"},
        {2, "mardi 05/03"}, {1 | 2 | 8, "mar. 05/03/2024"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Texte(DateFormat::DateEnChaine(t, c.Options, fr)), c.Attendu) << c.Options;
    // A year in front goes with the separator after it.
    EXPECT_EQ(Texte(DateFormat::DateEnChaine(t, 0, AnneeMoisJour())), "03-05");
    EXPECT_EQ(Texte(DateFormat::DateEnChaine(t, 4, AnneeMoisJour())), "24-03-05");
}

TEST(Duree, Unites) {
    // The second argument is the number of units in a day, 24 for hours and 1440 for minutes, so
    // half a day gives 12.
    EXPECT_DOUBLE_EQ(Duree::EnUnites(0.5, 24), 12);
    EXPECT_EQ(Duree::EnUnitesArrondies(1.0 / 48, 24), 1);  // half an hour rounds up
    // Halves go up, not away from zero: -0.5 gives 0, where 0.5 gave 1.
    EXPECT_EQ(Duree::EnUnitesArrondies(-1.0 / 48, 24), 0);
    EXPECT_EQ(Duree::EnUnitesArrondies(89.5 / 1440, 1440), 90);
    TypeDuree d = 0;
    // The way back divides by the units in a day: 90 minutes out of 1440 make 0.0625 day.
    Duree::DepuisUnites(d, 1440, 90);
    EXPECT_DOUBLE_EQ(d, 90.0 / 1440);
    Duree::DepuisUnitesEntieres(d, 24, 36);
    EXPECT_DOUBLE_EQ(d, 1.5);
}

}  // namespace
}  // namespace vx
