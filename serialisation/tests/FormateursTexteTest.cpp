/*
 * Pins the exact text that the outline and XML formatters write, and what the XML one accepts when
 * it reads. Outline and AllerRetourXml run a lambda on a new formatter over an in-memory stream,
 * so a case is a few writes and one expected string. AllerRetourXml passes its text from Ecrire to
 * Lire through Ecrit, which the reading error cases fill directly. Stream output is compared as
 * raw UTF-8 octets, line ends and byte order mark included. Streams are declared before the
 * formatters that use them, so they are destroyed after them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "serialisation/formatters/Base64Lignes.h"
#include "serialisation/formatters/FormateurTexte.h"
#include "serialisation/formatters/FormateurXml.h"
#include "serialisation/formatters/RenduTrace.h"
#include "serialisation/tests/DeclarationsEssai.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using essai::TPointEssai;

template <class F>
using PFormateur = Possede<F>;

// Takes the octets as they are, with no decoding, so CR LF and multi-octet characters show up in
// comparisons. UTF-16 text has to go through Utf16VersUtf8 before it can be compared with the
// result.
std::string Texte(TStream& AFlux) {
    const Octets& o = AFlux.GetContenu();
    return std::string(o.begin(), o.end());
}

// The outline of what AEcrire writes, with a unit of two spaces.
std::string Outline(const std::function<void(TFormateurTexte&)>& AEcrire) {
    TBytesStream flux;
    PFormateur<TFormateurTexte> f(
        Creer<TFormateurTexte>(&TEncodage::UTF8(), &flux, String(), String(u"  ")));
    AEcrire(*f);
    // Read while the formatter is still alive: the whole text must be on the stream once AEcrire
    // returns, and nothing may wait for the formatter's destruction.
    return Texte(flux);
}

// XML written by AEcrire, read back by ALire through a new formatter.
struct AllerRetourXml {
    // Set by Ecrire, or directly by a test that supplies its own XML. It is all that Lire looks
    // at.
    std::string Ecrit;
    TBytesStream Flux;
    void Ecrire(const std::function<void(TFormateurXml&)>& AEcrire) {
        PFormateur<TFormateurXml> f(Creer<TFormateurXml>(&Flux));
        AEcrire(*f);
        Ecrit = Texte(Flux);
    }
    void Lire(const std::function<void(TFormateurXml&)>& ALire) {
        // A fresh stream over a copy of Ecrit, so the position that writing left in Flux does not
        // matter.
        TBytesStream relu(Octets(Ecrit.begin(), Ecrit.end()));
        PFormateur<TFormateurXml> f(Creer<TFormateurXml>(&relu));
        // Exceptions from the formatter pass through to the caller; XmlReadingErrors relies on
        // this.
        ALire(*f);
    }
};

// The first three octets are the UTF-8 byte order mark. No line break follows the declaration, so
// the first token comes right after "?>".
const std::string kEntete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TEST(FormateursTexte, OutlineIndentsStructuresAndObjects) {
    essai::DeclarerClassesEssai();
    // An empty string still takes a line, holding just the indentation of its level. After
    // FinEcritureStructure the next value is back at the left margin.
    EXPECT_EQ(Outline([](TFormateurTexte& f) {
                  f.DebutEcritureStructure(u"S");
                  f.WriteBoolean(true);
                  f.WriteString(u"");
                  f.FinEcritureStructure();
                  f.WriteBoolean(false);
              }),
              "S\r\n  true\r\n  \r\nfalse\r\n");
    auto* point = Creer<TPointEssai>(false);
    point->X = 5;
    point->Nom = u"nom";
    EXPECT_EQ(Outline([&](TFormateurTexte& f) { f.WriteObjet(point, nullptr); }),
              "Objet\r\n  NomMetaInfo\r\n    TPOINTESSAI\r\n  5\r\n  nom\r\n");
    EXPECT_EQ(TexteTraceObjet(point),
              u"Objet\r\n  NomMetaInfo\r\n    TPOINTESSAI\r\n  5\r\n  nom\r\n");
    // XML puts no separator between bare values, so X = 5 and Nom = "nom" run together as "5nom".
    // Unlike the text on a stream, the trace has no byte order mark.
    EXPECT_EQ(XmlTraceObjet(point),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet><NomMetaInfo>TPOINTESSAI"
              u"</NomMetaInfo>5nom</Objet>");
    // The inner cast selects the IAvecConteneur base first, which settles the IInterface that the
    // outer cast reaches.
    RefPtr<IInterface> interface(static_cast<IInterface*>(static_cast<IAvecConteneur*>(point)));
    // 45 characters are the 38 of the declaration plus the 7 of "<Objet>".
    EXPECT_EQ(XmlTraceInterface(interface.get()).substr(0, 45),
              u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet>");
    // The reference is given up before Detruire, so that its release does not reach an object
    // already destroyed.
    interface.reset();
    point->Detruire();
}

TEST(FormateursTexte, TraceOfAnInterfaceWithoutMetaInformationIsTheMessage) {
    auto* objet = Creer<TObjetInterfacable>(false);
    RefPtr<IInterface> i(static_cast<IAvecConteneur*>(objet));
    EXPECT_EQ(TexteTraceInterface(i.get()), u"L'interface ne supporte pas IAvecMetaInfoClasse");
    EXPECT_EQ(XmlTraceInterface(i.get()), u"L'interface ne supporte pas IAvecMetaInfoClasse");
    i.reset();
    objet->Detruire();
}

TEST(FormateursTexte, ValueTokens) {
    // The test programs pin the French settings (decimal comma): the tokens
    // must not follow them.
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    const TGUID guid = Guid("{9F05F894-1D75-4419-9290-49726A62FAA8}");
    Octets octets(58);
    // The cast keeps the low eight bits: i = 37 gives 259, stored as 3. Of the 58 octets, 57 fill
    // a Base64 line of 76 characters, and the last one (399, stored as 143) goes alone on a second
    // line as "jw==".
    for (std::size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<Octet>(i * 7);
    struct Cas {
        // The lambdas take auto&, so this signature is what fixes their formatter type.
        std::function<void(TFormateurTexte&)> Ecrire;
        std::string Ligne;
    } cas[] = {
        {[](auto& f) { f.WriteDouble(0.1); }, "0.1"},
        {[](auto& f) { f.WriteDouble(-1234567.25); }, "-1234567.25"},
        {[](auto& f) { f.WriteDouble(1.5e20); }, "1.5E20"},
        {[](auto& f) { f.WriteDouble(1e-7); }, "1E-7"},
        {[](auto& f) { f.WriteDouble(1.0 / 3); }, "0.333333333333333"},
        {[](auto& f) { f.WriteSingle(0.5f); }, "0.5"},
        {[](auto& f) { f.WriteShortInt(-128); }, "-128"},
        {[](auto& f) { f.WriteUInt64(UINT64_MAX); }, "18446744073709551615"},
        {[](auto& f) { f.WriteInt64(INT64_MIN); }, "-9223372036854775808"},
        {[](auto& f) { f.WriteDateTime(0); }, "0"},
        {[](auto& f) { f.WriteDateTime(Calendrier::EncoderDateHeure(2026, 7, 1, 12, 30, 0, 5)); },
         "2026-07-01T12:30:00.005+02:00"},
        {[](auto& f) { f.WriteDateTime(Calendrier::EncoderDateHeure(2026, 1, 1, 0, 0, 0, 0)); },
         "2026-01-01T00:00:00.000+01:00"},
        {[](auto& f) { f.WriteChar(u'é'); }, "\xC3\xA9"},
        {[&](auto& f) { f.WriteGUID(guid); }, "{9F05F894-1D75-4419-9290-49726A62FAA8}"},
        {[&](auto& f) { f.WriteBytes(octets); },
         "AAcOFRwjKjE4P0ZNVFtiaXB3foWMk5qhqK+2vcTL0tng5+71/AMKERgfJi00O0JJUFdeZWxzeoGI\r\njw=="},
        {[&](auto& f) { f.WriteRaw(octets.data(), 2); }, "AAc="},
    };
    // Every token is followed by CR LF, even the Base64 one that has a line break inside. The date
    // cases need the Paris zone to be in force here: +02:00 in July, +01:00 in January, while the
    // date 0 is written as a plain "0".
    for (const auto& c : cas) EXPECT_EQ(Outline(c.Ecrire), c.Ligne + "\r\n");
    // Declared after paris, so it is destroyed first and the two zones unwind in reverse order.
    // Day 0 is 1899-12-30, hence 1.5 is noon on the 31st; a zero offset is written "Z".
    FuseauHoraire::TZoneTemporaire utc(u"UTC");
    EXPECT_EQ(Outline([](auto& f) { f.WriteDateTime(1.5); }), "1899-12-31T12:00:00.000Z\r\n");
}

TEST(FormateursTexte, XmlReadsBackWhatItWrites) {
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    // Holds the characters XML must escape, plus CR LF. An XML parser turns a literal CR LF into
    // LF, so the CR has to be written as "&#13;" to come back. The tab and the quotes need no
    // escape in element content.
    const String texte = u"a <b> & c\r\nd\t\"'";
    // Clocks in Paris go from 02:00 to 03:00 that night, so 03:30 is half an hour into summer time
    // and takes +02:00.
    const TDateTime date = Calendrier::EncoderDateHeure(2026, 3, 29, 3, 30, 0, 250);
    Octets octets(100, 0xAB);
    AllerRetourXml x;
    x.Ecrire([&](TFormateurXml& f) {
        const auto dans = [&](const char16_t* nom, const std::function<void()>& e) {
            f.DebutEcritureStructure(nom);
            e();
            f.FinEcritureStructure();
        };
        f.DebutEcritureStructure(u"R");
        dans(u"B", [&] { f.WriteByte(255); });
        // Written as a subtraction because 2147483648 does not fit an int, and its negation would
        // have a wider type.
        dans(u"I", [&] { f.WriteLongInt(-2147483647 - 1); });
        dans(u"D", [&] { f.WriteDouble(0.1); });
        dans(u"T", [&] { f.WriteDateTime(date); });
        dans(u"S", [&] { f.WriteString(texte); });
        dans(u"C", [&] { f.WriteChar(u'<'); });
        // A string of one space must survive reading, although it looks like the white space
        // between tags. The empty string after it gives "<E></E>", not a self-closing tag.
        dans(u"V", [&] { f.WriteString(u" "); });
        dans(u"E", [&] { f.WriteString(u""); });
        dans(u"O", [&] { f.WriteBytes(octets); });
        dans(u"L", [&] { f.WriteBoolean(false); });
        f.FinEcritureStructure();
    });
    EXPECT_EQ(x.Ecrit,
              kEntete +
                  "<R><B>255</B><I>-2147483648</I><D>0.1</D><T>2026-03-29T03:30:00.250+02:00</T>"
                  "<S>a &lt;b&gt; &amp; c&#13;\nd\t\"'</S><C>&lt;</C><V> </V><E></E><O>" +
                  Utf16VersUtf8(Base64Lignes::Encoder(octets.data(), octets.size())) +
                  "</O><L>false</L></R>");
    // Fields are read in the order they were written. No FinLectureStructure separates them: once
    // a value has been read, the next DebutLectureStructure can open the following element.
    x.Lire([&](TFormateurXml& f) {
        f.DebutLectureStructure(u"R");
        f.DebutLectureStructure(u"B");
        EXPECT_EQ(f.ReadByte(), 255);
        f.DebutLectureStructure(u"I");
        EXPECT_EQ(f.ReadLongInt(), -2147483647 - 1);
        f.DebutLectureStructure(u"D");
        EXPECT_EQ(f.ReadDouble(), 0.1);
        f.DebutLectureStructure(u"T");
        EXPECT_EQ(f.ReadDateTime(), date);
        f.DebutLectureStructure(u"S");
        EXPECT_EQ(f.ReadString(), texte);
        f.DebutLectureStructure(u"C");
        EXPECT_EQ(f.ReadChar(), u'<');
        f.DebutLectureStructure(u"V");
        EXPECT_EQ(f.ReadString(), u" ");
        f.DebutLectureStructure(u"E");
        EXPECT_EQ(f.ReadString(), u"");
        f.DebutLectureStructure(u"O");
        EXPECT_EQ(f.ReadBytes(), octets);
        f.DebutLectureStructure(u"L");
        EXPECT_FALSE(f.ReadBoolean());
        f.FinLectureStructure();
    });
}

TEST(FormateursTexte, XmlReadingErrors) {
    // The integer cases sit just past a limit: 256 for a Byte, 32768 for a SmallInt, -1 for an
    // unsigned type. Element names and boolean words are case-sensitive, so "objet" and "TRUE" are
    // refused.
    struct Cas {
        const char* Xml;
        std::function<void(TFormateurXml&)> Lire;
        const char* Message;
    } cas[] = {
        {"<V>256</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadByte(); },
         "Débordement d'entier"},
        {"<V>-1</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadLongWord(); },
         "Débordement d'entier"},
        {"<V>32768</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadSmallInt(); },
         "Débordement d'entier"},
        {"<V>abc</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadInt64(); },
         "'abc' n'est pas une valeur entière correcte"},
        {"<V>TRUE</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadBoolean(); },
         "'TRUE' n'est pas une valeur booléenne"},
        {"<V>ab</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadChar(); },
         "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
        {"<V>AAc=</V>",
         [](auto& f) {
             // "AAc=" decodes to two octets, 0 and 7, so a request for three runs out of data.
             Octet b[3];
             f.DebutLectureStructure(u"V"), f.ReadRaw(b, 3);
         },
         "Erreur de lecture du flux"},
        {"<V>AA=A</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadBytes(); },
         "Texte Base64 incorrect"},
        {"<V>AAc</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.ReadBytes(); },
         "Texte Base64 incorrect"},
        {"<objet/>", [](auto& f) { f.DebutLectureStructure(u"Objet"); }, "Type de noeud inattendu"},
        {"<V>1</V>", [](auto& f) { f.DebutLectureStructure(u"V"), f.DebutLectureStructure(u"W"); },
         "Type de noeud inattendu"},
        {"<V>1</V>",
         [](auto& f) {
             // Once the value is read, what follows is the end of V, so no element W can be
             // opened; the previous case fails on the unread value instead.
             f.DebutLectureStructure(u"V"), f.ReadInteger(), f.DebutLectureStructure(u"W");
         },
         "Type de noeud inattendu"},
        {"<V>1", [](auto& f) { f.DebutLectureStructure(u"V"); }, "XML mal formé"},
        {"", [](auto& f) { f.ReadString(); }, "XML mal formé"},
    };
    for (const auto& c : cas) {
        AllerRetourXml x;
        x.Ecrit = kEntete + c.Xml;
        try {
            // Building the formatter happens inside the try as well, so a document that is
            // malformed from the start is caught like one that fails later.
            x.Lire(c.Lire);
            ADD_FAILURE() << c.Xml;
        } catch (const Exception& e) {
            EXPECT_EQ(Utf16VersUtf8(e.Message()), c.Message) << c.Xml;
        }
    }
}

TEST(FormateursTexte, XmlWritingErrors) {
    TBytesStream flux;
    PFormateur<TFormateurXml> f(Creer<TFormateurXml>(&flux));
    f->DebutEcritureStructure(u"A");
    f->FinEcritureStructure();
    try {
        // The one open tag is already closed, so this call has nothing to match.
        f->FinEcritureStructure();
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Des balises XML ouvrantes et fermantes ne concordent pas.");
    }
    // What XML cannot carry is refused, not written into an unreadable document.
    EXPECT_THROW(f->WriteString(u"a\x01"), EDOMError);
    EXPECT_THROW(f->WriteChar(u'\0'), EDOMError);
    EXPECT_EQ(Texte(flux), kEntete + "<A></A>");
}

// A medium that takes nothing.
class TFluxPlein : public TMemoryStream {
public:
    // Returns 0 instead of throwing, so the formatter can learn of the failure only by checking
    // the count it gets back.
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
};

TEST(FormateursTexte, ShortWriteIsAnError) {
    TFluxPlein flux;
    PFormateur<TFormateurTexte> f(
        Creer<TFormateurTexte>(&TEncodage::UTF8(), &flux, String(), String()));
    try {
        f->WriteInteger(1);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
    }
}

TEST(FormateursTexte, PreambleOnlyAtTheStart) {
    TBytesStream flux;
    {
        PFormateur<TFormateurXml> f(Creer<TFormateurXml>(&flux));
        f->WriteString(u"");  // an empty token writes nothing, preamble included
        f->WriteInteger(1);
    }
    {
        PFormateur<TFormateurXml> f(Creer<TFormateurXml>(&flux));
        // This formatter is new but the stream already holds text, so the preamble depends on the
        // stream and not on the formatter. The first one was destroyed at the end of its block and
        // left the stream usable.
        f->WriteInteger(2);
    }
    EXPECT_EQ(Texte(flux), kEntete + "12");
}

}  // namespace
}  // namespace vx
