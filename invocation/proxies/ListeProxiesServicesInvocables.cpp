#include "invocation/proxies/ListeProxiesServicesInvocables.h"

#include <memory>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/concentrateur/ConcentrateurDInterface.h"
#include "invocation/trames/Autorisations.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

namespace {

[[noreturn]] void NonRecense(const TGUID& AGuid) {
    throw EProxyNonRecense_GraveNePasIgnorer(ListeProxiesServicesInvocables_RS_ServiceNonRecense,
                                             {GuidEnTexte(AGuid)});
}

// The ordinal names a method of the proxy's service (0 to 2 are
// IInterface's, which no request may call).
bool MethodeConnue(IProxyServiceInvocable* AProxy, std::int32_t AIndice) {
    RefPtr<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(AProxy);
    RefPtr<IInfoServiceInvocable> info = avec ? avec->GetInfoService() : nullptr;
    return info && AIndice >= 3 && AIndice < info->GetNombreMethodes();
}

// The flags the annex-data managers decide from. Their checks (exclusive
// use, consultation mode) follow this side's own description of the
// method: "allowed while the server is in exclusive use" lies outside the
// flags' security comparison, and the comparison of the others comes only
// when the method runs, after the checks and the backend transaction's
// start. The other bits stay those received: they name the path the
// request took (a client/server notification, a callback).
std::int32_t AutorisationsAnnexes(IProxyServiceInvocable* AProxy, std::int32_t AIndice,
                                  std::int32_t AAutorisations) {
    std::int32_t declarees = 0;
    if (MethodeConnue(AProxy, AIndice)) {
        RefPtr<IInfoServiceInvocable> info =
            Supports<IAvecInfoServiceInvocable>(AProxy)->GetInfoService();
        declarees =
            info->GetAutorisationsSpeciales() | info->GetMethode(AIndice)->AutorisationsSpeciales;
    }
    return (AAutorisations & ~kAttributsControlesAnnexes) |
           (declarees & kAttributsControlesAnnexes);
}

}  // namespace

void TListeProxiesServicesInvocables::AjouterProxy(const RefPtr<IProxyServiceInvocable>& AProxy) {
    FProxies[AProxy->GetGuidService()] = AProxy;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService,
                                               const RefPtr<IProxyServiceInvocable>& AProxy) {
    if (AProxy)
        FProxies[AGuidService] = AProxy;
    else
        FProxies.erase(AGuidService);
}

RefPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(
    const TGUID& AGuidService) const {
    auto it = FProxies.find(AGuidService);
    if (it == FProxies.end()) NonRecense(AGuidService);
    return it->second;
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AGuidService) const {
    return FProxies.contains(AGuidService);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID& AGuidService,
                                                          RefPtr<IInterface>& AService) const {
    AService.reset();
    auto it = FProxies.find(AGuidService);
    if (it == FProxies.end()) return false;
    RefPtr<IInterface> candidat = it->second->GetService();
    if (!candidat) candidat = it->second;
    void* obtenu = nullptr;
    if (candidat->QueryInterface(AGuidService, &obtenu) != S_OK) return false;
    AService = RefPtr<IInterface>::Adopter(static_cast<IInterface*>(obtenu));
    return true;
}

RefPtr<IInterface> TListeProxiesServicesInvocables::GetServiceDeGuid(
    const TGUID& AGuidService) const {
    RefPtr<IInterface> service;
    if (!TryGetServiceDeGuid(AGuidService, service)) NonRecense(AGuidService);
    return service;
}

void TListeProxiesServicesInvocables::Vider() {
    FProxies.clear();
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(
    std::uint32_t ATypeDeClient) const {
    TypeTableauProxies proxies;
    for (const auto& [guid, proxy] : FProxies)
        if ((static_cast<std::uint32_t>(proxy->GetTypesClient()) & ATypeDeClient) != 0)
            proxies.push_back(proxy);
    return proxies;
}

Octets TListeProxiesServicesInvocables::InvoquerService(
    const TGUID& AGuidService, std::int32_t AIndiceMethode, const Octets& AParametres,
    const Octets& ADonneesAnnexes, IGestionDonneesAnnexes* AGestionDonneesAnnexes,
    const RefPtr<IInterface>& AContexteSerialisation, std::int32_t AAutorisations) {
    RefPtr<IProxyServiceInvocable> proxy = GetProxy(AGuidService);
    RefPtr<ITransactionBackendServices> transaction;
    if (AGestionDonneesAnnexes && (AAutorisations & AUT_SANS_DONNEES_ANNEXES) == 0) {
        Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(
            &TEncodage::UTF8(), std::make_unique<TBytesStream>(ADonneesAnnexes)));
        f->SetContexteSerialisation(AContexteSerialisation);
        AGestionDonneesAnnexes->LireDonneesAnnexes(
            transaction, f.get(),
            AutorisationsAnnexes(proxy.get(), AIndiceMethode, AAutorisations));
    }
    if (transaction) transaction->Debuter(nullptr);
    Octets reponse;
    try {
        if (!MethodeConnue(proxy.get(), AIndiceMethode))
            throw Exception(ConcentrateurDInterface_RS_MethodeInconnue,
                            {AIndiceMethode, GuidEnTexte(AGuidService)});
        reponse = proxy->Invoquer(AIndiceMethode, AContexteSerialisation, AParametres,
                                  AAutorisations, nullptr);
    } catch (...) {
        // A catch rather than an exit guard: ending the transaction may fail
        // in its turn (a base whose journal cannot reach the disk asks for the
        // server to stop), and that failure must reach the caller.
        if (transaction) transaction->Terminer(false);
        throw;
    }
    if (transaction) transaction->Terminer(true);
    return reponse;
}

}  // namespace vx
