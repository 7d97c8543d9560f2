#pragma once
// TGestionNotificationsCommandesModifications: receives the streams of
// modification commands other peers send (a client/server notification
// of INotifieurCSCommandesModifications) and hands them to the base's
// command journal. It lives as long as its base: registered in the table
// base as the object of its class, subscribed to the table base's
// client/server invokers manager from creation to destruction.

#include "database/netbase/NetBase.h"
#include "database/session/NotifieurCSCommandesModifications.vxd.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TGestionNotificationsCommandesModifications
    : public Implements<TObjetInterfacable, INotifieurCSCommandesModifications> {
    VX_CLASSE(TGestionNotificationsCommandesModifications, TObjetInterfacable)

public:
    explicit TGestionNotificationsCommandesModifications(TNetBase* ABase);

    // Nothing for an empty stream or without a journal. The stream comes
    // back from this base's own emitter when AIdProxiesSource is its
    // secondary peer.
    void SurNotificationCommandes(const Octets& AFluxCommandes,
                                  const TGUID& AIdProxiesSource) override;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    TNetBase* FBase;
    TBaseXi* FBaseXi;
    // The manager subscribed to, kept to leave the same one.
    TGestionnaireInvocateursMultiplesCS* FGestionnaire = nullptr;
};

}  // namespace vx
