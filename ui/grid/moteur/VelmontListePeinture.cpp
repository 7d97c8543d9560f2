// The grid's painting: into the off-screen bitmap, then copied to the
// window.

#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::Paint() {}

}  // namespace vx
