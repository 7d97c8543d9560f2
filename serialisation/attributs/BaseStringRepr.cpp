/*
 * Looks up, through the shared cache, the text form class that a type declares by attribute; a
 * null type or one without the attribute gives null.
 */
#include "serialisation/attributs/BaseStringRepr.h"

#include "serialisation/attributs/AttributsRTTI.h"

namespace vx {

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(PTypeInfo AInfos, int) {
    const auto* a = PremierAttribut<DefaultStringRepr>(AInfos);
    return a ? a->StringRepr() : nullptr;
}

TClassStringReprDecl GetStringReprParDefaut(PTypeInfo AInfos, int ASize) {
    return TInfosGlobalesStringRepr::GetInfo(AInfos, ASize);
}

}  // namespace vx
