#pragma once
// The base-type methods: one class per base type of the typed parameters
// and arrays, with class-level operations that empty, write, read and name
// a value of the type.
//
// Each class keeps the identity under which its type is named in streams
// (GuidMetaInfo, NomMetaInfo, AutresNomsMetaInfo); DeclarerMetaInfo
// registers it in the meta-information registry (the first call registers,
// later calls return the same object).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

class TCustomMethodes {
protected:
    template <class M>
    static RefPtr<IMetaInfo> DeclarerMetaInfoDe() {
        return TSingletonMetaInfo::GetMetaInfo(
            M::GuidMetaInfo, M::NomMetaInfo,
            std::span<const StringView>(M::AutresNomsMetaInfo.data(),
                                        M::AutresNomsMetaInfo.size()));
    }
};

// The operations of a type written and read with one formatter pair; the
// format in force is not used by base values.
template <class T, auto Ecrire, auto Lire>
class TMethodesPaireFormateur : public TCustomMethodes {
public:
    using TValeur = T;

    // The empty value (ALiberer changes nothing).
    static void Vider(T& AValeur, bool ALiberer = false) {
        (void)ALiberer;
        AValeur = T{};
    }
    static void Serialiser(const T& AValeur, IFormatter& AFormateur,
                           TypeClasseFormatSerialisation AFormat) {
        (void)AFormat;
        (AFormateur.*Ecrire)(AValeur);
    }
    static T Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
        (void)AFormat;
        return (AFormateur.*Lire)();
    }
};

class TMethodesBooleen
    : public TMethodesPaireFormateur<bool, &IFormatter::WriteBoolean, &IFormatter::ReadBoolean> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{D5381AE6-CC50-4DE4-A078-91796D74706F}");
    static constexpr StringView NomMetaInfo = u"BOOLEAN";
    static constexpr std::array<StringView, 0> AutresNomsMetaInfo{};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesBooleen>(); }
};

// A byte travels as a 32-bit integer; reading keeps the low 8 bits. It is
// named "BYTE" alone: sharing the integer's names would make both names
// ambiguous in the registry, and such values unreadable by name.
class TMethodesByte : public TMethodesPaireFormateur<std::uint8_t, &IFormatter::WriteInteger,
                                                     &IFormatter::ReadInteger> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{40AAC242-CA51-4E20-A92A-2B46AC8CCF5E}");
    static constexpr StringView NomMetaInfo = u"BYTE";
    static constexpr std::array<StringView, 0> AutresNomsMetaInfo{};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesByte>(); }

    static std::uint8_t Deserialiser(IFormatter& AFormateur,
                                     TypeClasseFormatSerialisation AFormat) {
        (void)AFormat;
        return static_cast<std::uint8_t>(AFormateur.ReadInteger() & 0xFF);
    }
};

class TMethodesBytes
    : public TMethodesPaireFormateur<Octets, &IFormatter::WriteBytes, &IFormatter::ReadBytes> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}");
    static constexpr StringView NomMetaInfo = u"TBYTES";
    static constexpr std::array<StringView, 1> AutresNomsMetaInfo{u"TBYTEDYNARRAY"};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesBytes>(); }
};

class TMethodesCardinal : public TMethodesPaireFormateur<std::uint32_t, &IFormatter::WriteCardinal,
                                                         &IFormatter::ReadCardinal> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{D4B4E294-DF27-413D-9616-D75D69765B60}");
    static constexpr StringView NomMetaInfo = u"CARDINAL";
    static constexpr std::array<StringView, 3> AutresNomsMetaInfo{u"LONGWORD", u"LONGCARD",
                                                                  u"UINT32"};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesCardinal>(); }
};

// The only name that keeps its mixed case (names are looked up without case).
class TMethodesDateTime : public TMethodesPaireFormateur<double, &IFormatter::WriteDateTime,
                                                         &IFormatter::ReadDateTime> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}");
    static constexpr StringView NomMetaInfo = u"TDateTime";
    static constexpr std::array<StringView, 0> AutresNomsMetaInfo{};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesDateTime>(); }
};

class TMethodesDouble
    : public TMethodesPaireFormateur<double, &IFormatter::WriteDouble, &IFormatter::ReadDouble> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{D7216D02-09B3-4B38-9C83-F7435A77B025}");
    static constexpr StringView NomMetaInfo = u"DOUBLE";
    static constexpr std::array<StringView, 1> AutresNomsMetaInfo{u"REAL"};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesDouble>(); }
};

class TMethodesInt64 : public TMethodesPaireFormateur<std::int64_t, &IFormatter::WriteInt64,
                                                      &IFormatter::ReadInt64> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}");
    static constexpr StringView NomMetaInfo = u"INT64";
    static constexpr std::array<StringView, 0> AutresNomsMetaInfo{};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesInt64>(); }
};

class TMethodesInteger : public TMethodesPaireFormateur<std::int32_t, &IFormatter::WriteInteger,
                                                        &IFormatter::ReadInteger> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}");
    static constexpr StringView NomMetaInfo = u"INTEGER";
    static constexpr std::array<StringView, 1> AutresNomsMetaInfo{u"LONGINT"};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesInteger>(); }
};

class TMethodesIntegerDynArray
    : public TMethodesPaireFormateur<std::vector<std::int32_t>, &IFormatter::WriteTableauInteger,
                                     &IFormatter::ReadTableauInteger> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}");
    static constexpr StringView NomMetaInfo = u"TINTEGERDYNARRAY";
    static constexpr std::array<StringView, 0> AutresNomsMetaInfo{};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() {
        return DeclarerMetaInfoDe<TMethodesIntegerDynArray>();
    }
};

class TMethodesString
    : public TMethodesPaireFormateur<String, &IFormatter::WriteString, &IFormatter::ReadString> {
public:
    static constexpr TGUID GuidMetaInfo = Guid("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}");
    static constexpr StringView NomMetaInfo = u"STRING";
    static constexpr std::array<StringView, 0> AutresNomsMetaInfo{};
    static RefPtr<IMetaInfo> DeclarerMetaInfo() { return DeclarerMetaInfoDe<TMethodesString>(); }

    static bool EstValeurNulle(const String& AValeur) { return AValeur.empty(); }
    // -1, 0 or 1: the user locale's comparison ignoring case, reversed when
    // AMode is 1 (descending order). AParam is not used.
    static int Comparer(const String& AValeur1, const String& AValeur2, int AMode,
                        IInterface* AParam = nullptr);
};

}  // namespace vx
