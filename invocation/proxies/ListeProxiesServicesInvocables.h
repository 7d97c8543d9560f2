#pragma once
// The proxies of the services a peer knows, by service GUID, and the
// execution of one incoming request: annex data, backend transaction,
// then the proxy's Invoquer.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "invocation/annexes/DonneesAnnexes.h"
#include "invocation/proxies/ProxyServiceInvocable.h"

namespace vx {

VX_RESOURCESTRING(ListeProxiesServicesInvocables_RS_ServiceNonRecense, u"Service non recensé %s");

// A service asked for is not registered (not serialisable).
class EProxyNonRecense_GraveNePasIgnorer : public Exception {
public:
    using Exception::Exception;
};

using TypeTableauProxies = std::vector<RefPtr<IProxyServiceInvocable>>;

class TListeProxiesServicesInvocables {
public:
    // Registers the proxy under its GUID, replacing one already there.
    void AjouterProxy(const RefPtr<IProxyServiceInvocable>& AProxy);
    // Adds or replaces; nil removes the entry.
    void SetProxy(const TGUID& AGuidService, const RefPtr<IProxyServiceInvocable>& AProxy);
    // Raises EProxyNonRecense_GraveNePasIgnorer when absent.
    RefPtr<IProxyServiceInvocable> GetProxy(const TGUID& AGuidService) const;
    bool ProxyRecense(const TGUID& AGuidService) const;
    // The implementation (or, without one, the proxy) asked for the
    // service's interface; False, never an exception, when there is none.
    bool TryGetServiceDeGuid(const TGUID& AGuidService, RefPtr<IInterface>& AService) const;
    RefPtr<IInterface> GetServiceDeGuid(const TGUID& AGuidService) const;
    void Vider();
    // The proxies whose client-kind mask shares a bit with ATypeDeClient.
    TypeTableauProxies TableauProxies(std::uint32_t ATypeDeClient) const;

    // The response bytes of one incoming request. Bit 0x8000 of the flags,
    // or no annex-data manager: no backend transaction.
    Octets InvoquerService(const TGUID& AGuidService, std::int32_t AIndiceMethode,
                           const Octets& AParametres, const Octets& ADonneesAnnexes,
                           IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                           const RefPtr<IInterface>& AContexteSerialisation,
                           std::int32_t AAutorisations);

private:
    std::map<TGUID, RefPtr<IProxyServiceInvocable>> FProxies;
};

}  // namespace vx
