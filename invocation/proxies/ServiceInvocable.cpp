#include "invocation/proxies/ServiceInvocable.h"

namespace vx {

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AProxies)
    : TObjetInterfacable(true), FProxies(AProxies) {}

void TServiceInvocable::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    DefinirProxies();
}

void TServiceInvocable::EnregistrerProxy(const RefPtr<IProxyServiceInvocable>& AProxy) {
    AProxy->SetService(RefPtr<IInterface>(CommeInterface()));
    FProxies->AjouterProxy(AProxy);
}

}  // namespace vx
