#pragma once
// Line breaks: bringing every break of a text to one style, and wrapping
// long lines.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx::RetourChariot {

enum class TStyleFinDeLigne : std::uint8_t { sflLF, sflCRLF };

// The process's default style.
inline constexpr TStyleFinDeLigne StyleFinDeLigneParDefaut = TStyleFinDeLigne::sflCRLF;

// The break text of a style: "\n" or "\r\n".
StringView TexteFinDeLigne(TStyleFinDeLigne AStyle);

// Every CR, every LF and every CR LF pair becomes the style's break.
String AjusterFinsDeLigne(StringView ATexte, TStyleFinDeLigne AStyle);
String FinsDeLigneStandard(StringView ATexte);

// Wraps the lines longer than ALargeur code units, each at its last blank at
// or before ALargeur (the blank ends the line), or cut at ALargeur when it
// has none. Lines are the parts between occurrences of ASautDeLigne, which
// is also the break inserted. A cut never separates the halves of a
// surrogate pair. A width below 1 counts as 1.
String CouperLignes(StringView ATexte, StringView ASautDeLigne, int ALargeur);
String CouperLignesStyle(StringView ATexte, int ALargeur, TStyleFinDeLigne AStyle);
String CouperLignesStandard(StringView ATexte, int ALargeur);

}  // namespace vx::RetourChariot
