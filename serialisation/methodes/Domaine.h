#pragma once
// Cycle domains: a set of numbered cycles (1 to 62) packed in one 64-bit
// word, bit n standing for cycle n (bits 0 and 63 are never used). The type
// declares its own comparer (the words as unsigned numbers), serialiser (the
// word as an unsigned 64-bit value) and text form ("[1..2,62]").

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/RoutinesComparaison.h"
#include "serialisation/attributs/RoutinesSerialisation.h"
#include "serialisation/attributs/StringReprDecl.h"
#include "serialisation/methodes/Domaine.vxd.h"

namespace vx {

struct TypeDomaine {
    std::uint64_t Valeur = 0;

    // The word seen as a set of cycles, and back.
    TypeNumerosCycles Cycles() const;
    void SetCycles(const TypeNumerosCycles& ACycles);

    // -1, 0 or 1: the two words as unsigned 64-bit numbers.
    static int Comparer(const TypeDomaine& A, const TypeDomaine& B);
    // The runs of the cycles, as "[1..2,62]".
    String ToString() const;
};

PTypeInfo TypeInfo_TypeDomaine();
template <>
struct DescriptionType<TypeDomaine> {
    static PTypeInfo Get() { return TypeInfo_TypeDomaine(); }
};

// TypeDomaine::Comparer on two domains given by address.
int ComparerDomaines(const void* A, const void* B);
// Writes the word with WriteUInt64, or reads it with ReadUInt64.
void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);

class TComparerDomaine : public TComparerDecl {
public:
    RefPtr<IComparateurNonType> GetComparateur() const override;
};

class TSerializerDomaine : public TSerializerDecl {
public:
    TSerialiseur_ GetSerialiseur() const override;
};

// Shown only: the text form is not read back.
class TStringReprDomaine : public TStringReprDecl {
public:
    String ToStringRepr(const void* AContenu) const override;
};

}  // namespace vx
