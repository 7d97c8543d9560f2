// The section of the showcase of the drawn controls that shows them in
// their host (filled by the section's own controls).

#include "app/demo/VitrineDessines.h"
#include "ui/controls/dessines/ControleDoubleTamponHote.h"

namespace vx {

void ConstruireSectionBoutonsDessines(TVitrineDessines& AVitrine, TWinControl* AZone) {
    auto* hote = new TVXDoubleBufferedHote(&AVitrine);
    hote->SetParent(AZone);
    hote->SetAlign(alClient);
}

}  // namespace vx
