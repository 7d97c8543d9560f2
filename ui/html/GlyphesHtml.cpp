/*
 * Turns a badge or colour name into its enumeration value by table position; a negative position,
 * meaning not found, gives the first value.
 */
#include "ui/html/GlyphesHtml.h"

namespace vx {

TypeOrnafontSuperposition SuperpositionParNom(StringView ANom) {
    const int i = PositionDans(NomsSuperpositionsOrnafont, ANom);
    return i < 0 ? fsNone : static_cast<TypeOrnafontSuperposition>(i);
}

TypeOrnafontColor CouleurOrnafontParNom(StringView ANom) {
    const int i = PositionDans(NomsCouleursOrnafont, ANom);
    return i < 0 ? fcNone : static_cast<TypeOrnafontColor>(i);
}

}  // namespace vx
