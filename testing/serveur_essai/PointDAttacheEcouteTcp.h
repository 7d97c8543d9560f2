#pragma once
// The test server's TCP end point: a socket listening on the loopback
// address, each accepted connection one channel (two accepts wait at any
// time under the channel sequencer, as pipe instances do). Port 0 lets the
// system choose; Port() tells the one in use once the end point runs.
//
// Loopback only, and no check of who connects (TCP tells no user): a
// client that does not hold the channels' key gets nothing but what lets
// it authenticate.

#include <atomic>

#include "foundation/objects/ObjetInterfacable.h"
#include "transport/canaux/I_PointDAttacheCanauxCommunication.h"

namespace vx::essai {

// %0 the local address, %1 the remote address (texts with their ports), %2 the handle.
inline constexpr char16_t kDescriptionSocketServeur[] =
    u"{\"type\":\"tcp\",\"role\":\"server\",\"localaddress\":\"%0:s\",\"remoteaddress\":\"%1:s\","
    u"\"handle\":\"0x%2:x\"}";

class TPointDAttacheEcouteTcp
    : public Implements<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
public:
    explicit TPointDAttacheEcouteTcp(std::uint16_t APort) : FPortDemande(APort) {}

    bool GetVerrouille() override { return FVerrouille; }
    void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
    // Binds and listens: the port is taken here, or the run fails.
    std::uint32_t Initialiser(plateforme::PortTerminaison& APort) override;
    std::uint32_t Finaliser() override;
    std::uint32_t OuvrirCanal(plateforme::PortTerminaison& APort,
                              plateforme::POverlapped APtrOverlapped,
                              plateforme::THandle& AHandle) override;
    bool DecrireCanal(plateforme::THandle AHandle, String& ANomCanal) override;
    std::uint32_t FermerCanal(plateforme::THandle AHandle) override;
    bool EstEnModeMessage() override { return false; }

    // 0 until the end point listens.
    std::uint16_t Port() const { return FPort.load(); }

protected:
    ~TPointDAttacheEcouteTcp() override;

private:
    void FermerEcoute();

    bool FVerrouille = false;
    std::uint16_t FPortDemande;
    std::atomic<std::uint16_t> FPort{0};
    plateforme::PortTerminaison* FPortTerminaison = nullptr;
    plateforme::THandle FEcoute = plateforme::INVALID_HANDLE_VALUE;
};

}  // namespace vx::essai
