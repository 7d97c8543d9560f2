#pragma once
// The download of the test server's users database by a client that
// logged in (IServiceRecupBaseUtilisateurs): the whole database as a
// stream (FluxBaseUtilisateurs.h), the caller's end-of-stream callback
// told once it is built; from then on the client follows the database by
// the modification commands every client gets (ServeurBaseUtilisateursEssai.h),
// its peer kept among the database's command targets. A caller with no
// open controller session, whose channel the authentication's login did
// not grant either, is refused (ESANonAutorise). The profiles file is not kept
// by the test server: empty.

#include <memory>

#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/EtatLoginControleurEssai.h"

namespace vx::essai {

class TServiceRecupBaseUtilisateursEssai
    : public Implements<TObjetInterfacable, IServiceRecupBaseUtilisateurs> {
public:
    TServiceRecupBaseUtilisateursEssai(std::shared_ptr<TEtatLoginControleurEssai> AEtat,
                                       TBaseUtilisateursEssai& ABase, TInterlocuteur* APeer)
        : FEtat(std::move(AEtat)), FBase(ABase), FPeer(APeer) {}

    Octets RecupererBaseUtilisateurs(
        const TGUID& AIdCibleCommandesModification,
        const RefPtr<ICallbackFinFabricationFlux>& ACallbackFinFabricationFlux) override;
    Octets RecupererFichierProfils() override { return {}; }

private:
    std::shared_ptr<TEtatLoginControleurEssai> FEtat;
    TBaseUtilisateursEssai& FBase;
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
};

}  // namespace vx::essai
