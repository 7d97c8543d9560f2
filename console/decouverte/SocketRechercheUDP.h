#pragma once
// The search's datagram socket: IPv4, bound to a local address (any:0 by
// default), allowed to send to a broadcast address, with room for a burst
// of replies, watched by the main loop for replies. Sends the query to a destination and hands
// every datagram received, with its sender, to the owner's handler; errors of reception are dropped
// (a stray ICMP error or an oversized datagram says nothing about the servers).
//
//   TSocketRechercheUDP s(SurveillanceBouclePrincipale());
//   if (!s.Ouvrir(liaison, [&](auto AOctets, auto& AExpediteur) { ... }))
//       AfficherInformation(s.MessageEchec(), u"");
//   s.Envoyer(requete, destination);  // raises ExceptionRechercheUDP
//
// UI thread only. The handler is never called after Fermer or the
// destructor.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/services/SurveillanceDescripteurs.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx {

VX_RESOURCESTRING(RechercheServeurParUDP_RS_EchecInitialisation_DSS,
                  u"L'initialisation de la recherche UDP a échoué (%2:s, %0:d) : %1:s");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_EchecRecherche_DSS,
                  u"La recherche UDP a échoué (%2:s, %0:d) : %1:s");

// The largest reply read; a longer one is dropped.
inline constexpr std::size_t kTailleTamponRechercheUDP = 100000;

class TSocketRechercheUDP {
public:
    using TSurDatagramme = std::function<void(std::span<const Octet> ADatagramme,
                                              const plateforme::AdresseSocket& AExpediteur)>;

    explicit TSocketRechercheUDP(RefPtr<ISurveillanceDescripteurs> ASurveillance);
    ~TSocketRechercheUDP();
    TSocketRechercheUDP(const TSocketRechercheUDP&) = delete;
    TSocketRechercheUDP& operator=(const TSocketRechercheUDP&) = delete;

    // Creates, binds to ALiaison (family 0: any IPv4 address, port 0) and
    // allows broadcast, then watches. False when a step failed: the socket
    // is closed and MessageEchec tells which step and why.
    bool Ouvrir(const plateforme::AdresseSocket& ALiaison, TSurDatagramme ASurDatagramme);
    void Fermer();
    bool EstOuvert() const { return FSocket.EstOuvert(); }
    const String& MessageEchec() const { return FMessageEchec; }

    // Raises Exception (RechercheServeurParUDP_RS_EchecRecherche_DSS with
    // "sendto") when the datagram cannot be sent.
    void Envoyer(std::span<const Octet> ADatagramme, const plateforme::AdresseSocket& ADestination);

private:
    bool Echec(const char16_t* AFonction, std::uint32_t ACode);
    void Lire();

    RefPtr<ISurveillanceDescripteurs> FSurveillance;
    plateforme::DescripteurPossede FSocket;
    TSurDatagramme FSurDatagramme;
    std::vector<Octet> FTampon;
    String FMessageEchec;
};

}  // namespace vx
