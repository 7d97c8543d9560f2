#pragma once
// Where a peer hands its messages: a channel end, or another peer of the
// process. A message is six parts: the intermediary that hands it over, the
// source and destination peers, the request number (0 when no response is
// awaited), the flags word (invocation/trames/Autorisations.h) and the
// payload (invocation/trames/TramesEchange.h, routage/InfoConnectesPortable.h).

#include <cstdint>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

// The destination of routing messages: the peer at the other end of the
// intermediary they are handed to.
inline constexpr TGUID GUID_INTERLOCUTEUR_ADJACENT = Guid("{9610F1A5-4631-47BF-9BE7-4295802E5F43}");

class IIntermediaire : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F524DF84-1632-4EFC-8012-9BCBD5F45606}");
    // A peer's description text; a channel end's name.
    virtual String GetNom() = 0;
    // A peer checks and dispatches the message; a channel end carries it to
    // the other end. AIntermediaireSource: who hands it over.
    virtual void TraiterMessageRecu(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                                    const TGUID& AIdDestination, std::uint32_t ANumero,
                                    std::int32_t AAutorisations, const Octets& ADonnees) = 0;

protected:
    ~IIntermediaire() = default;
};

// A channel end: it also takes the bytes and signals addressed to itself.
class IIntermediaireCommunication : public IIntermediaire {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{6B2E0D94-3C71-4F58-A1E2-9D0C5B7A4E13}");
    using Ancetre = IIntermediaire;
    virtual void TraiterDonneesCanal(const Octets& ADonnees) = 0;
    virtual void TraiterSignalCanal() = 0;

protected:
    ~IIntermediaireCommunication() = default;
};

}  // namespace vx
