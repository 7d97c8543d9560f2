/*
 * Describes the base types at run time and reads, writes and names ordinal values through such
 * descriptions. Each TypeInfo function holds its description in a local static, built on the first
 * call, and returns the same address on every later one, which is what lets a type be recognised
 * by its pointer. Composite descriptions call the functions of their element types, so these are
 * built in time whatever the order of the calls. The ordinal functions take the width from Kind
 * for 64-bit values and from OrdType for the others.
 */
#include "foundation/types/TypeInfo.h"

#include <cstring>
#include <limits>

#include "foundation/core/TailleEnsemble.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

String NomGenreType(TTypeKind AGenre) {
    // Indexed by the enumeration's value, so the names must keep the order of TTypeKind: tkUString
    // is 18 and finds the nineteenth name. A value past the table gives "tkUnknown".
    static const char16_t* const kNoms[] = {
        u"tkUnknown", u"tkInteger",  u"tkChar",    u"tkEnumeration", u"tkFloat",   u"tkString",
        u"tkSet",     u"tkClass",    u"tkMethod",  u"tkWChar",       u"tkLString", u"tkWString",
        u"tkVariant", u"tkArray",    u"tkRecord",  u"tkInterface",   u"tkInt64",   u"tkDynArray",
        u"tkUString", u"tkClassRef", u"tkPointer", u"tkProcedure"};
    const auto i = static_cast<std::size_t>(AGenre);
    return i < std::size(kNoms) ? String(kNoms[i]) : String(u"tkUnknown");
}

std::uint32_t TailleOrdinal(PTypeInfo t) {
    // Kind comes first because the 64-bit descriptions carry otSLong or otULong, which alone would
    // give 4 bytes.
    if (t->Kind == tkInt64) return 8;
    switch (t->OrdType) {
        case otSByte:
        case otUByte:
            return 1;
        case otSWord:
        case otUWord:
            return 2;
        default:
            return 4;
    }
}

std::int64_t LireOrdinal(const void* v, PTypeInfo t) {
    // The bytes are copied rather than read through a cast pointer, since the value may lie at an
    // unaligned address. For UInt64 the same 64 bits come back as signed, so values from 2^63 up
    // appear negative.
    if (t->Kind == tkInt64) {
        std::int64_t r;
        std::memcpy(&r, v, 8);
        return r;
    }
    switch (t->OrdType) {
        case otSByte:
            return *static_cast<const std::int8_t*>(v);
        case otUByte:
            return *static_cast<const std::uint8_t*>(v);
        case otSWord: {
            std::int16_t r;
            std::memcpy(&r, v, 2);
            return r;
        }
        case otUWord: {
            std::uint16_t r;
            std::memcpy(&r, v, 2);
            return r;
        }
        case otSLong: {
            std::int32_t r;
            std::memcpy(&r, v, 4);
            return r;
        }
        // Widening from an unsigned variable keeps the value positive: four FF bytes give
        // 4294967295 here, but -1 in the otSLong case.
        default: {
            std::uint32_t r;
            std::memcpy(&r, v, 4);
            return r;
        }
    }
}

void EcrireOrdinal(void* v, PTypeInfo t, std::int64_t o) {
    // Only the width matters when writing, because the low bytes are the same for both signs: -1
    // in two bytes is FFFF, which LireOrdinal returns as -1 for SmallInt and 65535 for Word. The
    // range is not checked; 300 written to a Byte stores 44.
    switch (TailleOrdinal(t)) {
        case 1: {
            auto r = static_cast<std::uint8_t>(o);
            std::memcpy(v, &r, 1);
            break;
        }
        case 2: {
            auto r = static_cast<std::uint16_t>(o);
            std::memcpy(v, &r, 2);
            break;
        }
        case 4: {
            auto r = static_cast<std::uint32_t>(o);
            std::memcpy(v, &r, 4);
            break;
        }
        default:
            std::memcpy(v, &o, 8);
    }
}

String NomValeurEnumeration(PTypeInfo t, std::int64_t o) {
    // A subrange borrows its enumeration's names, so the limits come from t but the index counts
    // from the enumeration's first value. With an enumeration 0..4 and a subrange 2..3, ordinal 3
    // takes name 3, while 4 gives an empty text although the enumeration names it.
    PTypeInfo noms = t->TypeBase ? t->TypeBase : t;
    if (o < t->MinValue || o > t->MaxValue) return String();
    const std::int64_t i = o - noms->MinValue;
    // The name list may be shorter than the declared range; such a value gives an empty text.
    if (i < 0 || i >= static_cast<std::int64_t>(noms->NomsValeurs.size())) return String();
    return noms->NomsValeurs[static_cast<std::size_t>(i)];
}

bool ValeurEnumerationDeNom(PTypeInfo t, StringView nom, std::int64_t& o) {
    PTypeInfo noms = t->TypeBase ? t->TypeBase : t;
    for (std::size_t i = 0; i < noms->NomsValeurs.size(); ++i) {
        const std::int64_t v = noms->MinValue + static_cast<std::int64_t>(i);
        // A name of the enumeration that lies outside the subrange counts as not found. When
        // nothing matches, o keeps the caller's value.
        if (v < t->MinValue || v > t->MaxValue) continue;
        if (SameText(noms->NomsValeurs[i], nom)) {
            o = v;
            return true;
        }
    }
    return false;
}

PTypeInfo TypeElementsEnsemble(PTypeInfo t) {
    return t->TypeElement;
}

std::uint32_t TailleEnsembleEnumeration(PTypeInfo t, bool arrondir) {
    // The limits become unsigned 32-bit numbers, so the element type is expected to have no
    // negative ordinals.
    const auto min = static_cast<std::uint32_t>(t->TypeElement->MinValue);
    const auto max = static_cast<std::uint32_t>(t->TypeElement->MaxValue);
    // Three arguments select the function of TailleEnsemble.h, not this one again. Elements 3..17
    // span bytes 0 to 2, hence 3 bytes, or 4 once rounded to a storage size.
    return TailleEnsembleEnumeration(min, max, arrondir);
}

namespace {

// The size is given apart from the ordinal type and must agree with what TailleOrdinal derives
// from them. Operations stays null.
TTypeInfo Ordinal(TTypeKind k, const char16_t* nom, TOrdType ot, std::int64_t min, std::int64_t max,
                  std::uint32_t taille) {
    TTypeInfo t;
    t.Kind = k;
    t.Nom = nom;
    t.OrdType = ot;
    t.MinValue = min;
    t.MaxValue = max;
    t.Taille = taille;
    return t;
}

TTypeInfo Reel(const char16_t* nom, TFloatType ft, std::uint32_t taille) {
    TTypeInfo t;
    t.Kind = tkFloat;
    t.Nom = nom;
    t.FloatType = ft;
    t.Taille = taille;
    return t;
}

// The value described is a std::vector<T>, so Taille is the size of the vector object, not of its
// elements. The element description must be that of T, because the element operations step through
// memory by T.
template <class T>
TTypeInfo TableauDynamique(const char16_t* nom, PTypeInfo element) {
    TTypeInfo t;
    t.Kind = tkDynArray;
    t.Nom = nom;
    t.Taille = sizeof(std::vector<T>);
    t.TypeElement = element;
    t.OperationsTableau = OperationsTableauDe<T>();
    t.Operations = OperationsValeurDe<std::vector<T>>();
    return t;
}

}  // namespace

PTypeInfo TypeInfoBoolean() {
    static const TTypeInfo t = [] {
        TTypeInfo r = Ordinal(tkEnumeration, u"Boolean", otUByte, 0, 1, 1);
        // Listed from MinValue, so False is 0 and True is 1.
        r.NomsValeurs = {u"False", u"True"};
        return r;
    }();
    return &t;
}

PTypeInfo TypeInfoShortInt() {
    static const TTypeInfo t = Ordinal(tkInteger, u"ShortInt", otSByte, -128, 127, 1);
    return &t;
}
PTypeInfo TypeInfoByte() {
    static const TTypeInfo t = Ordinal(tkInteger, u"Byte", otUByte, 0, 255, 1);
    return &t;
}
PTypeInfo TypeInfoSmallInt() {
    static const TTypeInfo t = Ordinal(tkInteger, u"SmallInt", otSWord, -32768, 32767, 2);
    return &t;
}
PTypeInfo TypeInfoWord() {
    static const TTypeInfo t = Ordinal(tkInteger, u"Word", otUWord, 0, 65535, 2);
    return &t;
}
PTypeInfo TypeInfoInteger() {
    static const TTypeInfo t =
        Ordinal(tkInteger, u"Integer", otSLong, std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max(), 4);
    return &t;
}
PTypeInfo TypeInfoCardinal() {
    static const TTypeInfo t = Ordinal(tkInteger, u"Cardinal", otULong, 0, 0xFFFFFFFFll, 4);
    return &t;
}
PTypeInfo TypeInfoInt64() {
    static const TTypeInfo t =
        Ordinal(tkInt64, u"Int64", otSLong, std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::int64_t>::max(), 8);
    return &t;
}
PTypeInfo TypeInfoUInt64() {
    // The unsigned kind has a zero minimum; its maximum does not fit the field.
    static const TTypeInfo t = Ordinal(tkInt64, u"UInt64", otULong, 0, -1, 8);
    // -1 has the same 64 bits as the highest unsigned value.
    return &t;
}
PTypeInfo TypeInfoSingle() {
    static const TTypeInfo t = Reel(u"Single", ftSingle, 4);
    return &t;
}
PTypeInfo TypeInfoDouble() {
    static const TTypeInfo t = Reel(u"Double", ftDouble, 8);
    return &t;
}
PTypeInfo TypeInfoTDateTime() {
    // Stored like Double but with an address and name of its own. DescriptionType<double> leads to
    // TypeInfoDouble, so a date must name this description explicitly.
    static const TTypeInfo t = Reel(u"TDateTime", ftDouble, 8);
    return &t;
}
PTypeInfo TypeInfoWideChar() {
    static const TTypeInfo t = Ordinal(tkWChar, u"Char", otUWord, 0, 65535, 2);
    return &t;
}
PTypeInfo TypeInfoAnsiChar() {
    static const TTypeInfo t = Ordinal(tkChar, u"AnsiChar", otUByte, 0, 255, 1);
    return &t;
}
PTypeInfo TypeInfoString() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Kind = tkUString;
        r.Nom = u"string";
        r.Taille = sizeof(String);
        // A String owns its text, so it must be constructed, copied and destroyed through these
        // operations, not as raw bytes.
        r.Operations = OperationsValeurDe<String>();
        return r;
    }();
    return &t;
}

PTypeInfo TypeInfoTGUID() {
    // Static because the D4 field below keeps its address for as long as the record description
    // exists. TypeIndex stays null, meaning indexes 0 to 7.
    static const TTypeInfo quatre = [] {
        TTypeInfo r;
        r.Kind = tkArray;
        r.Nom = u"TGUID.D4";
        r.Taille = 8;
        r.TypeElement = TypeInfoByte();
        r.NombreElements = 8;
        return r;
    }();
    static const TTypeInfo t = DescriptionEnregistrement<TGUID>(
        u"TGUID", {{u"D1", offsetof(TGUID, D1), TypeInfoCardinal(), {}},
                   {u"D2", offsetof(TGUID, D2), TypeInfoWord(), {}},
                   {u"D3", offsetof(TGUID, D3), TypeInfoWord(), {}},
                   {u"D4", offsetof(TGUID, D4), &quatre, {}}});
    return &t;
}

PTypeInfo TypeInfoTBytes() {
    // Octet must be the element type here, since DescriptionType<Octets> hands out this
    // description for byte arrays.
    static const TTypeInfo t = TableauDynamique<Octet>(u"TBytes", TypeInfoByte());
    return &t;
}

PTypeInfo TypeInfoTIntegerDynArray() {
    // The C++ element and its description go together: std::int32_t is what TypeInfoInteger
    // describes, 4 signed bytes.
    static const TTypeInfo t =
        TableauDynamique<std::int32_t>(u"TIntegerDynArray", TypeInfoInteger());
    return &t;
}

}  // namespace vx
