#pragma once
// The one interface through which values, structures and objects are
// written and read, whatever the form (binary, text, XML). Concrete
// formatters derive from TCustomFormateur; callers hold IFormatter.
//
// The format of serialisation in force (TypeClasseFormatSerialisation) is
// passed to every object written or read and on to its nested objects.

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/objects/Classe.h"
#include "foundation/types/TypeInfo.h"

namespace vx {

class TStream;
class TEncodage;
class TCustomFormatSerialisation;
// A format of serialisation, passed as its class (a shared instance).
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// Options of WriteValeur / ReadValeur.
inline constexpr std::uint8_t kOptionParNom = 1;  // enumerations and sets by their value names
inline constexpr std::uint8_t kOptionTolerant =
    2;  // unknown names and out-of-range values read leniently

// Writes and reads values described by their type (generic typed operations
// go through it with the address of their value and its description).
class TMethodesParametreesFormateur {
public:
    virtual ~TMethodesParametreesFormateur() = default;
    virtual void WriteValeur(const void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) = 0;
    virtual void ReadValeur(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) = 0;
};

class IFormatter : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");

    virtual TStream* GetFlux() = 0;
    virtual TMethodesParametreesFormateur* GetMethodesParametrees() = 0;
    virtual const TEncodage* GetEncoding() = 0;
    virtual void ChangerEncodage(const TEncodage* AEncodage) = 0;
    virtual RefPtr<IInterface> GetContexteSerialisation() = 0;
    virtual void SetContexteSerialisation(const RefPtr<IInterface>& AContexte) = 0;

    virtual void WriteBoolean(bool AValeur) = 0;
    virtual bool ReadBoolean() = 0;
    virtual void WriteShortInt(std::int8_t AValeur) = 0;
    virtual std::int8_t ReadShortInt() = 0;
    virtual void WriteSmallInt(std::int16_t AValeur) = 0;
    virtual std::int16_t ReadSmallInt() = 0;
    virtual void WriteLongInt(std::int32_t AValeur) = 0;
    virtual std::int32_t ReadLongInt() = 0;
    virtual void WriteInt64(std::int64_t AValeur) = 0;
    virtual std::int64_t ReadInt64() = 0;
    virtual void WriteInteger(std::int32_t AValeur) = 0;
    virtual std::int32_t ReadInteger() = 0;
    virtual void WriteByte(std::uint8_t AValeur) = 0;
    virtual std::uint8_t ReadByte() = 0;
    virtual void WriteWord(std::uint16_t AValeur) = 0;
    virtual std::uint16_t ReadWord() = 0;
    virtual void WriteLongWord(std::uint32_t AValeur) = 0;
    virtual std::uint32_t ReadLongWord() = 0;
    virtual void WriteUInt64(std::uint64_t AValeur) = 0;
    virtual std::uint64_t ReadUInt64() = 0;
    virtual void WriteCardinal(std::uint32_t AValeur) = 0;
    virtual std::uint32_t ReadCardinal() = 0;
    virtual void WriteSingle(float AValeur) = 0;
    virtual float ReadSingle() = 0;
    virtual void WriteDouble(double AValeur) = 0;
    virtual double ReadDouble() = 0;
    virtual void WriteDateTime(double AValeur) = 0;
    virtual double ReadDateTime() = 0;
    virtual void WriteChar(Char AValeur) = 0;
    virtual Char ReadChar() = 0;
    virtual void WriteString(StringView AValeur) = 0;
    virtual String ReadString() = 0;
    virtual void WriteClasse(TClass AClasse) = 0;
    virtual TClass ReadClasse() = 0;
    virtual void WriteGUID(const TGUID& AValeur) = 0;
    virtual TGUID ReadGUID() = 0;
    virtual void WriteBytes(const Octets& AValeur) = 0;
    virtual Octets ReadBytes() = 0;
    virtual void WriteTableauInteger(const std::vector<std::int32_t>& AValeur) = 0;
    virtual std::vector<std::int32_t> ReadTableauInteger() = 0;
    virtual void WriteTableauCardinal(const std::vector<std::uint32_t>& AValeur) = 0;
    virtual std::vector<std::uint32_t> ReadTableauCardinal() = 0;
    virtual void WriteRaw(const void* ABuffer, std::uint32_t ACount) = 0;
    virtual void ReadRaw(void* ABuffer, std::uint32_t ACount) = 0;
    virtual void DebutEcritureStructure(StringView ANom) = 0;
    virtual void DebutLectureStructure(StringView ANom) = 0;
    virtual void FinEcritureStructure() = 0;
    virtual void FinLectureStructure() = 0;
    virtual void WriteInterface(IInterface* AInterface, TypeClasseFormatSerialisation AFormat) = 0;
    virtual RefPtr<IInterface> ReadInterface(TypeClasseFormatSerialisation AFormat) = 0;
    // The object is not owned: the caller keeps it.
    virtual void WriteObjet(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // The new object belongs to the caller.
    virtual TObject* ReadObjet(TypeClasseFormatSerialisation AFormat) = 0;
    // ReadInterface and ReadObjet for a slot that only AClasseAttendue and
    // its descendants may fill: a stream naming any other class is refused
    // (EIntfCastError) before anything is made. Nil reads as nil.
    virtual RefPtr<IInterface> ReadInterfaceDeClasse(TClass AClasseAttendue,
                                                     TypeClasseFormatSerialisation AFormat) = 0;
    virtual TObject* ReadObjetDeClasse(TClass AClasseAttendue,
                                       TypeClasseFormatSerialisation AFormat) = 0;
    virtual void ReserverCapacite(std::int64_t ACount) = 0;
};

}  // namespace vx
