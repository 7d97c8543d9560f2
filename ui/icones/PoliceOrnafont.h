#pragma once
// The icon font "Ornafont" is a program resource (RCDATA "Ornafont", the
// TrueType file built from ui/icones/police/): at start-up it is added to
// the process's fonts from memory, under its family name, and stays for
// the process's lifetime. The canvas then draws a glyph by its character
// in the face "Ornafont".

namespace vx {

inline constexpr const char16_t* NomPoliceOrnafont = u"Ornafont";

// Adds the font from the resources; False when the resource is missing or
// the font database refuses it (glyphs then show in a substituted face, and
// the program goes on). Needs the application's Qt GUI object. Once it has
// succeeded, later calls answer True without adding the font again.
bool ChargerPoliceOrnafont();

}  // namespace vx
