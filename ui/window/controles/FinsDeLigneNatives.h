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

}  // namespace vx
