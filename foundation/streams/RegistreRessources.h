#pragma once
// The program's resources: named byte blobs (an icon font, HTML pages,
// translation texts...) that modules register at start-up and that
// resource streams read. A resource is known by its type and its name,
// both compared without regard to ASCII case; registering the same type and
// name again replaces the entry. The registry is shared by the process and
// may be used from any thread.

#include <memory>
#include <span>

#include "foundation/core/Types.h"

namespace vx {

// Resource types used by the system.
inline constexpr const char16_t* RT_RCDATA = u"RCDATA";
inline constexpr const char16_t* RT_HTML = u"HTML";

// The bytes of a resource. The owner keeps them alive (empty for data that
// lives as long as the program).
struct TDonneesRessource {
    std::span<const Octet> Vue;
    std::shared_ptr<const Octets> Proprietaire;
};

namespace RegistreRessources {

// Registers data that lives as long as the program (a static array): it is
// not copied.
void Inscrire(StringView AType, StringView ANom, std::span<const Octet> AOctets);
// Registers bytes that the registry keeps.
void Inscrire(StringView AType, StringView ANom, Octets AOctets);
// Removes a resource; False when it was not registered.
bool Retirer(StringView AType, StringView ANom);
// The resource's bytes; False when it is not registered.
bool Trouver(StringView AType, StringView ANom, TDonneesRessource& ADonnees);

}  // namespace RegistreRessources

// Registers a program resource while the program starts: one static object
// per resource, beside the data.
//   const Octet kPage[] = {...};
//   const TInscriptionRessource gPage(RT_HTML, u"AIDE", kPage);
struct TInscriptionRessource {
    TInscriptionRessource(StringView AType, StringView ANom, std::span<const Octet> AOctets) {
        RegistreRessources::Inscrire(AType, ANom, AOctets);
    }
};

}  // namespace vx
