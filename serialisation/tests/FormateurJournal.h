/*
 * Turns primitive writes into text lines kept in a public vector, an operation name and a value
 * joined by a space. Composite writes inherited from the base class end up in these overrides, so
 * the order of the lines shows which primitives they call and how structures nest. The read
 * overrides share one helper that throws, so an instance serves for writing only.
 */
#pragma once
// A formatter that records the primitive operations it is asked for, one
// line each ("LongInt 5", "String NIL", "Debut Objet", "Fin"), so that the
// composite operations of the base formatter can be checked in any form.
// It never reads.

#include <string>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "serialisation/formatters/CustomFormateur.h"

namespace vx::essai {

class TFormateurJournal : public TCustomFormateur {
    VX_CLASSE(TFormateurJournal, TCustomFormateur)

public:
    // The overrides below need neither argument: they write to Journal alone.
    TFormateurJournal() : TCustomFormateur(nullptr, nullptr) {}

    // Grows until a test clears it; nothing in this class empties it.
    std::vector<std::string> Journal;

    void WriteBoolean(bool v) override { Noter("Boolean", v ? "true" : "false"); }
    void WriteShortInt(std::int8_t v) override { Noter("ShortInt", std::to_string(v)); }
    void WriteSmallInt(std::int16_t v) override { Noter("SmallInt", std::to_string(v)); }
    void WriteLongInt(std::int32_t v) override { Noter("LongInt", std::to_string(v)); }
    void WriteInt64(std::int64_t v) override { Noter("Int64", std::to_string(v)); }
    void WriteByte(std::uint8_t v) override { Noter("Byte", std::to_string(v)); }
    void WriteWord(std::uint16_t v) override { Noter("Word", std::to_string(v)); }
    void WriteLongWord(std::uint32_t v) override { Noter("LongWord", std::to_string(v)); }
    void WriteUInt64(std::uint64_t v) override { Noter("UInt64", std::to_string(v)); }
    // The tests expect six decimals: 1.5f gives "Single 1.500000". Values that differ only beyond
    // them give the same line.
    void WriteSingle(float v) override { Noter("Single", std::to_string(v)); }
    void WriteDouble(double v) override { Noter("Double", std::to_string(v)); }
    void WriteDateTime(double v) override { Noter("DateTime", std::to_string(v)); }
    void WriteChar(Char v) override { Noter("Char", std::to_string(v)); }
    void WriteString(StringView v) override { Noter("String", Utf16VersUtf8(v)); }
    void WriteGUID(const TGUID& v) override { Noter("GUID", Utf16VersUtf8(GuidEnTexte(v))); }
    // Only the size is kept, here and in WriteRaw, so equal lengths with different contents give
    // equal lines.
    void WriteBytes(const Octets& v) override { Noter("Bytes", std::to_string(v.size())); }
    void WriteRaw(const void*, std::uint32_t n) override { Noter("Raw", std::to_string(n)); }
    void DebutEcritureStructure(StringView n) override { Noter("Debut", Utf16VersUtf8(n)); }
    // Carries no name, unlike "Debut": a test matches the two by position.
    void FinEcritureStructure() override { Journal.push_back("Fin"); }

    bool ReadBoolean() override { Lire(); }
    std::int8_t ReadShortInt() override { Lire(); }
    std::int16_t ReadSmallInt() override { Lire(); }
    std::int32_t ReadLongInt() override { Lire(); }
    std::int64_t ReadInt64() override { Lire(); }
    std::uint8_t ReadByte() override { Lire(); }
    std::uint16_t ReadWord() override { Lire(); }
    std::uint32_t ReadLongWord() override { Lire(); }
    std::uint64_t ReadUInt64() override { Lire(); }
    float ReadSingle() override { Lire(); }
    double ReadDouble() override { Lire(); }
    double ReadDateTime() override { Lire(); }
    Char ReadChar() override { Lire(); }
    String ReadString() override { Lire(); }
    TGUID ReadGUID() override { Lire(); }
    Octets ReadBytes() override { Lire(); }
    void ReadRaw(void*, std::uint32_t) override { Lire(); }
    void DebutLectureStructure(StringView) override { Lire(); }
    void FinLectureStructure() override { Lire(); }

private:
    void Noter(const char* AOperation, const std::string& AValeur) {
        Journal.push_back(std::string(AOperation) + " " + AValeur);
    }
    // Because it never returns, the overrides above can have a result type and no return
    // statement. A composite read that reaches a primitive fails here instead of going on with an
    // invented value.
    [[noreturn]] static void Lire() { throw Exception(String(u"le journal ne lit pas")); }
};

}  // namespace vx::essai
