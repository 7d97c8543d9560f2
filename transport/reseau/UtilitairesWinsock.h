#pragma once
// Socket addresses for the TCP transport and the network settings: address
// texts both ways, name resolution, typed access to IPv4 and IPv6 socket
// addresses, and the exceptions of failed socket calls.
//
// A socket address is the system's 128-byte storage (its first 16-bit field
// the family): it goes to the socket calls as it is. Families are the
// system's AF_INET and AF_INET6; a family number stored in a file must be
// translated by the code that stores it. Every routine of
// UtilitairesWinsock first makes sure the socket library is started.
//
// Texts of addresses: see platform/reseau/AdressesSocket.h (IPv4 "a.b.c.d"
// with ":port" when the port is not 0; IPv6 compressed, "%scope", in
// brackets with ":port").

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx {

VX_RESOURCESTRING(UtilitairesWinsock_RS_AdresseInvalideStringToAddress_DS,
                  u"Adresse invalide (WSAStringToAddress, %0:d) : %1:s");
VX_RESOURCESTRING(UtilitairesWinsock_RS_AdresseInvalideAddressToString_DS,
                  u"Adresse invalide (WSAAddressToString, %0:d) : %1:s");
// Arguments: %0 the host, %1 the code, %2 the system's text.
VX_RESOURCESTRING(UtilitairesWinsock_RS_EchecGetAddrInfo_SDS,
                  u"Échec de la résolution DNS du nom \"%0:s\" (GetAddrInfoW, %1:d) : %2:s.\r\n"
                  u"Veuillez vérifier que l'adresse saisie \"%0:s\" est correcte.");
VX_RESOURCESTRING(UtilitairesWinsock_RS_FamilleAdresseInvalide,
                  u"L'adresse n'est pas une adresse valide pour ce protocole.");
VX_RESOURCESTRING(UtilitairesWinsock_RS_AucuneAdresse, u"Aucune adresse dans la liste.");

using TypeAdresseWinsock = plateforme::AdresseSocket;
using TypeTableauAdressesWinsock = std::vector<TypeAdresseWinsock>;

inline constexpr int kLongueurAdresseWinsock = plateforme::kLongueurAdresseSocket;

// The typed views of one socket address. A storage of another family
// raises Exception (UtilitairesWinsock_RS_FamilleAdresseInvalide).
class TAideSockAddr {
public:
    explicit TAideSockAddr(TypeAdresseWinsock& AAdresse) : FAdresse(AAdresse) {}

    sockaddr_in& CommeIpv4() const;
    sockaddr_in6& CommeIpv6() const;
    // Ports in host order (stored in network order).
    std::uint16_t PortIpv4() const;
    std::uint16_t PortIpv6() const;
    void SetPortIpv4(std::uint16_t APort) const;
    void SetPortIpv6(std::uint16_t APort) const;
    // The 4 address bytes as they are stored: the first octet in the lowest
    // byte, the 32-bit form of AdresseIp.
    std::uint32_t AdresseIpv4() const;

private:
    TypeAdresseWinsock& FAdresse;
};

namespace UtilitairesWinsock {

// The exception of a failed socket call: the resource's text formatted with
// the calling thread's last socket error (%0) and its system text (%1).
Exception ExceptionWinsock(const ChaineRessource& ARes);

// The IPv4 text with every component's leading zeros removed, so that no
// component is read as octal: "010.000.001.020" gives "10.0.1.20". A
// component of zeros becomes "0"; an empty component stays empty.
String NormaliserTexteIpv4(StringView ATexte);

// True when the text is an address of the family (an IPv4 text is
// normalised first); AAdresse is zeroed first.
bool EssayerChaineEnAdresse(int AFamille, StringView ATexte, TypeAdresseWinsock& AAdresse);
// Raises UtilitairesWinsock_RS_AdresseInvalideStringToAddress_DS when the
// text does not convert.
TypeAdresseWinsock ChaineEnAdresse(int AFamille, StringView ATexte);
// Raises UtilitairesWinsock_RS_AdresseInvalideAddressToString_DS when the
// address cannot be written (unknown family, length too short).
String AdresseEnChaine(const TypeAdresseWinsock& AAdresse, int ALongueur = kLongueurAdresseWinsock);

// Every address of the host and service (hints with the system's values:
// AI_PASSIVE, AF_INET, SOCK_STREAM...), in the resolver's order, each in a
// zeroed storage. Raises UtilitairesWinsock_RS_EchecGetAddrInfo_SDS.
TypeTableauAdressesWinsock ResoudreNom(StringView AHote, StringView AService, int AOptions,
                                       int AFamille, int ATypeSocket, int AProtocole);

// The first AF_INET address of the list, or its first address when none
// is; raises ERangeError (UtilitairesWinsock_RS_AucuneAdresse) for an empty
// list.
TypeAdresseWinsock PremiereAdresseIpv4(const TypeTableauAdressesWinsock& AAdresses);

}  // namespace UtilitairesWinsock
}  // namespace vx
