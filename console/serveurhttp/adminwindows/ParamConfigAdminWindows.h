#pragma once
// What a run of the Windows-administration mode must show and do, and its
// "CAW3" text form: the one command-line argument that carries the request
// from the console to the elevated copy of itself.
//
// The text is 20 elements, each followed by ";" ("\" before every ";" and
// "\" inside one): the tag "CAW3", Booleans as "-1" and "0", the pages as
// two upper-case hexadecimal digits, the action by its identifier, the
// dependencies joined by the same rule inside the last element.

#include <cstdint>
#include <vector>

#include "console/menus/ConfigAdminWindows.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(ParamConfigAdminWindows_RS_ParametreIncorrect, u"Paramètre incorrect");
VX_RESOURCESTRING(ParamConfigAdminWindows_RS_PasBooleen, u"'%s' n'est pas une valeur booléenne");

// What an unknown action identifier reads as: no action the window knows.
inline constexpr TypeGenreActionServiceWindows GASW_Inconnue =
    static_cast<TypeGenreActionServiceWindows>(0xFF);

// "GASW_Demarrage"...; empty for an action with no identifier.
String IdentifiantGenreActionServiceWindows(TypeGenreActionServiceWindows AAction);

inline TypeAffichagesConfigAdminWindows ToutesLesPagesConfigAdminWindows() {
    return {cawServeurHttp, cawServices};
}

String ParamConfigAdminWindowsVersTexte(const TypeParamConfigAdminWindows& AParametres);
// Raises "Paramètre incorrect" for a text that is not a request,
// "Chaîne de caractères tronquée" for one cut short, and the conversion
// errors of Booleans and numbers.
TypeParamConfigAdminWindows ParamConfigAdminWindowsDepuisTexte(StringView ATexte);

bool operator==(const TypeParamGestionServiceWindows& A, const TypeParamGestionServiceWindows& B);
bool operator==(const TypeParamConfigAdminWindows& A, const TypeParamConfigAdminWindows& B);

}  // namespace vx
