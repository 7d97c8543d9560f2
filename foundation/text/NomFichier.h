#pragma once
// Names of files: the last dot, the name of a duplicate, and names brought
// to plain ASCII characters that every file system accepts.

#include "foundation/core/Types.h"

namespace vx {

// Position (1-based) of the last "." of the text, 0 when none.
int PositionDernierPoint(StringView ATexte);

// "liste.xml" -> "liste_dupl.xml", "nom" -> "nom_dupl". The last "." is
// sought in the whole text, folder part included.
void AjouterSuffixeDuplication(String& ANom);

// Ligatures expanded, the text brought to US-ASCII with best fit (a letter
// with a diacritic becomes its base letter, any other character "?"), then
// the characters ? * , " ~ / \ < > : | removed (so a replaced character is
// dropped). Blanks stay.
String NomFichierAscii(StringView ATexte);
// The same with every blank replaced by "_" before the removal.
String NomFichierAsciiSansEspaces(StringView ATexte);

}  // namespace vx
