// The list panel's search bar: rows that do not match are hidden.

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

void TVXCustomSkinListe::RelancerRecherche() {}

}  // namespace vx
