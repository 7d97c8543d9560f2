#include "console/motsdepasse/ContexteSessionBaseUTI.h"

#include "users/base/BaseXiUTI.h"

namespace vx {

RefPtr<ISessionUtilisateur> TContexteSessionBaseUTI::GetSession() {
    if (FSession) return FSession;
    return FBase ? FBase->GetSessionCourante() : nullptr;
}

}  // namespace vx
