#include "console/serveurs/GestionServeurAdministreSignaleOV.h"

#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/sessionutilisateur/RemplisseursSession.h"

namespace vx {

void TGestionServeurAdministreSignaleOV::InitialiserSessions() {
    TObject* extension = GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs);
    // The extension may build the console's own view of the server's
    // anonymous administrator: asked first, it accepts only the session it
    // is opening for a login the server granted.
    if (auto* instanciateur = dynamic_cast<IInstanciateurQui*>(extension))
        GestionSessions().AjouterInstanciateurQui(instanciateur);
    if (auto* base = dynamic_cast<IGestionBaseUtilisateurs*>(extension)) {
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
