#pragma once
// The interface of every parameter serialiser: how one kind of value lies
// in memory, how it is copied and finalised, and how it is written to and
// read from a formatter.
//
// Two layouts are told apart. Taille and Alignement are the value's size
// and alignment in the call-frame layout that descriptions carry (the
// reference layout of the remote-invocation protocol: strings, interfaces,
// objects and dynamic arrays are 8-byte references there); they decide the
// passing modes and the frame offsets, and they travel. TailleMemoire and
// AlignementMemoire are the size and alignment of the value as this process
// holds it (a String, a std::vector...); containers, copies, record fields
// and array elements use them. For plain values both are the same.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

class TConteneurParametre;
class TInfoParametreServiceInvocable;

class ISerialisateurParametre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{BAC53061-D6D5-4963-857D-48129418906F}");

    // A container of the value, named ANom; its caller releases it with
    // LibererConteneur.
    virtual TConteneurParametre* CreerConteneur(StringView ANom) = 0;
    // Finalises the container's value (ALiberer) and frees the container.
    virtual void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) = 0;
    // Copies the value at ASource over the one at ADestination; with
    // ALiberer, objects owned by the overwritten value are freed.
    virtual void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) = 0;
    // The same for a source about to be finalised: what it holds may be
    // handed over instead of copied (it stays a valid value).
    virtual void DeplacerValeur(void* ASource, void* ADestination, bool ALiberer) = 0;
    // Empties the value at AAdresse (it stays a valid, empty value).
    virtual void FinaliserValeur(void* AAdresse, bool ALiberer) = 0;
    virtual void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat, bool AEnPlace) = 0;
    virtual void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat, bool AEnPlace) = 0;
    virtual std::int32_t Taille() = 0;
    virtual std::int32_t Alignement() = 0;
    // The value holds references that need finalisation.
    virtual bool EstGere() = 0;
    // The value travels in a floating-point register.
    virtual bool EstFlottant() = 0;
    // Argument positions taken in a call frame.
    virtual std::int32_t NombreEmplacements() = 0;
    virtual bool EstCompatible(ISerialisateurParametre* AAutre) = 0;

    // Constructs an empty value in the raw memory at AAdresse
    // (TailleMemoire bytes, aligned on AlignementMemoire).
    virtual void InitialiserValeur(void* AAdresse) = 0;
    virtual std::int32_t TailleMemoire() = 0;
    virtual std::int32_t AlignementMemoire() = 0;
};

// Serialisers of interface values tell which interface they carry.
class ISerialisateurParametreInterface : public IInterface {
public:
    static constexpr TGUID IID = Guid("{19FC36D6-8795-4997-961C-42103E004649}");
    virtual TGUID GetGuid() = 0;
    // The value travels as the number of a callback, not as the object.
    virtual bool EstRappel() = 0;
};

}  // namespace vx
