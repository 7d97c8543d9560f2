#pragma once
// The text of a colour as the developer tools show it: the name of a
// standard or system colour constant ("clWhite", "clBtnFace"), else a
// dollar sign and eight upper-case hexadecimal digits ("$005F33B9").

#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"

namespace vx {

String ColorToString(TColor AColor);
// The colour of a constant's name ("clBtnFace"), ignoring ASCII case; False
// (ACouleur unchanged) for any other text.
bool IdentToColor(StringView ANom, TColor& ACouleur);

}  // namespace vx
