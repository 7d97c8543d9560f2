#pragma once
// TGestionNotificationsDeconnexion: keeps a handler of a server's
// disconnection notices (INotifCSDeconnexion) subscribed to the server
// peer's multicast invoker of that interface, from the server peer's
// connection to the observed peer until its disconnection or the end of
// the manager. A server peer is one whose functions share a bit with the
// server functions mask. The notices the server sends then reach the
// handler.

#include "invocation/abonnes/NotificationsDeconnexion.vxd.h"

namespace vx {

class TAbonneNotificationsDeconnexion;

class TGestionNotificationsDeconnexion {
public:
    TGestionNotificationsDeconnexion(const RefPtr<IInterlocuteur>& AInterlocuteur,
                                     const RefPtr<INotifCSDeconnexion>& ANotifCSDeconnexion,
                                     std::int32_t AFonctionServeur);
    // Removes the handler from the server peer still connected, and leaves
    // the observed peer's events.
    ~TGestionNotificationsDeconnexion();
    TGestionNotificationsDeconnexion(const TGestionNotificationsDeconnexion&) = delete;
    TGestionNotificationsDeconnexion& operator=(const TGestionNotificationsDeconnexion&) = delete;

private:
    RefPtr<TAbonneNotificationsDeconnexion> FAbonne;
};

}  // namespace vx
