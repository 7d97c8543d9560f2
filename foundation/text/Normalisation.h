#pragma once
// Unicode mappings of texts, on ICU, in place of the platform's text
// services: folding (canonical decomposition, canonical composition,
// expansion of ligatures) and the locale-invariant lower-case mappings.
//
// Every mapping accepts any UTF-16 text: a lone surrogate is carried over
// unchanged.

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"

namespace vx {

enum class TIndicateurFoldString : std::uint8_t {
    ifsComposite,            // canonical decomposition (é -> e + U+0301)
    ifsPrecompose,           // canonical composition (e + U+0301 -> é)
    ifsDevelopperLigatures,  // Æ -> AE, ß -> ss, ﬁ -> fi, ǆ -> dž...
};
using TIndicateursFoldString = EnsembleEnum<TIndicateurFoldString>;

// Maps the text with the given flags: ligatures are expanded first, then the
// text is decomposed or composed. Returns False, with the calling thread's
// last platform error set to ERROR_INVALID_PARAMETER, when no flag is given
// or when both decomposition and composition are asked for, and with
// ERROR_NOT_ENOUGH_MEMORY when the result cannot be allocated (or the text
// is longer than ICU takes, 2^31 - 1 code units).
bool FoldString(StringView ATexte, TIndicateursFoldString AIndicateurs, String& AResultat);

// Lower-case mapping of the invariant locale: the one-to-one (simple)
// mappings of the Unicode root locale, so the length never changes
// (İ -> i, final sigma not special).
String MinusculesInvariantes(StringView ATexte);

// Upper-case mapping of the invariant locale, with the same one-to-one
// mappings (ß and ŉ stay as they are): the key under which names that
// compare without case are filed.
String MajusculesInvariantes(StringView ATexte);

// Lower-case mapping of one code unit with the same mappings; a surrogate
// code unit is returned unchanged.
Char MinusculeCaractere(Char ACaractere);

}  // namespace vx
