#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "serialisation/attributs/AttributsRTTI.h"
#include "serialisation/attributs/BaseSerializer.h"
#include "serialisation/attributs/BaseStringRepr.h"
#include "serialisation/attributs/EncodageBase64.h"
#include "serialisation/methodes/Domaine.h"
#include "serialisation/tests/FormateurJournalValeurs.h"
#include "serialisation/tests/TypesChampsEssai.vxd.h"

namespace vx {
namespace {

using essai::NouveauJournal;

// The type's serialiser writes the value with the pair named, and reads the
// same bytes back.
template <class T>
void VerifierAllerRetour(PTypeInfo AType, T AValeur, const char* APaire) {
    SCOPED_TRACE(APaire);
    const TSerialiseur_ s = GetSerialiseurParDefaut(AType, sizeof(T));
    ASSERT_NE(s, nullptr);
    auto f = NouveauJournal();
    T source = AValeur;
    s(mSerialise, &source, *f);
    ASSERT_EQ(f->Paires(), std::vector<std::string>{APaire});
    T lu{};
    s(mDeserialise, &lu, *f);
    using Octets_ = std::array<std::uint8_t, sizeof(T)>;  // the same bytes, NaN payloads included
    EXPECT_EQ(std::bit_cast<Octets_>(lu), std::bit_cast<Octets_>(AValeur));
}

TEST(SerialiseurParDefaut, PaireDuFormateurSelonLeType) {
    VerifierAllerRetour<std::uint8_t>(TypeInfoBoolean(), 1, "Boolean");
    VerifierAllerRetour<Char>(TypeInfoWideChar(), u'é', "Char");
    VerifierAllerRetour<std::int32_t>(TypeInfoInteger(), -5, "Integer");
    VerifierAllerRetour<std::uint16_t>(TypeInfoWord(), 65535, "Word");
    VerifierAllerRetour<std::uint32_t>(TypeInfoCardinal(), 0xFFFFFFFFu, "Cardinal");
    VerifierAllerRetour<double>(TypeInfoDouble(), 1.5, "Double");
    VerifierAllerRetour<double>(TypeInfoTDateTime(), 45000.25, "DateTime");
    // Widths without a routine of their own take the pair of their width.
    VerifierAllerRetour<std::int16_t>(TypeInfoSmallInt(), -2, "SmallInt");
    VerifierAllerRetour<std::int8_t>(TypeInfoShortInt(), -3, "ShortInt");
    VerifierAllerRetour<std::uint8_t>(TypeInfoByte(), 200, "Byte");
    VerifierAllerRetour<std::uint8_t>(TypeInfoDe<TypeNumeroCycle>(), 62, "Byte");
    VerifierAllerRetour<std::uint8_t>(TypeInfoAnsiChar(), 0xE9, "Byte");
    VerifierAllerRetour<std::int64_t>(TypeInfoInt64(), -(std::int64_t{1} << 40), "Int64");
    VerifierAllerRetour<std::uint64_t>(TypeInfoUInt64(), ~std::uint64_t{0}, "UInt64");
    VerifierAllerRetour<float>(TypeInfoSingle(), 2.5f, "Single");
    // Declared by the type's attribute.
    VerifierAllerRetour<TypeDomaine>(TypeInfoDe<TypeDomaine>(),
                                     TypeDomaine{(std::uint64_t{1} << 62) | 2}, "UInt64");
}

TEST(SerialiseurParDefaut, TexteEtBooleenQuelconque) {
    const TSerialiseur_ s = GetSerialiseurParDefaut(TypeInfoString(), sizeof(String));
    ASSERT_NE(s, nullptr);
    auto f = NouveauJournal();
    String texte = u"Éléonore";
    s(mSerialise, &texte, *f);
    String lu;
    s(mDeserialise, &lu, *f);
    EXPECT_EQ(lu, u"Éléonore");

    // Any non-zero byte of a Boolean field is written as True.
    std::uint8_t octet = 2;
    GetSerialiseurParDefaut(TypeInfoBoolean(), 1)(mSerialise, &octet, *f);
    EXPECT_EQ(std::get<bool>(f->Journal.back().V), true);
}

TEST(SerialiseurParDefaut, AucunPourLesAutresGenres) {
    const PTypeInfo types[] = {
        nullptr,          TypeInfoDe<TypeJourEssai>(),       TypeInfoDe<TypeAdresseEssai>(),
        TypeInfoTBytes(), TypeInfoDe<TypeHuitOctetsEssai>(), TypeInfoTGUID()};
    for (PTypeInfo t : types)
        EXPECT_EQ(GetSerialiseurParDefaut(t, t ? static_cast<int>(t->Taille) : 0), nullptr);
}

TEST(StringReprParDefaut, SeulementParAttribut) {
    EXPECT_EQ(GetStringReprParDefaut(TypeInfoDe<TypePoint>(), sizeof(TypePoint)),
              &ClasseDe<TStringReprPoint>());
    EXPECT_EQ(GetStringReprParDefaut(TypeInfoDe<TypeDomaine>(), 8),
              &ClasseDe<TStringReprDomaine>());
    EXPECT_EQ(GetStringReprParDefaut(TypeInfoInteger(), 4), nullptr);
    EXPECT_EQ(GetStringReprParDefaut(TypeInfoDe<TypeAdresseEssai>(), sizeof(TypeAdresseEssai)),
              nullptr);
    EXPECT_EQ(GetStringReprParDefaut(nullptr, 0), nullptr);
}

TEST(EncoderBase64Ansi, OctetsWindows1252) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {u"", u""},
        {u"f", u"Zg=="},
        {u"fo", u"Zm8="},
        {u"foo", u"Zm9v"},
        {u"Aladdin:open sesame", u"QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
        {u"é", u"6Q=="},       // one byte, 0xE9, not two of UTF-8
        {u"€ÿ", u"gP8="},      // 0x80 0xFF
        {u"\u4E2D", u"Pw=="},  // outside the page: "?"
    };
    for (const Cas& c : cas) EXPECT_EQ(EncoderBase64Ansi(c.Texte), c.Attendu);
}

}  // namespace
}  // namespace vx
