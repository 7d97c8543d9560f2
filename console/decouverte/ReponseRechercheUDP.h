#pragma once
// One reply to the search's presence query read into a row of the list of
// found servers: the envelope unwrapped (EnveloppeReponseUDP.h), the
// payload read as a server host record, the record graded against the
// console. Pure: everything it depends on comes in its arguments, so that
// the window, the tests and the fuzz program read replies alike.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "console/decouverte/AffichageServeurUDP.h"
#include "foundation/core/Types.h"
#include "platform/reseau/AdressesSocket.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx {

// A row stays this long after the reply that made it.
inline constexpr std::int64_t kDureeVieServeurUDP = 7000;

// The most characters a row keeps of each text of the record (host, base,
// version text): anyone on the network can send a reply, and a record's
// texts may be tens of kilobytes long. Longer texts are cut; a pair of
// UTF-16 units standing for one character is never split.
inline constexpr std::size_t kLongueurMaxTexteServeurUDP = 256;

// What the caller of the search accepts: how many version numbers must
// match, and one bit per product and per application kind accepted.
struct TypeCriteresRechercheUDP {
    int NombreNumerosVersion = 4;
    std::uint32_t Produits = 0;
    std::uint32_t Genres = 0;
};

// What the console is: its version and country for the grading, and this
// machine's IPv4 addresses (network byte order, loopback included) to tell
// the local servers.
struct TypeIdentiteRechercheUDP {
    TypeIdentiteApplicationLocale Application;
    std::vector<std::uint32_t> AdressesIpv4;
};

// True and AServeur filled when ADatagramme is a well-formed reply whose
// payload is a server host record. AExpediteur is the reply's sender; the
// row keeps it with its port cleared and nothing past its family's
// structure, so that every reply of one machine has the same key. The row
// lives until AMaintenant + kDureeVieServeurUDP, its texts cut to
// kLongueurMaxTexteServeurUDP characters. AEnveloppeValide, when
// given, is set to whether the envelope was right (a payload came, record
// or not): a reply of the product, even one that does not read, tells that
// the destination it answered works.
bool LireReponseRechercheUDP(std::span<const Octet> ADatagramme,
                             const plateforme::AdresseSocket& AExpediteur,
                             const TypeCriteresRechercheUDP& ACriteres,
                             const TypeIdentiteRechercheUDP& AIdentite, std::int64_t AMaintenant,
                             TypeAffichageServeurUDP& AServeur, bool* AEnveloppeValide = nullptr);

// The sender as a row's key: its family's structure alone, port 0. A
// storage of another family gives a zeroed storage of that family.
plateforme::AdresseSocket CleAdresseServeurUDP(const plateforme::AdresseSocket& AExpediteur);

// A row's address as the list shows it (no port); empty for a storage of
// no known family.
String TexteAdresseServeurUDP(const plateforme::AdresseSocket& AAdresse);

}  // namespace vx
