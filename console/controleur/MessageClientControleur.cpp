/*
 * Looks the extension up on each call and keeps nothing: a message sent while the entity has none
 * is dropped.
 */
#include "console/controleur/MessageClientControleur.h"

#include "console/messages/GestionASMessages.h"

namespace vx {

void AfficherMessageClientControleur(TEntiteAdministrable* AEntite, const String& AMessage,
                                     const String& ATitre) {
    if (TGestionASMessages* messages = AEntite->GetExtension<TGestionASMessages>())
        messages->SurAjoutMessage(AMessage, ATitre, false);
}

}  // namespace vx
