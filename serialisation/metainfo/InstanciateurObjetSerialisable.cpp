/*
 * Creates objects through the creation function held in the class description, with the flag
 * choosing whether the last release frees them.
 */
#include "serialisation/metainfo/InstanciateurObjetSerialisable.h"

namespace vx {

TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable(TClass AClasseAInstancier)
    : Implements(static_cast<const void*>(AClasseAInstancier)) {}

TObject* TInstanciateurObjetSerialisable::InstancierObjetSerialisable(
    bool ALibererSurDernierRelease) {
    TClass classe = ClasseAInstancier();
    // A missing class, or one without a creation function, gives nullptr instead of a call through
    // a null pointer.
    if (!classe || !classe->Creer) return nullptr;
    return classe->Creer(ALibererSurDernierRelease);
}

TObject* TInstanciateurObjetSerialisable::Instancier() {
    return InstancierObjetSerialisable(false);
}

}  // namespace vx
