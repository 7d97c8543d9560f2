/*
 * Converts, compares, streams and prints a cycle domain through its single 64-bit word. The type
 * description at the end carries three attributes, whose classes lead to the comparison,
 * serialisation and text routines defined here. Those routines receive untyped addresses and copy
 * the word with memcpy, so the address needs no particular alignment.
 */
#include "serialisation/methodes/Domaine.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "foundation/types/DescriptionEnregistrement.h"
#include "platform/octets/PetitBoutiste.h"
#include "serialisation/attributs/AttributsRTTI.h"
#include "serialisation/methodes/EncodageSetOf.h"

namespace vx {

// Cycles and SetCycles move exactly eight bytes, and the type description lays the set over Valeur
// itself; a set of another size would overrun or leave part of the word out.
static_assert(sizeof(TypeNumerosCycles) == sizeof(std::uint64_t),
              "a domain's set view is its word");

TypeNumerosCycles TypeDomaine::Cycles() const {
    // Byte k of the set holds cycles 8k to 8k + 7, as byte k of the word
    // (from the low end) holds bits 8k to 8k + 7.
    TypeNumerosCycles c;
    PetitBoutiste::Ecrire64(c.Octets(), Valeur);
    return c;
}

void TypeDomaine::SetCycles(const TypeNumerosCycles& ACycles) {
    // Replaces the whole word without masking: a set holding cycles 1 and 2 has first byte 6 and
    // gives Valeur = 6.
    Valeur = PetitBoutiste::Lire64(ACycles.Octets());
}

int TypeDomaine::Comparer(const TypeDomaine& A, const TypeDomaine& B) {
    // Two tests instead of a subtraction, which would wrap on unsigned words. The highest cycle
    // decides: cycle 62 alone (2^62) ranks above cycles 1 to 61 together (2^62 - 2).
    return (A.Valeur > B.Valeur) - (A.Valeur < B.Valeur);
}

String TypeDomaine::ToString() const {
    // Bits 0 and 63 are not looked at, so they would not show even if set. Valeur =
    // 0x4000000000000006 has bits 1, 2 and 62 and gives "[1..2,62]".
    return TexteDesPlages(1, 62, [this](int n) { return (Valeur >> n) & 1; });
}

int ComparerDomaines(const void* A, const void* B) {
    TypeDomaine a, b;
    std::memcpy(&a.Valeur, A, sizeof(a.Valeur));
    std::memcpy(&b.Valeur, B, sizeof(b.Valeur));
    return TypeDomaine::Comparer(a, b);
}

void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur) {
    std::uint64_t v;
    // Any mode other than mSerialise reads, and overwrites the word at AContenu.
    if (AMode == mSerialise) {
        std::memcpy(&v, AContenu, sizeof(v));
        AFormateur.WriteUInt64(v);
    } else {
        v = AFormateur.ReadUInt64();
        std::memcpy(AContenu, &v, sizeof(v));
    }
}

RefPtr<IComparateurNonType> TComparerDomaine::GetComparateur() const {
    return CreerComparateur(&ComparerDomaines);
}

TSerialiseur_ TSerializerDomaine::GetSerialiseur() const {
    return &SerialiserDomaine;
}

String TStringReprDomaine::ToStringRepr(const void* AContenu) const {
    TypeDomaine d;
    std::memcpy(&d.Valeur, AContenu, sizeof(d.Valeur));
    return d.ToString();
}

PTypeInfo TypeInfo_TypeDomaine() {
    // Built once, on the first call; later calls return the same address, valid until the program
    // ends. Both fields sit at the offset of Valeur because the set has no storage of its own.
    static const TTypeInfo t = [] {
        // The record's two views of its one word.
        TTypeInfo r = DescriptionEnregistrement<TypeDomaine>(
            u"TypeDomaine",
            {
                {u"Valeur", offsetof(TypeDomaine, Valeur), TypeInfoUInt64(), {}},
                {u"Cycles", offsetof(TypeDomaine, Valeur), TypeInfo_TypeNumerosCycles(), {}},
            });
        r.AttributsType.push_back(
            std::make_shared<const DefaultComparer>(std::type_identity<TComparerDomaine>{}));
        r.AttributsType.push_back(
            std::make_shared<const DefaultSerializer>(std::type_identity<TSerializerDomaine>{}));
        r.AttributsType.push_back(
            std::make_shared<const DefaultStringRepr>(std::type_identity<TStringReprDomaine>{}));
        return r;
    }();
    return &t;
}

}  // namespace vx
