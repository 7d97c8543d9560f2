/*
 * Connects incoming command streams to the base's journal through a small relay subscribed to the
 * peer's invokers. Creation registers the manager in the table base and then subscribes the relay;
 * destruction cuts the relay, unsubscribes it and then unregisters the manager. Each stream
 * accepted is read by the journal together with the base's execution subscribers and a flag
 * telling whether this base sent it.
 */
#include "database/session/GestionNotificationsCommandesModifications.h"

#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "database/transactions/AbonnesExecutionCommandes.h"

namespace vx {

namespace {

// What the manager holds: forwards while its target lives.
class TRelaisNotifieurCS
    : public Implements<TObjetInterfacable, INotifieurCSCommandesModifications> {
public:
    explicit TRelaisNotifieurCS(INotifieurCSCommandesModifications* ACible) : FCible(ACible) {}
    void SurNotificationCommandes(const Octets& AFluxCommandes,
                                  const TGUID& AIdProxiesSource) override {
        // Once Oublier has run, a late notification is dropped.
        if (FCible) FCible->SurNotificationCommandes(AFluxCommandes, AIdProxiesSource);
    }
    void Oublier() { FCible = nullptr; }

private:
    INotifieurCSCommandesModifications* FCible;
};

}  // namespace

TGestionNotificationsCommandesModifications::TGestionNotificationsCommandesModifications(
    TNetBase* ABase)
    : FBase(ABase), FBaseXi(ABase ? ABase->GetBaseXi() : nullptr) {}

void TGestionNotificationsCommandesModifications::AfterConstruction() {
    Implements::AfterConstruction();
    // Without a table base nothing is registered or subscribed; without a peer the manager is
    // registered but receives no notifications.
    if (!FBaseXi) return;
    FBaseXi->EnregistrerReference(&ClasseStatique(), this);
    FPair = FBase->GetInterlocuteur();
    if (!FPair) return;
    FRelais = RefPtr<INotifieurCSCommandesModifications>(Creer<TRelaisNotifieurCS>(this));
    FPair->GetGestionnaireInvocateursMultiples()
        .GetInvocateurMultiple<INotifieurCSCommandesModifications>()
        .Abonner(FRelais.get());
}

void TGestionNotificationsCommandesModifications::BeforeDestruction() {
    if (FRelais) {
        // Cut first, so that a relay still referenced elsewhere finds a null target instead of a
        // destroyed manager. The cast holds because FRelais is only ever created as a
        // TRelaisNotifieurCS.
        static_cast<TRelaisNotifieurCS*>(FRelais.get())->Oublier();
        FPair->GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotifieurCSCommandesModifications>()
            .Desabonner(FRelais.get());
        FRelais = nullptr;
    }
    FPair = nullptr;
    // Removes the entry only if it is still this object, leaving alone another one registered
    // since under the same class.
    if (FBaseXi && FBaseXi->ObjetsParClasse().Get_(&ClasseStatique(), false) == this)
        FBaseXi->DeEnregistrerObjet(&ClasseStatique());
    Implements::BeforeDestruction();
}

void TGestionNotificationsCommandesModifications::SurNotificationCommandes(
    const Octets& AFluxCommandes, const TGUID& AIdProxiesSource) {
    TLectureEcritureCommandesModifications* journal =
        FBase ? FBase->GetJournalCommandes() : nullptr;
    if (!journal || AFluxCommandes.empty()) return;
    const RefPtr<IInterlocuteur>& secondaire = FBase->GetInterlocuteurSecondaire();
    // Without a secondary peer, the stream counts as coming from elsewhere.
    const bool estEmetteur = secondaire && secondaire->GetIdentifiant() == AIdProxiesSource;
    TRelaisAbonnesExecutionCommandes abonnes(*FBase);
    journal->LireCommandes(AFluxCommandes, &abonnes, estEmetteur);
}

}  // namespace vx
