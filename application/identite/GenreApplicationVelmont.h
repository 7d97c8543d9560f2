#pragma once
// The kinds of the maker's applications and their kind codes. The codes
// name folders, mutexes and pipes shared with the product's other
// programs: they must never change.

#include <cstdint>

#include "foundation/core/Types.h"

namespace vx {

enum TypeGenreApplicationVelmont : std::uint8_t {
    GAI_Monoposte,
    GAI_Client,
    GAI_ServeurDonnees,
    GAI_Relais,
    GAI_ServeurHttp,
    GAI_Controleur,
    GAI_ServiceWeb,
    GAI_AdminServeurDonnees,
    GAI_AdminRelais,
    GAI_AdminServeurHttp,
    GAI_AdminControleur,
    GAI_AdminServiceWeb,
    GAI_Lumeris,
    GAI_Indefini,
    GAI_Surveillant,
    GAI_AdminClientEchangeData,
    GAI_ClientEchangeData,
};

// The kind code ("ADMINSERVEURHTTP"...); empty for GAI_Indefini and for a
// value outside the enumeration.
StringView CodeGenreApplication(TypeGenreApplicationVelmont AGenre);

}  // namespace vx
