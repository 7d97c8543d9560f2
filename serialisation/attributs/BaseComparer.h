#pragma once
// The comparer of each type: the one its DefaultComparer attribute declares,
// else a routine chosen from the type's kind and size, else none.

#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/ComparateurNonType.h"
#include "serialisation/attributs/InfosGlobales.h"

namespace vx {

class TInfosGlobalesComparateurs
    : public TSingletonInfosGlobales<TInfosGlobalesComparateurs, RefPtr<IComparateurNonType>> {
public:
    // ASize is the byte size of the values (the type's size when 0 or less).
    static RefPtr<IComparateurNonType> CalculerInfo(PTypeInfo AInfos, int ASize);
    static void ValeursInitiales(Dictionnaire& AInfos);
};

RefPtr<IComparateurNonType> GetComparateurParDefaut(PTypeInfo AInfos, int ASize);

}  // namespace vx
