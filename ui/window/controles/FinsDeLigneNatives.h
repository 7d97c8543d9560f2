#pragma once
// Line ends between a text as the controls give it (CR LF) and the text of
// Qt's text edits (one U+2029 paragraph separator, U+2028 line separator or
// LF per line end).

#include <QString>

#include "foundation/core/Types.h"

namespace vx {

// A line end of the native text.
bool EstFinLigneNative(char16_t C);
// The native text with CR LF line ends.
String TexteDepuisNatif(const QString& ANatif);
// CR LF, a lone CR or a lone LF become one native line end (LF).
QString TexteVersNatif(StringView ATexte);

// Positions in a CR LF text as the native edits count them: a CR LF is
// one character.
// The characters of ATexte counted so.
int NombreCaracteresCrLf(StringView ATexte);
// The end in ATexte of its first ACaracteres characters counted so.
std::size_t FinApresCaracteres(StringView ATexte, int ACaracteres);
// The lines of a CR LF text (one for an empty text).
int NombreLignesCrLf(StringView ATexte);

}  // namespace vx
