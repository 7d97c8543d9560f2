#pragma once
// Which installed server executable goes with this console: the one that
// shares the deepest folder with the console's own executable, so that a
// console installed beside a server (…/A/B/Console and …/A/B/Srv) picks
// that server rather than one of a neighbouring installation (…/A/Srv).

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// The first of ACandidats (full paths, already known to match the
// console) whose folder shares with ACheminConsole a folder strictly
// longer than every earlier candidate's; a candidate that shares none is
// never chosen. Empty when none is chosen.
String ChoisirExecutableServeur(StringView ACheminConsole, const std::vector<String>& ACandidats);

}  // namespace vx
