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

// The section's content, as Lire reads it back.
struct TypeInfosAdministrationADistance {
    String Nom;
    String Descriptif;
    bool TcpActif = false;
    String AdresseEcoute;
    std::uint16_t PortTcp = 0;
    TypePlagesIp PlagesIpAutorisees;
};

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
    // The section as Ecrire wrote it; False (AInfos untouched) without it.
    // TCPACTIF counts only as exactly "true"; the listening settings are
    // read only then. A block or port that does not read (a file edited
    // by hand) is left out rather than failing the whole section.
    static bool Lire(IPersistanceParametresApplicatif* APersistance,
                     TypeInfosAdministrationADistance& AInfos);
};

}  // namespace vx
