/*
 * Exercises the DOM layer from both ends: documents built node by node and written out, and texts
 * or bytes loaded and then examined through nodes, XPath and copies. Nodes are counted references,
 * and several tests hold one while its document is changed, reloaded or released. The last tests
 * cover a reader that walks an XML file and passes the texts of chosen elements to a callback,
 * without the caller handling a document. Its results are compared with those of a full load,
 * because both must keep and drop the same blanks and refuse the same files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/dom/OutilsDOM.h"
#include "serialisation/dom/ParcoursXml.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

RefPtr<IDOMDocument> Charge(const String& ATexte) {
    auto d = CreerDocumentDOM();
    d->LoadXML(ATexte);
    return d;
}

TEST(DOM, BuildsAndWritesElementsAttributesTextsAndInstructions) {
    auto d = CreerDocumentDOM();
    // The temporary reference lasts until the end of the full expression, so the node is still
    // alive while AppendChild receives its bare pointer.
    d->AppendChild(d->CreateProcessingInstruction(u"xml", u"version=\"1.0\"").get());
    auto racine = d->CreateElement(u"Racine");
    d->AppendChild(racine.get());
    racine->SetAttribute(u"a", u"x\"<&é");
    auto fils = d->CreateElement(u"Fils");
    racine->AppendChild(fils.get());
    fils->AppendChild(d->CreateTextNode(u"1 < 2 & \U0001F600").get());
    // Line ends are written after the instruction and after the root, but none inside the root,
    // where they would become content. Only the markup characters are escaped; é and the emoji go
    // out as they are.
    EXPECT_EQ(d->GetXml(),
              u"<?xml version=\"1.0\"?>\n<Racine a=\"x&quot;&lt;&amp;é\"><Fils>1 &lt; 2 &amp; "
              u"\U0001F600</Fils></Racine>\n");
    // Identity is asked of the nodes rather than judged by comparing pointers, so the test does
    // not depend on two calls returning the same object.
    EXPECT_TRUE(d->GetDocumentElement()->EstMemeNoeud(racine.get()));
    EXPECT_EQ(racine->GetAttribute(u"a"), u"x\"<&é");
    EXPECT_EQ(fils->GetFirstChild()->GetNodeType(), TypeNoeudDOM::Texte);
    EXPECT_EQ(fils->GetFirstChild()->GetNodeName(), u"#text");
    EXPECT_TRUE(fils->GetParentNode()->EstMemeNoeud(racine.get()));
}

TEST(DOM, AdjacentTextsStaySeparateNodes) {
    auto d = CreerDocumentDOM();
    auto e = d->CreateElement(u"e");
    d->AppendChild(e.get());
    auto t1 = e->AppendChild(d->CreateTextNode(u"a").get());
    auto t2 = e->AppendChild(d->CreateTextNode(u"b").get());
    // If the two texts had been merged, this change would also replace "b". The written form shows
    // no border between them: "A" and "b" give "Ab".
    t1->SetNodeValue(u"A");
    EXPECT_EQ(e->GetChildNodes().size(), 2u);
    EXPECT_EQ(t2->GetNodeValue(), u"b");
    EXPECT_EQ(d->GetXml(), u"<e>Ab</e>\n");
}

TEST(DOM, ReadsBackWhatItWrites) {
    // CR, tab, LF, entities and characters beyond the BMP survive a save and a load.
    const String texte = u"a\rb\tc\nd <&> \"' é \U0001F600";
    auto d = CreerDocumentDOM();
    auto e = d->CreateElement(u"e");
    d->AppendChild(e.get());
    // An XML parser turns a literal CR into LF, and literal tabs and line ends in an attribute
    // into spaces. The text therefore comes back intact only if the writer uses character
    // references for them.
    e->SetAttribute(u"v", texte);
    e->AppendChild(d->CreateTextNode(texte).get());
    auto relu = CreerDocumentDOM();
    relu->Load(d->Save());
    EXPECT_EQ(relu->GetDocumentElement()->GetAttribute(u"v"), texte);
    EXPECT_EQ(relu->GetDocumentElement()->GetFirstChild()->GetNodeValue(), texte);
}

TEST(DOM, RefusesWhatXmlCannotCarry) {
    auto d = CreerDocumentDOM();
    auto e = d->CreateElement(u"e");
    // The NUL is built by length because a literal would end at it. The last three are a high
    // surrogate alone, a low surrogate with no high one before it, and a code point that XML
    // excludes.
    const String interdits[] = {String(1, u'\0'),
                                u"\x01",
                                u"\x1F",
                                u"a\x0B",
                                String(1, Char(0xD800)),
                                String(1, Char(0xDC00)) + u"x",
                                String(1, Char(0xFFFF))};
    for (const String& t : interdits) {
        EXPECT_THROW(d->CreateTextNode(t), EDOMError);
        EXPECT_THROW(e->SetAttribute(u"a", t), EDOMError);
    }
    // In turn: an empty name, a blank, a leading digit, a markup character and a second colon,
    // where a qualified name allows one.
    for (const char16_t* nom : {u"", u"a b", u"1a", u"a<", u"a:b:c"})
        EXPECT_THROW(d->CreateElement(nom), EDOMError) << Utf16VersUtf8(nom);
    // The data contains "?>", which would end the instruction early and leave "b" outside it.
    EXPECT_THROW(d->CreateProcessingInstruction(u"p", u"a?>b"), EDOMError);
}

TEST(DOM, RefusesMalformedTextAndDocumentTypes) {
    // This document is the witness: each refused load below must leave its root in place.
    auto d = Charge(u"<garde/>");
    // The first four are malformed. The last three carry a document type: an external entity,
    // nested entities (b expands to 4 times 8 characters, 32 in all) and an external DTD. All must
    // raise EDOMError.
    const char* textes[] = {
        "",
        "<a>",
        "<a></b>",
        "<a>&inconnue;</a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><a v=\"&b;\">&b;</a>",
        "<!DOCTYPE a SYSTEM \"http://127.0.0.1:1/a.dtd\"><a/>",
    };
    for (const char* t : textes) {
        const std::string s(t);
        EXPECT_THROW(d->Load(Octets(s.begin(), s.end())), EDOMError) << t;
    }
    // A refused load leaves the document as it was.
    EXPECT_EQ(d->GetDocumentElement()->GetNodeName(), u"garde");
}

TEST(DOM, LoadDropsLayoutBlanksButKeepsBlankContent) {
    auto d = Charge(
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<a>\r\n\t<b>  </b>\r\n\t<c "
        u"xml:space=\"preserve\"> <d/> </c>\r\n</a>");
    auto a = d->GetDocumentElement();
    auto fils = a->GetChildNodes();
    // The line ends and tabs between elements are gone, which leaves b and c. The two blanks in b
    // stay because they are its whole content.
    ASSERT_EQ(fils.size(), 2u);
    EXPECT_EQ(fils[0]->GetFirstChild()->GetNodeValue(), u"  ");
    // xml:space="preserve" keeps both blanks around d: text, element, text.
    EXPECT_EQ(fils[1]->GetChildNodes().size(), 3u);
}

TEST(DOM, PreserveWhiteSpaceKeepsEveryBlankText) {
    auto d = CreerDocumentDOM();
    // The property acts at load time, so it is set before LoadXML. The same text then gives three
    // children (blank, b, blank), and just one once the property is false again.
    d->SetProperty(u"PreserveWhiteSpace", u"true");
    EXPECT_EQ(d->GetProperty(u"PreserveWhiteSpace"), u"true");
    d->LoadXML(u"<a> <b/> </a>");
    EXPECT_EQ(d->GetDocumentElement()->GetChildNodes().size(), 3u);
    d->SetProperty(u"PreserveWhiteSpace", u"false");
    d->LoadXML(u"<a> <b/> </a>");
    EXPECT_EQ(d->GetDocumentElement()->GetChildNodes().size(), 1u);
}

TEST(DOM, LoadsBytesWithByteOrderMarkAndDeclaredEncoding) {
    // The three bytes are the UTF-8 byte order mark; they must be consumed and not reach the
    // parser as content.
    Octets bom = {0xEF, 0xBB, 0xBF};
    const std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA9</a>";
    bom.insert(bom.end(), s.begin(), s.end());
    auto d = CreerDocumentDOM();
    d->Load(bom);
    EXPECT_EQ(d->GetDocumentElement()->GetFirstChild()->GetNodeValue(), u"é");
    // There is no mark this time, so the declaration decides: the single byte E9 is é in
    // ISO-8859-1, where UTF-8 needed C3 A9.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>";
    d->Load(Octets(latin1.begin(), latin1.end()));
    EXPECT_EQ(d->GetDocumentElement()->GetFirstChild()->GetNodeValue(), u"é");
}

TEST(DOM, SelectsWithXPathAndDeclaredPrefixes) {
    auto d =
        Charge(u"<r xmlns=\"urn:a\" xmlns:q=\"urn:b\"><i n=\"1\"/><q:i n=\"2\"/><i n=\"3\"/></r>");
    EXPECT_TRUE(d->SelectNodes(u"//i").empty());  // default namespace: a prefix is needed
    // These prefixes belong to the queries and need not match the document's: b stands for the
    // namespace the document calls q. Either kind of quote and repeated blanks are accepted.
    d->SetProperty(u"SelectionNamespaces", u"xmlns:a='urn:a'  xmlns:b=\"urn:b\"");
    EXPECT_EQ(d->GetProperty(u"SelectionNamespaces"), u"xmlns:a='urn:a'  xmlns:b=\"urn:b\"");
    EXPECT_EQ(d->SelectNodes(u"//a:i").size(), 2u);
    // An attribute held while it is removed stays readable.
    auto n = d->SelectSingleNode(u"//a:i/@n");
    // Attribute methods belong to IDOMElement, so the selected node is first asked for that
    // interface. Two a:i elements carried n; after this removal one is left.
    Supports<IDOMElement>(d->SelectSingleNode(u"//a:i"))->RemoveAttribute(u"n");
    EXPECT_EQ(n->GetNodeValue(), u"1");
    EXPECT_EQ(d->SelectNodes(u"//a:i/@n").size(), 1u);
    auto deuxieme = d->SelectSingleNode(u"/a:r/b:i");
    ASSERT_TRUE(deuxieme);
    // The query said b:i, but the node keeps the name written in its document.
    EXPECT_EQ(deuxieme->GetNodeName(), u"q:i");
    // Relative to a node; attributes are nodes with a value.
    auto attr = deuxieme->SelectSingleNode(u"@n");
    ASSERT_TRUE(attr);
    EXPECT_EQ(attr->GetNodeType(), TypeNoeudDOM::Attribut);
    EXPECT_EQ(attr->GetNodeValue(), u"2");
    // The attribute node is live: a value set through it is what the element then returns.
    attr->SetNodeValue(u"deux");
    EXPECT_EQ(Supports<IDOMElement>(deuxieme)->GetAttribute(u"n"), u"deux");
    EXPECT_FALSE(d->SelectSingleNode(u"//a:absent"));
    EXPECT_THROW(d->SelectNodes(u"//a:i["), EDOMError);
    // An undeclared prefix is an error, unlike a declared one that matches nothing, which gives an
    // empty result.
    EXPECT_THROW(d->SelectNodes(u"//z:i"), EDOMError);
    // The four faults are a URI without quotes, a quote left open, a missing xmlns and an empty
    // prefix.
    for (const char16_t* faux : {u"xmlns:a=urn", u"xmlns:a='urn", u"a='urn:a'", u"xmlns:='u'"})
        EXPECT_THROW(d->SetProperty(u"SelectionNamespaces", faux), EDOMError)
            << Utf16VersUtf8(faux);
    EXPECT_THROW(d->SetProperty(u"ProhibitDTD", u"false"), EDOMError);
}

TEST(DOM, NamespacedElementsAndAttributes) {
    auto d = CreerDocumentDOM();
    auto r = d->CreateElementNS(u"urn:x", u"x:r");
    d->AppendChild(r.get());
    r->SetAttributeNS(u"", u"xmlns:y", u"urn:y");
    r->SetAttributeNS(u"urn:y", u"y:a", u"1");
    EXPECT_EQ(r->GetAttribute(u"y:a"), u"1");
    // xmlns:x comes from CreateElementNS alone, while xmlns:y is there because it was set as an
    // attribute.
    EXPECT_EQ(d->GetXml(), u"<x:r xmlns:x=\"urn:x\" xmlns:y=\"urn:y\" y:a=\"1\"/>\n");
}

TEST(DOM, NodesOutliveTheirDocumentReferenceAndRemovedNodes) {
    RefPtr<IDOMElement> garde;
    RefPtr<IDOMNode> retire;
    {
        auto d = Charge(u"<a><b>1</b><c>2</c></a>");
        garde = d->GetDocumentElement();
        retire = d->SelectSingleNode(u"/a/b");
        // The root is left with c alone, while b lives on through the reference held in retire.
        garde->RemoveChild(retire.get());
        // A removed node cannot be removed twice.
        EXPECT_THROW(garde->RemoveChild(retire.get()), EDOMError);
        // A later load does not take the former nodes away.
        d->LoadXML(u"<z/>");
    }
    EXPECT_EQ(garde->GetChildNodes().size(), 1u);
    EXPECT_EQ(retire->GetFirstChild()->GetNodeValue(), u"1");
    // b can rejoin its former parent although the document has since loaded another tree and the
    // test has let go of it.
    garde->AppendChild(retire.get());
    EXPECT_EQ(garde->GetChildNodes().size(), 2u);
    // The old nodes still lead to their document, which now contains the tree loaded last.
    EXPECT_EQ(garde->GetOwnerDocument()->GetXml(), u"<z/>\n");
}

TEST(DOM, RefusesImpossibleAppends) {
    auto d = Charge(u"<a><b/></a>");
    auto a = d->GetDocumentElement();
    auto b = a->GetFirstChild();
    EXPECT_THROW(b->AppendChild(a.get()), EDOMError);                            // a cycle
    EXPECT_THROW(d->AppendChild(d->CreateElement(u"second").get()), EDOMError);  // two roots
    EXPECT_THROW(d->AppendChild(d->CreateTextNode(u"t").get()), EDOMError);
    auto autre = CreerDocumentDOM();
    // A node can be appended only within the document that created it.
    EXPECT_THROW(a->AppendChild(autre->CreateElement(u"x").get()), EDOMError);
    // Moving a node takes it from where it was.
    auto c = a->AppendChild(d->CreateElement(u"c").get());
    // b leaves a and enters c, so a ends with c as its one child.
    RefPtr<IDOMNode>(c)->AppendChild(b.get());
    EXPECT_EQ(d->GetXml(), u"<a><c><b/></c></a>\n");
}

TEST(DOM, SavesAndLoadsFiles) {
    tests::TDossierTemporaire dossier;
    const String chemin = Utf8VersUtf16((dossier / "d.xml").string());
    auto d = Charge(u"<a>é</a>");
    d->SaveFile(chemin);
    auto relu = CreerDocumentDOM();
    relu->LoadFile(chemin);
    EXPECT_EQ(relu->GetXml(), u"<a>é</a>\n");
    // The kind of exception is left open: a missing file must raise, whichever error reports it.
    EXPECT_ANY_THROW(relu->LoadFile(chemin + u".absent"));
}

TEST(DOM, ACopyIsADocumentOfItsOwn) {
    auto d = Charge(u"<a x=\"1\"><p:b xmlns:p=\"urn:p\">t<![CDATA[<c>]]></p:b><!--n--></a>");
    auto copie = CopierDocumentDOM(d.get());
    EXPECT_EQ(copie->GetXml(), d->GetXml());
    EXPECT_FALSE(copie->GetDocumentElement()->EstMemeNoeud(d->GetDocumentElement().get()));
    // Each evolves apart, and the copy outlives its source.
    copie->GetDocumentElement()->SetAttribute(u"x", u"2");
    d->GetDocumentElement()->AppendChild(d->CreateElement(u"e").get());
    EXPECT_EQ(d->GetDocumentElement()->GetAttribute(u"x"), u"1");
    const String avant = copie->GetXml();
    d = nullptr;
    EXPECT_EQ(avant, u"<a x=\"2\"><p:b xmlns:p=\"urn:p\">t<![CDATA[<c>]]></p:b><!--n--></a>\n");
    // The source is released by now. The count of one shows that the e added to it did not reach
    // the copy; the comment is no element and is not counted.
    EXPECT_EQ(copie->SelectNodes(u"/a/*").size(), 1u);
    EXPECT_ANY_THROW(CopierDocumentDOM(nullptr));
}

TEST(DOM, TheTextOfAChildElementIsReadAsItsChildrenGiveIt) {
    auto d = Charge(
        u"<e xmlns:p=\"urn:p\"><C>un</C><M>a<![CDATA[b]]><x>no</x><!--c--></M><C>deux</C>"
        u"<p:C>p</p:C><V/></e>");
    auto e = d->GetDocumentElement();
    // For M the expected "abc" joins the text, the CDATA section and the comment, whereas the "no"
    // inside x is left out because x itself has no value. "p:C" is matched by its full name and
    // does not count as a "C".
    const struct {
        const char16_t* Nom;
        bool Dernier;
        const char16_t* Attendu;
    } cas[] = {
        {u"C", false, u"un"}, {u"C", true, u"deux"}, {u"M", false, u"abc"},
        {u"p:C", true, u"p"}, {u"V", false, u""},    {u"Absent", true, u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Nom));
        EXPECT_EQ(TexteElementEnfant(e.get(), c.Nom, c.Dernier), c.Attendu);
        // What the wrappers give, child by child.
        String parWrappers;
        RefPtr<IDOMNode> trouve;
        for (const auto& n : e->GetChildNodes())
            if (n->GetNodeType() == TypeNoeudDOM::Element && n->GetNodeName() == c.Nom) {
                trouve = n;
                // Without the break, the loop goes on and the last match replaces the earlier
                // ones.
                if (!c.Dernier) break;
            }
        if (trouve)
            for (const auto& t : trouve->GetChildNodes()) parWrappers += t->GetNodeValue();
        EXPECT_EQ(TexteElementEnfant(e.get(), c.Nom, c.Dernier), parWrappers);
    }
    EXPECT_EQ(TexteElementEnfant(nullptr, u"C"), u"");
    EXPECT_EQ(TexteElementEnfant(d.get(), u"e"), u"") << "the root holds no text of its own";
}

class ParcoursXml : public ::testing::Test {
protected:
    String Fichier(const std::string& AContenu) {
        // The counter gives each file its own name, so a test can write several without
        // overwriting one.
        const auto chemin = Dossier / ("f" + std::to_string(++FNumero) + ".xml");
        // Binary mode keeps the bytes as given, which matters for the ISO-8859-1 text. The
        // temporary stream closes at the end of the statement, so the file is complete before it
        // is read.
        std::ofstream(chemin, std::ios::binary) << AContenu;
        return Utf8VersUtf16(chemin.string());
    }
    // The texts each element gave, joined by "|", one string per element.
    std::vector<std::string> Parcourir(const String& AFichier, std::size_t AArret, bool& ALu) {
        std::vector<std::string> r;
        ALu = ParcourirElementsXml(AFichier, {u"R", u"L", u"E"}, u"C",
                                   [&](const std::vector<String>& ATextes) {
                                       std::string t;
                                       for (std::size_t i = 0; i < ATextes.size(); ++i)
                                           t += (i ? "|" : "") + Utf16VersUtf8(ATextes[i]);
                                       r.push_back(t);
                                       // Returning false stops the walk. With AArret at 2, the
                                       // first element gives 1 < 2 and continues, the second gives
                                       // 2 < 2 and stops.
                                       return r.size() < AArret;
                                   });
        return r;
    }
    tests::TDossierTemporaire Dossier;
    int FNumero = 0;
};

TEST_F(ParcoursXml, GivesTheElementsOnThePathWithTheTextsALoadKeeps) {
    const String f = Fichier(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R>\n  <L>\n"
        "    <E><C>a</C><D>no</D><C>b<![CDATA[c]]><x>d</x><!--z--></C></E>\n"
        "    <E><C>  </C><C>e<x/> </C><C xml:space=\"preserve\">f<x/> </C></E>\n"
        "    <E/>\n"
        "    <X><E><C>hors chemin</C></E></X>\n"
        "    <p:E xmlns:p=\"urn:p\"><C>espace</C></p:E>\n"
        "    <E><C>\xe9</C></E>\n"
        "  </L>\n  <L><E><C>g</C></E></L>\n  <M><E><C>non</C></E></M>\n</R>\n");
    bool lu = false;
    // In "a|bcd", D is skipped, while the CDATA and the text nested in x count and the comment
    // does not. In "  |e|f ", the blank after x is dropped in the second C and preserved in the
    // third. An E without any C still gives an entry, an empty one. The E elements under X or M,
    // or in another namespace, are ignored.
    EXPECT_EQ(Parcourir(f, 100, lu),
              (std::vector<std::string>{"a|bcd", "  |e|f ", "", "\xc3\xa9", "g"}));
    EXPECT_TRUE(lu);
    // The same texts as the string values of the loaded document.
    auto d = CreerDocumentDOM();
    d->LoadFile(f);
    std::vector<std::string> charges;
    for (const auto& e : d->SelectNodes(u"/R/L/E")) {
        std::string t;
        bool premier = true;
        for (const auto& c : e->SelectNodes(u"C")) {
            String valeur;
            // text() selects CDATA sections and nested texts but no comments, which is the rule
            // the walk follows.
            for (const auto& x : c->SelectNodes(u".//text()")) valeur += x->GetNodeValue();
            t += (premier ? "" : "|") + Utf16VersUtf8(valeur);
            premier = false;
        }
        charges.push_back(t);
    }
    EXPECT_EQ(Parcourir(f, 100, lu), charges);
}

TEST_F(ParcoursXml, StopsWhereAskedAndRefusesWhatALoadRefuses) {
    bool lu = false;
    const String f = Fichier("<R><L><E><C>1</C></E><E><C>2</C></E><E><C>3</C></E></L></R>");
    EXPECT_EQ(Parcourir(f, 2, lu), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(lu);
    // Cut short after the stop: what was read stands; before it: nothing.
    const String coupe = Fichier("<R><L><E><C>1</C></E><E><C>2</C></E><E><C>3");
    // The walk stops at the first element, before the point where the file breaks off, so it
    // succeeds.
    EXPECT_EQ(Parcourir(coupe, 1, lu), std::vector<std::string>{"1"});
    EXPECT_TRUE(lu);
    // Read to the end, the same file fails at the break. Its result is ignored here, as ALu alone
    // says whether the walk succeeded.
    Parcourir(coupe, 100, lu);
    EXPECT_FALSE(lu);
    Parcourir(Fichier("<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY e \"x\">]><R><L><E><C>&e;</C>"
                      "</E></L></R>"),
              100, lu);
    EXPECT_FALSE(lu) << "a document type is refused as a load refuses it";
    Parcourir(Fichier(""), 100, lu);
    EXPECT_FALSE(lu);
    Parcourir(Utf8VersUtf16((Dossier / "absent.xml").string()), 100, lu);
    EXPECT_FALSE(lu);
    // Another root: nothing on the path, and the file is read whole.
    EXPECT_TRUE(Parcourir(Fichier("<S><L><E><C>1</C></E></L></S>"), 100, lu).empty());
    EXPECT_TRUE(lu);
}

}  // namespace
}  // namespace vx
