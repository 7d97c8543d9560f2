#pragma once
// The route (itinerary) that comes with a routing entry: the peers and
// intermediaries a declaration passed through, for information. A step's
// reference to a peer of this process is never written on the wire.
//
// The peer interface takes these records and they hold references to
// peers: code that uses them includes invocation/routage/IInterlocuteur.h.

#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

class IInterlocuteur;
class IIntermediaire;

struct TypeInfoEtapeItineraire {
    String Nom;  // GetNom of the peer or intermediary
    bool EstInterlocuteur = false;
    TGUID IDInterlocuteur;                 // empty for an intermediary
    RefPtr<IInterlocuteur> Interlocuteur;  // when known in this process

    static TypeInfoEtapeItineraire CreerPourInterlocuteur(IInterlocuteur* AInterlocuteur);
    static TypeInfoEtapeItineraire CreerPourIntermediaire(IIntermediaire* AIntermediaire);
};

using TypeInfoItineraire = std::vector<TypeInfoEtapeItineraire>;

}  // namespace vx
