#pragma once
// What a callback parameter may offer besides its own interface.

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

// Turns an interface that cannot travel into one that can, and back: the
// caller exposes the invokable counterpart of its object, the receiver
// gets the local interface wrapped around a proxy of it.
class IConvertisseurInterfaceAsync : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5208B61E-752C-482D-B076-9B4F477DE66B}");
    virtual TGUID GetGuidInterfaceLocale() = 0;
    virtual RefPtr<IInterface> VersAsynchrone(const RefPtr<IInterface>& ALocale) = 0;
    virtual RefPtr<IInterface> DepuisAsynchrone(const RefPtr<IInterface>& AProxy) = 0;

protected:
    ~IConvertisseurInterfaceAsync() = default;
};

// Offered by a callback object that wants to know when the remote side is
// done with it (or the connection ended first).
class ICallbackServiceAsynchrone : public IInterface {
public:
    static constexpr TGUID IID = Guid("{76E94CC4-7B56-4BDF-B658-983786818A35}");
    virtual void FinCallback(bool AInterrompu, const String& AMessage) = 0;

protected:
    ~ICallbackServiceAsynchrone() = default;
};

}  // namespace vx
