#pragma once
// One server found by the UDP search: where its reply came from and what
// its host record says, graded against the console.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/values/Type_ProduitVelmont.vxd.h"
#include "platform/reseau/AdressesSocket.h"
#include "serialisation/versions/Version.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx {

struct TypeAffichageServeurUDP {
    // The reply's sender, its port set to 0: one row per machine, whatever
    // port it answered from.
    plateforme::AdresseSocket Adresse{};
    std::uint16_t PortTCP = 0;
    // The sender's IPv4 address is one of this machine's.
    bool AdresseLocale = false;
    String Hote;
    TypeProduitVelmont GenreProduit{};
    String NomBase;
    TypeVersion Version;
    String StrVersion;
    TypeCompatibiliteApplications VersionCompatible = CA_VersionsIncompatibles;
    // Millisecond tick count after which the row is purged.
    std::int64_t TickcountMax = 0;
};

}  // namespace vx
