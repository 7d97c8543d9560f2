// First form of the section: an empty zone, filled with its controls.

#include "app/demo/VitrineEntrees.h"

namespace vx {

void ConstruireSectionTelephones(TVitrineEntrees& /*AVitrine*/, TWinControl* /*AZone*/) {}

}  // namespace vx
