#pragma once
// The caller's side of a callback parameter: the subscription that
// receives the calls back under the number sent in place of the object,
// and runs them on the object through a serving proxy. It ends when the
// remote side releases the object (a request of ordinal -1), when the
// connection ends, or when every subscription of the peer ends.

#include "invocation/proxies/ProxyServiceInvocable.h"
#include "invocation/reponses/IGestionnaireReponsesServicesInvocables.h"

namespace vx {

class TAbonneReponseCallback
    : public Implements<TObjetInterfacable, IAbonneReponseServiceInvocable> {
public:
    explicit TAbonneReponseCallback(RefPtr<IProxyServiceInvocable> AProxy)
        : FProxy(std::move(AProxy)) {}

    // The called-back method runs on the local object; its response bytes
    // are dropped (a call back never answers). Its exceptions go to the
    // peer that delivered the call.
    void SurRetour(std::int32_t AIndiceMethode, const RefPtr<IContexteSerialisation>& AContexte,
                   const Octets& ADonnees, std::int32_t AAutorisations) override;
    void SurException(std::exception_ptr) override {}
    // Tells the object (ICallbackServiceAsynchrone) and lets it go.
    void SurFin(bool AInterrompu, const String& AMessage) override;

    bool EstTermine() const { return !FProxy; }

private:
    RefPtr<IProxyServiceInvocable> FProxy;
};

}  // namespace vx
