#pragma once
// The basic text routines with the run time's conventions: positions are
// 1-based code-unit positions, 0 means not found; out-of-range positions and
// counts are clipped, never an error.

#include "foundation/core/Types.h"

namespace vx {

// Position of ASousChaine in ATexte at or after ADepart (1-based); 0 if absent
// or if ASousChaine is empty.
int Pos(StringView ASousChaine, StringView ATexte, int ADepart = 1);
int Pos(Char ACaractere, StringView ATexte, int ADepart = 1);
// ACompte code units from AIndex (1-based), clipped to the text.
String Copy(StringView ATexte, int AIndex, int ACompte);
// The text from AIndex to its end.
String Copy(StringView ATexte, int AIndex);
void Delete(String& ATexte, int AIndex, int ACompte);
void Insert(StringView ASource, String& ADestination, int AIndex);
inline int Length(StringView ATexte) {
    return static_cast<int>(ATexte.size());
}

// Remove leading and/or trailing characters of code 32 or below.
String Trim(StringView ATexte);
String TrimLeft(StringView ATexte);
String TrimRight(StringView ATexte);

// Case mapping of "a".."z" / "A".."Z" only (other characters unchanged).
String UpperCase(StringView ATexte);
String LowerCase(StringView ATexte);
// Ordinal comparison ignoring the case of "a".."z" only.
int CompareText(StringView A, StringView B);
bool SameText(StringView A, StringView B);

// Replaces every occurrence of AAncien (non-empty) by ANouveau.
String RemplacerTout(StringView ATexte, StringView AAncien, StringView ANouveau);

bool CommencePar(StringView ATexte, StringView APrefixe);
bool FinitPar(StringView ATexte, StringView ASuffixe);

// ASCII text (tests, identifiers) to String, byte per code unit.
String Latin1(std::string_view ATexte);

}  // namespace vx
