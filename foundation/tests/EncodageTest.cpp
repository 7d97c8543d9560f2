/*
 * Checks the conversions between UTF-16 text and bytes, both through the TEncodage objects and
 * through the free UTF functions. The same tables of texts are run through the several entry
 * points, which must agree byte for byte, malformed input included. Input that cannot be converted
 * is replaced, not refused: U+FFFD in the Unicode forms, a question mark or a near letter in the
 * narrow pages. The tests also fix who owns an encoding: the shared ones live on, while those made
 * by GetEncoding are given back with LibererEncodage.
 */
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
    // The euro sign, U+20AC, shows the differences best: three bytes in UTF-8, AC 20 or 20 AC in
    // UTF-16 according to the byte order, the single byte 80 in Windows-1252, and no place at all
    // in the last two pages.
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
    const Octets utf8 = {'a',  'b',  ' ',  0xC3, 0xA9, 0xE2, 0x82, 0xAC, ' ',
                         0xF0, 0x9F, 0x98, 0x80, 0xEF, 0xBF, 0xBD, 'z'};
    // The 20 bytes already there outnumber the 17 to be written, so a writer that failed to
    // shorten the buffer would leave a tail behind.
    Octets o = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    TEncodage::UTF8().EcrireOctets(texte, o);
    EXPECT_EQ(o, utf8);
    EXPECT_EQ(TEncodage::UTF8().GetBytes(texte), utf8);
    EXPECT_EQ(Utf16VersUtf8(texte), std::string(utf8.begin(), utf8.end()));
    for (const TEncodage* e :
         {&TEncodage::Unicode(), &TEncodage::Windows1252(), &TEncodage::ASCII()}) {
        // The buffer still holds the result of the step before, so each encoding has to replace
        // real content of another length.
        e->EcrireOctets(U8("é€"), o);
        EXPECT_EQ(o, e->GetBytes(U8("é€"))) << e->CodePage();
    }
    // Empty text must empty the buffer, not leave it as it was.
    TEncodage::UTF8().EcrireOctets(u"", o);
    EXPECT_TRUE(o.empty());
}

TEST(Encodage, ConvertirParEncodageRemplaceCeQueLEncodageNeTientPas) {
    EXPECT_EQ(ConvertirParEncodage(U8("Prix : 5 €"), TEncodage::Windows1252()), U8("Prix : 5 €"));
    EXPECT_EQ(ConvertirParEncodage(U8("Prix : 5 €"), TEncodage::Latin1()), U8("Prix : 5 ?"));
    // The emoji takes two UTF-16 units but gives one question mark, since replacement counts code
    // points; É has a near letter and becomes E.
    EXPECT_EQ(ConvertirParEncodage(U8("Écrit 😀"), TEncodage::ASCII()), U8("Ecrit ?"));
}

TEST(Encodage, DetectionDeLaMarqueDOrdreDesOctets) {
    struct Cas {
        Octets Tampon;
        int CodePage;
        int Longueur;
    };
    // The length returned is the number of bytes to skip before the text: 3 for the UTF-8 mark, 2
    // for either UTF-16 mark, and 0 when the default page is chosen.
    const Cas cas[] = {
        {{0xEF, 0xBB, 0xBF, 'a'}, 65001, 3},
        {{0xFF, 0xFE, 'a', 0}, 1200, 2},
        {{0xFE, 0xFF, 0, 'a'}, 1201, 2},
        {{'a', 'b'}, 1252, 0},
        {{0xEF, 0xBB}, 1252, 0},  // a truncated mark is no mark
        {{}, 1252, 0},
    };
    for (const auto& c : cas) {
        // The pointer starts on UTF-8 so that the cases without a mark prove it is replaced by the
        // default, 1252, even when it was already set.
        const TEncodage* e = &TEncodage::UTF8();
        EXPECT_EQ(DetecterEncodageTampon(c.Tampon, e, TEncodage::Windows1252()), c.Longueur);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CodePage(), c.CodePage);
    }
}

TEST(Encodage, EncodageObtenuParPageEstLibere) {
    // GetEncoding(1252) gives an object of its own, not the shared Windows1252(), and the caller
    // must release it. LibererEncodage takes the pointer by reference and sets it to null, whether
    // or not it freed the object.
    const TEncodage* e = TEncodage::GetEncoding(1252);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->EstPartage());
    EXPECT_EQ(e->GetBytes(U8("à")), Octets{0xE0});
    LibererEncodage(e);
    EXPECT_EQ(e, nullptr);
    const TEncodage* partage = &TEncodage::UTF8();
    LibererEncodage(partage);  // a shared encoding is never freed
    EXPECT_EQ(partage, nullptr);
    // Using the shared encoding again after the release shows that it is still alive.
    EXPECT_EQ(TEncodage::UTF8().CodePage(), 65001);
    // An unknown page gives null and no exception, so a result has to be tested before use.
    EXPECT_EQ(TEncodage::GetEncoding(99999), nullptr);
    const TEncodage* latin2 = TEncodage::GetEncoding(28592);
    ASSERT_NE(latin2, nullptr);
    // Byte A3 is Ł in ISO-8859-2 but £ in Windows-1252, so the page asked for is really the one
    // used.
    EXPECT_EQ(latin2->GetString(Octets{0xA3}), U8("Ł"));
    LibererEncodage(latin2);
}

// Every UTF-16 text that is not well formed, and the boundaries of each
// length of UTF-8 form: the bytes of each, by every entry point that writes
// UTF-8. A lone surrogate becomes U+FFFD (EF BF BD), one per code unit.
TEST(Utf, Utf16MalFormeVersUtf8) {
    struct Cas {
        const char* Quoi;
        String Texte;
        std::string Utf8;
    };
    // In high, high, low, the first unit stands alone and gives EF BF BD, while the other two form
    // the pair U+10000, F0 90 80 80. A literal is cut after BD when a b follows, because a
    // hexadecimal escape would take that letter in as another digit.
    const Cas cas[] = {
        {"empty", u"", ""},
        {"NUL", String(1, u'\0'), std::string(1, '\0')},
        {"ASCII", u"Salle A", "Salle A"},
        {"boundaries", u"\u007F\u0080\u07FF\u0800\uFFFF",
         "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {"pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"last pair", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"high at the end", String(u"a") + u'\xD800', "a\xEF\xBF\xBD"},
        {"high alone", String(1, u'\xDBFF'), "\xEF\xBF\xBD"},
        {"low alone", String(1, u'\xDC00') + u"b",
         "\xEF\xBF\xBD"
         "b"},
        {"low then high", String{u'\xDC00', u'\xD800'}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"high, high, low", String{u'\xD800', u'\xD800', u'\xDC00'},
         "\xEF\xBF\xBD\xF0\x90\x80\x80"},
        {"high then ASCII", String{u'\xDBFF', u'x'}, "\xEF\xBF\xBDx"},
        {"high then accent", String{u'\xD800', u'\u00E9'}, "\xEF\xBF\xBD\xC3\xA9"},
        {"long ASCII, lone low at the end", String(40, u'a') + u'\xDFFF',
         std::string(40, 'a') + "\xEF\xBF\xBD"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const Octets attendu(c.Utf8.begin(), c.Utf8.end());
        EXPECT_EQ(Utf16VersUtf8(c.Texte), c.Utf8);
        EXPECT_EQ(TEncodage::UTF8().GetBytes(c.Texte), attendu);
        Octets o = {1, 2, 3};
        TEncodage::UTF8().EcrireOctets(c.Texte, o);
        EXPECT_EQ(o, attendu);
        Octets suite = {9};  // appended after what is there
        AjouterUtf8(c.Texte, suite);
        // This has to stop the test on an empty buffer: front() and begin() + 1 below would be
        // undefined on it.
        ASSERT_FALSE(suite.empty());
        EXPECT_EQ(suite.front(), 9);
        EXPECT_EQ(Octets(suite.begin() + 1, suite.end()), attendu);
    }
}

// Bytes that are not well-formed UTF-8, read by every entry point: each
// maximal ill-formed part becomes one U+FFFD, the bytes after it are read
// again from the next one.
TEST(Utf, Utf8MalFormeVersUtf16) {
    struct Cas {
        const char* Quoi;
        std::string Utf8;
        String Texte;
    };
    // What counts is how far a sequence could still have been valid. E2 82 begins a real
    // three-byte form, so the pair gives one U+FFFD; in E0 80 80 the second byte is already
    // impossible after E0, so each byte gives its own. In C3 C3 A9 only the first lead is lost,
    // and the second still reads as é.
    const Cas cas[] = {
        {"empty", "", u""},
        {"NUL", std::string(1, '\0'), String(1, u'\0')},
        {"a real U+FFFD", "\xEF\xBF\xBD", u"\uFFFD"},
        {"lone continuation",
         "a\x80"
         "b",
         u"a\uFFFDb"},
        {"overlong NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
        {"overlong C1", "\xC1\xBF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"F5", "\xF5\x80", u"\uFFFD\uFFFD"},
        {"FF", "\xFF", u"\uFFFD"},
        {"truncated at the end", "x\xE2\x82", u"x\uFFFD"},
        {"truncated before ASCII",
         "\xE2\x82"
         "A",
         u"\uFFFD"
         "A"},
        {"truncated four bytes", "\xF0\x9F\x98", u"\uFFFD"},
        {"lead then lead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"ASCII around",
         "ab\xFF"
         "cd",
         u"ab\uFFFDcd"},
        {"long ASCII then bad", std::string(40, 'a') + "\xC3", String(40, u'a') + u"\uFFFD"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        const Octets octets(c.Utf8.begin(), c.Utf8.end());
        EXPECT_EQ(Utf8VersUtf16(c.Utf8), c.Texte);
        // For the empty case data() may be null with a size of 0, which this overload has to
        // accept.
        EXPECT_EQ(Utf8VersUtf16(octets.data(), octets.size()), c.Texte);
        EXPECT_EQ(TEncodage::UTF8().GetString(octets), c.Texte);
    }
}

// The single-byte pages: ASCII as it is, what the page cannot hold as "?"
// (one per code point, a lone surrogate included), and the bytes the page
// leaves undefined read as the control character of the same number.
TEST(Encodage, PagesSurUnOctetHorsDeLeurRepertoire) {
    // The lone surrogates are added one at a time, with a z between them: side by side, D800 and
    // DC00 would form a valid pair and count as one code point. Ā, the emoji and D800 thus give
    // three question marks, then z, then one more for DC00.
    String texte = u"A\u20AC\u0081\u00FF\u0100\U0001F600";
    texte += u'\xD800';
    texte += u"z";
    texte += u'\xDC00';
    EXPECT_EQ(TEncodage::Windows1252().GetBytes(texte),
              (Octets{0x41, 0x80, 0x81, 0xFF, '?', '?', '?', 'z', '?'}));
    EXPECT_EQ(TEncodage::Latin1().GetBytes(texte),
              (Octets{0x41, '?', 0x81, 0xFF, '?', '?', '?', 'z', '?'}));
    // A zero at the start must not end the text: the length rules, not a terminator.
    EXPECT_EQ(TEncodage::Windows1252().GetBytes(String(1, u'\0') + u"x"), (Octets{0x00, 'x'}));

    // Bytes 81, 8D, 8F, 90 and 9D are the five that Windows-1252 leaves undefined. 80 and 9F are
    // defined there, as € and Ÿ, whereas Latin-1 reads them as the controls U+0080 and U+009F.
    const Octets octets = {'x', 0x7F, 0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x9F, 0xA0, 0x00, 0xFF};
    EXPECT_EQ(
        TEncodage::Windows1252().GetString(octets),
        String(u"x\u007F\u20AC\u0081\u008D\u008F\u0090\u009D\u0178\u00A0") + u'\0' + u"\u00FF");
    EXPECT_EQ(
        TEncodage::Latin1().GetString(octets),
        String(u"x\u007F\u0080\u0081\u008D\u008F\u0090\u009D\u009F\u00A0") + u'\0' + u"\u00FF");
    const String ascii = u"Salle A, 12 rue des Lilas";
    const Octets octetsAscii(ascii.begin(), ascii.end());
    for (const TEncodage* e : {&TEncodage::Windows1252(), &TEncodage::Latin1()}) {
        EXPECT_EQ(e->GetBytes(ascii), octetsAscii) << e->CodePage();
        EXPECT_EQ(e->GetString(octetsAscii), ascii) << e->CodePage();
    }
}

TEST(Utf, ConversionStricte) {
    EXPECT_EQ(Utf8VersUtf16("a\xC3\xA9"), U8("aé"));
    // An overlong form, an encoded surrogate and a truncated sequence.
    EXPECT_EQ(Utf8VersUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(Utf8VersUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8VersUtf16("x\xE2\x82"), u"x\uFFFD");
    EXPECT_EQ(Utf16VersUtf8(String(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16VersUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
    // Validation is stricter than a search for U+FFFD in the converted text: C0 AF is refused, but
    // a U+FFFD properly encoded in the source is valid.
    EXPECT_FALSE(EstUtf8Valide("\xC0\xAF"));
    EXPECT_TRUE(EstUtf8Valide("\xEF\xBF\xBD ok"));
}

}  // namespace
}  // namespace vx
