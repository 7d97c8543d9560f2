// The settings dialog of the UDP search as the showcase shows it: opened
// on the application's defaults, not shown.

#include "app/demo/VitrineConsole.h"
#include "console/decouverte/FicheParametrageRechercheUDP.h"

namespace vx {

TCustomForm* CreerVitrineParametrageRechercheUDP(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheParametrageRechercheUDP>(AOwner);
    const TypeParametresRechercheUDP defauts = ParametresRechercheUDPParDefaut();
    fiche->Initialiser(defauts, defauts);
    return fiche;
}

}  // namespace vx
