#pragma once
// The base of the services that register their own proxies: once built,
// the service defines them (DefinirProxies: a description, its attributes,
// a generic proxy with its client-kind mask) and registers each with
// EnregistrerProxy, which makes the service the proxy's implementation.

#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace vx {

class TServiceInvocable : public TObjetInterfacable {
    VX_CLASSE(TServiceInvocable, TObjetInterfacable)

public:
    // AProxies is not owned; it outlives the service's registrations.
    explicit TServiceInvocable(TListeProxiesServicesInvocables* AProxies);

protected:
    void AfterConstruction() override;
    virtual void DefinirProxies() = 0;
    void EnregistrerProxy(const RefPtr<IProxyServiceInvocable>& AProxy);

private:
    TListeProxiesServicesInvocables* FProxies;
};

}  // namespace vx
