#pragma once
// The texts of the plate a cell shows when its column failed to paint it.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListe_RS_ErrorLong, u"Erreur");
VX_RESOURCESTRING(VXSkinListe_RS_ErrorShort, u"X");

}  // namespace vx
