#pragma once
// Postage of letters sent through the online mail service.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/values/Type_AffranchissementMailevaVelmont.vxd.h"

namespace vx {

VX_RESOURCESTRING(Type_AffranchissementMailevaVelmont_RS_LettreGrandCompte, u"Envoi Courant J+3");
VX_RESOURCESTRING(Type_AffranchissementMailevaVelmont_RS_EcopliGrandCompte,
                  u"Envoi Economique J+4");
VX_RESOURCESTRING(Type_AffranchissementMailevaVelmont_RS_LettreVerte, u"Lettre Verte J+3");
VX_RESOURCESTRING(Type_AffranchissementMailevaVelmont_RS_EcopliEconomique,
                  u"Ecopli Economique J+4");
VX_RESOURCESTRING(Type_AffranchissementMailevaVelmont_RS_StdLettrePrioritaire, u"Lettre Verte J+3");

namespace Type_AffranchissementMailevaVelmont {

String LibelleAffranchissement(TypeAffranchissementMailevaVelmont AAffranchissement);

}  // namespace Type_AffranchissementMailevaVelmont

// True when the letter takes more than five sheets: ANombrePages sheets, or
// half of them rounded up when printed on both sides, plus one when
// AFeuilleEnPlus (a landscape letter). The service's address frame is drawn
// on the first page only when the result is false.
bool MailevaDepasseCinqFeuilles(int ANombrePages, bool ARectoVerso, bool AFeuilleEnPlus);

}  // namespace vx
