#pragma once
// One server that the console administers from a distance, as the list of
// remotely administered servers holds it and hands out copies of it.

#include <cstdint>

#include "foundation/core/Types.h"
#include "transport/reseau/UtilitairesWinsock.h"

namespace vx {

struct TypeServeurAdministreADistance {
    // The entry's name inside this run of the console: a fresh GUID text
    // made when the entry is added or read, never stored.
    String Identifiant;
    // The host name or address the administrator typed.
    String AdresseServeur;
    // The TCP port of the server's administration end point (1 to 65535 to
    // be read back from the file).
    std::uint16_t PortServeur = 0;
    String Nom;
    String Description;
    // The address retained for the connection; family 0: none.
    TypeAdresseWinsock AdresseIPRetenue{};
};

}  // namespace vx
