#include "ui/forms/toasts/InstanciateurToast.h"

#include "ui/forms/toasts/VXToastForm.h"

namespace vx {

RefPtr<IToast> TInstanciateurToast::CreerToast(TControl* AOwner) {
    if (!AOwner) return {};
    return RefPtr<IToast>(static_cast<IToast*>(new TVXToastForm(AOwner)));
}

}  // namespace vx
