#pragma once
// Web and mail links written in a plain text: the editor opens the one
// under a Ctrl+click. A text may come from anyone (a server, a pasted
// message), so only links that name their scheme as http, https or mailto
// count: "file:", a local path or another program's scheme is no link.
//
//   LienEnPosition(u"voir https://exemple.fr.", 8)   // u"https://exemple.fr"
//   LienEnPosition(u"file:///etc/passwd", 3)         // u""

#include "foundation/core/Types.h"

namespace vx {

// The link that covers the character at APosition (UTF-16 index), without
// the punctuation that ends a sentence after it; empty when there is none.
String LienEnPosition(StringView ATexte, int APosition);

}  // namespace vx
