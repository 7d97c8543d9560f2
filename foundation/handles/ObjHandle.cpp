#include "foundation/handles/ObjHandle.h"

namespace vx {

TObjHandle::TObjHandle(THandle AHandle) : Implements(true), FHandle(AHandle) {}

TObjHandle::~TObjHandle() {
    AffecterHandle(INVALID_HANDLE_VALUE);
}

void TObjHandle::AffecterHandle(THandle AHandle) {
    if (AHandle == FHandle) return;
    // 0 is a handle like any other: only -1 means none.
    if (FHandle != INVALID_HANDLE_VALUE) plateforme::FermerHandle(FHandle);
    FHandle = AHandle;
}

RefPtr<IHandle> CreerHandle(THandle AHandle) {
    return Creer<TObjHandle>(AHandle);
}

}  // namespace vx
