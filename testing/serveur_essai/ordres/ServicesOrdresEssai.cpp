#include "testing/serveur_essai/ordres/ServicesOrdresEssai.h"

#include "invocation/abonnes/NotificationsDeconnexion.vxd.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "testing/serveur_essai/utilisateurs/ServeurBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesLoginControleurEssai.h"
#include "testing/serveur_essai/utilisateurs/ServicesUtilisateursEssai.h"

namespace vx::essai {

void EnregistrerServicesOrdresEssai(TInterlocuteurReseau& APeer,
                                    const ContexteServicesOrdresEssai& AContexte) {
    // The disconnection commands of the control socket reach the clients
    // by these notices.
    DeclarerNotificationEssai(APeer, TypeInfo_INotifCSDeconnexion());
    // The login a console makes on a controller, the download of the
    // users database and the modification commands that follow it; the
    // secret block of the downloaded base opens through this peer too.
    if (AContexte.LoginControleur) {
        EnregistrerServicesLoginControleurEssai(APeer, AContexte.LoginControleur,
                                                AContexte.BaseUtilisateurs.Base());
        EnregistrerServiceSecretEssai(APeer.GetListeProxies());
    }
    AContexte.BaseUtilisateurs.Servir(APeer);
    if (AContexte.ConnexionSecondaire) AContexte.ConnexionSecondaire->Servir(APeer);
}

}  // namespace vx::essai
