// The loop that edits cells one after another in place.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

// First form: the owner of this file replaces it.
bool TVelmontListe::EditerCellule(const TListCoord&) {
    return false;
}

}  // namespace vx
