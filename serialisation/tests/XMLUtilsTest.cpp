/*
 * Checks the XMLUtils and TXMLUtils helpers on small documents built in memory: typed reads with a
 * default, writes, formatting, the encoding declaration and saving. Most tests run a table of
 * texts with expected results, streaming the text at fault into the failure message. Documents
 * come either from parsed markup or from a root filled node by node, and results are read back
 * through XPath, as serialised text, or from saved bytes. Tests share no document, so they can run
 * in any order. Later tests lean on rules pinned by earlier ones, such as an empty value removing
 * an attribute.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

// Parses markup, so special characters in ATexte must already be escaped; AvecValeur takes plain
// text instead.
RefPtr<IDOMDocument> Charge(const String& ATexte) {
    auto d = TXMLUtils::NouveauDocument();
    d->LoadXML(ATexte);
    return d;
}

// A document whose element <v> holds ATexte.
RefPtr<IDOMDocument> AvecValeur(const String& ATexte) {
    // An empty ATexte gives <v/> with no text child, so the empty rows of the tables below
    // exercise the default and not the parsing of "".
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    TXMLUtils::AjouterNoeudTexte(d->GetDocumentElement().get(), u"v", ATexte);
    return d;
}

TEST(XMLUtils, ReadsIntegersOrGivesTheDefault) {
    // The default passed is -1, so an expected -1 means the text was refused. "$1F" and "0x1F" are
    // both hexadecimal, 1*16 + 15 = 31. 2147483647 is the largest 32-bit value and the next one up
    // is refused instead of wrapping to a negative number.
    struct Cas {
        const char16_t* Texte;
        std::int32_t Attendu;
    } cas[] = {
        {u"$1F", 31},
        {u"0x1F", 31},
        {u"  -12", -12},
        {u"+7", 7},
        {u"12a", -1},
        {u"", -1},
        {u"2147483647", 2147483647},
        {u"2147483648", -1},
        {u"1.5", -1},
        {u"abc", -1},
    };
    for (const auto& c : cas) {
        auto d = AvecValeur(c.Texte);
        EXPECT_EQ(TXMLUtils::ValeurInt(d.get(), u"/r/v", -1), c.Attendu) << Utf16VersUtf8(c.Texte);
        // The same text read from the node itself must agree with the read by path.
        EXPECT_EQ(TXMLUtils::ValeurTexteInt(d->SelectSingleNode(u"/r/v").get(), -1), c.Attendu);
    }
    auto d = AvecValeur(u"5");
    // The default 9 differs from the stored 5, so a read that wrongly found the element could not
    // pass. A path without a match and a null document both give the default.
    EXPECT_EQ(TXMLUtils::ValeurInt(d.get(), u"/r/absent", 9), 9);
    EXPECT_EQ(TXMLUtils::ValeurInt(nullptr, u"/r/v", 9), 9);
}

TEST(XMLUtils, ReadsCardinalsAndInt64WithinTheirRange) {
    // The default is 3 for both types. 4294967296 is 2^32, one too many for the cardinal but fine
    // as Int64, so one row can expect the default on one side and the number on the other.
    // 9223372036854775808 is one above the Int64 maximum and falls back to 3.
    struct Cas {
        const char16_t* Texte;
        std::uint32_t Cardinal;
        std::int64_t Int64;
    } cas[] = {
        {u"4294967295", 4294967295u, 4294967295LL},
        {u"-1", 3u, -1},
        {u"4294967296", 3u, 4294967296LL},
        {u"-9223372036854775808", 3u, INT64_MIN},
        {u"9223372036854775808", 3u, 3},
        {u"$FF", 255u, 255},
    };
    for (const auto& c : cas) {
        auto d = AvecValeur(c.Texte);
        EXPECT_EQ(TXMLUtils::ValeurCardinal(d.get(), u"//v", 3), c.Cardinal)
            << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(TXMLUtils::ValeurTexteCardinal(d->SelectSingleNode(u"//v").get(), 3), c.Cardinal);
        EXPECT_EQ(TXMLUtils::ValeurInt64(d.get(), u"//v", 3), c.Int64) << Utf16VersUtf8(c.Texte);
    }
}

TEST(XMLUtils, ReadsBooleansTheDomWay) {
    // Each text is read under both defaults. Equal results mean the text decided; different
    // results mean the default was used, which happens only for the empty text. Present but
    // unrecognised texts such as "yes" or "-1" are false even when the default is true.
    struct Cas {
        const char16_t* Texte;
        bool SiDefautFaux;
        bool SiDefautVrai;
    } cas[] = {
        {u"true", true, true}, {u"TRUE", true, true},  {u"True", true, true}, {u"1", true, true},
        {u"0", false, false},  {u"yes", false, false}, {u"-1", false, false}, {u"", false, true},
    };
    for (const auto& c : cas) {
        auto d = AvecValeur(c.Texte);
        auto v = d->SelectSingleNode(u"//v");
        EXPECT_EQ(TXMLUtils::ValeurBool(d.get(), u"//v", false), c.SiDefautFaux)
            << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(TXMLUtils::ValeurBool(d.get(), u"//v", true), c.SiDefautVrai)
            << Utf16VersUtf8(c.Texte);
        // Setting an empty value removes the attribute, so the last row reads a missing attribute
        // here and must still follow the default.
        TXMLUtils::AffecterAttribut(v.get(), u"b", c.Texte);
        EXPECT_EQ(TXMLUtils::ValeurAttributBool(v.get(), u"b", false), c.SiDefautFaux);
        EXPECT_EQ(TXMLUtils::ValeurAttributBool(v.get(), u"b", true), c.SiDefautVrai);
    }
    auto d = AvecValeur(u"true");
    EXPECT_TRUE(TXMLUtils::ValeurBool(d.get(), u"//absent", true));
    EXPECT_FALSE(TXMLUtils::ValeurBool(nullptr, u"", false));
}

TEST(XMLUtils, XsdBooleansAreExact) {
    EXPECT_FALSE(XMLUtils::TexteEnBooleenXml(u"false"));
    EXPECT_FALSE(XMLUtils::TexteEnBooleenXml(u"0"));
    EXPECT_TRUE(XMLUtils::TexteEnBooleenXml(u"true"));
    EXPECT_TRUE(XMLUtils::TexteEnBooleenXml(u"1"));
    // Near misses: wrong case, nothing, a leading blank, another word. Unlike the integer reads
    // above, which accept "  -12", blanks are not trimmed here.
    for (const char16_t* t : {u"TRUE", u"False", u"", u" 1", u"yes"}) {
        // A try block is used instead of EXPECT_THROW because the message is compared too;
        // reaching ADD_FAILURE means that nothing was thrown.
        try {
            XMLUtils::TexteEnBooleenXml(t);
            ADD_FAILURE() << Utf16VersUtf8(t);
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      String(t) + u" n'est pas une valeur correcte pour un type xsd:boolean.");
        }
    }
}

TEST(XMLUtils, ReadsTheFirstTextChild) {
    // The element c holds a comment, a CDATA section, a text and a child element in that order, so
    // the read has to pick by node type and not by position.
    auto d = Charge(
        u"<r a=\"x\"><c><!--note--><![CDATA[cd]]>texte<e>f</e></c><p><e>1</e></p><vide/></r>");
    auto r = d->GetDocumentElement();
    // The CDATA section comes first but does not count as a text node here, hence "texte" and not
    // "cd".
    EXPECT_EQ(TXMLUtils::ValeurTexte(r.get(), u"c", u"def"), u"texte");
    // Only direct children are looked at: the "1" inside p/e is not gathered for p.
    EXPECT_EQ(TXMLUtils::ValeurTexte(r.get(), u"p", u"def"), u"def");
    EXPECT_EQ(TXMLUtils::ValeurTexte(r.get(), u"vide", u"def"), u"def");
    EXPECT_EQ(TXMLUtils::ValeurTexte(r.get(), u"absent", u"def"), u"def");
    EXPECT_EQ(TXMLUtils::ValeurTexte(r.get(), u"@a", u"def"), u"x");
    // An empty path stands for the node itself.
    EXPECT_EQ(TXMLUtils::ValeurTexte(d->SelectSingleNode(u"//p/e").get(), u"", u"def"), u"1");
    EXPECT_EQ(TXMLUtils::ValeurTexte(nullptr, u"c", u"def"), u"def");
    EXPECT_EQ(TXMLUtils::ValeurAttribut(r.get(), u"a"), u"x");
    // There is no default parameter in this call, so a missing attribute and a null node both come
    // back as the empty string.
    EXPECT_EQ(TXMLUtils::ValeurAttribut(r.get(), u"absent"), u"");
    EXPECT_EQ(TXMLUtils::ValeurAttribut(nullptr, u"a"), u"");
    // The attribute exists but "x" is no number, so the default is given.
    EXPECT_EQ(TXMLUtils::ValeurAttributInt(r.get(), u"a", 4), 4);
}

TEST(XMLUtils, EmptyValuesRemoveAttributesAndTexts) {
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    auto r = d->GetDocumentElement();
    TXMLUtils::AffecterAttribut(r.get(), u"a", u"1");
    TXMLUtils::AffecterTexte(r.get(), u"t1");
    TXMLUtils::AjouterNoeudFils(r.get(), u"e");
    // The new text stays ahead of <e/>, which shows the old node is replaced in place; appending
    // would have given "<e/>t2".
    TXMLUtils::AffecterTexte(r.get(), u"t2");  // replaces the first text node
    EXPECT_EQ(d->GetXml(), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r a=\"1\">t2<e/></r>\n");
    // Empty means removal: the expected text below has no a="" left in it.
    TXMLUtils::AffecterAttribut(r.get(), u"a", u"");
    TXMLUtils::AffecterTexte(r.get(), u"");
    TXMLUtils::AffecterTexte(r.get(), u"");  // nothing left to remove
    EXPECT_EQ(d->GetXml(), u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><e/></r>\n");
    // The prefix p is declared first, as an attribute of its own, before p:a makes use of it.
    TXMLUtils::AffecterAttributNS(r.get(), u"", u"xmlns:p", u"urn:p");
    TXMLUtils::AffecterAttributNS(r.get(), u"urn:p", u"p:a", u"2");
    EXPECT_EQ(TXMLUtils::ValeurAttribut(r.get(), u"p:a"), u"2");
    TXMLUtils::AffecterAttributNS(r.get(), u"urn:p", u"p:a", u"");
    EXPECT_FALSE(Supports<IDOMElement>(r)->HasAttribute(u"p:a"));
}

TEST(XMLUtils, AppendsTypedElements) {
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    auto r = d->GetDocumentElement();
    // Written as a subtraction because 2147483648 does not fit an int literal, and the minus sign
    // would be applied only after it.
    TXMLUtils::AjouterNoeudInt(r.get(), u"i", -2147483647 - 1);
    TXMLUtils::AjouterNoeudCard(r.get(), u"c", 4294967295u);
    TXMLUtils::AjouterNoeudInt64(r.get(), u"l", -9000000000LL);
    TXMLUtils::AjouterNoeudBool(r.get(), u"b", true);
    TXMLUtils::AjouterNoeudBool(r.get(), u"f", false);
    TXMLUtils::AjouterNoeudTexte(r.get(), u"t", u"");
    // Day 0 is 1899-12-30, so 1.5 is noon on the 31st. The false argument leaves the time
    // unshifted and ends it with Z.
    TXMLUtils::AjouterNoeudDatetime(r.get(), u"d", 1.5, false);
    // A zero date gives an empty element, not midnight on 1899-12-30.
    TXMLUtils::AjouterNoeudDatetime(r.get(), u"z", 0, false);
    // One-digit parts check the zero padding: the 3 milliseconds must come out as .003.
    TXMLUtils::AjouterNoeudDatetime(r.get(), u"m",
                                    Calendrier::EncoderDateHeure(2026, 3, 9, 7, 5, 4, 3), false);
    auto ns = TXMLUtils::AjouterNoeudFilsNS(r.get(), u"urn:x", u"x:n");
    // This overload appends a ready-made node, created by the same document that receives it.
    TXMLUtils::AjouterNoeudFils(ns.get(), d->CreateElement(u"dedans").get());
    EXPECT_EQ(d->GetXml(),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><i>-2147483648</i><c>4294967295</c>"
              u"<l>-9000000000</l><b>true</b><f>false</f><t/><d>1899-12-31T12:00:00.000Z</d><z/>"
              u"<m>2026-03-09T07:05:04.003Z</m><x:n xmlns:x=\"urn:x\"><dedans/></x:n></r>\n");
    // Removing x:n takes its child with it, which the search for dedans confirms. Ten elements
    // were appended to the root, so nine remain.
    TXMLUtils::SupprimerNoeud(ns.get());
    EXPECT_FALSE(XMLUtils::NoeudExiste(d.get(), u"//dedans"));
    EXPECT_EQ(XMLUtils::SelectionnerNoeuds(d.get(), u"/r/*").size(), 9u);
}

TEST(XMLUtils, LocalDateTimesCarryTheZoneOffset) {
    FuseauHoraire::TZoneTemporaire zone(u"Europe/Paris");
    // Without a usable zone the offsets below would prove nothing, so the test stops here.
    ASSERT_TRUE(zone.Valide());
    // The offset follows the date being written, not the day the test runs: +02:00 in July and
    // +01:00 in January for the same zone. The clock time stays 12:00; only the suffix changes.
    EXPECT_EQ(TXMLUtils::TexteDateTime(Calendrier::EncoderDateHeure(2026, 7, 1, 12, 0, 0, 0), true),
              u"2026-07-01T12:00:00.000+02:00");
    EXPECT_EQ(TXMLUtils::TexteDateTime(Calendrier::EncoderDateHeure(2026, 1, 1, 12, 0, 0, 0), true),
              u"2026-01-01T12:00:00.000+01:00");
    // Replaces Paris while the first object is still alive; the two are destroyed in reverse order
    // at the end of the test. A zone west of Greenwich checks the minus sign.
    FuseauHoraire::TZoneTemporaire ouest(u"America/New_York");
    EXPECT_EQ(TXMLUtils::TexteDateTime(Calendrier::EncoderDateHeure(2026, 1, 1, 12, 0, 0, 0), true),
              u"2026-01-01T12:00:00.000-05:00");
}

TEST(XMLUtils, FormatsOneElementPerLine) {
    // Expected output uses CRLF and one tab per level, with no line break after the last closing
    // tag even where the input had one. Existing indentation is replaced, not added to: the two
    // spaces in the third row become one tab.
    struct Cas {
        const char16_t* Entree;
        const char16_t* Sortie;
    } cas[] = {
        {u"<?xml version=\"1.0\"?>\n<r><a>1</a><b>2</b></r>\n",
         u"<?xml version=\"1.0\"?>\r\n<r>\r\n\t<a>1</a>\r\n\t<b>2</b>\r\n</r>"},
        {u"<r><a><b/><!-- c --></a><d x=\"1\"/></r>",
         u"<r>\r\n\t<a>\r\n\t\t<b/>\r\n\t\t<!-- c -->\r\n\t</a>\r\n\t<d x=\"1\"/>\r\n</r>"},
        {u"<r>\r\n  <a>x</a>\r\n</r>", u"<r>\r\n\t<a>x</a>\r\n</r>"},
        // Text content is never touched: blanks at its edges, blank content,
        // line breaks inside, CDATA.
        {u"<r><a>  x  </a><b> </b><c>l1\nl2</c><d><![CDATA[ <y> ]]></d></r>",
         u"<r>\r\n\t<a>  x  </a>\r\n\t<b> </b>\r\n\t<c>l1\nl2</c>\r\n\t<d><![CDATA[ <y> "
         u"]]></d>\r\n</r>"},
        // Mixed content: no line break goes right after a text.
        {u"<r>a <i>b</i> c<j/></r>", u"<r>a <i>b</i> c<j/></r>"},
        // Under xml:space="preserve" every blank is data.
        {u"<r><p xml:space=\"preserve\"> <a/> <b> </b></p><q/></r>",
         u"<r>\r\n\t<p xml:space=\"preserve\"> <a/> <b> </b></p>\r\n\t<q/>\r\n</r>"},
        // A comment ends at "-->", a processing instruction at "?>".
        {u"<r><!-- a -> b --><?pi x>y?><a/></r>",
         u"<r>\r\n\t<!-- a -> b -->\r\n\t<?pi x>y?>\r\n\t<a/>\r\n</r>"},
        {u"", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXMLUtils::FormaterXML(c.Entree), c.Sortie) << Utf16VersUtf8(c.Entree);
}

TEST(XMLUtils, FormatterRefusesMalformedText) {
    // Each row breaks off in a different construct. The message tells which was open: an
    // unfinished CDATA section or processing instruction counts as a tag, while a comment has its
    // own message. "->" alone does not end a comment.
    struct Cas {
        const char16_t* Entree;
        const char16_t* Message;
    } cas[] = {
        {u"<r></r></s>", u"Trop de balises fermantes"},
        {u"<r><a", u"Balise non fermée"},
        {u"<r><![CDATA[x</r>", u"Balise non fermée"},
        {u"<r><!-- x</r>", u"Commentaire non fermé"},
        {u"<r><!-- x -></r>", u"Commentaire non fermé"},
        {u"<r><?pi x></r>", u"Balise non fermée"},
    };
    for (const auto& c : cas) {
        try {
            TXMLUtils::FormaterXML(c.Entree);
            ADD_FAILURE() << Utf16VersUtf8(c.Entree);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(XMLUtils, DeclarationIsForcedToUtf8) {
    // An encoding other than UTF-8 is replaced, while "utf-8" in lower case is accepted and kept
    // as it stands. Without a declaration one is put in front, followed by CRLF; a processing
    // instruction such as <?pi x?> must not be mistaken for one.
    struct Cas {
        const char16_t* Entree;
        const char16_t* Sortie;
    } cas[] = {
        {u"<?xml version=\"1.0\"?><r/>", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>"},
        {u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>",
         u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><r/>"},
        {u"<?xml version=\"1.0\" encoding=\"utf-8\"?><r/>",
         u"<?xml version=\"1.0\" encoding=\"utf-8\"?><r/>"},
        {u"<?xml standalone=\"yes\"?><r/>", u"<?xml standalone=\"yes\" encoding=\"UTF-8\"?><r/>"},
        {u"<r/>", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r/>"},
        {u"<?pi x?><r/>", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?pi x?><r/>"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(XMLUtils::ForcerEncodageUTF8(c.Entree), c.Sortie) << Utf16VersUtf8(c.Entree);
}

TEST(XMLUtils, SavesFilesWithByteOrderMarkAndStreamsWithout) {
    // A non-ASCII letter makes the encoding visible in the bytes: é is C3 A9 in UTF-8.
    auto d = AvecValeur(u"é");
    const std::string attendu =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r>\r\n\t<v>\xC3\xA9</v>\r\n</r>";
    tests::TDossierTemporaire dossier;
    const auto chemin = dossier / "d.xml";
    TXMLUtils::SauverDocument(d.get(), Utf8VersUtf16(chemin.string()));
    // Binary mode matters on Windows, where text mode would turn CRLF into LF and hide the real
    // bytes.
    std::ifstream f(chemin, std::ios::binary);
    const std::string contenu((std::istreambuf_iterator<char>(f)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(contenu, "\xEF\xBB\xBF" + attendu);

    TMemoryStream flux;
    // The two bytes already present must survive, which shows that saving starts at the current
    // position and neither rewinds nor clears the stream.
    flux.WriteBuffer("ab", 2);
    // With false the document is written unformatted, so it has LF line ends and no indentation,
    // and no byte-order mark precedes it.
    TXMLUtils::SauverDocument(d.get(), flux, false);
    const Octets& o = flux.GetContenu();
    EXPECT_EQ(std::string(o.begin(), o.end()),
              "ab<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><v>\xC3\xA9</v></r>\n");
}

TEST(XMLUtils, SavedValuesReadBackExactly) {
    // Values that a save and reload can easily damage: blanks at the edges, blank-only texts,
    // markup characters, and a carriage return. An XML parser turns a literal CRLF into LF, so
    // "l1\r\nl2" comes back whole only if the CR is written as a character reference.
    const String valeurs[] = {u"  bords  ", u" ", u"\t", u"l1\r\nl2", u"a < b & c > d", u"\n"};
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    for (const String& v : valeurs)
        TXMLUtils::AjouterNoeudTexte(d->GetDocumentElement().get(), u"v", v);
    tests::TDossierTemporaire dossier;
    const String chemin = Utf8VersUtf16((dossier / "d.xml").string());
    TXMLUtils::SauverDocument(d.get(), chemin);
    auto relu = TXMLUtils::NouveauDocument();
    relu->LoadFile(chemin);
    auto noeuds = XMLUtils::SelectionnerNoeuds(relu.get(), u"/r/v");
    // The sizes must agree before the loop, which indexes valeurs by the position of the nodes
    // read.
    ASSERT_EQ(noeuds.size(), std::size(valeurs));
    // The default "?" is none of the values, so a blank text dropped on reload shows up as "?".
    for (std::size_t i = 0; i < noeuds.size(); ++i)
        EXPECT_EQ(TXMLUtils::ValeurTexte(noeuds[i].get(), u"", u"?"), valeurs[i]) << i;
}

TEST(XMLUtils, ControlCharactersAreRefused) {
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    // XML 1.0 allows only tab, LF and CR below U+0020. The refusal comes when the value is set,
    // not later at saving.
    EXPECT_THROW(TXMLUtils::AjouterNoeudTexte(d->GetDocumentElement().get(), u"v", u"a\x01"),
                 EDOMError);
    EXPECT_THROW(TXMLUtils::AffecterAttribut(d->GetDocumentElement().get(), u"a", u"\x1B[0m"),
                 EDOMError);
}

TEST(XMLUtils, SelectionNamespacesEnablePrefixedXPath) {
    auto d =
        Charge(u"<md:E xmlns:md=\"urn:oasis:names:tc:SAML:2.0:metadata\"><md:K>v</md:K></md:E>");
    // An undeclared prefix is an error, not merely a search without a match.
    EXPECT_THROW(XMLUtils::NoeudExiste(d.get(), u"//m:K"), EDOMError);
    // The prefix m differs from the md of the document on purpose: names match by namespace URI,
    // whatever the prefix.
    TExtensionsMsxml::SetSelectionNamespaces(d.get(),
                                             u"xmlns:m=\"urn:oasis:names:tc:SAML:2.0:metadata\"");
    EXPECT_TRUE(XMLUtils::NoeudExiste(d.get(), u"//m:K"));
    EXPECT_EQ(TXMLUtils::ValeurTexte(d.get(), u"/m:E/m:K", u""), u"v");
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(XMLUtils, PreservedDocumentReadsBackWithTheSameTexts) {
    // Awkward but valid markup: a ">" inside an attribute value, a blank before the end of a tag,
    // a character reference (&#49; is "1") and a blank that is data under xml:space="preserve".
    // The text of md:K is therefore "1&".
    const char* source =
        "<md:E xmlns:md=\"urn>m\" xml:space=\"preserve\" ><md:K>&#49;&amp;</md:K> </md:E>";
    // Collects the first text of every element in document order. The default \1 cannot occur in
    // XML 1.0 text, so a missing text is never confused with a real one.
    auto valeurs = [](IDOMDocument* ADocument) {
        std::vector<String> r;
        for (const auto& n : ADocument->SelectNodes(u"//*"))
            r.push_back(TXMLUtils::ValeurTexte(n.get(), u"", u"\1"));
        return r;
    };
    auto d = CreerDocumentDOM();
    d->Load(Octets(source, source + std::strlen(source)));
    const auto avant = valeurs(d.get());
    // Formatting must not alter the texts either, since indentation added inside the preserved
    // element would become part of its content.
    for (bool formater : {false, true}) {
        const String texte = TXMLUtils::DocumentEnChaine(d.get(), formater);
        auto relu = CreerDocumentDOM();
        relu->LoadXML(texte);
        EXPECT_EQ(valeurs(relu.get()), avant) << formater << " " << Utf16VersUtf8(texte);
    }
}

}  // namespace
}  // namespace vx
