#pragma once
// The order layer's server of the test server: the landed server, whose
// answer to a client's host record may be replaced by a record that cannot
// be read.

#include <optional>

#include "database/reseau/CommunicationTcpServeur.h"

namespace vx::essai {

class TCommunicationTcpServeurEssai : public TCommunicationTcpServeur {
public:
    using TCommunicationTcpServeur::TCommunicationTcpServeur;

    // Sends the bytes as the server's host record to that client.
    void EnvoyerHoteBrut(TypeIdentConnexion AIdentConnexion, const Octets& AHote);

    // Set: the answer to a client's record is these bytes.
    std::optional<Octets> ReponseHoteBrute;

protected:
    bool TraiterOrdre(const sockaddr_in& AAdresse, TypeIdentConnexion AIdentSocket,
                      const TypeOrdreTcp& AOrdre) override;
};

}  // namespace vx::essai
