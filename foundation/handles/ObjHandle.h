#pragma once
// A platform handle wrapped in a counted object, so that several owners can
// share it and it is closed exactly when the last of them lets go.

#include "foundation/objects/ObjetInterfacable.h"
#include "platform/handles/Handle.h"

namespace vx {

using THandle = plateforme::THandle;
inline constexpr THandle INVALID_HANDLE_VALUE = plateforme::INVALID_HANDLE_VALUE;

class IHandle : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AD9C2B7A-7D89-4872-9E95-5E5D01FB0FC9}");
    virtual THandle GetHandle() = 0;
    // Closes the handle held (unless none) when the new one differs, then keeps the new one.
    virtual void AffecterHandle(THandle AHandle) = 0;
};

class TObjHandle : public Implements<TObjetInterfacable, IHandle> {
public:
    explicit TObjHandle(THandle AHandle);
    ~TObjHandle() override;

    THandle GetHandle() override { return FHandle; }
    void AffecterHandle(THandle AHandle) override;

private:
    THandle FHandle;
};

RefPtr<IHandle> CreerHandle(THandle AHandle);

}  // namespace vx
