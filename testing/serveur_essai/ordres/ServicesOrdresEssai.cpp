#include "testing/serveur_essai/ordres/ServicesOrdresEssai.h"

#include "invocation/abonnes/NotificationsDeconnexion.vxd.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"

namespace vx::essai {

void EnregistrerServicesOrdresEssai(TInterlocuteurReseau& APeer,
                                    const ContexteServicesOrdresEssai& /*AContexte*/) {
    // The disconnection commands of the control socket reach the clients
    // by these notices.
    DeclarerNotificationEssai(APeer, TypeInfo_INotifCSDeconnexion());
}

}  // namespace vx::essai
