#pragma once
// Finding a peer by function mask among the peers connected to a peer.
// A peer matches a mask when its functions (GetFonctions) share at least
// one bit with it: a mask of 0 finds nothing.

#include "foundation/core/ChaineRessource.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(I_Interlocuteur_RS_InterlocuteurNonTrouve, u"Interlocuteur non trouvé.");

inline bool PartageFonctions(std::int32_t AFonctions, std::int32_t AMasque) {
    return (AFonctions & AMasque) != 0;
}

// The first of APeer's connected peers (in their set's order) that matches
// AFonctions; nil when none, or when APeer is nil.
RefPtr<IInterlocuteur> TrouverInterlocuteurConnecte(IInterlocuteur* APeer, std::int32_t AFonctions);
// The same, raising Exception "Interlocuteur non trouvé." when none.
RefPtr<IInterlocuteur> GetInterlocuteurConnecte(IInterlocuteur* APeer, std::int32_t AFonctions);

}  // namespace vx
