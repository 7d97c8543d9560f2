/*
 * Decides whether a day may be chosen and collects the excluded days. Exclusions added here are
 * stored as whole days and Verifier floors the date it is given, so the time of day plays no part
 * in the match.
 */
#include "ui/controls/calendrier/ReglesDates.h"

#include <cmath>

#include "foundation/time/Calendrier.h"

namespace vx {

TbsDaysOfWeek JourSemaine(TDateTime ADate) {
    // The calendar counts Sunday as 1, the enumeration as 0.
    return static_cast<TbsDaysOfWeek>(Calendrier::JourDeLaSemaine(std::floor(ADate)) - 1);
}

TypeRefusDate TReglesDates::Verifier(TDateTime ADate) const {
    const TDateTime jour = std::floor(ADate);
    if (DateMin != 0 && jour < DateMin) return RD_HorsBornes;
    if (DateMax != 0 && jour > DateMax) return RD_HorsBornes;
    if (JoursInterdits.Contient(JourSemaine(jour))) return RD_JourInterdit;
    if (DatesExclues.Contains(jour)) return RD_Exclue;
    return RD_Aucun;
}

TDateTime TReglesDates::Borner(TDateTime ADate) const {
    if (DateMin != 0 && ADate < DateMin) return DateMin;
    if (DateMax != 0 && ADate > DateMax) return DateMax;
    return ADate;
}

bool TReglesDates::Exclure(TDateTime ADate) {
    return DatesExclues.Add(std::floor(ADate));
}

void TReglesDates::ExclurePeriode(TDateTime ADebut, TDateTime AFin) {
    // From day 100 at 18:00 to day 102 at 0:00, this excludes 100, 101 and 102; an end before the
    // floored start excludes nothing.
    for (TDateTime d = std::floor(ADebut); d <= AFin; d += 1) Exclure(d);
}

void TReglesDates::ExclureDates(const std::vector<TDateTime>& ADates) {
    for (TDateTime d : ADates) Exclure(d);
}

}  // namespace vx
