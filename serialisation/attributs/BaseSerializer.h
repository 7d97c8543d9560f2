#pragma once
// The serialiser of each type: the one its DefaultSerializer attribute
// declares, else a routine chosen from the type's kind and size, else none.

#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/InfosGlobales.h"
#include "serialisation/attributs/RoutinesSerialisation.h"

namespace vx {

class TInfosGlobalesSerialiseurs
    : public TSingletonInfosGlobales<TInfosGlobalesSerialiseurs, TSerialiseur_> {
public:
    static TSerialiseur_ CalculerInfo(PTypeInfo AInfos, int ASize);
    static void ValeursInitiales(Dictionnaire& AInfos);
};

TSerialiseur_ GetSerialiseurParDefaut(PTypeInfo AInfos, int ASize);

}  // namespace vx
