#pragma once
// Serialisers and service descriptions derived from type descriptions:
// records, arrays, interfaces, strings and sets are marshalled without code
// written per type. The choice of serialiser by kind of type:
//
//   integer, character, enumeration      Raw (1, 2 or 4 bytes, by storage)
//   Single / Double                       Flottant (4 / 8)
//   other floating kinds                  Raw (8)
//   set                                   Raw (its size, alignment 1)
//   class                                 Object
//   fixed array                           TableauTailleFixe over its element
//                                         (Raw of its size without element type)
//   TGUID                                 Raw (16, alignment 4)
//   record whose fields overlay           Raw (its size, largest field alignment)
//   other record                          Record, one part per field
//   interface                             Interface (its GUID)
//   64-bit integer                        Raw (8)
//   dynamic array                         TableauDynamique over its element
//   string                                String
//   anything else                         none
//
// A composite type with a part that has no serialiser has none either.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/types/TypeInfo.h"
#include "invocation/descriptions/InfoServiceInvocable.h"
#include "invocation/serialiseurs/SerialisateurParametreRecord.h"

namespace vx {

VX_RESOURCESTRING(SerialisationAuto_RS_TypeInterdit,
                  u"Type interdit dans une structure de ce genre");
VX_RESOURCESTRING(SerialisationAuto_RS_InterfaceSansRTTI, u"L'interface %s n'a pas de RTTI.");
VX_RESOURCESTRING(SerialisationAuto_RS_ParametreSansRTTI,
                  u"Le paramètre %s de la méthode %s de l'interface %s n'a pas de RTTI");

using TypesInterdits = std::vector<PTypeInfo>;

// The record's size and its fields (type, offset, name) in declaration order.
TypeInfoEnregistrement LireInfoEnregistrement(PTypeInfo ATypeInfo);

// The serialiser of a type, or nullptr when it cannot be marshalled. A type
// among ATypesInterdits, at any depth, raises "Type interdit dans une
// structure de ce genre".
RefPtr<ISerialisateurParametre> CreerSerialisateurParametre(
    PTypeInfo ATypeInfo, const TypesInterdits& ATypesInterdits = {});

// An open-array serialiser over the element type (nullptr when the element
// has no serialiser).
RefPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(PTypeInfo ATypeElement);

// The methods of an interface and of its ancestors, ancestors first, in
// declaration order (those of IInterface excepted). Refuses a description
// that is not an interface's and a parameter without type description.
std::vector<const TMethodeInterface*> LireMethodesInterface(PTypeInfo ATypeInterface);

// The passing-mode byte of a declared parameter: the declared modes, plus
// the 32-bit-rules marker for a set type.
TypeModesParametre ModesDeclares(TModeParametre AMode, bool ATableauOuvert, PTypeInfo AType);

// The description of an invocable service built from an interface's type
// description: methods 0 to 2 are QueryInterface, _AddRef and _Release,
// then the interface's methods with their parameters (the result first, as
// "Result"), serialisers and passing modes, laid out.
class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
    VX_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)

public:
    explicit TInfoServiceInvocableAuto(PTypeInfo ATypeInterface);
};

}  // namespace vx
