#include "users/droits/Droits.h"

namespace vx {

RefPtr<IDroitsApi> CreerDroitsApi(const TypeEnsemble<String>& ADroits) {
    return RefPtr<IDroitsApi>(Creer<TDroitsApi>(ADroits));
}

}  // namespace vx
