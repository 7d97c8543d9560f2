#pragma once
// TPointDAttacheClientSocket: the end point of one outgoing TCP connection
// for the channel sequencer. The socket is made non-blocking, associated
// with the sequencer's port, bound to the any-address of the server's
// family and connected without waiting; the connection ends as the open's
// completion (ERROR_CONNECTION_REFUSED when nobody listens). One connection
// per run; Initialiser re-arms it. No socket option is set: buffer sizes,
// keep-alive and Nagle are the system's defaults.

#include "foundation/objects/ObjetInterfacable.h"
#include "platform/reseau/AdressesSocket.h"
#include "transport/canaux/I_PointDAttacheCanauxCommunication.h"

namespace vx {

// %0 the local address, %1 the remote address (texts with their ports), %2 the handle.
inline constexpr char16_t kDescriptionSocketClient[] =
    u"{\"type\":\"tcp\",\"role\":\"client\",\"localaddress\":\"%0:s\",\"remoteaddress\":\"%1:s\","
    u"\"handle\":\"0x%2:x\"}";

class TPointDAttacheClientSocket
    : public Implements<TObjetInterfacable, IPointDAttacheCanauxCommunication> {
public:
    // Copies the server's address; makes sure the socket library is started.
    explicit TPointDAttacheClientSocket(const plateforme::AdresseSocket& AAdresse);

    bool GetVerrouille() override { return FVerrouille; }
    void SetVerrouille(bool AValeur) override { FVerrouille = AValeur; }
    std::uint32_t Initialiser(plateforme::PortTerminaison& APort) override;
    std::uint32_t Finaliser() override { return 0; }
    std::uint32_t OuvrirCanal(plateforme::PortTerminaison& APort,
                              plateforme::POverlapped APtrOverlapped,
                              plateforme::THandle& AHandle) override;
    // False when either address of the connected socket cannot be read.
    bool DecrireCanal(plateforme::THandle AHandle, String& ANomCanal) override;
    std::uint32_t FermerCanal(plateforme::THandle AHandle) override;
    bool EstEnModeMessage() override { return false; }

    const plateforme::AdresseSocket& AdresseLocale() const { return FAdresseLocale; }

private:
    bool FVerrouille = false;
    plateforme::AdresseSocket FAdresse;
    plateforme::AdresseSocket FAdresseLocale;
    bool FCanalOuvert = false;
    plateforme::PortTerminaison* FPort = nullptr;
};

}  // namespace vx
