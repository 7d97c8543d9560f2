// The date edit of the showcase: a fixed date (the picture must not change
// from one day to the next), Sundays forbidden, its calendar opened for the
// picture under the field.

#include "app/demo/VitrineEntrees.h"
#include "foundation/time/Calendrier.h"
#include "ui/controls/calendrier/EditionDateCalendrier.h"
#include "ui/controls/libelles/VXLabel.h"

namespace vx {

void ConstruireSectionDate(TVitrineEntrees& AVitrine, TWinControl* AZone) {
    auto* libelle = new TVXLabel(&AVitrine);
    libelle->SetParent(AZone);
    libelle->SetBounds(12, 15, 150, 16);
    libelle->SetCaption(u"Première séance (pas le dimanche) :");

    auto* date = new TVXEditDateCalendar(&AVitrine);
    date->SetParent(AZone);
    date->SetBounds(200, 12, 110, 20);
    date->InterdireJourSemaine(Sun);
    date->SetDate(Calendrier::EncoderDate(2024, 9, 18));

    AVitrine.AjouterPreparation(TVitrineEntrees::ecCalendrier,
                                [date] { date->OuvrirCalendrier(); });
}

}  // namespace vx
