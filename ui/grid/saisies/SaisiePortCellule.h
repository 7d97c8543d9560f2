#pragma once
// A TCP port typed in place over one cell of a grid: the port entry with
// the cell's rectangle as its zone, Enter, Tab and Right all moving on as
// Enter while the grid fills in its creation row, Enter or Tab otherwise.
//
// UI thread only.

#include <cstdint>

#include "ui/controls/saisies/SaisiePort.h"

namespace vx {

class TVelmontListe;

namespace VclSaisiePort {

bool SaisirPortDansCellule(std::uint16_t& APort, TVelmontListe& AListe, std::int32_t ACol,
                           std::int32_t ARow, TypeToucheDeValidation& ATouche, bool AModeTexte,
                           bool AAccepterReserve, bool AAttendre, bool ARefuserVide,
                           const TypePortsInterdits& APortsInterdits);

}  // namespace VclSaisiePort
}  // namespace vx
