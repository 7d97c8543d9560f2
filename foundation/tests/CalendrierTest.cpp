#include <gtest/gtest.h>

#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FormatDateHeure.h"

namespace vx {
namespace {

TEST(Calendrier, DatesDesDateTimes) {
    struct Cas {
        TDateTime Valeur;
        int Annee, Mois, Jour, Heure, Minute, JourSemaine;
    };
    const Cas cas[] = {
        {0.0, 1899, 12, 30, 0, 0, 7},     {25569.5, 1970, 1, 1, 12, 0, 5},
        {36526.0, 2000, 1, 1, 0, 0, 7},   {45356.0 + 14.5 / 24, 2024, 3, 5, 14, 30, 3},
        {-1.25, 1899, 12, 29, 6, 0, 6},  // before day 0 the fraction's magnitude is the time
        {-109205.0, 1601, 1, 1, 0, 0, 2}, {2958465.0, 9999, 12, 31, 0, 0, 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Valeur);
        const Calendrier::TypeDate d = Calendrier::DecoderDate(c.Valeur);
        const Calendrier::TypeHeure h = Calendrier::DecoderHeure(c.Valeur);
        EXPECT_EQ(d.Annee, c.Annee);
        EXPECT_EQ(d.Mois, c.Mois);
        EXPECT_EQ(d.Jour, c.Jour);
        EXPECT_EQ(h.Heure, c.Heure);
        EXPECT_EQ(h.Minute, c.Minute);
        EXPECT_EQ(Calendrier::JourDeLaSemaine(c.Valeur), c.JourSemaine);
        EXPECT_DOUBLE_EQ(
            Calendrier::EncoderDateHeure(c.Annee, c.Mois, c.Jour, c.Heure, c.Minute, 0, 0),
            c.Valeur);
    }
}

TEST(Calendrier, MoisEtAnneesBissextiles) {
    EXPECT_EQ(Calendrier::JoursDansMois(2024, 2), 29);
    EXPECT_EQ(Calendrier::JoursDansMois(1900, 2), 28);
    EXPECT_EQ(Calendrier::JoursDansMois(2000, 2), 29);
    EXPECT_EQ(Calendrier::JoursDansMois(2023, 4), 30);
    EXPECT_FALSE(Calendrier::DateValide(2023, 2, 29));
    EXPECT_FALSE(Calendrier::DateValide(2023, 13, 1));
    // A whole millisecond short of midnight stays on its day; half of one rounds into the next.
    EXPECT_EQ(Calendrier::DecoderDate(45356.0 + (86400000.0 - 1) / 86400000.0).Jour, 5);
    EXPECT_EQ(Calendrier::DecoderDate(45356.0 + (86400000.0 - 0.4) / 86400000.0).Jour, 6);
}

TEST(FormatDateHeure, Lettres) {
    const TFormatSettings fr = TFormatSettings::Francais();
    const TDateTime t = Calendrier::EncoderDateHeure(2024, 3, 5, 14, 30, 7, 45);
    struct Cas {
        const char16_t* Format;
        const char* Attendu;
    };
    const Cas cas[] = {
        {u"dd/mm/yyyy", "05/03/2024"},
        {u"d/M/yy", "5/3/24"},
        {u"dddd d mmmm yyyy", "mardi 5 mars 2024"},
        {u"ddd dd mmm", "mar. 05 mars"},
        {u"hh:nn:ss.zzz", "14:30:07.045"},
        {u"hh:mm", "14:30"},  // "m" right after an hour is the minutes
        {u"h'h'mm", "14h30"},
        {u"'le' dd", "le 05"},
        {u"\"d\" d", "d 5"},
        {u"ddddd", "05/03/2024"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Utf16VersUtf8(FormaterDateHeure(c.Format, t, fr)), c.Attendu);
    TFormatSettings autre = fr;
    autre.DateSeparator = u'-';
    autre.TimeSeparator = u'.';
    EXPECT_EQ(Utf16VersUtf8(FormaterDateHeure(u"dd/mm hh:nn", t, autre)), "05-03 14.30");
}

}  // namespace
}  // namespace vx
