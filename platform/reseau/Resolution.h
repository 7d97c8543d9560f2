#pragma once
// Names of hosts and services: resolution of a host name and a service into
// socket addresses, services by name, the machine's host name and the IPv4
// addresses under which it knows itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/erreurs/CodesErreur.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx::plateforme {

// The hints of a resolution; flags, family, socket type and protocol take
// the system's values (AI_PASSIVE, AF_INET, SOCK_STREAM, IPPROTO_TCP...), 0
// for "any".
struct IndicationsResolution {
    int Options = 0;
    int Famille = 0;
    int TypeSocket = 0;
    int Protocole = 0;
};

struct AdresseResolue {
    AdresseSocket Adresse;  // the result's address, the rest of the storage zero
    int Longueur = 0;       // the result's own address length
};

// Every address of the host and service, in the order the resolver gives
// them. An empty host or service stands for none (the other must be given).
// Returns ERROR_SUCCESS, or a Winsock code: WSAHOST_NOT_FOUND (unknown name,
// or a name holding a NUL), WSATRY_AGAIN, WSANO_RECOVERY, WSANO_DATA,
// WSATYPE_NOT_FOUND (unknown service), WSAEAFNOSUPPORT, WSAESOCKTNOSUPPORT,
// WSAEINVAL (bad flags), WSAENOBUFS, or the code of the resolver's system
// error. The code is also left as the last error.
CodeErreur ResoudreAdresses(const std::string& AHote, const std::string& AService,
                            const IndicationsResolution& AIndications,
                            std::vector<AdresseResolue>& AAdresses);

struct InfoService {
    std::string Nom;
    std::vector<std::string> Alias;
    std::uint16_t PortReseau = 0;  // network byte order
    std::string Protocole;
};

// The entry of the services database for the name (or an alias) and the
// protocol name; nothing when unknown (or when a text holds a NUL).
std::optional<InfoService> ServiceParNom(const std::string& ANom, const std::string& AProtocole);

// The machine's host name; empty (last error set) when it cannot be read.
std::string NomHote();

// The machine's DNS domain: what follows the first dot of the host name
// when it holds one, else of the resolver's canonical name for it; empty
// when there is none (a lookup failure is no domain).
std::string NomDomaineHote();

// The IPv4 addresses of the machine's host name as the resolver knows them,
// each once, in the resolver's order, in network byte order (the first
// octet in the lowest byte on this machine). Empty when the name cannot be
// read or resolved.
std::vector<std::uint32_t> AdressesIpv4Hote();

// The IPv4 unicast addresses of the machine's network interfaces (loopback
// included), in network byte order. Empty, last error set, when the list
// cannot be read.
std::vector<std::uint32_t> AdressesIpv4Interfaces();

}  // namespace vx::plateforme
