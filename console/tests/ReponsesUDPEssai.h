#pragma once
// Replies to the search's query as a test builds them: a server host
// record with the fields a row shows, wrapped as a server wraps it, and
// loopback socket addresses.

#include <arpa/inet.h>

#include <cstdint>

#include "platform/reseau/AdressesSocket.h"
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

}  // namespace vx::tests
