#pragma once
// The labels of the kinds of family, alone and as a set (the families
// list's column of kinds).

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "users/affichage/Type_GenreFamilleBU.vxd.h"

namespace vx {

VX_RESOURCESTRING(Type_GenreFamilleBU_RS_Utilisateurs, u"Utilisateurs");
VX_RESOURCESTRING(Type_GenreFamilleBU_RS_ProfilsUtilisation, u"Profils d'utilisation");

// Empty for a byte that is no kind.
String LibelleGenreFamilleBU(std::uint8_t AGenre);
// The members' labels sorted in the lists' order and joined with ", ";
// empty for the empty set.
String LibelleGenresFamillesBU(const TypeGenresFamillesBU& AGenres);

}  // namespace vx
