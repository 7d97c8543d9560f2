#pragma once
// The messages a list shows once its lines are on the clipboard.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(VXSkinListe_RS_ClipboardCountOk,
                  u"La sélection a été copiée dans le presse-papiers");
VX_RESOURCESTRING(VXSkinListe_RS_ClipboardList, u"La liste a été copiée dans le presse-papiers");
VX_RESOURCESTRING(VXSkinListe_RS_ClipboardCumul,
                  u"Les lignes ont été copiées dans le presse-papiers");

}  // namespace vx
