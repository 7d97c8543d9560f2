#pragma once
// The icon font's glyph-name table: every glyph of "Ornafont" by its name
// ("C_icon_" and a suffix saying what it shows) and its code, in the
// private-use area from $E900 to $F2D4. The table is written once, in
// ui/icones/police/glyphes.txt, from which both the font and these rows
// are built: a code cannot be in one without the other.

#include <span>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/traces/TracePngEcran.h"

namespace vx {

struct TypeGlypheOrnafont {
    const char16_t* Nom;
    char16_t Code;
};

// The glyphs the code names directly (the table holds them all by name).
inline constexpr char16_t C_icon_ellipsis_horizontal = 0xF141;
// Commands that need administrator rights, drawn only where the program's
// own shield picture ("BouclierUAC") is missing.
inline constexpr char16_t C_icon_bouclier_elevation = 0xEA4D;

// The rows in the table's order (by code); codes and names are distinct.
std::span<const TypeGlypheOrnafont> GlyphesOrnafont();

// A new list of the (name, code) pairs, as the image tracer keeps it.
std::vector<TypeNomGlyphe> ListeNomsGlyphes();

// The glyph's name, empty when the font has no glyph at that code.
String NomGlypheOrnafont(char32_t ACode);

// Makes the table the image tracer's source of glyph names: called once at
// start-up, before any developer view lists glyphs.
void InscrireNomsGlyphesOrnafont();

}  // namespace vx
