#include "invocation/callbacks/AbonneReponseCallback.h"

#include "invocation/callbacks/InterfacesCallback.h"

namespace vx {

void TAbonneReponseCallback::SurRetour(std::int32_t AIndiceMethode,
                                       const RefPtr<IContexteSerialisation>& AContexte,
                                       const Octets& ADonnees, std::int32_t AAutorisations) {
    if (!FProxy) return;
    // Held for the call: the object may end its own subscription meanwhile.
    RefPtr<IProxyServiceInvocable> proxy = FProxy;
    proxy->Invoquer(AIndiceMethode, AContexte, ADonnees, AAutorisations, nullptr);
}

void TAbonneReponseCallback::SurFin(bool AInterrompu, const String& AMessage) {
    RefPtr<IProxyServiceInvocable> proxy = std::move(FProxy);
    if (!proxy) return;
    if (RefPtr<ICallbackServiceAsynchrone> fin =
            Supports<ICallbackServiceAsynchrone>(proxy->GetService()))
        fin->FinCallback(AInterrompu, AMessage);
}

}  // namespace vx
