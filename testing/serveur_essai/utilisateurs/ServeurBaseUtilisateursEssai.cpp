/*
 * Builds the test server's users database, exposes it on each served peer and broadcasts its
 * modification streams to them. The base calls Emettre through the function given at construction,
 * and Emettre uses the notification proxy that Servir installed on each peer. Initialiser silences
 * that path while the starting data is put in.
 */
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.h"

#include "database/session/NotifieurCSCommandesModifications.vxd.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/invocateurs/InvocateurNotificationInterlocuteur.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"

namespace vx::essai {

namespace {

// Holds the server by plain reference, so the server must outlive the calls made to this service.
class TServiceSynchroEssai
    : public Implements<TObjetInterfacable, IServiceSynchroBaseUtilisateursEssai> {
public:
    explicit TServiceSynchroEssai(const TServeurBaseUtilisateursEssai& AServeur)
        : FServeur(AServeur) {}
    std::uint32_t NombreFluxEmis() override { return FServeur.NombreFluxEmis(); }
    Octets BlocSecret() override { return FServeur.Base().BlocSecret(); }

private:
    const TServeurBaseUtilisateursEssai& FServeur;
};

RefPtr<TProxyGeneriqueServiceInvocable> Proxy(PTypeInfo AType, bool ANotification) {
    return Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(AType)), -1, ANotification);
}

}  // namespace

// Members are built in declaration order: the collation before the base whose keys compare with
// it, and the peers, count and flag before the callback that uses them.
TServeurBaseUtilisateursEssai::TServeurBaseUtilisateursEssai()
    : FIcu(Creer<TGestionIcu>()),
      FBase(TBaseUtilisateursEssai::Serveur(
          [this](const Octets& AFlux, const TGUID& ASource) { Emettre(AFlux, ASource); })) {}

TServeurBaseUtilisateursEssai::~TServeurBaseUtilisateursEssai() {
    // The base goes first because its callback reads FPeers through this object.
    FBase.reset();
    FPeers.clear();
}

void TServeurBaseUtilisateursEssai::Servir(TInterlocuteur& APeer) {
    EnregistrerServicesBaseUtilisateursEssai(APeer.GetListeProxies(), *FBase);
    RefPtr<TProxyGeneriqueServiceInvocable> synchro =
        Proxy(TypeInfo_IServiceSynchroBaseUtilisateursEssai(), false);
    RefPtr<TServiceSynchroEssai> service = Creer<TServiceSynchroEssai>(*this);
    synchro->SetService(RefPtr<IInterface>(service->CommeInterface()));
    APeer.GetListeProxies().AjouterProxy(synchro);
    // A local broadcast of the notification goes out to every client
    // through this proxy; the clients learn of it with the proxies.
    RefPtr<TProxyGeneriqueServiceInvocable> notification =
        Proxy(TypeInfo_INotifieurCSCommandesModifications(), true);
    notification->SetInvocateur(CreerInvocateurNotification(&APeer, 0));
    APeer.GetGestionnaireInvocateursMultiples().AjouterProxy(notification,
                                                             apiInvocateurDelencheProxy);
    // Listed last, once its proxies exist, because Emettre asks each listed peer for the
    // notification broadcaster.
    FPeers.emplace_back(&APeer);
}

void TServeurBaseUtilisateursEssai::Initialiser(const std::function<void()>& AOperation) {
    FInitialisation = true;
    try {
        FBase->Executer(AOperation);
    } catch (...) {
        // Cleared on failure too; otherwise later changes would go unsent and uncounted.
        FInitialisation = false;
        throw;
    }
    FInitialisation = false;
}

void TServeurBaseUtilisateursEssai::Emettre(const Octets& AFlux, const TGUID& ASource) {
    if (FInitialisation) return;
    // Counts streams, not deliveries: two streams to three peers give 2.
    ++FNombreFluxEmis;
    for (const RefPtr<TInterlocuteur>& peer : FPeers)
        peer->GetGestionnaireInvocateursMultiples()
            .GetDiffuseur<INotifieurCSCommandesModifications>()
            ->SurNotificationCommandes(AFlux, ASource);
}

}  // namespace vx::essai
