#pragma once
// The client/server manager of multicast invokers: it also owns a proxies
// list and ties each proxy to the invoker of its service description, in
// one direction or the other:
// - apiProxyDelencheInvocateur: the proxy's implementation is the
//   invoker's broadcaster, so a remote notification the proxy executes
//   reaches every local subscriber;
// - apiInvocateurDelencheProxy: the proxy (its generated interface) is
//   subscribed, last, so a local broadcast also goes out through the
//   proxy's invoker.
// Proxies without a description (not generic proxies) are kept in the list
// but tied to nothing.

#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"

namespace vx {

enum TypeAssocProxyInvocateurMultiple {
    apiProxyDelencheInvocateur = 0,
    apiInvocateurDelencheProxy = 1,
};

class TGestionnaireInvocateursMultiplesCS : public TGestionnaireInvocateursMultiples {
public:
    TGestionnaireInvocateursMultiplesCS();
    ~TGestionnaireInvocateursMultiplesCS() override;

    void AjouterProxy(const RefPtr<IProxyServiceInvocable>& AProxy,
                      TypeAssocProxyInvocateurMultiple AAssoc);
    TypeTableauProxies TableauProxies(std::uint32_t ATypeDeClient) const {
        return FListeProxies.TableauProxies(ATypeDeClient);
    }
    Octets InvoquerService(const TGUID& AGuidService, std::int32_t AIndiceMethode,
                           const Octets& AParametres, const Octets& ADonneesAnnexes,
                           IGestionDonneesAnnexes* AGestionDonneesAnnexes,
                           const RefPtr<IInterface>& AContexteSerialisation,
                           std::int32_t AAutorisations) {
        return FListeProxies.InvoquerService(AGuidService, AIndiceMethode, AParametres,
                                             ADonneesAnnexes, AGestionDonneesAnnexes,
                                             AContexteSerialisation, AAutorisations);
    }
    TListeProxiesServicesInvocables& GetListeProxies() { return FListeProxies; }

    // Unties every proxy of the list, then empties it.
    void ViderListeProxies();
    // Ties (unties) every proxy of AGestInvocateursCS's list to (from) this
    // manager's invokers.
    void AbonnerProxies(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS,
                        TypeAssocProxyInvocateurMultiple AAssoc);
    void DesabonnerProxies(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS);

private:
    // The invoker of the proxy's service description; nullptr without one.
    RefPtr<IInvocateurMultiple> InvocateurDeProxy(IProxyServiceInvocable* AProxy);
    void Associer(IProxyServiceInvocable* AProxy, TypeAssocProxyInvocateurMultiple AAssoc);
    void Dissocier(IProxyServiceInvocable* AProxy);

    TListeProxiesServicesInvocables FListeProxies;
};

// Declares notification proxies: a subclass's DefinirProxies makes generic
// proxies of its notification interfaces and hands each to
// AjouterProxyNotification. Declaring is one call: Declarer<T>(...).
class TDeclProxyNotification {
public:
    TDeclProxyNotification(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS,
                           RefPtr<IInvocateurService> AInvocateurService)
        : FGestInvocateursCS(AGestInvocateursCS),
          FInvocateurService(std::move(AInvocateurService)) {}
    virtual ~TDeclProxyNotification() = default;

    template <class T>
    static void Declarer(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS,
                         RefPtr<IInvocateurService> AInvocateurService) {
        T declaration(AGestInvocateursCS, std::move(AInvocateurService));
        declaration.DefinirProxies();
    }

protected:
    virtual void DefinirProxies() = 0;
    // The proxy sends through the declaration's invoker and is subscribed
    // to the manager's invoker of its service.
    void AjouterProxyNotification(const RefPtr<IProxyServiceInvocable>& AProxy);

private:
    TGestionnaireInvocateursMultiplesCS& FGestInvocateursCS;
    RefPtr<IInvocateurService> FInvocateurService;
};

}  // namespace vx
