#pragma once
// The notification invoker: each call goes, as a client/server
// notification (AUT_NOTIFICATION_CS, AUT_RECU, number 0), to every image
// identifier of the peer that the peer lets it reach
// (VerifierEnvoiNotification). A call flagged AUT_NOTIFICATION_CIBLEE
// reaches only the peer's notification target, which is cleared afterwards
// (also when a send fails), so that the next notification goes to all.

#include "invocation/invocateurs/InvocateurInterlocuteur.h"

namespace vx {

// The flags every notification carries.
inline constexpr std::int32_t kAutorisationsNotification = 0x00001010;

class TInvocateurNotificationInterlocuteur : public TInvocateurInterlocuteur {
public:
    TInvocateurNotificationInterlocuteur(IInterlocuteur* APeer, std::int32_t AFonctions)
        : TInvocateurInterlocuteur(APeer, AFonctions, 1) {}

    void Invoquer(Octets& AResultat, const TGUID& AGuidService, std::int32_t AIndiceMethode,
                  Octets& AParametres, std::int32_t AAutorisations, bool AAsynchrone) override;
};

RefPtr<IInvocateurService> CreerInvocateurNotification(IInterlocuteur* APeer,
                                                       std::int32_t AFonctions);

}  // namespace vx
