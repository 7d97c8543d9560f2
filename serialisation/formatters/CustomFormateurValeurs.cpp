// The values of TCustomFormateur by their type description, in the form
// every formatter shares: enumerations and sets by their value names.

#include <cstring>

#include "foundation/core/Exception.h"
#include "foundation/streams/Stream.h"
#include "serialisation/formatters/CustomFormateur.h"
#include "serialisation/formatters/GenresType.h"

namespace vx {

namespace {

// Copies the bytes instead of casting the pointer, so AValeur needs no particular alignment. T
// must have the size of the stored value and be copyable byte by byte.
template <class T>
T Lire(const void* AValeur) {
    T v;
    std::memcpy(&v, AValeur, sizeof(T));
    return v;
}

// T is deduced from the argument, so the return type of the Read method called sets how many bytes
// are stored: one for ReadShortInt, two for ReadSmallInt.
template <class T>
void Ecrire(void* AValeur, T AValeurLue) {
    std::memcpy(AValeur, &AValeurLue, sizeof(T));
}

// Tests one bit and ignores the other options. When set, unknown names are accepted at reading.
bool EstTolerant(std::uint8_t AOptions) {
    return (AOptions & kOptionTolerant) != 0;
}

}  // namespace

// Chooses the typed writer from the type description. A handled case returns; a case that breaks
// out reaches the raise at the end, so a new case must return once it has written. The options
// matter at reading only.
void TCustomFormateur::WriteValeur(const void* AValeur, std::uint8_t AOptions,
                                   PTypeInfo ATypeInfo) {
    (void)AOptions;
    switch (ATypeInfo->Kind) {
        case tkInteger:
            switch (ATypeInfo->OrdType) {
                case otSByte:
                    WriteShortInt(Lire<std::int8_t>(AValeur));
                    return;
                case otUByte:
                    WriteByte(Lire<std::uint8_t>(AValeur));
                    return;
                case otSWord:
                    WriteSmallInt(Lire<std::int16_t>(AValeur));
                    return;
                case otUWord:
                    WriteWord(Lire<std::uint16_t>(AValeur));
                    return;
                case otSLong:
                    WriteLongInt(Lire<std::int32_t>(AValeur));
                    return;
                case otULong:
                    WriteLongWord(Lire<std::uint32_t>(AValeur));
                    return;
            }
            break;
        case tkEnumeration: {
            const std::int64_t ordinal = LireOrdinal(AValeur, ATypeInfo);
            // An ordinal outside the declared range is refused before anything is written.
            if (ordinal < ATypeInfo->MinValue || ordinal > ATypeInfo->MaxValue)
                throw ERangeError(Stream_RS_ErreurEcriture);
            // Writing the name and not the number lets the values be reordered without changing
            // what is read back, but a renamed value is no longer found.
            WriteString(NomValeurEnumeration(ATypeInfo, ordinal));
            return;
        }
        case tkFloat:
            if (ATypeInfo->FloatType == ftSingle) return WriteSingle(Lire<float>(AValeur));
            if (ATypeInfo->FloatType == ftDouble) return WriteDouble(Lire<double>(AValeur));
            // Extended, comp and currency have no form here: refused rather
            // than silently left out of the stream.
            break;
        case tkSet:
            EcrireEnsembleParNoms(static_cast<const std::uint8_t*>(AValeur), ATypeInfo);
            return;
        case tkInt64:
            // A minimum of 0 marks the unsigned type. ReadValeur makes the same test, and both
            // must agree or values from 2^63 up would be written as negative numbers.
            if (ATypeInfo->MinValue != 0) return WriteInt64(Lire<std::int64_t>(AValeur));
            return WriteUInt64(Lire<std::uint64_t>(AValeur));
        case tkUString:
            WriteString(*static_cast<const String*>(AValeur));
            return;
        case tkClass:
        case tkClassRef:
            // A class reference, written by its meta-information name.
            WriteClasse(Lire<TClass>(AValeur));
            return;
        default:
            break;
    }
    LeverEcritureNonPriseEnCharge(ATypeInfo);
}

// Mirrors WriteValeur case by case: a kind must be read with the method that matches its writer.
// AValeur must point to storage of the described type.
void TCustomFormateur::ReadValeur(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) {
    switch (ATypeInfo->Kind) {
        case tkInteger:
            switch (ATypeInfo->OrdType) {
                case otSByte:
                    return Ecrire(AValeur, ReadShortInt());
                case otUByte:
                    return Ecrire(AValeur, ReadByte());
                case otSWord:
                    return Ecrire(AValeur, ReadSmallInt());
                case otUWord:
                    return Ecrire(AValeur, ReadWord());
                case otSLong:
                    return Ecrire(AValeur, ReadLongInt());
                case otULong:
                    return Ecrire(AValeur, ReadLongWord());
            }
            break;
        case tkEnumeration: {
            const String nom = ReadString();
            std::int64_t ordinal = 0;
            if (!OrdinalDeNom(ATypeInfo, nom, ordinal)) {
                if (!EstTolerant(AOptions)) throw ERangeError(Stream_RS_ErreurLecture);
                // A tolerant read replaces an unknown name with the lowest value of the type.
                ordinal = ATypeInfo->MinValue;
            }
            EcrireOrdinal(AValeur, ATypeInfo, ordinal);
            return;
        }
        case tkFloat:
            if (ATypeInfo->FloatType == ftSingle) return Ecrire(AValeur, ReadSingle());
            if (ATypeInfo->FloatType == ftDouble) return Ecrire(AValeur, ReadDouble());
            break;
        case tkSet:
            LireEnsembleParNoms(static_cast<std::uint8_t*>(AValeur), AOptions, ATypeInfo);
            return;
        case tkInt64:
            if (ATypeInfo->MinValue != 0) return Ecrire(AValeur, ReadInt64());
            return Ecrire(AValeur, ReadUInt64());
        // This is an assignment, so a constructed String must already be at AValeur.
        case tkUString:
            *static_cast<String*>(AValeur) = ReadString();
            return;
        case tkClass:
        case tkClassRef:
            return Ecrire(AValeur, ReadClasse());
        default:
            break;
    }
    LeverLectureNonPriseEnCharge(ATypeInfo);
}

// A count, then the name of each member in ascending order.
void TCustomFormateur::EcrireEnsembleParNoms(const std::uint8_t* AOctets, PTypeInfo ATypeInfo) {
    // Checked before the count goes out, so a refused set leaves nothing in the stream.
    if (Ensembles::BitsHorsBornes(AOctets, ATypeInfo)) throw ERangeError(Stream_RS_ErreurEcriture);
    PTypeInfo element = ATypeInfo->TypeElement;
    std::int32_t compte = 0;
    // The count precedes the names, so a first pass is needed: a set holding 1 and 3 writes 2,
    // then two names. Both loops must keep the same bounds and test, or the count would not match.
    for (std::int64_t o = element->MinValue; o <= element->MaxValue; ++o)
        if (Ensembles::Contient(AOctets, ATypeInfo, o)) ++compte;
    WriteInteger(compte);
    for (std::int64_t o = element->MinValue; o <= element->MaxValue; ++o)
        if (Ensembles::Contient(AOctets, ATypeInfo, o))
            WriteString(Ensembles::NomMembre(element, o));
}

void TCustomFormateur::LireEnsembleParNoms(std::uint8_t* AOctets, std::uint8_t AOptions,
                                           PTypeInfo ATypeInfo) {
    const std::int32_t compte = ReadInteger();
    // Cleared first because the loop only adds members. A count of zero or less therefore gives
    // the empty set.
    std::memset(AOctets, 0, ATypeInfo->Taille);
    PTypeInfo element = ATypeInfo->TypeElement;
    const std::int64_t base = BaseEnsemble(ATypeInfo);
    // Each name takes at least its count: a stream that ends stops the loop.
    for (std::int32_t i = 0; i < compte; ++i) {
        const String nom = ReadString();
        std::int64_t ordinal = 0;
        if (OrdinalDeNom(element, nom, ordinal)) {
            // A set has at most 256 bits counted from its base. With base 8, ordinal 263 is at
            // distance 255 and goes in, while 264 is left out without an error.
            if (ordinal - base <= 255) Ensembles::Inclure(AOctets, ATypeInfo, ordinal);
        } else if (!EstTolerant(AOptions)) {
            // Raising here leaves the members read so far in AOctets. In a tolerant read the
            // unknown name is already consumed, so the next one is read from the right place.
            throw ERangeError(Stream_RS_ErreurLecture);
        }
    }
}

}  // namespace vx
