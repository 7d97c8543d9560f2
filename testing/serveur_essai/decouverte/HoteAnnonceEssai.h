#pragma once
// What the test server announces to a console's discovery query: its host
// record, built from its options alone so that a test knows what a row of
// the console's search must show, and the datagram that carries it.

#include <cstdint>
#include <optional>

#include "foundation/core/Types.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx::essai {

// The record of the server, or of its responder ANumero (from 0) whose base
// name carries that number before its extension ("Essai.vxb": "Essai-2.vxb")
// so that every responder's row is told from the others. APortTcpEcoute: the
// TCP port the server listens on (0 without TCP), announced unless the
// options give another.
TEnvoiHostServeur HoteAnnonceEssai(const OptionsServeurEssai& AOptions,
                                   std::uint16_t APortTcpEcoute,
                                   std::optional<unsigned> ANumero = std::nullopt);

// The reply datagram: the raw bytes of the options when they give some,
// else the record above in its current form inside the reply envelope.
Octets ReponseDecouverteEssai(const OptionsServeurEssai& AOptions, std::uint16_t APortTcpEcoute,
                              std::optional<unsigned> ANumero = std::nullopt);

}  // namespace vx::essai
