#include "invocation/communication/FermetureLiaison.h"

#include "foundation/objects/ErreurAbandonnee.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"

namespace vx {

void FermerLiaison(TConnecteurServiceCommunication* AConnecteur,
                   TInterlocuteurServiceCommunication* APeer, StringView AOu) {
    try {
        if (AConnecteur) AConnecteur->Activer(false);
        if (APeer) APeer->SetConnecte(false);
    } catch (...) {
        AbandonnerErreur(AOu);
    }
    if (!APeer) return;
    // The proxies hold the served objects: let go of them.
    APeer->GetListeProxies().Vider();
    APeer->GetGestionnaireInvocateursMultiples().ViderListeProxies();
}

}  // namespace vx
