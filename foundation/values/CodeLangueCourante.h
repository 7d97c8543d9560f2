#pragma once
// The codes of the current language; a translation replaces these texts.

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The Windows language identifier, in decimal.
VX_RESOURCESTRING(CodeLangueCourante_RS_SP_IdLangue, u"1036");
VX_RESOURCESTRING(CodeLangueCourante_RS_SP_CodeLangueIso639_1, u"fr");
VX_RESOURCESTRING(CodeLangueCourante_RS_SP_CodeLangueIso639_2, u"fra");
VX_RESOURCESTRING(CodeLangueCourante_RS_SP_CodeLangueIetf, u"fr-FR");

}  // namespace vx
