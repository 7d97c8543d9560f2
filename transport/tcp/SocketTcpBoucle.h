#pragma once
// The sockets of the TCP order layer: non-blocking IPv4 TCP sockets whose
// events (connected, disconnected, readable, writable, error) are delivered
// on the main thread by the main loop's descriptor watching. A client
// socket connects to an address or a host name; a listening socket hands
// each accepted connection over as a connected socket. No thread of their
// own, no lock: everything happens on the loop's thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdressesSocket.h"
#include "transport/tcp/BufferDynamique.h"

namespace vx {

// What failed, for the error event.
enum TErrorEvent : std::uint8_t { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept };

class TSocketTcpBoucle final : public ISocketOctets {
public:
    struct TypeEvenements {
        std::function<void(TSocketTcpBoucle&)> SurConnexion;
        std::function<void(TSocketTcpBoucle&)> SurDeconnexion;
        std::function<void(TSocketTcpBoucle&)> SurLecture;
        std::function<void(TSocketTcpBoucle&)> SurEcriture;
        // The code may be set to 0 (the error is handled).
        std::function<void(TSocketTcpBoucle&, TErrorEvent, int&)> SurErreur;
    };

    explicit TSocketTcpBoucle(RefPtr<ISurveillanceDescripteurs> ASurveillance);
    ~TSocketTcpBoucle();
    TSocketTcpBoucle(const TSocketTcpBoucle&) = delete;
    TSocketTcpBoucle& operator=(const TSocketTcpBoucle&) = delete;

    TypeEvenements Evenements;

    // Starts connecting to the IPv4 address (in network order) and port;
    // SurConnexion or SurErreur (eeConnect) follows from the loop. False,
    // with the code, when the socket cannot even be made.
    bool Connecter(std::uint32_t AAdresseIpv4, std::uint16_t APort, int& ACode);
    // Takes a connection accepted by a listening socket (connected, watched
    // for reading from now on: set the events first).
    void Adopter(plateforme::DescripteurPossede ASocket);
    // Closes; SurDeconnexion follows at once when the socket was connected
    // and ANotifier.
    void Fermer(bool ANotifier = true);

    // Closes without notice and lets the loop go: a socket kept only until
    // its running event is over holds nothing else.
    void Detacher();

    bool Connecte() const { return FConnecte; }
    bool Ouvert() const { return static_cast<bool>(FSocket); }
    int Handle() const { return FSocket.Valeur(); }
    // The local and remote IPv4 addresses and ports (zero when unknown).
    sockaddr_in AdresseLocale() const;
    sockaddr_in AdresseDistante() const;

    // Ask for SurEcriture while bytes wait to be sent.
    void AttendreEcriture(bool AAttendre);
    // No more SurLecture (nor end-of-connection notice) until closed: the
    // bytes of a peer that may not be read stay where they are.
    void SuspendreLecture();

    int ReceiveLength() override;
    int ReceiveBuf(void* ATampon, int ATaille) override;
    int SendBuf(const void* ATampon, int ATaille) override;

private:
    void SurLisible();
    void SurInscriptible();
    void Surveiller();
    void Desurveiller();
    void Erreur(TErrorEvent AGenre, int ACode);

    RefPtr<ISurveillanceDescripteurs> FSurveillance;
    plateforme::DescripteurPossede FSocket;
    bool FConnecte = false;
    bool FConnexionEnCours = false;
    bool FEcritureAttendue = false;
    bool FEcritureSurveillee = false;
    bool FLectureSuspendue = false;
    // Cleared by the destructor: a handler that destroys its socket stops
    // the socket from touching itself afterwards.
    std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

class TSocketServeurTcpBoucle {
public:
    explicit TSocketServeurTcpBoucle(RefPtr<ISurveillanceDescripteurs> ASurveillance);
    ~TSocketServeurTcpBoucle();

    // Each connection accepted: the handler makes its socket, sets its
    // events, then adopts the descriptor (or lets it close).
    std::function<void(plateforme::DescripteurPossede)> SurAcceptation;

    // Listens on the IPv4 address (network order) and port: ERROR_SUCCESS
    // or the failure. A port of 0 takes any free port (Port() says which).
    int Ecouter(std::uint32_t AAdresseIpv4, std::uint16_t APort);
    void Fermer();
    bool Actif() const { return static_cast<bool>(FSocket); }
    int Handle() const { return FSocket.Valeur(); }
    std::uint16_t Port() const;

private:
    void Accepter();

    RefPtr<ISurveillanceDescripteurs> FSurveillance;
    plateforme::DescripteurPossede FSocket;
};

// The loop's descriptor watching, from the current main loop; nullptr
// without one.
RefPtr<ISurveillanceDescripteurs> SurveillanceBouclePrincipale();

}  // namespace vx
