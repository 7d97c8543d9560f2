/*
 * Hooks a message queue to its server's notification invoker at construction and unhooks it when
 * the server announces its end.
 */
#include "console/serveurs/GestionASMessagesServeur.h"

#include "console/serveurs/GestionServeurAdministreSignale.h"

namespace vx {

TGestionASMessagesServeur::TGestionASMessagesServeur(TGestionServeurAdministreSignale* AServeur,
                                                     THorlogeDate AHorloge)
    : Implements(AServeur, std::move(AHorloge)), FServeur(AServeur) {
    FServeur->AbonnesAvantDestruction().Abonner(this);
    FNotifications = FServeur->GetNotificationsMessages();
    // Without an invoker the queue still exists, but nothing is subscribed here.
    if (FNotifications)
        FNotifications->Abonner(static_cast<INotificationMessagesServeur*>(this), false);
}

void TGestionASMessagesServeur::AvantDestruction() {
    // The pointer is moved out before the call, so a second pass would not unsubscribe from the
    // invoker again.
    if (RefPtr<IInvocateurMultiple> notifications = std::move(FNotifications))
        notifications->Desabonner(static_cast<INotificationMessagesServeur*>(this));
    FServeur->AbonnesAvantDestruction().Desabonner(this);
}

}  // namespace vx
