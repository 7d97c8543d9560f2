// First form: the edit keeps its date and bounds; typing, the checks and
// the pop-up come with the date edit's own code.

#include "ui/controls/calendrier/EditionDateCalendrier.h"

#include <cmath>

#include "ui/controls/calendrier/CalendrierMois.h"

namespace vx {

TVXEditDateCalendar::TVXEditDateCalendar(TComponent* AOwner) : TVXCustomMaskEdit(AOwner) {}

TVXEditDateCalendar::~TVXEditDateCalendar() = default;

void TVXEditDateCalendar::SetDate(TDateTime ADate) {
    FDate = ADate;
}
void TVXEditDateCalendar::SetDateSansEvenement(TDateTime ADate) {
    FDate = ADate;
}
void TVXEditDateCalendar::ViderDate() {
    FDate = 0;
}
void TVXEditDateCalendar::SetTodayDefault(bool AValue) {
    FTodayDefault = AValue;
}

bool TVXEditDateCalendar::DateAutorisee(TDateTime ADate) const {
    std::uint8_t code = 0;
    CorrigerDate(ADate, code);
    return code == 0;
}

TDateTime TVXEditDateCalendar::CorrigerDate(TDateTime ADate, std::uint8_t& ACode) const {
    ACode = 0;
    return ADate;
}

bool TVXEditDateCalendar::ExclureDate(TDateTime ADate) {
    return FDatesExclues.Add(std::trunc(ADate));
}
void TVXEditDateCalendar::ExclurePeriode(TDateTime ADebut, TDateTime AFin) {
    for (TDateTime d = std::trunc(ADebut); d <= AFin; d += 1) ExclureDate(d);
}
void TVXEditDateCalendar::ExclureDates(const std::vector<TDateTime>& ADates) {
    for (TDateTime d : ADates) ExclureDate(d);
}
void TVXEditDateCalendar::SetDateMin(TDateTime ADate) {
    FDateMin = std::trunc(ADate);
}
void TVXEditDateCalendar::SetDateMax(TDateTime ADate) {
    FDateMax = std::trunc(ADate);
}
void TVXEditDateCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
    FModeAffichageMois = AMode;
}
void TVXEditDateCalendar::InterdireJourSemaine(TbsDaysOfWeek AJour) {
    FJoursInterdits.Inclure(AJour);
}

void TVXEditDateCalendar::OuvrirCalendrier() {}
void TVXEditDateCalendar::FermerCalendrier(bool) {
    FCalendrierOuvert = false;
}
void TVXEditDateCalendar::AnnulerCalendrier() {
    FermerCalendrier(false);
}

}  // namespace vx
