#include <gtest/gtest.h>

#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(Encodage, OctetsDesEncodagesStandards) {
    const String texte = U8("é€");
    struct Cas {
        const TEncodage& Encodage;
        Octets Attendu;
    };
    const Cas cas[] = {
        {TEncodage::UTF8(), {0xC3, 0xA9, 0xE2, 0x82, 0xAC}},
        {TEncodage::Unicode(), {0xE9, 0x00, 0xAC, 0x20}},
        {TEncodage::BigEndianUnicode(), {0x00, 0xE9, 0x20, 0xAC}},
        {TEncodage::Windows1252(), {0xE9, 0x80}},
        {TEncodage::Latin1(), {0xE9, '?'}},  // no euro sign in ISO-8859-1
        {TEncodage::ASCII(), {'e', '?'}},    // best fit: é -> e
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.Encodage.GetBytes(texte), c.Attendu) << c.Encodage.CodePage();
        EXPECT_TRUE(c.Encodage.EstPartage());
    }
    EXPECT_EQ(TEncodage::Windows1252().GetString(Octets{0xE9, 0x80}), texte);
}

TEST(Encodage, EcrireOctetsRemplaceLeContenu) {
    // ASCII runs, two-, three- and four-byte forms, a lone surrogate.
    const String texte = U8("ab é€ 😀") + u"\xD800" + u"z";
    const Octets utf8 = {'a', 'b', ' ', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, ' ',
                         0xF0, 0x9F, 0x98, 0x80, 0xEF, 0xBF, 0xBD, 'z'};
    Octets o = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    TEncodage::UTF8().EcrireOctets(texte, o);
    EXPECT_EQ(o, utf8);
    EXPECT_EQ(TEncodage::UTF8().GetBytes(texte), utf8);
    EXPECT_EQ(Utf16VersUtf8(texte), std::string(utf8.begin(), utf8.end()));
    for (const TEncodage* e : {&TEncodage::Unicode(), &TEncodage::Windows1252(), &TEncodage::ASCII()}) {
        e->EcrireOctets(U8("é€"), o);
        EXPECT_EQ(o, e->GetBytes(U8("é€"))) << e->CodePage();
    }
    TEncodage::UTF8().EcrireOctets(u"", o);
    EXPECT_TRUE(o.empty());
}

TEST(Encodage, ConvertirParEncodageRemplaceCeQueLEncodageNeTientPas) {
    EXPECT_EQ(ConvertirParEncodage(U8("Prix : 5 €"), TEncodage::Windows1252()), U8("Prix : 5 €"));
    EXPECT_EQ(ConvertirParEncodage(U8("Prix : 5 €"), TEncodage::Latin1()), U8("Prix : 5 ?"));
    EXPECT_EQ(ConvertirParEncodage(U8("Écrit 😀"), TEncodage::ASCII()), U8("Ecrit ?"));
}

TEST(Encodage, DetectionDeLaMarqueDOrdreDesOctets) {
    struct Cas {
        Octets Tampon;
        int CodePage;
        int Longueur;
    };
    const Cas cas[] = {
        {{0xEF, 0xBB, 0xBF, 'a'}, 65001, 3},
        {{0xFF, 0xFE, 'a', 0}, 1200, 2},
        {{0xFE, 0xFF, 0, 'a'}, 1201, 2},
        {{'a', 'b'}, 1252, 0},
        {{0xEF, 0xBB}, 1252, 0},  // a truncated mark is no mark
        {{}, 1252, 0},
    };
    for (const auto& c : cas) {
        const TEncodage* e = &TEncodage::UTF8();
        EXPECT_EQ(DetecterEncodageTampon(c.Tampon, e, TEncodage::Windows1252()), c.Longueur);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CodePage(), c.CodePage);
    }
}

TEST(Encodage, EncodageObtenuParPageEstLibere) {
    const TEncodage* e = TEncodage::GetEncoding(1252);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->EstPartage());
    EXPECT_EQ(e->GetBytes(U8("à")), Octets{0xE0});
    LibererEncodage(e);
    EXPECT_EQ(e, nullptr);
    const TEncodage* partage = &TEncodage::UTF8();
    LibererEncodage(partage);  // a shared encoding is never freed
    EXPECT_EQ(partage, nullptr);
    EXPECT_EQ(TEncodage::UTF8().CodePage(), 65001);
    EXPECT_EQ(TEncodage::GetEncoding(99999), nullptr);
    const TEncodage* latin2 = TEncodage::GetEncoding(28592);
    ASSERT_NE(latin2, nullptr);
    EXPECT_EQ(latin2->GetString(Octets{0xA3}), U8("Ł"));
    LibererEncodage(latin2);
}

TEST(Utf, ConversionStricte) {
    EXPECT_EQ(Utf8VersUtf16("a\xC3\xA9"), U8("aé"));
    // An overlong form, an encoded surrogate and a truncated sequence.
    EXPECT_EQ(Utf8VersUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8VersUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8VersUtf16("x\xE2\x82"), u"x\uFFFD");
    EXPECT_EQ(Utf16VersUtf8(String(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16VersUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    EXPECT_FALSE(EstUtf8Valide("\xC0\xAF"));
    EXPECT_TRUE(EstUtf8Valide("\xEF\xBF\xBD ok"));
}

}  // namespace
}  // namespace vx
