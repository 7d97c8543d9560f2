#include "ui/grid/saisies/SaisiePortCellule.h"

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/saisies/SaisiesListe.h"

namespace vx {
namespace VclSaisiePort {

bool SaisirPortDansCellule(std::uint16_t& APort, TVelmontListe& AListe, std::int32_t ACol,
                           std::int32_t ARow, TypeToucheDeValidation& ATouche, bool AModeTexte,
                           bool AAccepterReserve, bool AAttendre, bool ARefuserVide,
                           const TypePortsInterdits& APortsInterdits) {
    return SaisirPort(APort, &AListe, AListe.CellRect(ACol, ARow, true), ATouche, AModeTexte,
                      AAccepterReserve, AAttendre,
                      SaisiesListe::FonctionValidationCellule(AListe, {}), ARefuserVide,
                      APortsInterdits);
}

}  // namespace VclSaisiePort
}  // namespace vx
