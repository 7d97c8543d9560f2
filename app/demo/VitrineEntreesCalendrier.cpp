// The month calendar of the showcase: September 2024 (a month starting on
// a Sunday, so the first row ends with the 1st), the 18th chosen, no day
// before the 5th and no weekend day choosable. The date is fixed so that
// the picture is the same every day.

#include "app/demo/VitrineEntrees.h"
#include "foundation/time/Calendrier.h"
#include "ui/controls/calendrier/CalendrierMois.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

void ConstruireSectionCalendrier(TVitrineEntrees& /*AVitrine*/, TWinControl* AZone) {
    auto* calendrier = new TVXMonthCalendar(AZone);
    calendrier->SetTodayDefault(false);
    calendrier->SetParent(AZone);
    calendrier->SetLeft(8);
    calendrier->SetTop(8);
    calendrier->SetDateMin(Calendrier::EncoderDate(2024, 9, 5));
    calendrier->SetDateMax(Calendrier::EncoderDate(2025, 6, 30));
    calendrier->SetJoursInterdits(TbsDaysOfWeeks{Sat, Sun});
    calendrier->SetDate(Calendrier::EncoderDate(2024, 9, 18));
    calendrier->Redimensionner();

    auto* regles = new TVXLabel(AZone);
    regles->SetParent(AZone);
    regles->SetWordWrap(true);
    regles->SetBounds(calendrier->Left() + calendrier->Width() + 16, 12,
                      AZone->Width() - calendrier->Width() - 40, 80);
    regles->SetCaption(
        u"Choix à partir du 5 septembre 2024, jusqu'au 30 juin 2025 ; ni samedi ni dimanche.");
}

}  // namespace vx
