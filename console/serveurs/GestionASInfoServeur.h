#pragma once
// Reads a server's identity (its IServiceASInfoServeur) and copies the
// server's GUID into the signalled server whenever the server signals
// itself or reaches a working state (stopped or in service): the GUID the
// console knows the server by then follows the server's own.
//
// The server owns it (registered as its extension). Its subscriptions hold
// it: it drops them when the server announces its end, while the server
// still stands, so that the server's own release frees it. UI thread only.

#include "application/administration/ServiceASInfoServeur.vxd.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TGestionASInfoServeur : public Implements<TObjetInterfacable, IAbonneGestionServeurAdministre,
                                                IAbonneAvantDestructionEntiteAdministrable> {
    VX_CLASSE(TGestionASInfoServeur, TObjetInterfacable)

public:
    // Registers itself with AServeur, which owns it from then on, and
    // subscribes to the server's events.
    explicit TGestionASInfoServeur(TGestionServeurAdministre* AServeur);

    // A zeroed record when the server does not offer the service; a
    // failure of the remote call goes to the caller.
    TypeInfosServeur GetInformations();

    // IAbonneGestionServeurAdministre
    void SurSignalement(const RefPtr<IGestionServeurAdministre>& AServeur) override;
    // States 2 and 3 read the identity again; the others change nothing.
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override;
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>&) override {}

    // IAbonneAvantDestructionEntiteAdministrable
    void AvantDestruction() override;

private:
    void LireGuidServeur();

    TGestionServeurAdministre* FServeur;
    bool FAbonne = false;
};

}  // namespace vx
