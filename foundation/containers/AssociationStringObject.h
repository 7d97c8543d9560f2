#pragma once
// TAssociationStringObject: a sorted association of texts to objects, with
// unique keys compared by UTF-16 code units (case counts, no locale) and
// nullptr as the null value. When it owns its objects, an object that
// leaves it is freed (see TAssociationTriee for when that happens).

#include "foundation/containers/AssociationTriee.h"
#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

extern template class TAssociationTriee<String, TObject*>;

using TAssociationStringObject_BASE = TAssociationTriee<String, TObject*>;

class TAssociationStringObject : public TAssociationStringObject_BASE {
public:
    // Unique keys; owns its objects when AProprietaire; AAvecLookupInverse
    // keeps the value index (objects in address order).
    TAssociationStringObject(bool AProprietaire, bool AAvecLookupInverse);

protected:
    // Frees the object (an interfaced object is given up, and goes with its
    // last reference) and clears the reference.
    void LibererValeur(TObject*& AValeur) override;
};

}  // namespace vx
