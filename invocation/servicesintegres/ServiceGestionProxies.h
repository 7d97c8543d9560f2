#pragma once
// The service through which the other side of a peer learns the services
// the peer offers to its kind of client, the annex-data manager of its
// requests and the notifications it sends.
//
// The kind of client is the caller's claim. A caller reached through a
// channel gets only what the channel authenticated it for, and before that
// nothing but the two built-in services and the services that let it
// authenticate (EstServiceAvantAuthentification); a caller in this process
// is trusted.

#include <optional>

#include "invocation/proxies/ServiceInvocable.h"
#include "invocation/routage/IInterlocuteur.h"
#include "invocation/servicesintegres/InterfacesServicesIntegres.vxd.h"

namespace vx {

// Every service flag of its description: built-in service, no annex data.
inline constexpr std::int32_t kAutorisationsServiceGestionProxies = 0x8100;
// The kind of client that may call it: peers of this system.
inline constexpr std::uint32_t kTypesClientServiceGestionProxies = 0x80000000u;

class TServiceGestionProxies : public Implements<TServiceInvocable, IServiceGestionProxies> {
    VX_CLASSE(TServiceGestionProxies, TServiceInvocable)

public:
    // The peer owns the list and the manager and outlives the service,
    // which lives in its list: none is held by reference, so no cycle
    // keeps the peer alive. AGestionnaireCS may be nil.
    TServiceGestionProxies(TListeProxiesServicesInvocables* AListeProxies,
                           TGestionnaireInvocateursMultiplesCS* AGestionnaireCS,
                           IInterlocuteur* AInterlocuteur, TypeClasseFormatSerialisation AClasseFS);

    void RecupererProxies(std::uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                          RefPtr<IGestionDonneesAnnexes>& AGestion,
                          TypeTableauProxies& ATableauProxiesNotif) override;

protected:
    void DefinirProxies() override;

private:
    // The kinds of client the caller being served may use; nullopt: only
    // the built-in services.
    std::optional<std::uint32_t> TypesClientAutorises();

    TListeProxiesServicesInvocables* FListeProxies;
    TGestionnaireInvocateursMultiplesCS* FGestionnaireCS;
    IInterlocuteur* FInterlocuteur;
    TypeClasseFormatSerialisation FClasseFS;
};

// The description both sides build: the calling side's proxy must carry
// the same flags as the serving side's, or the call is refused.
RefPtr<IInfoServiceInvocable> DescriptionServiceGestionProxies();

// The service is one of the two every local peer serves itself.
bool EstServiceIntegre(const TGUID& AGuidService);
// The proxy is handed out to a caller nobody authenticated yet: a built-in
// service, or one with a method that goes under the default channel key
// (AUT_SANS_CONTROLE_ACCES, as the service or the method declares it). Such
// a method can be called without a key anyway, so its description gives
// nothing away; the service's other methods still need the key.
bool EstServiceAvantAuthentification(IProxyServiceInvocable* AProxy);

// Where the request a peer is serving comes from, as far as the kinds of
// client its party was granted go.
enum class GarantieDemandeur {
    Processus,    // this process (or no request): trusted
    Canal,        // a channel end that answers for its party's kinds
    NonGarantie,  // an intermediary that answers for nothing (network peers)
};
struct TypesClientDemandeur {
    GarantieDemandeur Garantie = GarantieDemandeur::NonGarantie;
    std::uint32_t Types = 0;  // Canal: the kinds granted, 0 for none
};
// Follows the requester being served by APeer from relay to relay to the
// channel it came through, or to this process.
TypesClientDemandeur TypesClientDuDemandeur(IInterlocuteur* APeer);
// Whether a party granted ATypesAccordes (0: none) may call the service,
// by the rule the proxies-management service hands proxies out by: what
// lets a party authenticate (EstServiceAvantAuthentification) always;
// otherwise the proxy's client-kinds mask must meet the kinds granted.
bool ServiceAccorde(IProxyServiceInvocable* AProxy, std::uint32_t ATypesAccordes);
// The check a peer makes when it executes a request: through a channel end
// that answers for its party, ServiceAccorde with the kinds granted;
// otherwise (this process, an intermediary that answers for nothing) True.
bool ServiceAccordeAuDemandeur(IInterlocuteur& APeer, IProxyServiceInvocable* AProxy);

}  // namespace vx
