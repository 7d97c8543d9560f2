#pragma once
// Command lines as texts and as argument vectors.
//
// Programs are started from argument vectors; a command line written as one
// text (to show it, to hand it to another program) follows the word rules
// of the POSIX shell, so that it can be cut back into the same words:
//   - blanks (space, tab, line ends) separate words;
//   - '...' keeps everything up to the next ' as it is;
//   - "..." keeps everything up to the next unescaped ", where \ escapes
//     only $ ` " \ and a line end;
//   - outside quotes, \ keeps the next character as it is.
// Nothing is expanded: no variables, no wildcards, no substitutions.

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// The argument as one word: unchanged when it is made only of letters,
// digits and _ @ % + = : , . / - (and is not empty); otherwise between
// single quotes, each ' written '\''.
String ArgumentCite(StringView AArgument);

// The arguments cited, separated by one blank.
String JoindreArguments(const std::vector<String>& AArguments);

// Cuts a command line into its words. False when a quote is not closed or
// the text ends with a lone \ (AMots is then left empty).
bool DecouperArguments(StringView ALigne, std::vector<String>& AMots);

}  // namespace vx
