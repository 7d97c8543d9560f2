#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"

namespace vx {

namespace {

constexpr std::uint32_t TousTypesClient = 0xFFFFFFFFu;

// The proxy asked for its service's interface (its generated interface).
RefPtr<IInterface> InterfaceService(IProxyServiceInvocable* AProxy) {
    void* objet = nullptr;
    if (AProxy->QueryInterface(AProxy->GetGuidService(), &objet) != S_OK || !objet) return nullptr;
    return RefPtr<IInterface>::Adopter(static_cast<IInterface*>(objet));
}

}  // namespace

TGestionnaireInvocateursMultiplesCS::TGestionnaireInvocateursMultiplesCS()
    : TGestionnaireInvocateursMultiples(geiAbandonner) {}

TGestionnaireInvocateursMultiplesCS::~TGestionnaireInvocateursMultiplesCS() {
    ViderListeProxies();
}

RefPtr<IInvocateurMultiple> TGestionnaireInvocateursMultiplesCS::InvocateurDeProxy(
    IProxyServiceInvocable* AProxy) {
    RefPtr<IAvecInfoServiceInvocable> avec = Supports<IAvecInfoServiceInvocable>(AProxy);
    RefPtr<IInfoServiceInvocable> description = avec ? avec->GetInfoService() : nullptr;
    if (!description) return nullptr;
    return GetInvocateurMultipleDeService(description);
}

void TGestionnaireInvocateursMultiplesCS::Associer(IProxyServiceInvocable* AProxy,
                                                   TypeAssocProxyInvocateurMultiple AAssoc) {
    RefPtr<IInvocateurMultiple> invocateur = InvocateurDeProxy(AProxy);
    if (!invocateur) return;
    if (AAssoc == apiProxyDelencheInvocateur) {
        AProxy->SetService(invocateur->GetDiffuseur());
    } else if (RefPtr<IInterface> service = InterfaceService(AProxy)) {
        invocateur->Abonner(service.get(), false);
    }
}

void TGestionnaireInvocateursMultiplesCS::Dissocier(IProxyServiceInvocable* AProxy) {
    if (AProxy->GetService()) {
        AProxy->SetService(nullptr);
        return;
    }
    RefPtr<IInvocateurMultiple> invocateur = InvocateurDeProxy(AProxy);
    if (RefPtr<IInterface> service = invocateur ? InterfaceService(AProxy) : nullptr)
        invocateur->Desabonner(service.get());
}

void TGestionnaireInvocateursMultiplesCS::AjouterProxy(const RefPtr<IProxyServiceInvocable>& AProxy,
                                                       TypeAssocProxyInvocateurMultiple AAssoc) {
    FListeProxies.AjouterProxy(AProxy);
    Associer(AProxy.get(), AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::ViderListeProxies() {
    for (const RefPtr<IProxyServiceInvocable>& proxy :
         FListeProxies.TableauProxies(TousTypesClient))
        Dissocier(proxy.get());
    FListeProxies.Vider();
}

void TGestionnaireInvocateursMultiplesCS::AbonnerProxies(
    TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS,
    TypeAssocProxyInvocateurMultiple AAssoc) {
    for (const RefPtr<IProxyServiceInvocable>& proxy :
         AGestInvocateursCS.TableauProxies(TousTypesClient))
        Associer(proxy.get(), AAssoc);
}

void TGestionnaireInvocateursMultiplesCS::DesabonnerProxies(
    TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS) {
    for (const RefPtr<IProxyServiceInvocable>& proxy :
         AGestInvocateursCS.TableauProxies(TousTypesClient))
        Dissocier(proxy.get());
}

void TDeclProxyNotification::AjouterProxyNotification(
    const RefPtr<IProxyServiceInvocable>& AProxy) {
    AProxy->SetInvocateur(FInvocateurService);
    FGestInvocateursCS.AjouterProxy(AProxy, apiInvocateurDelencheProxy);
}

}  // namespace vx
