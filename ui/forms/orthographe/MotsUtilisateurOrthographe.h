#pragma once
// The words of the user's own dictionary of a language ("default.dic" of
// the language's folder among the user's spelling dictionaries), as the
// spelling engine reads them into a checker and adds to them.
//
// A line that did not decode (invalid UTF-8, a broken UTF-16 pair) or that
// holds a NUL is no word: it is left out, and the trace kTraceOrthographe
// names the file and its lines. Such a file is never written back by
// AjouterMotUtilisateur, which would lose its bytes.

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// The words, without the "#LID" header line; empty when the file does not
// exist or ALangue is not a plain folder name.
std::vector<String> LireMotsUtilisateur(StringView ALangue);
// The language's file, made with its folders when missing (the user's
// spelling folder included: a new account has none). False, AChemin
// empty, when ALangue is not a plain folder name or a creation fails.
bool FichierMotsUtilisateur(StringView ALangue, String& AChemin);
// Adds the word (trimmed) unless the dictionary has it already, in any
// case; the file and its folder are made when missing. False when the
// word is empty, the file cannot be made or written, or it holds lines
// that could not be read.
bool AjouterMotUtilisateur(StringView ALangue, StringView AMot);

}  // namespace vx
