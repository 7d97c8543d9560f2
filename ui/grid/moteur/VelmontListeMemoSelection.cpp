// The selection kept across a reload of the rows: memorised by row keys
// (flat sources) or tree paths (tree sources), restored at the rows the
// keys have after the reload.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces every definition below.

void TVelmontListe::MemoriserSelection() {}

void TVelmontListe::MemoriserSelectionArbre() {}

void TVelmontListe::RestaurerSelection() {}

void TVelmontListe::RestaurerSelectionParCles(std::span<const std::uint32_t>) {}

}  // namespace vx
