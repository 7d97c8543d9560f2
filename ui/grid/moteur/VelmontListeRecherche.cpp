// The incremental search: what the user types selects the first row that
// matches, through the owner's parser or the grid's own over the sorted
// column.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces it.
void TVelmontListe::KeyPress(Char& AKey) {
    TCustomControl::KeyPress(AKey);
}

}  // namespace vx
