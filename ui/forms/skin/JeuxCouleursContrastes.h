#pragma once
// The six contrasted colour sets that screens offer beside the ordinary
// ones (stronger middle shades, for administrators who want more contrast).

#include <array>

#include "foundation/core/ChaineRessource.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"

namespace vx {

VX_RESOURCESTRING(VXJeuxCouleursContrastes_RS_Bordeaux, u"Bordeaux");
VX_RESOURCESTRING(VXJeuxCouleursContrastes_RS_Jaune, u"Jaune");
VX_RESOURCESTRING(VXJeuxCouleursContrastes_RS_Bleu, u"Bleu");
VX_RESOURCESTRING(VXJeuxCouleursContrastes_RS_Turquoise, u"Turquoise");
VX_RESOURCESTRING(VXJeuxCouleursContrastes_RS_Vert, u"Vert");
VX_RESOURCESTRING(VXJeuxCouleursContrastes_RS_Violet, u"Violet");

namespace VXJeuxCouleursContrastes {

// The six sets in their order of definition (names translated).
std::array<TJeuxCouleurs, 6> Liste();
// The contrasted "Bleu": what a position past the list answers.
TJeuxCouleurs Bleu();

}  // namespace VXJeuxCouleursContrastes

}  // namespace vx
