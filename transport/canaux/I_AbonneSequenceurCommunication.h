#pragma once
// IAbonneSequenceurCommunication: what a channel sequencer tells its
// subscriber, always on the sequencer's thread.

#include "foundation/core/Interface.h"
#include "transport/canaux/I_PointDAttacheCanauxCommunication.h"

namespace vx {

class IAbonneSequenceurCommunication : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0BB182BD-AF95-47E5-8BDC-2413E9C9DD7E}");

    // The sequencer has started.
    virtual void TraiterFinInitialisation() = 0;
    // A channel is open; ANomCanal is the end point's description of it.
    virtual void TraiterOuvertureCanal(TCanal ACanal, const String& ANomCanal) = 0;
    // The channel is being closed (its handle is still open).
    virtual void TraiterFermetureCanal(TCanal ACanal) = 0;
    // Bytes received: one whole message with framing. Without framing, what
    // the subscriber leaves in ADonnees is handed again with the next bytes.
    virtual void TraiterReceptionDonnees(TCanal ACanal, Octets& ADonnees) = 0;
    // A write with a non-zero exchange identifier has completed.
    virtual void TraiterEnvoiDonnees(TCanal ACanal, std::int32_t AIdEchange) = 0;
    // A broadcast asked of the sequencer, handed back on its thread.
    virtual void TraiterDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) = 0;
    virtual void TraiterTrace(const String& ATrace) = 0;
    // An error of the channel, or of no channel (kAucunCanal).
    virtual void TraiterErreur(TCanal ACanal, const String& AErreur) = 0;
};

}  // namespace vx
