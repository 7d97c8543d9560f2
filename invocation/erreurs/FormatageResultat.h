#pragma once
// A result as text for a message box: its message, then, when it has
// details, a blank line, "Détail :" and each entry of its whole tree on a
// line of its own.

#include "foundation/core/ChaineRessource.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

VX_RESOURCESTRING(FormatageResultat_RS_Detail, u"Détail :");

String FormaterResultat(IResultat* AResultat);

}  // namespace vx
