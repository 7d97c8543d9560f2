#pragma once
// Replies to the search's query as a test builds them: a server host
// record with the fields a row shows, wrapped as a server wraps it, and
// loopback socket addresses.

#include <arpa/inet.h>

#include <cstdint>
#include <optional>

#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdressesSocket.h"
#include "platform/reseau/Sockets.h"
#include "platform/reseau/SocketsUdp.h"
#include "transport/decouverte/EnveloppeReponseUDP.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx::tests {

inline TEnvoiHostServeur HoteServeurUDP(TypeProduitVelmont AProduit = PZX_OV,
                                        TypeVersion AVersion = {2024, 1, 0, 5}) {
    TEnvoiHostServeur h;
    h.FGenreProduit = AProduit;
    h.FGenreApplication = GAI_ServeurDonnees;
    h.FVersion = AVersion;
    h.FStrVersion = u"Serveur 2024.1.0.5";
    h.FPaysDeDistribution = FRANCE;
    h.FNomFichier = u"Lycee.vxb";
    h.FHost = u"poste-1";
    h.FPortTCP = 21201;
    return h;
}

inline Octets ReponseUDP(const TEnvoiHostServeur& AHote) {
    return EncapsulerReponseUDP(AHote.Serialiser(VHS_HostServeur));
}

inline plateforme::AdresseSocket AdresseIpv4(const char* AIp, std::uint16_t APort) {
    plateforme::AdresseSocket a{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(a);
    v4.sin_family = AF_INET;
    v4.sin_port = htons(APort);
    inet_pton(AF_INET, AIp, &v4.sin_addr);
    return a;
}

// A datagram socket of the test on a loopback address (127.0.0.1 unless
// told: all of 127/8 is loopback), port of the system's choice:
// a destination the search sends to, or a server that answers.
class TSocketUdpEssai {
public:
    explicit TSocketUdpEssai(const char* AIp = "127.0.0.1") {
        (void)plateforme::CreerSocketUdp(AF_INET, FSocket);
        FAdresse = AdresseIpv4(AIp, 0);
        (void)plateforme::LierSocket(FSocket.Valeur(), FAdresse, sizeof(sockaddr_in));
        int l = plateforme::kLongueurAdresseSocket;
        (void)plateforme::AdresseLocaleSocket(FSocket.Valeur(), FAdresse, l);
    }
    const plateforme::AdresseSocket& Adresse() const { return FAdresse; }

    struct TRecu {
        Octets Octets_;
        plateforme::AdresseSocket Expediteur;
    };
    // The next datagram waiting, none when none is.
    std::optional<TRecu> Recevoir() {
        TRecu r{Octets(2000), {}};
        int l = plateforme::kLongueurAdresseSocket;
        const long n = plateforme::RecevoirDatagramme(FSocket.Valeur(), r.Octets_.data(),
                                                      r.Octets_.size(), r.Expediteur, l);
        if (n < 0) return std::nullopt;
        r.Octets_.resize(static_cast<std::size_t>(n));
        return r;
    }
    void Envoyer(const Octets& ADatagramme, const plateforme::AdresseSocket& ADestination) {
        plateforme::EnvoyerDatagramme(FSocket.Valeur(), ADatagramme.data(), ADatagramme.size(),
                                      ADestination, sizeof(sockaddr_in));
    }

private:
    plateforme::DescripteurPossede FSocket;
    plateforme::AdresseSocket FAdresse{};
};

}  // namespace vx::tests
