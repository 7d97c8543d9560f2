#pragma once
// TGestionNotificationsCommandesModifications: receives the streams of
// modification commands other peers send (a client/server notification
// of INotifieurCSCommandesModifications) and hands them to the base's
// command journal. It lives as long as its base (whoever made the engine
// holds it): registered in the table base as the object of its class, and
// subscribed, from creation to destruction, to the client/server invokers
// manager of the base's own peer (the table base's). The subscription
// holds a relay, not this object, so that it does not keep it alive.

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
    // The peer whose manager was subscribed to, kept to leave the same one.
    RefPtr<IInterlocuteur> FPair;
    RefPtr<INotifieurCSCommandesModifications> FRelais;
};

}  // namespace vx
