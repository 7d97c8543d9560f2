#pragma once
// What the controller link has to tell the administrator goes to the
// controller entity's messages extension, whose display shows it; an
// entity without that extension shows nothing.

#include "console/entites/EntiteAdministrable.h"

namespace vx {

void AfficherMessageClientControleur(TEntiteAdministrable* AEntite, const String& AMessage,
                                     const String& ATitre);

}  // namespace vx
