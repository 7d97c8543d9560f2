// First form: the calendar keeps its values; the month grid, the header
// fields and the pop-up's window come with the calendar's own code.

#include "ui/controls/calendrier/CalendrierMois.h"

#include <cmath>

namespace vx {

TVXCustomMonthCalendar::TVXCustomMonthCalendar(TComponent* AOwner) : TVXCustomSkinPanel(AOwner) {}

TVXCustomMonthCalendar::~TVXCustomMonthCalendar() = default;

void TVXCustomMonthCalendar::SetDate(TDateTime ADate) {
    if (FDateMin != 0 && ADate < FDateMin) ADate = FDateMin;
    if (FDateMax != 0 && ADate > FDateMax) ADate = FDateMax;
    FDate = ADate;
}

void TVXCustomMonthCalendar::SetTodayDefault(bool AValue) {
    FTodayDefault = AValue;
}
void TVXCustomMonthCalendar::SetFirstDayOfWeek(TbsDaysOfWeek AValue) {
    FFirstDayOfWeek = AValue;
}
void TVXCustomMonthCalendar::SetBoldDays(bool AValue) {
    FBoldDays = AValue;
}

void TVXCustomMonthCalendar::SetPersonnalisationCalendrier(
    RefPtr<IPersonnalisationCalendrier> APersonnalisation) {
    FPersonnalisation = std::move(APersonnalisation);
}

void TVXCustomMonthCalendar::DefinirPlage(TDateTime A, TDateTime B, TDateTime ADate) {
    FDateMin = std::trunc(std::min(A, B));
    FDateMax = std::trunc(std::max(A, B));
    SetDate(ADate);
}

bool TVXCustomMonthCalendar::ExclureDate(TDateTime ADate) {
    return FDatesExclues.Add(std::trunc(ADate));
}

void TVXCustomMonthCalendar::ExclurePeriode(TDateTime ADebut, TDateTime AFin) {
    for (TDateTime d = std::trunc(ADebut); d <= AFin; d += 1) ExclureDate(d);
}

void TVXCustomMonthCalendar::ExclureDates(const std::vector<TDateTime>& ADates) {
    for (TDateTime d : ADates) ExclureDate(d);
}

void TVXCustomMonthCalendar::SetDateMin(TDateTime ADate) {
    FDateMin = ADate;
}
void TVXCustomMonthCalendar::SetDateMax(TDateTime ADate) {
    FDateMax = ADate;
}
void TVXCustomMonthCalendar::SetModeAffichageMois(TypeModeAffichageMois AMode) {
    FModeAffichageMois = AMode;
}
void TVXCustomMonthCalendar::InterdireJourSemaine(TbsDaysOfWeek AJour) {
    FJoursInterdits.Inclure(AJour);
}

TDateTime TVXCustomMonthCalendar::PremierJourAffiche() const {
    return FDate;
}
bool TVXCustomMonthCalendar::DateBloquee(TDateTime) const {
    return false;
}
String TVXCustomMonthCalendar::ConstruireHTML() const {
    return {};
}
void TVXCustomMonthCalendar::Redimensionner() {}
void TVXCustomMonthCalendar::ApresPremiereCreationFenetre() {}
void TVXCustomMonthCalendar::ChangeScale(int AM, int AD) {
    TVXCustomSkinPanel::ChangeScale(AM, AD);
}

TVXPopupMonthCalendar::TVXPopupMonthCalendar(TWinControl* ADateEdit)
    : TVXCustomMonthCalendar(ADateEdit),
      FProprietaire(dynamic_cast<IProprietaireCalendrier*>(ADateEdit)) {}

}  // namespace vx
