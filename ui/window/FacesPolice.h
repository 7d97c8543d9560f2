#pragma once
// The faces the screens ask for and the families that stand in for them:
// "Arial" and "Tahoma" are drawn with Liberation Sans (same advance widths
// as the first), "Courier New" with Liberation Mono, "Small Fonts" with
// DejaVu Sans; any other name is asked of the font database as it is (the
// program's own fonts, registered by family name).
//
// Pixel tests register the font files themselves (InscrireFichierPolice) so
// that the glyphs do not depend on what fontconfig picks on the machine.

#include <QString>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

QString FamilleDeFace(StringView AFace);

// Registers a font file with Qt's font database; False when Qt refuses it.
bool InscrireFichierPolice(const String& AChemin);

// Registers the Liberation and DejaVu files the stand-in families come
// from (Debian's fonts-liberation2 and fonts-dejavu-core); False when one
// is missing.
bool InscrirePolicesSubstitution();

// The faces a font choice can offer: the font database's families, and the
// faces drawn with a stand-in ("Arial", "Courier New", ...) while their
// stand-in family is there. Sorted, without repeats.
std::vector<String> FamillesPolicesDisponibles();

}  // namespace vx
