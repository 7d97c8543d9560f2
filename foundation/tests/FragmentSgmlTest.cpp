/*
 * Checks the conversions between plain text and SGML or HTML fragments: escaping of markup
 * characters, line breaks, and decoding and encoding of entities. Decoding looks names up in the
 * table it is given, and the HTML and XML tables differ. Encoding goes the other way, writing as
 * entities just the characters that the target encoding cannot hold. Malformed input is expected
 * to raise EConvertError with an exact message.
 */
#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

using namespace FragmentSgml;

const TEntitesHtml& Html() {
    return TEntitesHtmlParDefaut::GetEntitesHtml();
}

TEST(FragmentSgml, EchapperEtDesechapper) {
    struct Cas {
        String Texte;
        bool Guillemets;
        String Echappe;
    };
    const Cas cas[] = {
        {u"<a href=\"x\">", true, u"&lt;a href=&quot;x&quot;&gt;"},
        {u"<a href=\"x\">", false, u"&lt;a href=\"x\"&gt;"},
        {u"l'&lt; & co", true, u"l'&amp;lt; &amp; co"},  // "&" first, apostrophe left alone
        {u"", true, u""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(EchapperCaracteresXml(c.Texte, c.Guillemets), c.Echappe)
            << Utf16VersUtf8(c.Texte);
        // The same flag must be used both ways: text escaped with quotes would keep its &quot; if
        // it were restored without them.
        EXPECT_EQ(DesechapperCaracteresXml(c.Echappe, c.Guillemets), c.Texte)
            << Utf16VersUtf8(c.Echappe);
    }
    // "&amp;" goes last: what it gives is never decoded again.
    EXPECT_EQ(DesechapperCaracteresXml(u"&amp;lt; &amp;amp; &amp;quot;", true),
              u"&lt; &amp; &quot;");
    // Other entities and a bare "&" pass through unchanged here, whereas DecoderEntites rejects an
    // unterminated one.
    EXPECT_EQ(DesechapperCaracteresXml(u"&quot;&apos;&eacute;&", false), u"&quot;&apos;&eacute;&");
}

TEST(FragmentSgml, TexteEnHtml) {
    // Only the CR LF pair gets a <br>, placed before the break, which is kept; a lone LF is left
    // alone.
    EXPECT_EQ(SautsDeLigneEnBr(u"a\r\nb\nc\r\n"), u"a<br>\r\nb\nc<br>\r\n");
    // Escaping has to precede the insertion of <br>, or the tag itself would come out as
    // &lt;br&gt;. Double quotes are not escaped.
    EXPECT_EQ(TexteEnHtml(u"1 < 2\r\n\"oui\" & non"), u"1 &lt; 2<br>\r\n\"oui\" &amp; non");
}

TEST(FragmentSgml, DecoderEntites) {
    TEntitesXml xml;
    struct Cas {
        String Texte;
        const TEntitesSgml& Table;
        bool NonAscii;
        String Attendu;
    };
    // With NonAscii set, entities that stand for ASCII characters stay encoded, so &amp; and &#65;
    // survive while &eacute; is decoded. Decoding is a single pass: "&amp;lt;" gives "&lt;" and
    // stops there. Code 128512 is 0x1F600, beyond 16 bits, so it becomes a surrogate pair.
    const Cas cas[] = {
        {u"R&eacute;sum&eacute; &amp; co &#65;", Html(), false, u"Résumé & co A"},
        {u"R&eacute;sum&eacute; &amp; co &#65;", Html(), true, u"Résumé &amp; co &#65;"},
        {u"a &amp;lt; b", Html(), false, u"a &lt; b"},
        {u"&#38;eacute; &#038;amp;", Html(), false, u"&eacute; &amp;"},  // numeric ampersands too
        {u"&lt;&euro;&gt;&#8239;&#128512;", Html(), true, u"&lt;€&gt;\u202F\U0001F600"},
        {u"&apos;&quot;", xml, false, u"'\""},
        {u"sans entité ; ni rien", Html(), false, u"sans entité ; ni rien"},
        {u"&Eacute;&eacute;", Html(), false, u"Éé"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecoderEntites(c.Texte, c.Table, c.NonAscii), c.Attendu)
            << Utf16VersUtf8(c.Texte);
}

TEST(FragmentSgml, DecoderEntitesRefuseLesEntitesMalFormees) {
    struct Cas {
        String Texte;
        String Message;
    };
    // A name runs from "&" to the next ";", whatever lies between, which is why "&amp&lt;" reports
    // 'amp&lt'. With no ";" left, the message quotes the whole text instead of a name. &apos;
    // fails here because the HTML table lacks it, though the XML one has it.
    const Cas cas[] = {
        {u"x & y", u"Une entité n'est pas terminée dans la chaîne \"x & y\"."},
        {u"x & y;", u"L'entité ' y' est inconnue"},
        {u"&eacute; puis &", u"Une entité n'est pas terminée dans la chaîne \"&eacute; puis &\"."},
        {u"&inconnue; &", u"L'entité 'inconnue' est inconnue"},  // the first fault met wins
        {u"&apos;", u"L'entité 'apos' est inconnue"},
        {u"&#x41;", u"L'entité '#x41' est inconnue"},
        {u"&;", u"L'entité '' est inconnue"},
        {u"&amp&lt;", u"L'entité 'amp&lt' est inconnue"},
    };
    for (const auto& c : cas) {
        // Faults are reported in both modes: keeping ASCII entities encoded does not let a
        // malformed one through.
        for (bool nonAscii : {false, true}) {
            try {
                DecoderEntites(c.Texte, Html(), nonAscii);
                ADD_FAILURE() << "no exception for " << Utf16VersUtf8(c.Texte);
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), c.Message);
            }
        }
    }
}

TEST(FragmentSgml, EncoderEntitesNonRepresentables) {
    struct Cas {
        String Texte;
        const TEncodage& Encodage;
        String Attendu;
    };
    // A character becomes a named entity if the table has one and a decimal one otherwise: € gives
    // &euro; in Latin-1, U+202F gives &#8239;. A surrogate pair yields one entity, not two. Markup
    // is not escaped, so "<" stays.
    const Cas cas[] = {
        {u"Prix : 5 €", TEncodage::Windows1252(), u"Prix : 5 €"},
        {u"Prix : 5 €", TEncodage::Latin1(), u"Prix : 5 &euro;"},
        {u"€ et € à 5\u202F€", TEncodage::Latin1(), u"&euro; et &euro; à 5&#8239;&euro;"},
        {u"Résumé – œuvre", TEncodage::ASCII(), u"R&eacute;sum&eacute; &ndash; &oelig;uvre"},
        {u"😀 ou 😀", TEncodage::Windows1252(), u"&#128512; ou &#128512;"},
        {u"déjà < 😀", TEncodage::UTF8(), u"déjà < 😀"},
        {u"", TEncodage::ASCII(), u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(EncoderEntitesNonRepresentables(c.Texte, c.Encodage, Html()), c.Attendu)
            << Utf16VersUtf8(c.Texte);
}

TEST(FragmentSgml, EncoderEntitesSansCaractereFautif) {
    // A lone surrogate does not survive a round trip, yet no character of
    // the text can be written as an entity for it.
    const String texte = String(u"a") + Char(0xD800) + u"b";
    // UTF-8 can hold every valid character, so the lone surrogate is the sole cause of failure
    // there; Latin-1 shows that the outcome is the same with a narrow encoding.
    for (const TEncodage* encodage : {&TEncodage::UTF8(), &TEncodage::Latin1()}) {
        try {
            EncoderEntitesNonRepresentables(texte, *encodage, Html());
            ADD_FAILURE() << "no exception for " << encodage->CodePage();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), u"Erreur de conversion UTF-16 vers UCS-4.");
        }
    }
}

}  // namespace
}  // namespace vx
