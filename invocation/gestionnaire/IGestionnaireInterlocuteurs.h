#pragma once
// The registry of a process's published peers: any part of the program
// finds the peer offering some functions without holding it. It is an
// extension of the application (registered under
// IGestionnaireInterlocuteurs::IID in the process's dictionary of
// extensions from the initialisation to the termination); the lookups
// (RechercheInterlocuteursPublics.h) find nothing when none is registered.
//
// At most one published peer offers a given function: publishing a peer
// whose functions overlap a published one's is refused.

#include "foundation/core/Interface.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class IGestionnaireInterlocuteurs : public IInterface {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{4B7E1C93-2A58-4F0D-8E6B-9C3D5A1F7E24}");
    // Raises "Deux interlocuteurs ne peuvent pas être publiés pour les
    // mêmes fonctions." and leaves the registry as it was when AInterlocuteur
    // shares a function with a published peer.
    virtual void Publier(const RefPtr<IInterlocuteur>& AInterlocuteur) = 0;
    // The first published peer, in publication order, sharing a function
    // with AFonctions; nil when none.
    virtual RefPtr<IInterlocuteur> TrouverPublie(std::int32_t AFonctions) = 0;
    // Disconnects every published peer and forgets them all.
    virtual void Vider() = 0;

protected:
    ~IGestionnaireInterlocuteurs() = default;
};

}  // namespace vx
