#pragma once
// IPointDAttacheCanauxCommunication: what the channel sequencer needs of an
// end point (named-pipe server or client, TCP client): to open, describe
// and close its channels. Codes are the system's error codes, 0 = success.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "platform/reacteur/PortTerminaison.h"

namespace vx {

// A channel is known by a 64-bit identity the sequencer gives it when its
// handle is made, never given again in the process: a descriptor number is
// handed to the next connection as soon as it is closed, so a request or a
// completion meant for a departed client must not find the newcomer under
// the same name. kAucunCanal (all bits set) stands for no channel. The end
// points deal in handles; the sequencer keeps which handle each channel has.
using TCanal = std::uint64_t;
inline constexpr TCanal kAucunCanal = ~TCanal{0};

class IPointDAttacheCanauxCommunication : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6633BA11-4591-4C5F-B57F-59551E666192}");

    // True while a sequencer holds the end point (a plain flag).
    virtual bool GetVerrouille() = 0;
    virtual void SetVerrouille(bool AValeur) = 0;
    // Prepares the end point for a run on that port.
    virtual std::uint32_t Initialiser(plateforme::PortTerminaison& APort) = 0;
    // Releases the end point after its last channel.
    virtual std::uint32_t Finaliser() = 0;
    // Starts opening one channel whose end comes as the completion of
    // APtrOverlapped. AHandle (INVALID_HANDLE_VALUE on entry) is set as soon
    // as a handle exists, also when the call then fails. 0: open at once,
    // no completion will come (0 with no handle: nothing more to open);
    // ERROR_IO_PENDING: a completion will come; anything else: failed. An
    // end point that can no longer open anything (its listening end failed)
    // answers its failure with no handle from then on.
    virtual std::uint32_t OuvrirCanal(plateforme::PortTerminaison& APort,
                                      plateforme::POverlapped APtrOverlapped,
                                      plateforme::THandle& AHandle) = 0;
    // Finishes the opening if needed and describes the channel (a JSON
    // text); False: the channel cannot be used.
    virtual bool DecrireCanal(plateforme::THandle AHandle, String& ANomCanal) = 0;
    // Closes the channel's handle.
    virtual std::uint32_t FermerCanal(plateforme::THandle AHandle) = 0;
    // True when the channels carry whole messages (no framing needed).
    virtual bool EstEnModeMessage() = 0;
};

}  // namespace vx
