#pragma once
// TCustomFormateurTexte: the formatters that write every typed value as a
// text token. Each typed operation goes through two primitives, EcrireTexte
// and LireTexte; the descendants give them and the structure markers.
//
//   Boolean            "true" / "false" (read back exactly)
//   integers           signed or unsigned decimal; a token beyond the type
//                      read raises "Débordement d'entier"
//   Single, Double     general form, 15 significant digits, "." whatever
//                      the user's settings, E notation at the extremes
//   TDateTime          "0" for zero, else YYYY-MM-DDThh:mm:ss.zzz and the
//                      local zone's offset (+hh:mm, -hh:mm, or Z)
//   Char               the character; String the text as it is
//   GUID               {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
//   bytes, raw blocks  Base64 in lines of 76 characters, CR LF between

#include "foundation/text/ParametresFormat.h"
#include "serialisation/formatters/CustomFormateur.h"

namespace vx {

VX_RESOURCESTRING(CustomFormateurTexte_RS_PasBooleen_S, u"'%s' n'est pas une valeur booléenne");
VX_RESOURCESTRING(CustomFormateurTexte_RS_DebordementEntier, u"Débordement d'entier");
VX_RESOURCESTRING(CustomFormateurTexte_RS_NombreCaracteres_S,
                  u"L'expression \"%s\" n'a pas le nombre de caractères attendu.");

class TCustomFormateurTexte : public TCustomFormateur {
    VX_CLASSE(TCustomFormateurTexte, TCustomFormateur)

public:
    // APreambule goes in front of the first token written at position 0.
    // AFlux is borrowed (nullptr: a new in-memory stream, owned).
    TCustomFormateurTexte(const TEncodage* AEncodage, TStream* AFlux, String APreambule);
    // The stream handed over: the formatter frees it.
    TCustomFormateurTexte(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux,
                          String APreambule);

    void WriteBoolean(bool AValeur) override;
    bool ReadBoolean() override;
    void WriteShortInt(std::int8_t AValeur) override { WriteInt64(AValeur); }
    std::int8_t ReadShortInt() override;
    void WriteSmallInt(std::int16_t AValeur) override { WriteInt64(AValeur); }
    std::int16_t ReadSmallInt() override;
    void WriteLongInt(std::int32_t AValeur) override { WriteInt64(AValeur); }
    std::int32_t ReadLongInt() override;
    void WriteInt64(std::int64_t AValeur) override;
    std::int64_t ReadInt64() override;
    void WriteByte(std::uint8_t AValeur) override { WriteUInt64(AValeur); }
    std::uint8_t ReadByte() override;
    void WriteWord(std::uint16_t AValeur) override { WriteUInt64(AValeur); }
    std::uint16_t ReadWord() override;
    void WriteLongWord(std::uint32_t AValeur) override { WriteUInt64(AValeur); }
    std::uint32_t ReadLongWord() override;
    void WriteUInt64(std::uint64_t AValeur) override;
    std::uint64_t ReadUInt64() override;
    void WriteSingle(float AValeur) override { WriteDouble(AValeur); }
    float ReadSingle() override { return static_cast<float>(ReadDouble()); }
    void WriteDouble(double AValeur) override;
    double ReadDouble() override;
    void WriteDateTime(double AValeur) override;
    double ReadDateTime() override;
    void WriteChar(Char AValeur) override;
    Char ReadChar() override;
    void WriteString(StringView AValeur) override;
    String ReadString() override;
    void WriteGUID(const TGUID& AValeur) override;
    TGUID ReadGUID() override;
    void WriteBytes(const Octets& AValeur) override;
    Octets ReadBytes() override;
    void WriteRaw(const void* ABuffer, std::uint32_t ACount) override;
    void ReadRaw(void* ABuffer, std::uint32_t ACount) override;

    // One token out; an empty token writes nothing.
    virtual void EcrireTexte(StringView ATexte);
    // One token in; the base reads nothing (empty).
    virtual String LireTexte();

    const TFormatSettings& ParametresReels() const { return FParametresReels; }

protected:
    std::uint64_t LireNonSigne(std::uint64_t AMax);
    std::int64_t LireSigne(std::int64_t AMin, std::int64_t AMax);

private:
    TFormatSettings FParametresReels;
    String FPreambule;
};

}  // namespace vx
