#pragma once
// The default text of a value known by its type description: integers in
// decimal, enumerations and Booleans by their value names, strings as they
// are, reals in general form, date-times as date and time, sets and arrays
// as "[a,b]". Raises ERangeError for an enumeration value outside its type
// and EArgumentException for a value without description.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

VX_RESOURCESTRING(TexteValeur_RS_HorsEnumeration_DS, u"Valeur %d hors des valeurs du type %s");
VX_RESOURCESTRING(TexteValeur_RS_SansDescription, u"Valeur sans description de type");

String TexteValeurParDefaut(const void* AValeur, PTypeInfo AType);

}  // namespace vx
