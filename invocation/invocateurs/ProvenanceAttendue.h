#pragma once
// Where the deliveries for a call from a peer to a target must come from:
// the target, through the intermediary of its routing entry in that peer.
// A subscription registered with it takes responses and ends from nobody
// else (invocation/reponses/).

#include "invocation/routage/IInterlocuteur.h"

namespace vx {

// Empty (any provenance taken) for a peer that is not a TInterlocuteur,
// whose routing table is not known here.
TypeProvenanceReponse ProvenanceAttendue(IInterlocuteur* APeer, const TGUID& ACible);

}  // namespace vx
