/*
 * Compiles the text-to-object association once and gives it its way of freeing objects.
 */
#include "foundation/containers/AssociationStringObject.h"

#include <utility>

#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

template class TAssociationTriee<String, TObject*>;

TAssociationStringObject::TAssociationStringObject(bool AProprietaire, bool AAvecLookupInverse)
    : TAssociationStringObject_BASE(nullptr, true, AProprietaire, AAvecLookupInverse) {}

void TAssociationStringObject::LibererValeur(TObject*& AValeur) {
    // The reference is cleared before the object goes, so destructor code cannot reach it through
    // AValeur.
    TObject* objet = std::exchange(AValeur, nullptr);
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(objet))
        interfacable->Liberer();
    else
        delete objet;
}

}  // namespace vx
