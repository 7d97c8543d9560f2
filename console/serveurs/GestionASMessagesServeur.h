#pragma once
// The queue of a signalled server's messages, fed by the server itself:
// subscribed to the multicast invoker of INotificationMessagesServeur that
// the server's peer gives, so that every message the server pushes over
// its notification channel lands in the queue.
//
// The server owns it (registered as its queue). The subscription holds it:
// it is dropped when the server announces its end, while the server's
// peer still stands, so that the server's own release frees the queue.

#include "console/messages/GestionASMessages.h"

namespace vx {

class TGestionServeurAdministreSignale;

class TGestionASMessagesServeur
    : public Implements<TGestionASMessages, IAbonneAvantDestructionEntiteAdministrable> {
    VX_CLASSE(TGestionASMessagesServeur, TGestionASMessages)

public:
    explicit TGestionASMessagesServeur(TGestionServeurAdministreSignale* AServeur,
                                       THorlogeDate AHorloge = HorlogeDateSysteme());

    // IAbonneAvantDestructionEntiteAdministrable
    void AvantDestruction() override;

private:
    TGestionServeurAdministreSignale* FServeur;
    // The invoker subscribed to, nil once unsubscribed.
    RefPtr<IInvocateurMultiple> FNotifications;
};

}  // namespace vx
