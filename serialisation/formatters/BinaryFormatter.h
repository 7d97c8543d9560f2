#pragma once
// TBinaryFormatter: the compact form of the formatter. Every value is its
// bytes, little-endian, with no tags, names or separators: a reader reads
// exactly the sequence of operations that the writer wrote. It is the wire
// encoding of remote calls and the encoding of the record-database files.
//
// Grammar (all integers little-endian, two's complement when signed):
//
//   Boolean     = u8                        0 false, 1 true; read: non-zero is true
//   ShortInt    = i8            Byte        = u8
//   SmallInt    = i16           Word        = u16         Char = u16 (one UTF-16 unit)
//   LongInt     = i32 (Integer) LongWord    = u32 (Cardinal)
//   Int64       = i64           UInt64      = u64
//   Single      = binary32      Double      = binary64
//   DateTime    = binary64      days since 1899-12-30, time of day as the fraction
//   GUID        = u32 Data1, u16 Data2, u16 Data3, 8 bytes Data4 as they are
//   Bytes       = i32 count, count bytes                    count < 2^31
//   String      = Bytes of the text in the formatter's encoding (UTF-8)
//   Raw(n)      = n bytes
//   structure   = nothing                   (begin and end markers cost nothing)
//   MetaInfo    = String                    upper-cased class name, or "NIL"
//   Objet       = MetaInfo, then the object's own fields
//   TableauInteger / TableauCardinal = i32 count, count × 4 bytes
//   Flux        = u32 size, size bytes
//   by type description (WriteValeur / ReadValeur):
//     enumeration = i32 ordinal, whatever its storage, range-checked
//     set         = n bytes, n = (max - base) div 8 + 1, base = min rounded
//                   down to 8; bit b of byte k is ordinal base + 8k + b
//     dynamic array = i32 count, then each element
//     with ParNom: enumeration = String name; set = i32 count, String names
//
// Every count read is checked against the bytes that remain before anything
// is allocated; a stream that ends early, or a count that cannot be there,
// raises "Erreur de lecture du flux".
//
// Over a plain memory stream (TMemoryStream or TBytesStream, the case of
// remote calls and of every record written in memory), the values go to
// the stream's memory through its inline direct operations, and the texts
// of the shared UTF-8 encoding are encoded and decoded in place; over any
// other stream, through the stream's virtual operations. Both give the same
// bytes and the same failures.

#include "foundation/streams/MemoryStream.h"
#include "serialisation/formatters/CustomFormateur.h"
#include "serialisation/formatters/IBinaryFormatter.h"

namespace vx {

class TBinaryFormatter : public Implements<TCustomFormateur, IBinaryFormatter> {
    VX_CLASSE(TBinaryFormatter, TCustomFormateur)

public:
    // AFlux is borrowed (nullptr: a new in-memory stream, owned).
    TBinaryFormatter(const TEncodage* AEncodage, TStream* AFlux);
    // The stream handed over: the formatter frees it.
    TBinaryFormatter(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux);

    // Typed primitives: each writes or reads its width of bytes on the stream.
    void WriteBoolean(bool AValeur) override;
    bool ReadBoolean() override;
    void WriteShortInt(std::int8_t AValeur) override;
    std::int8_t ReadShortInt() override;
    void WriteSmallInt(std::int16_t AValeur) override;
    std::int16_t ReadSmallInt() override;
    void WriteLongInt(std::int32_t AValeur) override;
    std::int32_t ReadLongInt() override;
    void WriteInteger(std::int32_t AValeur) override;
    std::int32_t ReadInteger() override;
    void WriteCardinal(std::uint32_t AValeur) override;
    std::uint32_t ReadCardinal() override;
    void WriteInt64(std::int64_t AValeur) override;
    std::int64_t ReadInt64() override;
    void WriteByte(std::uint8_t AValeur) override;
    std::uint8_t ReadByte() override;
    void WriteWord(std::uint16_t AValeur) override;
    std::uint16_t ReadWord() override;
    void WriteLongWord(std::uint32_t AValeur) override;
    std::uint32_t ReadLongWord() override;
    void WriteUInt64(std::uint64_t AValeur) override;
    std::uint64_t ReadUInt64() override;
    void WriteSingle(float AValeur) override;
    float ReadSingle() override;
    void WriteDouble(double AValeur) override;
    double ReadDouble() override;
    void WriteDateTime(double AValeur) override;
    double ReadDateTime() override;
    void WriteChar(Char AValeur) override;
    Char ReadChar() override;
    void WriteGUID(const TGUID& AValeur) override;
    TGUID ReadGUID() override;

    // A count and the encoding's bytes, as WriteBytes / ReadBytes.
    void WriteString(StringView AValeur) override;
    String ReadString() override;

    // On the stream directly.
    void WriteBytes(const Octets& AValeur) override;
    Octets ReadBytes() override;
    void WriteRaw(const void* ABuffer, std::uint32_t ACount) override;
    void ReadRaw(void* ABuffer, std::uint32_t ACount) override;

    void DebutEcritureStructure(StringView) override {}
    void DebutLectureStructure(StringView) override {}
    void FinEcritureStructure() override {}
    void FinLectureStructure() override {}

    void WriteFlux(TStream* AFlux) override;
    void ReadFlux(TStream* AFlux) override;
    bool TryReadMarqueurBytes(const Octets& AAttendu) override;
    bool TryReadMarqueurString(StringView AAttendu) override;
    bool TryReadMarqueurInteger(std::int32_t AAttendu) override;

    // Enumerations and sets in raw form (unless ParNom) and dynamic arrays;
    // the rest as the base writes it.
    void WriteValeur(const void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) override;
    void ReadValeur(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo) override;

    // The copy buffer of whole streams.
    static constexpr std::int64_t kTailleTamponCopie = 1 << 20;

protected:
    // Refuses a count of elements that the rest of the stream cannot hold.
    void ControlerCompteLu(std::int64_t ACompte, std::uint64_t AOctetsParElement) override;

private:
    // ACount bytes to or from the stream: directly in a plain memory stream,
    // else by WriteBuffer / ReadBuffer.
    void Poser(const void* ABuffer, std::size_t ACount) {
        if (FMemoire)
            FMemoire->EcrireDirect(ABuffer, ACount);
        else
            Flux().WriteBuffer(ABuffer, static_cast<std::int64_t>(ACount));
    }
    void Prendre(void* ABuffer, std::size_t ACount) {
        if (FMemoire)
            FMemoire->LireDirect(ABuffer, ACount);
        else
            Flux().ReadBuffer(ABuffer, static_cast<std::int64_t>(ACount));
    }
    void Poser32(std::uint32_t AValeur);
    std::uint32_t Prendre32();
    // True when the texts can be encoded and decoded in the memory stream
    // itself: a plain memory stream and the shared UTF-8 encoding.
    bool TexteEnPlace() const;

    // Fewest bytes an element of the type takes on the stream; 0 for a kind
    // this form cannot read.
    std::uint64_t TailleMinimale(PTypeInfo ATypeInfo, std::uint8_t AOptions) const;
    void EcrireTableauDynamique(const void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo);
    void LireTableauDynamique(void* AValeur, std::uint8_t AOptions, PTypeInfo ATypeInfo);

    // The bytes of the string being written or read, kept from one string
    // to the next so that a string allocates nothing here once warm.
    Octets FOctetsTexte;
    // The stream when it is a plain memory stream (see the head comment).
    TMemoryStream* FMemoire;
};

}  // namespace vx
