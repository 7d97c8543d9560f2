#pragma once
// The two ways a signalled server is reached: a named pipe of this machine
// or a TCP address. Each factory makes a fresh client end point at every
// connection attempt.

#include <cstdint>
#include <optional>
#include <string>

#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "platform/reseau/AdressesSocket.h"

namespace vx {

// A local server. The pipe client checks, before it sends anything, that
// the process serving the pipe runs as the expected account or root: a server reached this way is
// one whose peer was checked, which is what lets a login token count (see
// TGestionServeurAdministreSignale::PairLocalVerifie).
class TInstanciateurPointDAttacheTubeNomme
    : public Implements<TObjetInterfacable, IInstanciateurPointDAttache> {
public:
    // ADossier: the folder of the pipe's socket (empty: the user's pipes
    // folder). AUidServeur: the account the server must run as besides
    // root (the product's service account); this user's when empty.
    explicit TInstanciateurPointDAttacheTubeNomme(String ANomTube, std::string ADossier = {},
                                                  std::optional<std::uint32_t> AUidServeur = {});

    RefPtr<IPointDAttacheCanauxCommunication> CreerPointDAttache() override;
    bool EstLocal() override { return true; }

    const String& NomTube() const { return FNomTube; }

private:
    String FNomTube;
    std::string FDossier;
    std::optional<std::uint32_t> FUidServeur;
};

// A remote server at a socket address (IPv4 or IPv6). Never local, even on
// the loopback: nothing checks who listens on a port.
class TInstanciateurPointDAttacheSocket
    : public Implements<TObjetInterfacable, IInstanciateurPointDAttache> {
public:
    explicit TInstanciateurPointDAttacheSocket(const plateforme::AdresseSocket& AAdresse);

    RefPtr<IPointDAttacheCanauxCommunication> CreerPointDAttache() override;
    bool EstLocal() override { return false; }

    const plateforme::AdresseSocket& Adresse() const { return FAdresse; }

private:
    plateforme::AdresseSocket FAdresse;
};

}  // namespace vx
