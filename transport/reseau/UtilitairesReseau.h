#pragma once
// Network routines of the settings screens and the TCP layer: services by
// name, the machine's own IPv4 addresses, port numbers given as numbers or
// service names with their checks and messages, and socket buffer sizes.
//
// Port checks never raise (they answer False and a message for the user),
// except VerifierNumeroPort.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "platform/reseau/Resolution.h"
#include "platform/reseau/Sockets.h"

namespace vx {

VX_RESOURCESTRING(UtilitairesReseau_RS_PortInvalide_S, u"%s n'est pas un numéro de port valide.");
VX_RESOURCESTRING(UtilitairesReseau_RS_PortInvalide_D, u"%d n'est pas un numéro de port valide.");
VX_RESOURCESTRING(
    UtilitairesReseau_RS_PortReserve_D,
    u"%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
    u"compatibilité avec d'autres applications.");
VX_RESOURCESTRING(UtilitairesReseau_RS_PortInterdit_D,
                  u"Le port %d n'est pas autorisé dans ce contexte");
VX_RESOURCESTRING(
    UtilitairesReseau_RS_ServiceInconnu_S,
    u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.");

// What a port text designates, by the ranges of port numbers.
enum TypeValiditePort : std::uint8_t {
    vpServiceInconnu = 0,  // no such service name
    vpHorsBornes = 1,      // a number outside 0..65535
    vpNul = 2,             // port 0, or no text
    vpReserve = 3,         // well-known port 1..1023
    vpEnregistre = 4,      // registered port 1024..49151
    vpDynamique = 5,       // dynamic port 49152..65535
};
using TypeValiditesPort = EnsembleEnum<TypeValiditePort>;

// The transport a port is for: a service name means another port for each
// (ntp is 123 over UDP, no TCP service).
enum class TypeProtocolePort : std::uint8_t { ppTcp, ppUdp };

// The validities under which a port is accepted.
inline constexpr TypeValiditesPort kValiditesPortAcceptees{vpReserve, vpEnregistre, vpDynamique};

using TypeInfoService = plateforme::InfoService;

namespace UtilitairesReseau {

// The services database's entry for the name and protocol name; nothing
// when unknown.
std::optional<TypeInfoService> ServiceParNom(StringView ANom, StringView AProtocole);

// --- The machine's own addresses

enum class TypeFormeAdresses : std::uint8_t { faTextes, faNombres };
struct TypeAdressesHote {
    std::vector<String> Textes;          // dotted texts (faTextes)
    std::vector<std::uint32_t> Nombres;  // the first octet in the lowest byte (faNombres)
};
// The IPv4 addresses under which the host name resolves, in the asked form;
// empty when the name cannot be read or resolved.
TypeAdressesHote AdressesHote(TypeFormeAdresses AForme);
std::vector<String> AdressesIpLocales();
// The same joined with ", ".
String TexteAdressesIpLocales();
// False for a text that is not a dotted IPv4 address; for 127.0.0.0/8,
// AAccepterBoucleLocale; otherwise whether one of the machine's interfaces
// has that IPv4 address.
bool EstAdresseLocale(StringView AAdresse, bool AAccepterBoucleLocale);
// Every text is local, the loopback range not counting as local (True for
// an empty list).
bool SontAdressesLocales(const std::vector<String>& AAdresses);

// --- Ports

// vpNul, vpReserve, vpEnregistre or vpDynamique by the port's range.
TypeValiditePort ClassePort(std::uint16_t APort);
// An empty text: port 0, vpNul. A decimal integer (leading blanks and a sign
// allowed): outside 0..65535 port 0 and vpHorsBornes, otherwise the port
// and its class. Anything else is a service name looked up for the
// protocol ("tcp" then "6", or "udp" then "17"): unknown, port 0 and
// vpServiceInconnu.
TypeValiditePort AnalyserPort(StringView ATexte, std::uint16_t& APort,
                              TypeProtocolePort AProtocole = TypeProtocolePort::ppTcp);
// The port when its validity is accepted; otherwise raises Exception
// (UtilitairesReseau_RS_PortInvalide_S) with the text.
std::uint16_t VerifierNumeroPort(StringView ATexte,
                                 TypeProtocolePort AProtocole = TypeProtocolePort::ppTcp);
// Decimal, empty for 0.
String PortEnChaine(std::uint16_t APort);
// The verdict on a port; AMessage is empty when there is nothing to say.
// Port 0 is refused; a well-known port is accepted with a warning unless
// AAccepterReserve; a forbidden port is refused.
bool ControlerPort(std::uint16_t APort, bool AAccepterReserve,
                   const std::vector<std::uint16_t>& APortsInterdits, String& AMessage);
// AnalyserPort, then ControlerPort of the port found; an unknown service or
// a number out of bounds gives False, port 0 and its message.
bool AnalyserPortOuService(StringView ATexte, bool AAccepterReserve,
                           const std::vector<std::uint16_t>& APortsInterdits, std::uint16_t& APort,
                           String& AMessage,
                           TypeProtocolePort AProtocole = TypeProtocolePort::ppTcp);

// --- IPv4 socket addresses

// The port of the address, in host order (it is stored in network order).
std::uint16_t PortIpv4(const sockaddr_in& AAdresse);
// The dotted text of the address ("a.b.c.d", without the port).
String TexteIpv4(const sockaddr_in& AAdresse);

// --- Socket buffers

// The receive and send buffer sizes (SO_RCVBUF, SO_SNDBUF), 0 for a size
// that cannot be read.
void LireTaillesTampons(plateforme::DescripteurSocket ASocket, int& ATailleReception,
                        int& ATailleEmission);
// Sets each size that is above 0; False when one of them could not be set
// (the platform's last error says why).
bool FixerTaillesTampons(plateforme::DescripteurSocket ASocket, int ATailleReception,
                         int ATailleEmission);

}  // namespace UtilitairesReseau
}  // namespace vx
