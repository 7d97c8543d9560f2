#include "console/serveurs/GestionServeurAdministreSignaleOV.h"

#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/sessionutilisateur/RemplisseursSession.h"

namespace vx {

void TGestionServeurAdministreSignaleOV::InitialiserSessions() {
    if (auto* base = dynamic_cast<IGestionBaseUtilisateurs*>(
            GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs))) {
        RefPtr<IGestionBaseUtilisateurs> acces(base);
        GestionSessions().AjouterInstanciateurQui(
            Creer<TInstanciateurQuiAdministratifASUTI>(acces));
        GestionSessions().AjouterRemplisseurSession(
            Creer<TRemplisseurSessionAdministratifASUTIOV>(acces));
    }
    GestionSessions().AjouterInstanciateurQui(Creer<TInstanciateurQuiAdminServeurAnonyme>());
    GestionSessions().AjouterRemplisseurSession(Creer<TRemplisseurSessionAdminServeurAnonyme>());
}

}  // namespace vx
