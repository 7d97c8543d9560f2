#include "invocation/invocateurs/ProvenanceAttendue.h"

#include "invocation/interlocuteur/Interlocuteur.h"

namespace vx {

TypeProvenanceReponse ProvenanceAttendue(IInterlocuteur* APeer, const TGUID& ACible) {
    // The interface does not give the routing table's intermediaries; the
    // peer class does.
    if (auto* peer = dynamic_cast<TInterlocuteur*>(APeer)) return peer->ProvenanceAttendue(ACible);
    return {};
}

}  // namespace vx
