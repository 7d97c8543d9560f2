#pragma once
// The proleptic Gregorian calendar on the system's two day scales: days
// since 1970-01-01 (the arithmetic base) and date-times (days since
// 1899-12-30, the fraction being the time of day). Negative date-times keep
// the run time's convention: the whole part is the day, the magnitude of
// the fraction the time of day (-1.25 is 1899-12-29 06:00).

#include <cstdint>

#include "foundation/core/DateTime.h"

namespace vx::Calendrier {

inline constexpr std::int64_t kMsParJour = 86400000;
// Day 1970-01-01 on the date-time scale.
inline constexpr double kJourUnixEnDateTime = 25569.0;

struct TypeDate {
    int Annee = 0;
    int Mois = 0;  // 1..12
    int Jour = 0;  // 1..31
};

struct TypeHeure {
    int Heure = 0;
    int Minute = 0;
    int Seconde = 0;
    int Milliseconde = 0;
};

bool EstBissextile(int AAnnee);
int JoursDansMois(int AAnnee, int AMois);
bool DateValide(int AAnnee, int AMois, int AJour);

// Days since 1970-01-01 of a date (valid or not: the arithmetic carries).
std::int64_t JoursDepuisDate(int AAnnee, int AMois, int AJour);
TypeDate DateDepuisJours(std::int64_t AJours);
// 0 = Sunday .. 6 = Saturday.
int JourSemaineDepuisJours(std::int64_t AJours);

// Date-times: whole days and milliseconds of the day (rounded to the
// nearest millisecond; 24:00 carries into the next day).
void DecouperDateTime(TDateTime AValeur, std::int64_t& AJoursUnix, std::int64_t& AMsDuJour);
TDateTime EncoderDate(int AAnnee, int AMois, int AJour);
TDateTime EncoderDateHeure(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde,
                           int AMilliseconde);
TypeDate DecoderDate(TDateTime AValeur);
TypeHeure DecoderHeure(TDateTime AValeur);
// 1 = Sunday .. 7 = Saturday, as the run time counts.
int JourDeLaSemaine(TDateTime AValeur);

}  // namespace vx::Calendrier
