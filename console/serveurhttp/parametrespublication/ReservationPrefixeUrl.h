#pragma once
// What the publication page asks of the Windows-administration mode to
// reserve its URL prefix, and the characters a publication's root may hold.

#include "console/menus/ConfigAdminWindows.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "users/publication/Type_ParametresPublication.h"

namespace vx {

VX_RESOURCESTRING(ReservationPrefixeUrl_RS_Titre, u"Configuration du serveur HTTP");

// The request: its title, the HTTP pages shown only for HTTPS or when
// AForcerPagesHttp (the Ctrl key held), the prefix to reserve, the filter
// of the reservations shown ("/root/", "//" without root) and the host of
// the certificate binding by name; everything else empty.
TypeParamConfigAdminWindows RequeteReservationPrefixeUrl(
    const TypeParametresPublication& AParametres, bool AForcerPagesHttp);

// Letters without accents, digits and "_-./": the characters a root keeps
// as it is typed.
bool EstCaractereRacine(char16_t ACaractere);

}  // namespace vx
