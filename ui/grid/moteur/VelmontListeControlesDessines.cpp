// The grid's drawn controls: finding the one under a point.
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

TDrawControl* TVelmontListe::ControleSousPoint(std::int32_t X, std::int32_t Y,
                                               TypeDrawCtrlKinds AKinds, bool AToutes) {
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (!controle || !AKinds.Contient(static_cast<TypeDrawCtrlKind>(controle->GetKind())))
            continue;
        if (!AToutes && !controle->AvecSurvol()) continue;
        if (controle->ContientPoint({X, Y})) return controle.get();
    }
    return nullptr;
}

}  // namespace vx
