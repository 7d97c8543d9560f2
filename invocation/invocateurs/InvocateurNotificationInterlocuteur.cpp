#include "invocation/invocateurs/InvocateurNotificationInterlocuteur.h"

#include "invocation/trames/Autorisations.h"

namespace vx {

namespace {

// Clears the peer's notification target when a targeted notification ends,
// however it ends.
class TFinNotificationCiblee {
public:
    TFinNotificationCiblee(IInterlocuteur* APeer, bool ACiblee)
        : FInterlocuteur(ACiblee ? APeer : nullptr) {}
    ~TFinNotificationCiblee() {
        if (FInterlocuteur) FInterlocuteur->SetIdCibleNotifications(TGUID{});
    }
    TFinNotificationCiblee(const TFinNotificationCiblee&) = delete;
    TFinNotificationCiblee& operator=(const TFinNotificationCiblee&) = delete;

private:
    IInterlocuteur* FInterlocuteur;
};

}  // namespace

void TInvocateurNotificationInterlocuteur::Invoquer(Octets& AResultat, const TGUID& AGuidService,
                                                    std::int32_t AIndiceMethode,
                                                    Octets& AParametres,
                                                    std::int32_t AAutorisations, bool) {
    AResultat.clear();
    IInterlocuteur* peer = Interlocuteur().get();
    TFinNotificationCiblee fin(peer, (AAutorisations & AUT_NOTIFICATION_CIBLEE) != 0);
    const std::int32_t autorisations = AAutorisations | kAutorisationsNotification;
    const Octets annexes = peer->GetDonneesAnnexes(autorisations);
    const TGUID source = peer->GetIdentifiant();
    for (const TGUID& cible : peer->GetIdentifiantsImage())
        if (peer->VerifierEnvoiNotification(cible, autorisations))
            peer->TransmettreRequete(source, cible, 0, autorisations, AGuidService, AIndiceMethode,
                                     AParametres, annexes);
}

RefPtr<IInvocateurService> CreerInvocateurNotification(IInterlocuteur* APeer,
                                                       std::int32_t AFonctions) {
    return Creer<TInvocateurNotificationInterlocuteur>(APeer, AFonctions);
}

}  // namespace vx
