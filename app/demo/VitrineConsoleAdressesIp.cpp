// The IP entry dialog in the console's showcase: a range with the blocks it
// is converted into (the block mode is pictured by the dialog's tests).

#include "app/demo/VitrineConsole.h"
#include "console/adressesip/FicheAjoutePlageIP.h"
#include "ui/controls/cases/VXRadioCheck.h"

namespace vx {

TCustomForm* CreerVitrineAdresseIpPlage(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheAjoutePlageIP>(AOwner);
    fiche->irdbtnConfigPlage->SetChecked(true);
    fiche->ValiderBornePlage(u"10.0.0.1", true);
    fiche->ValiderBornePlage(u"10.0.0.10", false);
    return fiche;
}

}  // namespace vx
