#pragma once
// The texts printing shows whatever part of it fails.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(ChainesImpression_RS_ImpressionImpossible, u"Impression impossible !");
VX_RESOURCESTRING(ChainesImpression_RS_AucuneDonneeAImprimer, u"Aucune donnée à imprimer !");
VX_RESOURCESTRING(ChainesImpression_RS_EspaceRestreint, u"Espace trop restreint sur la page.");
VX_RESOURCESTRING(ChainesImpression_RS_DocumentSansNom, u"DocumentSansNom");

}  // namespace vx
