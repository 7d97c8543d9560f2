// The XML form of property trees: the exact element of every kind, what
// reading accepts, and the texts it refuses rather than storing another
// value than the one written.

#include <gtest/gtest.h>

#include <string>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/ParametresFormat.h"
#include "foundation/text/Utf.h"
#include "serialisation/proprietes/Proprietes.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/xml/SauvegardeurXML.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {
namespace {

using essai::AttendreErreur;
using V = TypeValeurProp;

// The counted pointer is returned, so the loaded document stays alive as long as the caller holds
// it.
RefPtr<IDOMDocument> Document(const String& ATexte) {
    auto d = TXMLUtils::NouveauDocument();
    d->LoadXML(ATexte);
    return d;
}

// The document's element as text, without declaration or final line break.
std::string Element(IDOMDocument* ADocument) {
    std::string t = Utf16VersUtf8(ADocument->GetXml());
    // Everything up to the first line break goes. Without a line break find returns npos, npos + 1
    // wraps to 0, and nothing is erased.
    if (t.starts_with("<?xml")) t.erase(0, t.find('\n') + 1);
    if (t.ends_with('\n')) t.pop_back();
    return t;
}

// The text of a root "r" holding the elements of the tree.
std::string Ecrire(const TProprietes* P) {
    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"r");
    // The pointer returned by GetDocumentElement is a temporary that lasts until the end of the
    // statement, so the raw pointer taken from it is good for this call only.
    TSauvegardeurXML::EcrireXML(P, d->GetDocumentElement().get());
    return Element(d.get());
}

// Reads the children of the root of ATexte.
std::int32_t Lire(const String& ATexte, TProprietes& P) {
    // The document is held in a local variable because the reader walks its nodes; the root's own
    // name plays no part.
    auto d = Document(ATexte);
    return TSauvegardeurXML::LireXML(P, d->GetDocumentElement().get());
}

std::string Feuilles(const TProprietes& P) {
    // Joins the leaf paths, each closed by ";". Empty levels leave no trace in the result and have
    // to be checked separately.
    std::string r;
    auto e = P.GetEnumerator();
    while (e.MoveNext()) r += Utf16VersUtf8(e.Current().PathProp) + ";";
    return r;
}

TEST(SauvegardeurXML, ArbreImbriqueTrieParNom) {
    TProprietes p;
    p.Ajouter(u"Page.AvecPied", V::DepuisBoolean(true));
    p.Ajouter(u"Largeur", V::DepuisInteger(5));
    // Elements come in name order, so Largeur precedes Page although it was added later. A nested
    // tree becomes an element holding its properties, and true is written as -1.
    const std::string attendu =
        "<r><Integer nom=\"Largeur\" val=\"5\"/>"
        "<Proprietes nom=\"Page\"><Boolean nom=\"AvecPied\" val=\"-1\"/></Proprietes></r>";
    EXPECT_EQ(Ecrire(&p), attendu);

    TProprietes lu;
    lu.Ajouter(u"ancien", V::DepuisInteger(1));  // emptied by the reading
    EXPECT_EQ(Lire(U8(attendu), lu), 0);
    EXPECT_EQ(Feuilles(lu), "Largeur;Page.AvecPied;");
    EXPECT_EQ(lu.Get(u"Largeur", 0), 5);
    EXPECT_TRUE(lu.Get(u"Page.AvecPied", false));
}

TEST(SauvegardeurXML, ArbreVideEtArbreNul) {
    TProprietes vide;
    EXPECT_EQ(Ecrire(&vide), "<r/>");
    // A null tree is accepted and adds nothing, so the root looks the same as after writing an
    // empty tree.
    EXPECT_EQ(Ecrire(nullptr), "<r/>");
    TProprietes lu;
    // The entry put in beforehand shows that reading a root without children still empties the
    // tree.
    lu.Ajouter(u"x", V::DepuisInteger(1));
    EXPECT_EQ(Lire(u"<r/>", lu), 0);
    EXPECT_EQ(lu.NbProprietes(), 0);
}

TEST(SauvegardeurXML, ElementDeChaqueGenre) {
    const std::string zeros62(62, '0');
    // Bits count from the lowest of the first byte: 0x01 in byte 0 is element 0, and 0x80 in byte
    // 31 is element 31 * 8 + 7 = 255. The text is 64 digits, two per byte.
    Octet ensemble[32] = {};
    ensemble[0] = 0x01;
    ensemble[31] = 0x80;
    const Octet blob[3] = {0xDE, 0xAD, 0x00};
    // The value is held by a unique_ptr, so a case can be moved from but not copied; this is why
    // the table and its loop variable are not const.
    struct Cas {
        const char* Nom;
        std::unique_ptr<TValeurProp> Valeur;
        std::string Element;
    };
    // The smallest Integer is written as a subtraction because 2147483648 does not fit an int
    // literal. CreateSet(1, ...) takes just the first byte, so the 0x80 in the last one shows only
    // in the case with 32. Empty values keep an element without content.
    Cas cas[] = {
        {"Integer", TValeurProp::Create(V::DepuisInteger(-2147483647 - 1)),
         "<Integer nom=\"A\" val=\"-2147483648\"/>"},
        {"Integer 0", TValeurProp::Create(V::DepuisInteger(0)), "<Integer nom=\"A\" val=\"0\"/>"},
        {"Cardinal max", TValeurProp::Create(V::DepuisCardinal(4294967295u)),
         "<Cardinal nom=\"A\" val=\"4294967295\"/>"},
        {"Int64", TValeurProp::Create(V::DepuisInt64(-(1LL << 62))),
         "<Int64 nom=\"A\" val=\"-4611686018427387904\"/>"},
        {"Double", TValeurProp::Create(V::DepuisDouble(1.5)), "<Double nom=\"A\" val=\"1.5\"/>"},
        {"Double petit", TValeurProp::Create(V::DepuisDouble(1e-7)),
         "<Double nom=\"A\" val=\"1E-7\"/>"},
        {"Double grand", TValeurProp::Create(V::DepuisDouble(1.5e20)),
         "<Double nom=\"A\" val=\"1.5E20\"/>"},
        {"Double 15 chiffres", TValeurProp::Create(V::DepuisDouble(-123456.789012345)),
         "<Double nom=\"A\" val=\"-123456.789012345\"/>"},
        {"TDateTime", TValeurProp::Create(V::DepuisTDateTime(45000.25)),
         "<TDateTime nom=\"A\" val=\"45000.25\"/>"},
        {"Boolean vrai", TValeurProp::Create(V::DepuisBoolean(true)),
         "<Boolean nom=\"A\" val=\"-1\"/>"},
        {"Boolean faux", TValeurProp::Create(V::DepuisBoolean(false)),
         "<Boolean nom=\"A\" val=\"0\"/>"},
        {"String", TValeurProp::Create(V::DepuisString(U8("été <&> \"x\""))),
         "<String nom=\"A\">été &lt;&amp;&gt; \"x\"</String>"},
        {"String vide", TValeurProp::Create(V::DepuisString(u"")), "<String nom=\"A\"/>"},
        {"Set element 0", TValeurProp::CreateSet(1, ensemble),
         "<Set nom=\"A\">01" + zeros62 + "</Set>"},
        {"Set element 255", TValeurProp::CreateSet(32, ensemble),
         "<Set nom=\"A\">01" + std::string(60, '0') + "80</Set>"},
        {"Blob", TValeurProp::CreateBlob(blob, 3), "<Blob nom=\"A\">DEAD00</Blob>"},
        {"Blob vide", TValeurProp::CreateBlobVide(), "<Blob nom=\"A\"/>"},
        {"Proprietes vide",
         TValeurProp::Create(V::DepuisProprietes(std::make_shared<TProprietes>())),
         "<Proprietes nom=\"A\"/>"},
    };
    for (Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Copied before the move below: SetValeur takes over the object, and c.Valeur is empty
        // afterwards.
        const V valeur = c.Valeur->FValeur;
        TProprietes p;
        p.SetValeur(u"A", std::move(c.Valeur), false);
        EXPECT_EQ(Ecrire(&p), "<r>" + c.Element + "</r>");

        TProprietes lu;
        // Reading starts from the expected text and not from the written one, so writer and reader
        // are each held to the same form.
        EXPECT_EQ(Lire(U8("<r>" + c.Element + "</r>"), lu), 0);
        const V relu = lu.GetAvecException(u"A");
        EXPECT_EQ(relu.TypeProp, valeur.TypeProp);
        // For nested trees the number of properties is compared instead of the values.
        if (valeur.TypeProp == TypeTypeProp::tvProprietes) {
            EXPECT_EQ(relu.VersProprietes()->NbProprietes(), 0);
        } else {
            EXPECT_TRUE(relu == valeur);
        }
        if (valeur.TypeProp == TypeTypeProp::tvBlob) {
            EXPECT_EQ(relu.VTaille(), valeur.VTaille());
        }
    }
}

TEST(SauvegardeurXML, ValeursAcceptees) {
    // Only the first byte of the expected set is given; the other 31 are zero, as the reader
    // leaves them after a text of two digits.
    const Octet premier[1] = {0xAB};
    const Octet aucun[1] = {0x00};
    struct Cas {
        const char* Element;
        V Attendu;
    };
    // A Boolean is true for a number other than zero, even 0.5, and for its name in another case.
    // Extended is read as a Double, "$" starts a hexadecimal Integer (1F is 31), and a namespace
    // prefix is ignored. Single line breaks become CR LF, while a pair already written as
    // character references is not doubled.
    const Cas cas[] = {
        {"<Boolean nom=\"A\" val=\"1\"/>", V::DepuisBoolean(true)},
        {"<Boolean nom=\"A\" val=\"2\"/>", V::DepuisBoolean(true)},
        {"<Boolean nom=\"A\" val=\"0.5\"/>", V::DepuisBoolean(true)},
        {"<Boolean nom=\"A\" val=\"TRUE\"/>", V::DepuisBoolean(true)},
        {"<Boolean nom=\"A\" val=\"False\"/>", V::DepuisBoolean(false)},
        {"<Boolean nom=\"A\" val=\"0\"/>", V::DepuisBoolean(false)},
        {"<Extended nom=\"A\" val=\"2.25\"/>", V::DepuisDouble(2.25)},
        {"<Integer nom=\"A\" val=\"$1F\"/>", V::DepuisInteger(31)},
        {"<p:Integer xmlns:p=\"urn:x\" nom=\"A\" val=\"4\"/>", V::DepuisInteger(4)},
        {"<String nom=\"A\">a\nb\rc</String>", V::DepuisString(u"a\r\nb\r\nc")},
        {"<String nom=\"A\">a&#13;&#10;b</String>", V::DepuisString(u"a\r\nb")},
        {"<String nom=\"A\">  </String>", V::DepuisString(u"  ")},
        // A shorter text gives the first bytes, the others zero.
        {"<Set nom=\"A\">ab</Set>", TValeurProp::CreateSet(1, premier)->FValeur},
        {"<Set nom=\"A\"/>", TValeurProp::CreateSet(1, aucun)->FValeur},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Element);
        TProprietes lu;
        Lire(U8(std::string("<r>") + c.Element + "</r>"), lu);
        const V relu = lu.GetAvecException(u"A");
        // The type is checked apart from the value, so that a failure shows which of the two went
        // wrong.
        EXPECT_EQ(relu.TypeProp, c.Attendu.TypeProp);
        EXPECT_TRUE(relu == c.Attendu);
    }
}

TEST(SauvegardeurXML, NombresIndependantsDesParametresUtilisateur) {
    // The tests run with the French settings (decimal ","): the file keeps ".".
    ASSERT_EQ(ParametresFormat().DecimalSeparator, u',');
    TProprietes p;
    p.Ajouter(u"d", V::DepuisDouble(0.125));
    // The decimal point must not follow the settings asserted above: with their comma the text
    // would be "0,125", which the reader refuses.
    EXPECT_EQ(Ecrire(&p), "<r><Double nom=\"d\" val=\"0.125\"/></r>");
    TProprietes lu;
    Lire(u"<r><Double nom=\"d\" val=\"3.75\"/></r>", lu);
    // 3.75 has an exact binary form, so a strict comparison is right here.
    EXPECT_EQ(lu.GetAvecException(u"d").VersDouble(), 3.75);
}

TEST(SauvegardeurXML, ElementsRefuses) {
    struct Cas {
        std::string Element;
        String Message;
    };
    // A missing val attribute is read as an empty text, so it fails with the conversion message
    // that quotes ''.
    const String entierIncorrect = U8("'' n'est pas une valeur entière correcte");
    const String hexa = U8("Valeur héxadécimale incorrecte");
    // Element names are compared with regard to case. Comments, texts and processing instructions
    // among the children are refused as unknown tags, under their node names. Numbers fail one
    // step past their range, such as 2147483648 for an Integer. Hexadecimal text needs digits in
    // pairs and no blanks; 66 digits would be 33 bytes, one more than a set holds.
    const Cas cas[] = {
        {"<integer nom=\"A\" val=\"1\"/>", U8("Tag de type inconnu : integer")},
        {"<Single nom=\"A\" val=\"1\"/>", U8("Tag de type inconnu : Single")},
        {"<!-- note -->", U8("Tag de type inconnu : #comment")},
        {"du texte", U8("Tag de type inconnu : #text")},
        {"<?pi x?>", U8("Tag de type inconnu : pi")},
        {"<Integer nom=\"A\"/>", entierIncorrect},
        {"<Integer nom=\"A\" val=\"2147483648\"/>",
         U8("'2147483648' n'est pas une valeur entière correcte")},
        {"<Int64 nom=\"A\" val=\"1x\"/>", U8("'1x' n'est pas une valeur entière correcte")},
        {"<Cardinal nom=\"A\" val=\"4294967296\"/>",
         U8("'4294967296' n'est pas une valeur Cardinal correcte (0 à 4294967295)")},
        {"<Cardinal nom=\"A\" val=\"-1\"/>",
         U8("'-1' n'est pas une valeur Cardinal correcte (0 à 4294967295)")},
        {"<Double nom=\"A\" val=\"1,5\"/>",
         U8("'1,5' n'est pas une valeur en virgule flottante correcte")},
        {"<TDateTime nom=\"A\"/>", U8("'' n'est pas une valeur en virgule flottante correcte")},
        {"<Boolean nom=\"A\" val=\"oui\"/>", U8("'oui' n'est pas une valeur booléenne correcte")},
        {"<Boolean nom=\"A\"/>", U8("'' n'est pas une valeur booléenne correcte")},
        {"<Blob nom=\"A\">ABC</Blob>", hexa},
        {"<Blob nom=\"A\">AZ</Blob>", hexa},
        {"<Blob nom=\"A\">AB CD</Blob>", hexa},
        {"<Set nom=\"A\">0G</Set>", hexa},
        {"<Set nom=\"A\">0</Set>", hexa},
        {"<Set nom=\"A\">" + std::string(66, '0') + "</Set>", hexa},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Element);
        TProprietes lu;
        // Only the message is compared here; the classes follow below.
        AttendreErreur([&] { Lire(U8("<r>" + c.Element + "</r>"), lu); }, c.Message);
    }
    // The kinds of the failures: the saver's own for an unknown tag, the
    // conversion error for a value.
    TProprietes lu;
    EXPECT_THROW(Lire(u"<r><X nom=\"A\"/></r>", lu), EExceptionSauvegardeurXML);
    // EXPECT_THROW also accepts a derived class, so the same text checks that the saver's error
    // can be caught through the more general EExceptionSauvegardeur.
    EXPECT_THROW(Lire(u"<r><X nom=\"A\"/></r>", lu), EExceptionSauvegardeur);
    EXPECT_THROW(Lire(u"<r><Blob nom=\"A\">A</Blob></r>", lu), EConvertError);
}

TEST(SauvegardeurXML, NomsDoublesEtChemins) {
    TProprietes lu;
    AttendreErreur<EListError>(
        [&] { Lire(u"<r><Integer nom=\"Un\" val=\"1\"/><Integer nom=\"UN\" val=\"2\"/></r>", lu); },
        U8("Doublons non autorisés"));
    // What was read before the failure stays.
    EXPECT_EQ(Feuilles(lu), "Un;");
    // The value 1 shows that the second element did not overwrite the first before it was refused.
    EXPECT_EQ(lu.Get(u"Un", 0), 1);

    // A dotted name is a path into nested trees; a comment deep inside still fails.
    TProprietes p;
    // The element a.b creates the level a and the leaf b inside it, just as Ajouter does with such
    // a path.
    EXPECT_EQ(Lire(u"<r><Integer nom=\"a.b\" val=\"3\"/></r>", p), 0);
    EXPECT_EQ(p.Get(u"a.b", 0), 3);
    EXPECT_EQ(p.GetAvecException(u"a").TypeProp, TypeTypeProp::tvProprietes);
    AttendreErreur<EExceptionSauvegardeurXML>(
        [&] {
            // p still holds a.b from the read before. Reading empties the tree first, so the
            // failure comes from the comment and not from a duplicate name.
            Lire(
                u"<r><Proprietes nom=\"a\"><Integer nom=\"b\" val=\"1\"/><!--x--></Proprietes>"
                u"</r>",
                p);
        },
        U8("Tag de type inconnu : #comment"));
}

TEST(SauvegardeurXML, EcritureAjouteAuxFilsExistants) {
    // The element already present must survive: writing appends behind the existing children and
    // clears nothing.
    auto d = Document(u"<r><garde/></r>");
    TProprietes p;
    p.Ajouter(u"n", V::DepuisInt64(7));
    TSauvegardeurXML s(d->GetDocumentElement().get());
    s.Ecrire(&p);
    // Rewind removes no elements either, so the second Ecrire puts the same property behind the
    // first and the document holds it twice.
    s.Rewind();
    s.Ecrire(&p);
    EXPECT_EQ(Element(d.get()),
              "<r><garde/><Int64 nom=\"n\" val=\"7\"/><Int64 nom=\"n\" val=\"7\"/></r>");
}

TEST(SauvegardeurXML, AllerRetourParUnDocumentIndente) {
    // Through a re-indented text and a new load, as an options file goes.
    TProprietes p;
    p.Ajouter(u"Page.Marges.Haut", V::DepuisDouble(1.25));
    // The blanks at both ends and the inner line break must survive the indentation. The lone LF
    // is read back as CR LF, which is why the expected string below differs from this one.
    p.Ajouter(u"Page.Titre", V::DepuisString(U8("  Bulletin\nété  ")));
    p.Ajouter(u"Page.Vide", V::DepuisProprietes(std::make_shared<TProprietes>()));
    p.Ajouter(u"Compte", V::DepuisCardinal(4000000000u));
    p.Ajouter(u"Quand", V::DepuisTDateTime(45291.5));
    const Octet b[2] = {0x00, 0xFF};
    p.SetValeur(u"Donnees", TValeurProp::CreateBlob(b, 2), false);

    auto d = TXMLUtils::NouveauDocumentAvecRacine(u"Options");
    TSauvegardeurXML::EcrireXML(&p, d->GetDocumentElement().get());
    // The second argument asks for indentation. Texts between elements are refused as "#text", so
    // the successful read also shows that the added blanks do not reach the saver as nodes.
    const String texte = TXMLUtils::DocumentEnChaine(d.get(), true);

    TProprietes lu;
    EXPECT_EQ(Lire(texte, lu), 0);
    EXPECT_EQ(Feuilles(lu), "Compte;Donnees;Page.Marges.Haut;Page.Titre;Quand;");
    // Page.Vide holds no leaf and is missing from the list above, but the empty level itself must
    // have come through the file.
    EXPECT_TRUE(lu.ProprieteExiste(u"Page.Vide"));
    EXPECT_EQ(lu.GetAvecException(u"Page.Titre").VersString(), U8("  Bulletin\r\nété  "));
    // 4000000000 exceeds the signed 32-bit range, so a Cardinal treated as an Integer on either
    // side would show here.
    EXPECT_EQ(lu.GetAvecException(u"Compte").VersCardinal(), 4000000000u);
    EXPECT_EQ(lu.GetAvecException(u"Quand").VersTDateTime(), 45291.5);
    EXPECT_EQ(lu.GetAvecException(u"Page.Marges.Haut").VersDouble(), 1.25);
    // The blob starts with a zero byte, so the comparison would fail if its content were handled
    // as zero-terminated text.
    EXPECT_TRUE(lu.GetAvecException(u"Donnees") == p.GetAvecException(u"Donnees"));
}

}  // namespace
}  // namespace vx
