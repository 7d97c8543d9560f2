/*
 * Checks the conversions between a system time, held as milliseconds since 1601-01-01 UTC, and ISO
 * 8601 texts, broken-down fields, day-based date-times, file times and tick counts. Most tests
 * compare fixed pairs or convert there and back, so an error in one direction shows up against the
 * other. Tests that need local time install a zone through a TZoneTemporaire, which acts until its
 * scope ends. The clock tests read live clocks and therefore allow a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "foundation/time/VXTickCount.h"
#include "platform/horloges/Horloges.h"

namespace vx {
namespace {

using namespace VXTickCount;

// 1601-01-01 to 1970-01-01 is 134774 days of 86400000 ms. Adding this to a Unix time in
// milliseconds gives a system time.
constexpr std::int64_t k1970 = 11644473600000LL;

std::string Texte(const String& s) {
    return Utf16VersUtf8(s);
}

TEST(VXTickCount, ISO8601DansLesDeuxSens) {
    struct Cas {
        std::int64_t Instant;
        const char16_t* Texte;
    };
    // The cases sit on edges: the origin, the Unix epoch and the millisecond before it, the last
    // four-digit year, and a leap day in a century year. There 951782400000 is midnight and
    // 3723004 is 1 h 2 min 3 s 4 ms (3600000 + 120000 + 3000 + 4).
    const Cas cas[] = {
        {0, u"1601-01-01T00:00:00.000Z"},
        {k1970, u"1970-01-01T00:00:00.000Z"},
        {k1970 + 951782400000LL + 3723004, u"2000-02-29T01:02:03.004Z"},
        {k1970 - 1, u"1969-12-31T23:59:59.999Z"},
        {265046774399999LL, u"9999-12-31T23:59:59.999Z"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Texte(HeureSystemeVersISO8601(c.Instant)), Texte(c.Texte));
        EXPECT_EQ(ISO8601VersHeureSysteme(c.Texte), c.Instant) << Texte(c.Texte);
    }
}

TEST(VXTickCount, ISO8601InversesDe1601A9999) {
    // The bound comes from the parser itself, and the step of about 91.7 days gives some 33000
    // instants. The assertion inside the loop stops at the first mismatch instead of reporting
    // thousands.
    const std::int64_t fin = ISO8601VersHeureSysteme(u"9999-12-31T23:59:59.999Z");
    // A step that is not a whole number of days or seconds visits every
    // kind of date, time and leap year.
    for (std::int64_t t = 0; t <= fin; t += 7919993713LL) {
        const String s = HeureSystemeVersISO8601(t);
        ASSERT_EQ(ISO8601VersHeureSysteme(s), t) << Texte(s);
    }
}

TEST(VXTickCount, SystemTime) {
    const TSystemTime st =
        HeureSystemeVersSystemTime(k1970 + 1709649000123LL);  // 2024-03-05 14:30:00.123
    EXPECT_EQ(st.Annee, 2024);
    EXPECT_EQ(st.Mois, 3);
    EXPECT_EQ(st.Jour, 5);
    // Weekdays are numbered with Monday as 1, so Tuesday is 2.
    EXPECT_EQ(st.JourSemaine, 2);  // a Tuesday
    EXPECT_EQ(st.Heure, 14);
    EXPECT_EQ(st.Minute, 30);
    EXPECT_EQ(st.Seconde, 0);
    EXPECT_EQ(st.Milliseconde, 123);
    EXPECT_EQ(HeureSystemeVersSystemTime(0).JourSemaine, 1);  // 1601-01-01 was a Monday
    EXPECT_EQ(SystemTimeVersHeureSysteme(st), k1970 + 1709649000123LL);
}

TEST(VXTickCount, TexteMalForme) {
    // Every text strays from the fixed 24-character form: milliseconds left out, lower-case "t" or
    // "z", other separators, a trailing blank, or nothing at all. The message must quote the whole
    // text, blank included.
    const char16_t* textes[] = {
        u"1970-01-01T00:00:00Z",      u"1970-01-01t00:00:00.000Z",
        u"1970-01-01T00:00:00.000z",  u"1970/01/01T00:00:00.000Z",
        u"1970-01-01 00:00:00.000Z",  u"1970-01-01T00:00:00,000Z",
        u"1970-01-01T00:00:00.000Z ", u"",
    };
    for (const char16_t* t : textes) {
        try {
            ISO8601VersHeureSysteme(t);
            ADD_FAILURE() << Texte(t);
        } catch (const EConvertError& e) {
            EXPECT_EQ(Texte(e.Message()),
                      "'" + Texte(t) + "' ne correspond pas à une date et une heure correctes");
        }
    }
}

TEST(VXTickCount, ChampQuiNEstPasUnEntier) {
    try {
        // The separators are all in place, so the failure comes from converting the year, and the
        // message quotes that field alone.
        ISO8601VersHeureSysteme(u"19x0-01-01T00:00:00.000Z");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(Texte(e.Message()), "'19x0' n'est pas une valeur entière correcte");
    }
}

TEST(VXTickCount, DateImpossible) {
    // These texts are well formed but name no valid instant. 1900 is not a leap year, being a
    // century not divisible by 400, and the last moment of 1600 lies 1 ms before the origin.
    const char16_t* textes[] = {
        u"2024-13-01T00:00:00.000Z", u"2024-02-30T00:00:00.000Z", u"1900-02-29T00:00:00.000Z",
        u"2024-01-32T00:00:00.000Z", u"2024-01-01T24:00:00.000Z", u"2024-01-01T00:60:00.000Z",
        u"1600-12-31T23:59:59.999Z", u"2024-00-10T00:00:00.000Z",
    };
    for (const char16_t* t : textes) {
        try {
            ISO8601VersHeureSysteme(t);
            ADD_FAILURE() << Texte(t);
        } catch (const EConvertError&) {
            // This handler stands before the general one so that a conversion error counts as a
            // failure: the refusal must come from the date check, not from the parsing.
            ADD_FAILURE() << "conversion error for " << Texte(t);
        } catch (const Exception& e) {
            EXPECT_EQ(Texte(e.Message()),
                      "Erreur interne (SystemTimeToFileTime, 0x00000057) : Paramètre incorrect");
        }
    }
    EXPECT_EQ(ISO8601VersHeureSysteme(u"2024-02-29T00:00:00.000Z"), k1970 + 1709164800000LL);
}

TEST(VXTickCount, InstantHorsDuDomaine) {
    // A file time counts 100 ns units, 10000 per millisecond. The second value, 922337203685478,
    // is the first whose product with 10000 no longer fits in 64 signed bits.
    for (std::int64_t t :
         {std::int64_t{-1}, std::numeric_limits<std::int64_t>::max() / 10000 + 1}) {
        try {
            HeureSystemeVersISO8601(t);
            ADD_FAILURE() << t;
        } catch (const Exception& e) {
            EXPECT_EQ(Texte(e.Message()),
                      "Erreur interne (FileTimeToSystemTime, 0x00000057) : Paramètre incorrect");
        }
    }
}

TEST(VXTickCount, DateTimeEnUTC) {
    EXPECT_EQ(HeureSystemeVersDateTime(k1970, true), 25569.0);
    // 1970-01-01 is day 25569 and lies 134774 days after 1601-01-01, hence 25569 - 134774 =
    // -109205.
    EXPECT_EQ(HeureSystemeVersDateTime(0, true), -109205.0);
    EXPECT_EQ(DateTimeVersHeureSysteme(25569.0, true), k1970);
    EXPECT_EQ(DateTimeVersHeureSysteme(25569.5, true), k1970 + 43200000);
    // 1/2048 and 3/2048 of a day are 42187.5 and 126562.5 ms: ties go to the even neighbour.
    EXPECT_EQ(DateTimeVersHeureSysteme(-109205.0 + 1.0 / 2048, true), 42188);
    // Adding a fraction to a negative day still moves forward in time. Both fractions are exact in
    // binary, so these are true ties: 126562.5 goes down to 126562, while 42187.5 went up to
    // 42188.
    EXPECT_EQ(DateTimeVersHeureSysteme(-109205.0 + 3.0 / 2048, true), 126562);
    // So many days cannot be expressed in 64-bit milliseconds, and C++ leaves such a cast
    // undefined, so a range error is expected instead.
    EXPECT_THROW(DateTimeVersHeureSysteme(1e300, true), ERangeError);
    // Every millisecond survives the trip through a date-time.
    for (std::int64_t t = 0; t < 265046774399999LL; t += 3303303303LL + 7)
        ASSERT_EQ(DateTimeVersHeureSysteme(HeureSystemeVersDateTime(t, true), true), t) << t;
}

TEST(VXTickCount, DateTimeEnHeureLocale) {
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    ASSERT_TRUE(paris.Valide());
    struct Cas {
        const char16_t* Utc;
        int Heure, Minute;  // local time of the same day
    };
    // The last two instants are one second apart in UTC, yet local time jumps from 01:59:59 (one
    // hour ahead) to 03:00:00 (two hours ahead).
    const Cas cas[] = {
        {u"2024-07-01T12:00:00.000Z", 14, 0},  // summer time
        {u"2024-01-15T12:00:00.000Z", 13, 0},  // winter time
        {u"2024-03-31T00:59:59.000Z", 1, 59},  // just before clocks go forward
        {u"2024-03-31T01:00:00.000Z", 3, 0},
    };
    for (const auto& c : cas) {
        const std::int64_t instant = ISO8601VersHeureSysteme(c.Utc);
        const TDateTime local = HeureSystemeVersDateTime(instant, false);
        const Calendrier::TypeHeure h = Calendrier::DecoderHeure(local);
        EXPECT_EQ(h.Heure, c.Heure) << Texte(c.Utc);
        EXPECT_EQ(h.Minute, c.Minute) << Texte(c.Utc);
        // The date-time carries no zone, so the way back works only while the same zone is in
        // force.
        EXPECT_EQ(DateTimeVersHeureSysteme(local, false), instant) << Texte(c.Utc);
    }
}

TEST(VXTickCount, HeuresLocalesManquantesOuDoubles) {
    // The missing 02:30 less one hour gives 01:30 UTC. The doubled 02:30 less two hours gives
    // 00:30 UTC; its second occurrence would be 01:30 UTC.
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    // 02:30 does not exist on 2024-03-31: read with the winter offset.
    EXPECT_EQ(
        DateTimeVersHeureSysteme(Calendrier::EncoderDateHeure(2024, 3, 31, 2, 30, 0, 0), false),
        ISO8601VersHeureSysteme(u"2024-03-31T01:30:00.000Z"));
    // 02:30 occurs twice on 2024-10-27: the first, in summer time.
    EXPECT_EQ(
        DateTimeVersHeureSysteme(Calendrier::EncoderDateHeure(2024, 10, 27, 2, 30, 0, 0), false),
        ISO8601VersHeureSysteme(u"2024-10-27T00:30:00.000Z"));
}

TEST(VXTickCount, ZoneInjectable) {
    FuseauHoraire::TZoneTemporaire utc(u"UTC");
    ASSERT_TRUE(utc.Valide());
    EXPECT_EQ(HeureSystemeVersDateTime(k1970, false), 25569.0);
    {
        // An unknown name is reported by Valide and leaves the enclosing zone, UTC, in force.
        FuseauHoraire::TZoneTemporaire inconnue(u"Nulle/Part");
        EXPECT_FALSE(inconnue.Valide());
        EXPECT_EQ(Texte(FuseauHoraire::Identifiant()), "UTC");
    }
    {
        FuseauHoraire::TZoneTemporaire tokyo(u"Asia/Tokyo");
        EXPECT_EQ(HeureSystemeVersDateTime(k1970, false), 25569.0 + 9.0 / 24);
    }
    // The end of the inner scope must have put UTC back.
    EXPECT_EQ(Texte(FuseauHoraire::Identifiant()), "UTC");
}

TEST(VXTickCount, HorlogesEtPassageDeLUneALAutre) {
    const std::int64_t systeme = HeureSystemeMs();
    // The two clocks are read one after the other, so they can only be compared within a margin.
    EXPECT_LE(std::llabs(systeme - (plateforme::HeureSystemeUnixMs() + k1970)), 1000);
    const std::int64_t tick = TickCount64();
    EXPECT_LE(std::llabs(TickCountVersHeureSysteme(tick) - HeureSystemeMs()), 100);
    EXPECT_LE(std::llabs(HeureSystemeVersTickCount(HeureSystemeMs()) - TickCount64()), 100);
    EXPECT_LE(std::llabs(ISO8601VersTickCount(TickCountVersISO8601(tick)) - tick), 100);
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    EXPECT_LE(std::llabs(DateTimeVersTickCount(TickCountVersDateTime(tick, false), false) - tick),
              100);
    // A deadline an hour ahead stays an hour ahead once written out.
    const std::int64_t echeance = HeureSystemeVersTickCount(HeureSystemeMs() + 3600000);
    EXPECT_NEAR(static_cast<double>(echeance - TickCount64()), 3600000.0, 100.0);
}

TEST(VXTickCount, FileTime) {
    EXPECT_EQ(FileTimeVersHeureSysteme(116444736000000000LL), k1970);
    // 9999 units are just short of one millisecond: the division truncates to 0 where rounding
    // would give 1.
    EXPECT_EQ(FileTimeVersHeureSysteme(9999), 0);
}

TEST(VXTickCount, DelaiAttente) {
    struct Cas {
        std::int64_t Delai;
        std::int32_t Attendu;
    };
    // Zero and negative delays, the 64-bit minimum included, all give -1. Cut to 32 bits, the last
    // two delays would become 0 and 5; they must stop at 2147483647.
    const Cas cas[] = {
        {0, -1},
        {-5, -1},
        {std::numeric_limits<std::int64_t>::min(), -1},
        {1500, 1500},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        // Beyond 32 bits: the longest finite wait, never a wrapped count.
        {std::int64_t{1} << 32, std::numeric_limits<std::int32_t>::max()},
        {(std::int64_t{1} << 32) + 5, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cas) EXPECT_EQ(DelaiAttente(c.Delai), c.Attendu) << c.Delai;
}

}  // namespace
}  // namespace vx
