#pragma once
// Routines on texts: searching from the end, cutting at a separator,
// splitting and joining (plain and with an escape character), removing
// characters and accents, and the normalisation applied before comparing.
//
// Positions are 1-based code-unit positions, 0 meaning not found. The
// routines keep no state; only FoldString-based ones can fail.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Normalisation.h"

namespace vx {

VX_RESOURCESTRING(Chaine_RS_TableauChainesMalForme, u"Chaîne de caractères tronquée");

namespace Chaine {

// Whether a text search must match case and diacritics.
enum class TypeSearchSensitive : std::uint8_t { ssCaseSensitive, ssDiacriticsSensitive };
using TypeSearchSensitives = EnsembleEnum<TypeSearchSensitive>;

// --- Searching and cutting

bool ContientCaractere(Char ACaractere, StringView ATexte);
// The last position of the character at or before ADepart; ADepart not above
// 0, or not below the text's length, searches from the end.
int DernierePositionCaractere(Char ACaractere, StringView ATexte, int ADepart = 0);
// The last position where the substring begins, at or before ADepart when
// ADepart is above 0 and below Length(text) - Length(substring) + 1. 0 when
// absent, when the substring is longer than the text, or when it is empty.
int DernierePositionSousChaine(StringView ASousChaine, StringView ATexte, int ADepart = 0);
// Returns the part of ATexte before the first separator and leaves the part
// after it in ATexte; without a separator, returns the whole text and
// empties ATexte.
String ExtraireJusquACaractere(String& ATexte, Char ASeparateur);
String ExtraireJusquASeparateur(String& ATexte, StringView ASeparateur);
// The longest common prefix, taken from A; without ASensibleALaCasse two
// characters match when their lower-case forms are equal. A prefix never
// ends between the two halves of a surrogate pair.
String PrefixeCommun(StringView A, StringView B, bool ASensibleALaCasse);

// --- Building and splitting

// Appends AAjout, with ASeparateur before it when ATexte was not empty.
void AjouterAvecSeparateur(String& ATexte, StringView AAjout, StringView ASeparateur);
// The same with CR LF.
void AjouterLigne(String& ATexte, StringView ALigne);
// Cuts the text at each separator into at most ANombreMax parts (the last
// holding the rest; negative: no limit; 0: no part). With
// ASupprimerEspaces, parts lose their leading and trailing characters of
// code 32 or below. An empty text gives one empty part.
std::vector<String> Decouper(StringView ATexte, StringView ASeparateur, int ANombreMax = -1,
                             bool ASupprimerEspaces = false);
// Every element followed by ASeparateur; inside an element, ASeparateur and
// AEchappement are preceded by AEchappement.
String JoindreAvecEchappement(const std::vector<String>& AElements, Char ASeparateur,
                              Char AEchappement);
// The inverse: raises Exception (Chaine_RS_TableauChainesMalForme) when the
// text does not end with the separator or ends with a lone escape.
std::vector<String> DecouperAvecEchappement(StringView ATexte, Char ASeparateur, Char AEchappement);

// --- Removal and normalisation

// Removes every occurrence of each character of ACaracteres.
void SupprimerCaracteres(String& ATexte, StringView ACaracteres);
// The FoldString mapping; raises the system-error exception ("FoldString")
// when the flags are refused.
String AppliquerFoldString(StringView ATexte, TIndicateursFoldString AIndicateurs);
String DevelopperLigatures(StringView ATexte);
// Decomposes, drops the combining diacritical marks U+0300..U+036F and
// recomposes: "Élève" -> "Eleve".
String SupprimerAccents(StringView ATexte);
// U+0131 (dotless i) -> "i", U+0130 (I with dot above) -> "I".
String NormaliserITurcs(StringView ATexte);
// The text brought to the form in which texts equal under AOptions are
// identical: Turkish i's (when asked and AOptions is not empty), then accents
// removed (ignoring non-spacing marks), then invariant lower case (ignoring
// case).
String NormaliserPourComparaison(StringView ATexte, TOptionsComparaison AOptions,
                                 bool ANormaliserITurcs);

}  // namespace Chaine

}  // namespace vx
