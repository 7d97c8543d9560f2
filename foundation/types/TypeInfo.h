#pragma once
// Run-time type descriptions: what the serialisers, the comparers by type,
// the field descriptions, the options registry and the remote-invocation
// layer know of a type without code written per type.
//
// A description is built once per type and never freed; it is identified by
// its address (PTypeInfo). Base types are described here; declared types
// (enumerations, sets, records, interfaces) get theirs from the declaration
// files (*.vxd) through the generator, which specialises DescriptionType<T>.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"

namespace vx {

enum TTypeKind : std::uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
    tkClassRef,
    tkPointer,
    tkProcedure
};

// Storage and sign of an ordinal.
enum TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

enum TFloatType : std::uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct TTypeInfo;
using PTypeInfo = const TTypeInfo*;

// An attribute carried by a type or a field: the layers above derive their
// attributes from it (comparer, serialiser, text form, option declarations).
class TAttributType {
public:
    virtual ~TAttributType() = default;
};
using Attributs = std::vector<std::shared_ptr<const TAttributType>>;

// How to construct, destroy and copy a value of a type in raw memory.
struct TOperationsValeur {
    void (*Construire)(void* AValeur) = nullptr;
    void (*Detruire)(void* AValeur) = nullptr;
    void (*Copier)(void* ADestination, const void* ASource) = nullptr;
    // Moves: the source is left a valid value (empty for the standard
    // containers). Nil: copy instead.
    void (*Deplacer)(void* ADestination, void* ASource) = nullptr;
};

// Length and elements of a dynamic array value.
struct TOperationsTableau {
    std::size_t (*Longueur)(const void* ATableau) = nullptr;
    void (*Redimensionner)(void* ATableau, std::size_t ALongueur) = nullptr;
    void* (*Element)(void* ATableau, std::size_t AIndex) = nullptr;
};

struct TChampEnregistrement {
    String Nom;
    std::uint32_t Offset = 0;
    PTypeInfo Type = nullptr;  // nullptr: no description
    Attributs AttributsChamp;
};

// Passing modes of a method parameter, as declared. mpAdresse: a value
// passed where it lies, that the callee may change and that comes back.
enum TModeParametre : std::uint8_t { mpValeur, mpConst, mpVar, mpOut, mpAdresse };

struct TParametreMethode {
    String Nom;
    TModeParametre Mode = mpValeur;
    bool TableauOuvert = false;
    PTypeInfo Type = nullptr;
};

struct TMethodeInterface {
    String Nom;
    std::vector<TParametreMethode> Parametres;
    PTypeInfo TypeResultat = nullptr;  // nullptr: a procedure
};

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    String Nom;
    std::uint32_t Taille = 0;  // bytes in memory

    // Ordinals (integers, characters, enumerations, 64-bit integers).
    TOrdType OrdType = otSLong;
    std::int64_t MinValue = 0;
    std::int64_t MaxValue = 0;
    std::vector<String> NomsValeurs;  // enumerations: the name of each value from MinValue
    PTypeInfo TypeBase = nullptr;     // an enumeration subrange: its enumeration

    TFloatType FloatType = ftDouble;

    // Sets: the element type; arrays: the element type.
    PTypeInfo TypeElement = nullptr;
    // Fixed arrays: the element count and the index type (nullptr: 0-based integers).
    std::uint32_t NombreElements = 0;
    PTypeInfo TypeIndex = nullptr;
    TOperationsTableau OperationsTableau;

    std::vector<TChampEnregistrement> Champs;  // records

    // Interfaces: GUID, parent and own methods.
    TGUID Guid;
    PTypeInfo Parent = nullptr;
    std::vector<TMethodeInterface> Methodes;

    Attributs AttributsType;
    TOperationsValeur Operations;
};

// The description of a C++ type; specialised for each described type.
template <class T>
struct DescriptionType;

template <class T>
PTypeInfo TypeInfoDe() {
    return DescriptionType<T>::Get();
}

// The name of a type kind, as messages give it ("tkInteger", "tkRecord"...).
String NomGenreType(TTypeKind AGenre);

// --- Ordinals ---------------------------------------------------------------

// The ordinal stored at AValeur (1, 2, 4 or 8 bytes, signed by its OrdType).
std::int64_t LireOrdinal(const void* AValeur, PTypeInfo AType);
void EcrireOrdinal(void* AValeur, PTypeInfo AType, std::int64_t AOrdinal);
// The name of an enumeration value; empty when out of range.
String NomValeurEnumeration(PTypeInfo AType, std::int64_t AOrdinal);
// The ordinal of a value name (compared without case); false when none.
bool ValeurEnumerationDeNom(PTypeInfo AType, StringView ANom, std::int64_t& AOrdinal);
// Storage bytes of an ordinal type (1, 2, 4 or 8).
std::uint32_t TailleOrdinal(PTypeInfo AType);

// --- Sets ---------------------------------------------------------------------

// The element type of a set type.
PTypeInfo TypeElementsEnsemble(PTypeInfo ATypeEnsemble);
// Lowest element ordinal rounded down to a multiple of 8. Inline, with the
// next one: every set written or read asks for them.
inline std::int64_t BaseEnsemble(PTypeInfo ATypeEnsemble) {
    const std::int64_t min = ATypeEnsemble->TypeElement->MinValue;
    return min - (min % 8 + 8) % 8;
}
// Bytes that carry members: (max - base) div 8 + 1.
inline std::uint32_t OctetsSignificatifsEnsemble(PTypeInfo ATypeEnsemble) {
    return static_cast<std::uint32_t>(
        (ATypeEnsemble->TypeElement->MaxValue - BaseEnsemble(ATypeEnsemble)) / 8 + 1);
}
// highest div 8 - lowest div 8 + 1, rounded to a storage size when asked.
std::uint32_t TailleEnsembleEnumeration(PTypeInfo ATypeEnsemble, bool AArrondir);

// --- Base types ---------------------------------------------------------------

PTypeInfo TypeInfoBoolean();
PTypeInfo TypeInfoShortInt();
PTypeInfo TypeInfoByte();
PTypeInfo TypeInfoSmallInt();
PTypeInfo TypeInfoWord();
PTypeInfo TypeInfoInteger();
PTypeInfo TypeInfoCardinal();
PTypeInfo TypeInfoInt64();
PTypeInfo TypeInfoUInt64();
PTypeInfo TypeInfoSingle();
PTypeInfo TypeInfoDouble();
PTypeInfo TypeInfoTDateTime();
PTypeInfo TypeInfoWideChar();
PTypeInfo TypeInfoAnsiChar();
PTypeInfo TypeInfoString();
PTypeInfo TypeInfoTGUID();
PTypeInfo TypeInfoTBytes();
PTypeInfo TypeInfoTIntegerDynArray();

template <>
struct DescriptionType<bool> {
    static PTypeInfo Get() { return TypeInfoBoolean(); }
};
template <>
struct DescriptionType<std::int8_t> {
    static PTypeInfo Get() { return TypeInfoShortInt(); }
};
template <>
struct DescriptionType<std::uint8_t> {
    static PTypeInfo Get() { return TypeInfoByte(); }
};
template <>
struct DescriptionType<std::int16_t> {
    static PTypeInfo Get() { return TypeInfoSmallInt(); }
};
template <>
struct DescriptionType<std::uint16_t> {
    static PTypeInfo Get() { return TypeInfoWord(); }
};
template <>
struct DescriptionType<std::int32_t> {
    static PTypeInfo Get() { return TypeInfoInteger(); }
};
template <>
struct DescriptionType<std::uint32_t> {
    static PTypeInfo Get() { return TypeInfoCardinal(); }
};
template <>
struct DescriptionType<std::int64_t> {
    static PTypeInfo Get() { return TypeInfoInt64(); }
};
template <>
struct DescriptionType<std::uint64_t> {
    static PTypeInfo Get() { return TypeInfoUInt64(); }
};
template <>
struct DescriptionType<float> {
    static PTypeInfo Get() { return TypeInfoSingle(); }
};
template <>
struct DescriptionType<double> {
    static PTypeInfo Get() { return TypeInfoDouble(); }
};
template <>
struct DescriptionType<char16_t> {
    static PTypeInfo Get() { return TypeInfoWideChar(); }
};
template <>
struct DescriptionType<String> {
    static PTypeInfo Get() { return TypeInfoString(); }
};
template <>
struct DescriptionType<TGUID> {
    static PTypeInfo Get() { return TypeInfoTGUID(); }
};
template <>
struct DescriptionType<Octets> {
    static PTypeInfo Get() { return TypeInfoTBytes(); }
};
template <>
struct DescriptionType<std::vector<std::int32_t>> {
    static PTypeInfo Get() { return TypeInfoTIntegerDynArray(); }
};

// Value operations of a C++ type (used by descriptions of managed types).
template <class T>
TOperationsValeur OperationsValeurDe() {
    TOperationsValeur o;
    o.Construire = [](void* v) { new (v) T(); };
    o.Detruire = [](void* v) { static_cast<T*>(v)->~T(); };
    o.Copier = [](void* d, const void* s) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    o.Deplacer = [](void* d, void* s) { *static_cast<T*>(d) = std::move(*static_cast<T*>(s)); };
    return o;
}

// Dynamic-array operations over std::vector<T>.
template <class T>
TOperationsTableau OperationsTableauDe() {
    TOperationsTableau o;
    o.Longueur = [](const void* t) { return static_cast<const std::vector<T>*>(t)->size(); };
    o.Redimensionner = [](void* t, std::size_t n) { static_cast<std::vector<T>*>(t)->resize(n); };
    o.Element = [](void* t, std::size_t i) -> void* {
        return &(*static_cast<std::vector<T>*>(t))[i];
    };
    return o;
}

}  // namespace vx
