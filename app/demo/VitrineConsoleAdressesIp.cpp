// The IP entry dialog in the console's showcase: a block with its mask list
// and the sentence that says which addresses it holds, and a range with the
// blocks it is converted into.

#include "app/demo/VitrineConsole.h"
#include "console/adressesip/FicheAjoutePlageIP.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/ComboSkin.h"

namespace vx {

TCustomForm* CreerVitrineAdresseIpBloc(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheAjoutePlageIP>(AOwner);
    fiche->ValiderAdresseBloc(u"10.0.0.8");
    fiche->icmbxMasque->SetItemIndex(1);  // /31
    fiche->ActualiserBloc();
    return fiche;
}

TCustomForm* CreerVitrineAdresseIpPlage(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheAjoutePlageIP>(AOwner);
    fiche->irdbtnConfigPlage->SetChecked(true);
    fiche->ValiderBornePlage(u"10.0.0.1", true);
    fiche->ValiderBornePlage(u"10.0.0.10", false);
    return fiche;
}

}  // namespace vx
