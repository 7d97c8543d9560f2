#include "foundation/objects/Instanciateur.h"

#include <memory>

namespace vx {

TCustomInstanciateur::TCustomInstanciateur(const void* AClasseAInstancier)
    : Implements(true), FClasseAInstancier(AClasseAInstancier) {}

RefPtr<IInterface> TCustomInstanciateur::InstancierInterface() {
    TObject* objet = InstancierPourInterface();
    if (!objet) return nullptr;
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet);
    if (!interfacable) {
        // An object without interfaces cannot be handed out this way.
        delete objet;
        return nullptr;
    }
    return Supports<IInterface>(interfacable);
}

}  // namespace vx
