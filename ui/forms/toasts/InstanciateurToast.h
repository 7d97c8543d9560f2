#pragma once
// TInstanciateurToast: the toast factory the start-up registers in
// FabriqueToast, so that controls below the forms can show a toast.
//
//   FabriqueToast = RefPtr<IInstanciateurToast>(Creer<TInstanciateurToast>());

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/services/I_Toast.h"

namespace vx {

class TInstanciateurToast : public Implements<TObjetInterfacable, IInstanciateurToast> {
public:
    // A new toast window over AOwner at each call (its callers keep theirs);
    // nullptr for a nil control. Raises EInvalidOperation for a control
    // without a form.
    RefPtr<IToast> CreerToast(TControl* AOwner) override;
};

}  // namespace vx
