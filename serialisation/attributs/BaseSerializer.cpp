/*
 * Picks the routine that serialises the values of a type, cached per type as the comparers are.
 * Some common types are set from the start; for the others CalculerInfo takes the declared
 * attribute first, then goes by kind, width and sign. Callers must be ready for a null routine.
 */
#include "serialisation/attributs/BaseSerializer.h"

#include "serialisation/attributs/AttributsRTTI.h"

namespace vx {

// An eight-byte tkFloat type without entry or attribute gets SerialiserDouble, so TDateTime keeps
// its own form only through its entry here.
void TInfosGlobalesSerialiseurs::ValeursInitiales(Dictionnaire& d) {
    using B = TBaseSerialiseur;
    d.Add(TypeInfoCardinal(), &B::SerialiserCardinal);
    d.Add(TypeInfoTDateTime(), &B::SerialiserTDateTime);
    d.Add(TypeInfoBoolean(), &B::SerialiserBool);
    d.Add(TypeInfoInteger(), &B::SerialiserInteger);
    d.Add(TypeInfoDouble(), &B::SerialiserDouble);
    d.Add(TypeInfoWord(), &B::SerialiserWord);
    d.Add(TypeInfoWideChar(), &B::SerialiserChar);
    d.Add(TypeInfoString(), &B::SerialiserString);
}

// The size argument is ignored: widths come from the type description, through TailleOrdinal or
// Taille.
TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(PTypeInfo AInfos, int) {
    using B = TBaseSerialiseur;
    if (!AInfos) return nullptr;
    if (const auto* a = PremierAttribut<DefaultSerializer>(AInfos)) return a->Serialiseur();
    const bool signe =
        AInfos->OrdType == otSByte || AInfos->OrdType == otSWord || AInfos->OrdType == otSLong;
    switch (AInfos->Kind) {
        case tkInteger:
            // Every width gets the formatter pair of its own width, so that
            // no routine reads or writes past the value.
            switch (TailleOrdinal(AInfos)) {
                case 4:
                    return &B::SerialiserInteger;
                case 2:
                    return signe ? &B::SerialiserSmallInt : &B::SerialiserWord;
                case 1:
                    return signe ? &B::SerialiserShortInt : &B::SerialiserByte;
                default:
                    return nullptr;
            }
        case tkInt64:
            return signe ? &B::SerialiserInt64 : &B::SerialiserUInt64;
        case tkChar:
            return &B::SerialiserByte;
        case tkFloat:
            if (AInfos->Taille == 8) return &B::SerialiserDouble;
            if (AInfos->Taille == 4) return &B::SerialiserSingle;
            return nullptr;
        case tkUString:
            return &B::SerialiserString;
        // Kinds without a case, such as tkEnumeration or tkSet, have a serialiser only by
        // attribute or initial entry.
        default:
            return nullptr;
    }
}

TSerialiseur_ GetSerialiseurParDefaut(PTypeInfo AInfos, int ASize) {
    return TInfosGlobalesSerialiseurs::GetInfo(AInfos, ASize);
}

}  // namespace vx
