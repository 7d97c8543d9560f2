#pragma once
// Support of the TCP order-layer tests: a raw peer on loopback that the
// test drives by hand (accepts, sends packets, reads the orders it gets),
// and a pump of the main loop until a condition holds.

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>

#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/reseau/CommunicationTcp.h"
#include "testing/PairsBruts.h"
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
    TPairBrut() : FEcoute(tests::EcouteTcpBoucle(Port)) {}
    TPairBrut(const TPairBrut&) = delete;
    TPairBrut& operator=(const TPairBrut&) = delete;

    std::uint16_t Port = 0;

    bool Accepter(int ADelaiMs = 5000) {
        pollfd p{FEcoute.Valeur(), POLLIN, 0};
        if (::poll(&p, 1, ADelaiMs) != 1) return false;
        FClient = tests::AccepterClient(FEcoute.Valeur());
        return FClient.EstOuvert();
    }
    void FermerClient() { FClient.Reinitialiser(); }
    int Client() const { return FClient.Valeur(); }

    bool Envoyer(const Octets& AOctets) { return tests::EcrireTout(FClient.Valeur(), AOctets); }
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
                const ssize_t n = ::recv(FClient.Valeur(), tampon, sizeof tampon, MSG_DONTWAIT);
                if (n > 0) FRecus.Put(tampon, static_cast<std::size_t>(n));
                return false;
            },
            ADelaiMs);
    }

private:
    plateforme::DescripteurPossede FEcoute;
    plateforme::DescripteurPossede FClient;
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
