#pragma once
// The section "PARAMETRESADMINISTRATIONADISTANCE" of a server's settings
// file: its name, description, TCP listening settings and the address
// blocks allowed to administer it from afar.

#include <cstdint>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "transport/reseau/TypesAdresseIp.vxd.h"

namespace vx {

inline constexpr const char16_t* kSectionAdministrationADistance =
    u"PARAMETRESADMINISTRATIONADISTANCE";

class TStockageInfosAdministrationADistance : public TClasseNonInstanciable {
public:
    TStockageInfosAdministrationADistance() = delete;

    // Replaces the section (version 1): NOM, DESCRIPTIF, then with TCP on
    // TCPACTIF "true", ADRESSEECOUTE and PORTTCP, then one
    // ADRESSESAUTORISEES per block of the ranges ("192.168.1.0/24"), IPv4
    // first. The file is not written: the caller writes it.
    static void Ecrire(IPersistanceParametresApplicatif* APersistance, StringView ANom,
                       StringView ADescription, bool ATcpActif, StringView AAdresseEcoute,
                       std::uint16_t APortTcp, const TypePlagesIp& APlagesIpAutorisees);
};

}  // namespace vx
