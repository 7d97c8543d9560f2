#pragma once
// Support of the TCP order-layer tests: a raw peer on loopback that the
// test drives by hand (accepts, sends packets, reads the orders it gets),
// and a pump of the main loop until a condition holds.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/reseau/CommunicationTcp.h"
#include "transport/tcp/BufferDynamique.h"
#include "transport/tcp/OrdresTcp.h"

namespace vx::essai {

// Turns of the main loop until ACondition holds; False after ADelaiMs.
inline bool PomperJusqua(const std::function<bool()>& ACondition, int ADelaiMs = 5000) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    while (!ACondition()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        BouclePrincipale()->TraiterUnTour(nullptr, 10);
    }
    return true;
}

class TPairBrut {
public:
    TPairBrut() {
        FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FEcoute, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(FEcoute, 4);
        socklen_t l = sizeof a;
        ::getsockname(FEcoute, reinterpret_cast<sockaddr*>(&a), &l);
        Port = ntohs(a.sin_port);
    }
    ~TPairBrut() {
        FermerClient();
        ::close(FEcoute);
    }
    TPairBrut(const TPairBrut&) = delete;
    TPairBrut& operator=(const TPairBrut&) = delete;

    std::uint16_t Port = 0;

    bool Accepter(int ADelaiMs = 5000) {
        pollfd p{FEcoute, POLLIN, 0};
        if (::poll(&p, 1, ADelaiMs) != 1) return false;
        FClient = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
        return FClient >= 0;
    }
    void FermerClient() {
        if (FClient >= 0) ::close(FClient);
        FClient = -1;
    }
    int Client() const { return FClient; }

    bool Envoyer(const Octets& AOctets) {
        std::size_t faits = 0;
        while (faits < AOctets.size()) {
            const ssize_t n =
                ::send(FClient, AOctets.data() + faits, AOctets.size() - faits, MSG_NOSIGNAL);
            if (n <= 0) return false;
            faits += static_cast<std::size_t>(n);
        }
        return true;
    }
    bool EnvoyerOrdre(TypeIdentConnexion AIdent, std::uint32_t AOrdre, Octets AParametres = {}) {
        std::vector<Octets> pieces{std::move(AParametres)};
        return Envoyer(OrdresTcp::PaquetOrdre(AIdent, AOrdre, pieces));
    }
    // The next order the peer gets, reading while the main loop turns (the
    // other end may need its write events); False after ADelaiMs.
    bool LireOrdre(TypeOrdreTcp& AOrdre, int ADelaiMs = 5000) {
        return PomperJusqua(
            [&] {
                if (OrdresTcp::LirePaquet(FRecus, u"pair", AOrdre)) return true;
                Octet tampon[65536];
                const ssize_t n = ::recv(FClient, tampon, sizeof tampon, MSG_DONTWAIT);
                if (n > 0) FRecus.Put(tampon, static_cast<std::size_t>(n));
                return false;
            },
            ADelaiMs);
    }

private:
    int FEcoute = -1;
    int FClient = -1;
    TBufferDynamique FRecus;
};

// A communication object without sockets: it turns on and off, and keeps
// the network orders it is given.
class TCommunicationEnregistreuse : public TCommunicationTcp {
public:
    using TCommunicationTcp::TCommunicationTcp;
    struct Envoi {
        TypeIdentConnexion Ident;
        std::int32_t Autorisations;
        Octets Donnees;
    };
    std::vector<Envoi> Envois;
    bool RefuserActivation = false;

    String AdresseIPSocketServeur() override { return String(); }
    std::uint16_t PortServeur() override { return 0; }
    String GetInfoConnexionDepuisIdent(TypeIdentConnexion AIdent) override {
        return u"cnx" + IntToStr(AIdent);
    }
    void EnvoyerOrdreReseau(TypeIdentConnexion AIdent, std::int32_t AAutorisations,
                            Octets& ADonnees) override {
        Envois.push_back({AIdent, AAutorisations, ADonnees});
    }
    TypeIdentConnexion DuClientOuAuClient(TypeIdentConnexion AIdent) override { return AIdent; }
    // Lets a test raise the side's events.
    void Prete(TypeIdentConnexion ALocal, TypeIdentConnexion ADirect) {
        SurCommunicationPrete(ALocal, ADirect, 0, 0);
    }

protected:
    void EnvoyerPaquet(TypeIdentConnexion, Octets&) override {}
    bool ActiverCommunication() override {
        return RefuserActivation ? false : TCommunicationTcp::ActiverCommunication();
    }
    bool GetBuffer(TSocketTcpBoucle&, int, TypeBuffersCommunication&,
                   TypeIdentConnexion&) override {
        return false;
    }
    bool AutoriserLecture(TypeIdentConnexion) override { return true; }
    void FermerSocket(TSocketTcpBoucle&) override {}
};

}  // namespace vx::essai
