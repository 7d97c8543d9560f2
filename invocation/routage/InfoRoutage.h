#pragma once
// The routing table's values, and the connected peers as peers of one
// process exchange them (portable forms for other processes:
// InfoConnectesPortable.h).

#include <vector>

#include "invocation/routage/InfoItineraire.h"

namespace vx {

// What a peer knows of one key of its table.
struct TypeInfoRoutageInterlocuteur {
    // The peer object that answers for the key here: the peer itself, a
    // remote representation, or another peer of the process.
    RefPtr<IInterlocuteur> Cible;
    TGUID IdIsolation;  // isolation group; empty = none
    // Where messages for the key are handed; nil: Cible serves it here.
    RefPtr<IIntermediaire> Intermediaire;
    TypeInfoItineraire InfoItineraire;
    // The route is a placeholder, replaced by the next declaration with one.
    bool InfoItineraireProvisoire = false;
};

struct TypeInfoInterlocuteurConnecte {
    TGUID Identifiant;  // the routing key
    RefPtr<IInterlocuteur> Cible;
    TGUID IdIsolation;
    TypeInfoItineraire InfoItineraire;
    bool InfoItineraireProvisoire = false;
};

using TypeInfoInterlocuteursConnectes = std::vector<TypeInfoInterlocuteurConnecte>;

}  // namespace vx
