#pragma once
// Texts written to the debugger's output.

#include "foundation/core/ArgFormat.h"
#include "foundation/core/Types.h"

namespace vx {

// Writes a text to the debugger's output.
void EcrireDansDebogueur(StringView ATexte);
// The text of Format, written to the debugger's output (a format that
// cannot be applied writes nothing).
void TracerDansDebogueur(StringView AFormat, ArgsFormat AArgs);

}  // namespace vx
