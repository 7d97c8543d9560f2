#pragma once
// A client of the test server in a process of its own: the process's main
// loop (the one registered already, which clients of one process share, or
// one of its own), a local peer over a communication service whose end point is the
// server's pipe, and the proxy of IServiceEssai the server's peer hands out
// to the holders of its channels' key, whose synchronous calls wait in that
// loop. The load client and the call
// benchmark make their calls through it.
//
//   TClientServeurEssai client(dossier, "serveur-essai", cle);
//   client.Connecter(std::chrono::seconds(10));
//   client.Service().EchoOctets(octets);

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/Types.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/I_Attente.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"

namespace vx::essai {

class TClientServeurEssai {
public:
    // ADossier and ATube as given to the server. ACle: the channels' key
    // the server was given, installed on the channel once the server has
    // declared itself (without it the server hands out no service). With
    // APortTcp, the client goes by the server's loopback port instead of
    // its pipe.
    TClientServeurEssai(const std::string& ADossier, const std::string& ATube,
                        std::optional<Octets> ACle,
                        std::optional<std::uint16_t> APortTcp = std::nullopt);
    ~TClientServeurEssai();
    TClientServeurEssai(const TClientServeurEssai&) = delete;
    TClientServeurEssai& operator=(const TClientServeurEssai&) = delete;

    // Opens the channel, waits at most ADelai for the server's peer to
    // declare itself, installs the key and fetches the server's proxies;
    // raises when the channel does not open, the server stays silent or
    // hands out no test service.
    void Connecter(std::chrono::milliseconds ADelai);

    // The server's service (after Connecter).
    IServiceEssai& Service() { return *FService; }
    const RefPtr<IBouclePrincipale>& Boucle() const { return FBoucle; }

private:
    RefPtr<IBouclePrincipale> FBoucle;
    RefPtr<IBouclePrincipale> FBoucleAvant;
    RefPtr<IAttente> FAttente;
    RefPtr<TConnecteurServiceCommunication> FConnecteur;
    RefPtr<TInterlocuteurServiceCommunication> FPeer;
    std::optional<Octets> FCle;
    RefPtr<IInterlocuteur> FServeur;  // its representation here
    RefPtr<IServiceEssai> FService;
};

// Reads a channel key file (its bytes are the secret); raises when it
// cannot be read.
Octets LireFichierCle(const std::string& AChemin);

}  // namespace vx::essai
