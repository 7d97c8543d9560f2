#pragma once
// Key material for the channel that leads to a remote peer: after a login
// the caller hands the key to the channel end of the route to that peer
// (the end of this process), which ciphers every later message with it;
// after a logout it takes the key back. Nothing travels on the wire: the
// bytes go through this process's peers only.

#include <optional>

#include "invocation/routage/IInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(UtilitaireInterlocuteursDistants_RS_IntermediaireIntrouvable,
                  u"Le canal de communication à chiffrer n'a pas pu être identifié.");

// The identity of the peer of this process that owns the channel end on
// the itinerary (its steps from the remote peer to the holder of the
// itinerary); nothing when no channel can be told.
std::optional<TGUID> TrouverEtapeCanal(const TypeInfoItineraire& AItineraire, const TGUID& ASource);

// AInterlocuteur: the representation of the remote peer. Raises when its
// itinerary holds no channel.
void ChiffrerCanal(IInterlocuteur* AInterlocuteur, const Octets& AParametres);
// The same with no key: the channel end forgets its key cipher.
void ChiffrerCanalParDefaut(IInterlocuteur* AInterlocuteur);

}  // namespace vx
