#pragma once
// The days a date edit and its calendar let the administrator choose: between
// two bounds (whole days; 0 is no bound on that side), not on a forbidden
// weekday, not an excluded day. Both controls ask the same rules, so that
// the field never accepts a day its pop-up refuses, nor the reverse.

#include <cstdint>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/DateTime.h"
#include "ui/controls/calendrier/I_PersonnalisationCalendrier.h"

namespace vx {

// Why a day is refused; the first rule broken, in this order.
enum TypeRefusDate : std::uint8_t {
    RD_Aucun = 0,
    RD_HorsBornes = 1,
    RD_JourInterdit = 2,
    RD_Exclue = 3,
};

// The weekday of a date (its time of day ignored).
TbsDaysOfWeek JourSemaine(TDateTime ADate);

struct TReglesDates {
    // Whole days: the setters of the controls floor them.
    TDateTime DateMin = 0;
    TDateTime DateMax = 0;
    TbsDaysOfWeeks JoursInterdits;
    TypeEnsemble<TDateTime> DatesExclues;

    // The day of ADate (its time ignored) checked against the rules.
    TypeRefusDate Verifier(TDateTime ADate) const;
    bool Autorisee(TDateTime ADate) const { return Verifier(ADate) == RD_Aucun; }
    // ADate brought into the bounds (unchanged when within them).
    TDateTime Borner(TDateTime ADate) const;

    // The day of ADate excluded; false when it already was.
    bool Exclure(TDateTime ADate);
    // Every day from ADebut's to AFin (AFin's own day when AFin has no time).
    void ExclurePeriode(TDateTime ADebut, TDateTime AFin);
    void ExclureDates(const std::vector<TDateTime>& ADates);
};

}  // namespace vx
