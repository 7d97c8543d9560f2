/*
 * Converts between civil dates, days since 1970-01-01 and date-times, all by integer arithmetic
 * once the fraction of a date-time has been split off. Encoding goes from a date to a Unix day and
 * then shifts the origin by 25569; decoding goes through DecouperDateTime, which yields the Unix
 * day and the milliseconds used by the date, time and weekday functions. Nothing here keeps state
 * or checks its input: DateValide is a separate question for the caller to ask.
 */
#include "foundation/time/Calendrier.h"

#include <cmath>

namespace vx::Calendrier {

bool EstBissextile(int a) {
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

int JoursDansMois(int a, int m) {
    static constexpr int kJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && EstBissextile(a) ? 29 : kJours[m - 1];
}

bool DateValide(int a, int m, int j) {
    return m >= 1 && m <= 12 && j >= 1 && j <= JoursDansMois(a, m);
}

// Days from civil dates and back on 400-year eras (each era is 146097
// days), counted from 0000-03-01 so that the leap day ends the year.
std::int64_t JoursDepuisDate(int AAnnee, int AMois, int AJour) {
    std::int64_t a = AAnnee;
    // Months outside 1..12 carry into the year.
    std::int64_t m = AMois - 1;
    // Rounds towards minus infinity, where a plain division would round towards zero: month 0
    // becomes December of the year before, month 13 January of the next.
    a += m >= 0 ? m / 12 : -((11 - m) / 12);
    m = ((m % 12) + 12) % 12 + 1;
    a -= m <= 2 ? 1 : 0;
    // Subtracting 399 first makes negative years round down, so anneeEre stays in 0..399: year -1
    // is in era -1, as its year 399.
    const std::int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const std::int64_t anneeEre = a - ere * 400;
    // (153 * n + 2) / 5 gives the days before month n counted from March: 0 for March, 31 for
    // April, 61 for May.
    const std::int64_t jourAnnee = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + AJour - 1;
    const std::int64_t jourEre = anneeEre * 365 + anneeEre / 4 - anneeEre / 100 + jourAnnee;
    return ere * 146097 + jourEre - 719468;
}

TypeDate DateDepuisJours(std::int64_t AJours) {
    const std::int64_t z = AJours + 719468;
    const std::int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t jourEre = z - ere * 146097;
    // Takes out the leap days before dividing by 365. On the last day of an era, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would come to 400.
    const std::int64_t anneeEre =
        (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
    const std::int64_t jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
    const std::int64_t mp = (5 * jourAnnee + 2) / 153;
    TypeDate d;
    d.Jour = static_cast<int>(jourAnnee - (153 * mp + 2) / 5 + 1);
    d.Mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.Annee = static_cast<int>(anneeEre + ere * 400 + (d.Mois <= 2 ? 1 : 0));
    return d;
}

int JourSemaineDepuisJours(std::int64_t AJours) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((AJours % 7) + 7 + 4) % 7);
}

void DecouperDateTime(TDateTime AValeur, std::int64_t& AJoursUnix, std::int64_t& AMsDuJour) {
    const double entier = std::trunc(AValeur);
    std::int64_t jours = static_cast<std::int64_t>(entier);
    std::int64_t ms = std::llround(std::fabs(AValeur - entier) * static_cast<double>(kMsParJour));
    // Rounding can reach 24:00 exactly; the carry keeps AMsDuJour below kMsParJour, so
    // DecoderHeure cannot answer hour 24.
    if (ms >= kMsParJour) {
        ms -= kMsParJour;
        ++jours;
    }
    AJoursUnix = jours - static_cast<std::int64_t>(kJourUnixEnDateTime);
    AMsDuJour = ms;
}

TDateTime EncoderDate(int AAnnee, int AMois, int AJour) {
    return static_cast<double>(JoursDepuisDate(AAnnee, AMois, AJour)) + kJourUnixEnDateTime;
}

TDateTime EncoderDateHeure(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde,
                           int AMilliseconde) {
    const double date = EncoderDate(AAnnee, AMois, AJour);
    const double fraction =
        static_cast<double>(((AHeure * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilliseconde) /
        static_cast<double>(kMsParJour);
    // Before 1899-12-30 the time of day is the magnitude of the fraction.
    return date < 0 ? date - fraction : date + fraction;
}

TypeDate DecoderDate(TDateTime AValeur) {
    std::int64_t jours = 0, ms = 0;
    DecouperDateTime(AValeur, jours, ms);
    return DateDepuisJours(jours);
}

TypeHeure DecoderHeure(TDateTime AValeur) {
    std::int64_t jours = 0, ms = 0;
    DecouperDateTime(AValeur, jours, ms);
    TypeHeure h;
    h.Milliseconde = static_cast<int>(ms % 1000);
    h.Seconde = static_cast<int>(ms / 1000 % 60);
    h.Minute = static_cast<int>(ms / 60000 % 60);
    h.Heure = static_cast<int>(ms / 3600000);
    return h;
}

int JourDeLaSemaine(TDateTime AValeur) {
    std::int64_t jours = 0, ms = 0;
    DecouperDateTime(AValeur, jours, ms);
    return JourSemaineDepuisJours(jours) + 1;
}

}  // namespace vx::Calendrier
