#pragma once
// The receiving end of the messages between processes: what a window lets
// through its filter. It listens for each message allowed and hands every
// one that arrives to its handler, on the thread that calls Traiter (the
// main thread: the main loop calls it when a descriptor is readable).
//
// Only senders running as the same user or as root get through; the
// handler also learns who sent the message.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/objects/TObject.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "platform/handles/Handle.h"
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"

namespace vx {

namespace plateforme {
class EcouteurMessages;
}

struct TMessageRecuInterProcessus {
    TMessageInterProcessus Message = 0;
    std::uint64_t WParam = 0;
    std::int64_t LParam = 0;
    std::int32_t PidExpediteur = 0;
    std::uint32_t UidExpediteur = 0;
};

class TReceptionMessagesInterProcessus : public TObject {
public:
    using TSurMessage = std::function<void(const TMessageRecuInterProcessus&)>;

    // With ASurveillance, each listener is watched by the main loop, which
    // then delivers messages as they come; without, the owner calls Traiter.
    explicit TReceptionMessagesInterProcessus(
        TSurMessage ASurMessage, RefPtr<ISurveillanceDescripteurs> ASurveillance = nullptr);
    // Stops listening (and being watched).
    ~TReceptionMessagesInterProcessus() override;

    // Listens for the message from now on (once, however often asked).
    // False for a number that is not a registered message, or when the
    // runtime folder or the socket cannot be set up.
    bool Autoriser(TMessageInterProcessus AMessage);
    bool EstAutorise(TMessageInterProcessus AMessage) const;

    // Hands every message waiting to the handler; answers how many. The
    // handler may destroy this object: delivery then stops.
    int Traiter();
    // The descriptors to watch, one per message allowed.
    std::vector<plateforme::THandle> Descripteurs() const;
    // Senders dropped for their user.
    std::uint32_t Refuses() const;

private:
    struct TEcoute {
        TMessageInterProcessus Message;
        std::unique_ptr<plateforme::EcouteurMessages> Ecouteur;
    };
    int Traiter(TEcoute& AEcoute);

    TSurMessage FSurMessage;
    RefPtr<ISurveillanceDescripteurs> FSurveillance;
    std::vector<std::unique_ptr<TEcoute>> FEcoutes;
    // False once destruction began; deliveries in progress hold a copy.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace vx
