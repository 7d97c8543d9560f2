#pragma once
// The text form of each type: the class its DefaultStringRepr attribute
// names, else none.

#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/InfosGlobales.h"
#include "serialisation/attributs/StringReprDecl.h"

namespace vx {

class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TInfosGlobalesStringRepr, TClassStringReprDecl> {
public:
    static TClassStringReprDecl CalculerInfo(PTypeInfo AInfos, int ASize);
    static void ValeursInitiales(Dictionnaire&) {}
};

TClassStringReprDecl GetStringReprParDefaut(PTypeInfo AInfos, int ASize);

}  // namespace vx
