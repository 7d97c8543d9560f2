// The binary form: the bytes of every value, and the refusals of malformed
// streams.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/ValeursTypees.h"
#include "serialisation/tests/ObjetsEssai.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/tests/TypesEssai.vxd.h"

namespace vx {
namespace {

using namespace essai;

// One write and the bytes it must produce, given in hexadecimal. Quoi names the case when a check
// fails.
struct CasEcriture {
    const char* Quoi;
    std::function<void(TBinaryFormatter&)> Ecrire;
    const char* Octets;
};

TEST(FormateurBinaire, OctetsDesValeurs) {
    // Values are written bare, least significant byte first, with no type tag: Word 258 is 0x0102
    // and gives 02 01. Strings and byte arrays start with a four-byte count of bytes, not
    // characters, so é counts 2 in UTF-8, whereas a Char is always one two-byte unit. In a GUID
    // only the first three fields are reversed; the last eight bytes keep their order.
    const CasEcriture cas[] = {
        {"Boolean true", [](auto& f) { f.WriteBoolean(true); }, "01"},
        {"Boolean false", [](auto& f) { f.WriteBoolean(false); }, "00"},
        {"ShortInt -2", [](auto& f) { f.WriteShortInt(-2); }, "FE"},
        {"Byte 200", [](auto& f) { f.WriteByte(200); }, "C8"},
        {"SmallInt -2", [](auto& f) { f.WriteSmallInt(-2); }, "FE FF"},
        {"Word 258", [](auto& f) { f.WriteWord(258); }, "02 01"},
        {"Char é", [](auto& f) { f.WriteChar(u'\u00E9'); }, "E9 00"},
        {"Integer 1", [](auto& f) { f.WriteInteger(1); }, "01 00 00 00"},
        {"Integer -1", [](auto& f) { f.WriteInteger(-1); }, "FF FF FF FF"},
        {"LongInt", [](auto& f) { f.WriteLongInt(0x12345678); }, "78 56 34 12"},
        {"Cardinal", [](auto& f) { f.WriteCardinal(0xA1B2C3D4u); }, "D4 C3 B2 A1"},
        {"LongWord", [](auto& f) { f.WriteLongWord(1); }, "01 00 00 00"},
        {"Int64 -2", [](auto& f) { f.WriteInt64(-2); }, "FE FF FF FF FF FF FF FF"},
        {"UInt64", [](auto& f) { f.WriteUInt64(0x0102030405060708ull); },
         "08 07 06 05 04 03 02 01"},
        {"Single 1", [](auto& f) { f.WriteSingle(1.0f); }, "00 00 80 3F"},
        {"Double -2", [](auto& f) { f.WriteDouble(-2.0); }, "00 00 00 00 00 00 00 C0"},
        {"DateTime 1900-01-01 12:00", [](auto& f) { f.WriteDateTime(2.5); },
         "00 00 00 00 00 00 04 40"},
        {"String abc", [](auto& f) { f.WriteString(u"abc"); }, "03 00 00 00 61 62 63"},
        {"String é", [](auto& f) { f.WriteString(U8("é")); }, "02 00 00 00 C3 A9"},
        {"String empty", [](auto& f) { f.WriteString(u""); }, "00 00 00 00"},
        {"Bytes",
         [](auto& f) {
             f.WriteBytes({1, 2});
         },
         "02 00 00 00 01 02"},
        {"Bytes empty", [](auto& f) { f.WriteBytes({}); }, "00 00 00 00"},
        {"Raw", [](auto& f) { f.WriteRaw("xy", 2); }, "78 79"},
        {"GUID", [](auto& f) { f.WriteGUID(Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}")); },
         "04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10"},
        {"structures",
         [](auto& f) {
             // Beginning and ending a structure leaves no byte in this form, and the structure
             // name is not stored.
             f.DebutEcritureStructure(u"Objet");
             f.FinEcritureStructure();
         },
         ""},
        {"Objet nil", [](auto& f) { f.WriteObjet(nullptr, nullptr); }, "03 00 00 00 4E 49 4C"},
        {"Interface nil", [](auto& f) { f.WriteInterface(nullptr, nullptr); },
         "03 00 00 00 4E 49 4C"},
        {"TableauInteger",
         [](auto& f) {
             // Here the count is in elements: two integers give 2, then eight bytes of data.
             f.WriteTableauInteger({1, -1});
         },
         "02 00 00 00 01 00 00 00 FF FF FF FF"},
        {"TableauInteger empty", [](auto& f) { f.WriteTableauInteger({}); }, "00 00 00 00"},
    };
    for (const CasEcriture& c : cas) {
        // Each case gets a new writer, so its content is that value alone.
        PFormateurBinaire f = Ecrivain();
        c.Ecrire(*f);
        // Passing the expected text through Hexa and back gives both sides the same layout, and a
        // failure shows readable bytes.
        EXPECT_EQ(EnHexa(Contenu(*f)), EnHexa(Hexa(c.Octets))) << c.Quoi;
    }
}

TEST(FormateurBinaire, ValeursRelues) {
    // The values follow one another without separators, so a read of the wrong width would shift
    // all those after it.
    const Octets octets = Hexa(
        "02 80 FF 00 80 FF FF 00 00 00 80 FF FF FF FF FF FF FF FF FF FF FF FF 30 3A 00 00 00 00 80 "
        "7F "
        "FF FF FF FF FF FF EF 7F 00 00 00 00 00 00 00 00 E9 00 06 00 00 00 68 C3 A9 E2 82 AC 00 00 "
        "00 00 "
        "04 03 02 01 06 05 08 07 09 0A 0B 0C 0D 0E 0F 10 03 00 00 00 FF 00 01");
    PFormateurBinaire l = Lecteur(octets);
    EXPECT_TRUE(l->ReadBoolean());  // any non-zero byte
    EXPECT_EQ(l->ReadShortInt(), -128);
    EXPECT_EQ(l->ReadByte(), 255);
    EXPECT_EQ(l->ReadSmallInt(), std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(l->ReadWord(), 65535);
    EXPECT_EQ(l->ReadInteger(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(l->ReadCardinal(), 0xFFFFFFFFu);
    EXPECT_EQ(l->ReadInt64(), -1);
    // The bytes are 30 3A 00 00 00 00 80 7F; the last one is the most significant.
    EXPECT_EQ(l->ReadUInt64(), 0x7F80000000003A30ull);
    EXPECT_EQ(l->ReadDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(l->ReadDateTime(), 0.0);
    EXPECT_EQ(l->ReadChar(), u'\u00E9');
    // The count is 6 for three characters: one byte for h, two for é and three for €.
    EXPECT_EQ(l->ReadString(), U8("hé€"));
    EXPECT_EQ(l->ReadString(), u"");
    EXPECT_EQ(l->ReadGUID(), Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}"));
    EXPECT_EQ(l->ReadBytes(), (Octets{0xFF, 0x00, 0x01}));
    // Ending exactly at the last byte shows that no read took too few bytes.
    EXPECT_EQ(Position(*l), static_cast<std::int64_t>(octets.size()));
}

// A memory stream of another class: the formatter writes and reads it
// through the stream's virtual operations only.
class TFluxMemoireDerive : public TMemoryStream {};

// Texts as the formatter writes them: a count, then the encoding's bytes,
// whatever the stream; texts that are not well formed included.
TEST(FormateurBinaire, OctetsDesTextes) {
    struct Cas {
        const char* Quoi;
        String Texte;
        const TEncodage& Encodage;
        const char* Octets;
    };
    const TEncodage& utf8 = TEncodage::UTF8();
    const TEncodage& w1252 = TEncodage::Windows1252();
    // Counts are taken after encoding. An unpaired surrogate becomes U+FFFD in UTF-8, three bytes,
    // and a question mark (3F) in Windows-1252, as does a character that code page lacks. In
    // "high, high, low" only the first unit is unpaired, hence 3 + 4 = 7 bytes.
    const Cas cas[] = {
        {"short ASCII", u"Salle A", utf8, "07 00 00 00 53 61 6C 6C 65 20 41"},
        {"NUL", String(1, u'\0'), utf8, "01 00 00 00 00"},
        {"accents", U8("hé€😀"), utf8, "0A 00 00 00 68 C3 A9 E2 82 AC F0 9F 98 80"},
        {"lone high", String{u'a', u'\xD800'}, utf8, "04 00 00 00 61 EF BF BD"},
        {"lone low", String{u'\xDC00', u'b'}, utf8, "04 00 00 00 EF BF BD 62"},
        {"low then high", String{u'\xDC00', u'\xD800'}, utf8, "06 00 00 00 EF BF BD EF BF BD"},
        {"high, high, low", String{u'\xD800', u'\xD800', u'\xDC00'}, utf8,
         "07 00 00 00 EF BF BD F0 90 80 80"},
        {"Windows-1252", U8("é€") + u"\u0100", w1252, "03 00 00 00 E9 80 3F"},
        {"Windows-1252 lone high", String{u'a', u'\xD800'}, w1252, "02 00 00 00 61 3F"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // A byte goes in first so that the text does not start at position 0; the count must land
        // right after it.
        const Octets attendu = Joindre({Hexa("2A"), Hexa(c.Octets)});
        // Both streams are created before the first pass. The loop variable is a plain pointer
        // only until the formatter built in the body takes ownership.
        for (TMemoryStream* flux : {static_cast<TMemoryStream*>(new TBytesStream()),
                                    static_cast<TMemoryStream*>(new TFluxMemoireDerive())}) {
            PFormateurBinaire f(
                Creer<TBinaryFormatter>(&c.Encodage, std::unique_ptr<TStream>(flux)));
            f->WriteByte(0x2A);
            f->WriteString(c.Texte);
            EXPECT_EQ(EnHexa(Contenu(*f)), EnHexa(attendu));
        }
    }
}

// Bytes read as text: what the encoding cannot decode becomes U+FFFD, one
// per maximal ill-formed part, whatever the stream.
TEST(FormateurBinaire, TextesMalFormesRelus) {
    struct Cas {
        const char* Quoi;
        const char* Octets;
        String Texte;
    };
    // The number of U+FFFD depends on where a sequence stops being possible. E2 82 is a valid
    // beginning and counts once, while ED cannot be followed by A0, so ED A0 80 gives three. C0
    // can never start a character, so C0 AF gives two.
    const Cas cas[] = {
        {"lone continuation", "03 00 00 00 61 80 62", u"a\uFFFDb"},
        {"overlong", "02 00 00 00 C0 AF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "03 00 00 00 ED A0 80", u"\uFFFD\uFFFD\uFFFD"},
        {"truncated", "03 00 00 00 78 E2 82", u"x\uFFFD"},
        {"truncated before ASCII", "03 00 00 00 E2 82 41",
         u"\uFFFD"
         "A"},
        {"beyond U+10FFFF", "04 00 00 00 F4 90 80 80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"FF", "01 00 00 00 FF", u"\uFFFD"},
        {"NUL", "01 00 00 00 00", String(1, u'\0')},
        {"pair", "04 00 00 00 F0 9F 98 80", u"\U0001F600"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        // The extra byte must still be there after the text: only the counted bytes may be
        // consumed, even when they end in the middle of a character.
        const Octets octets = Joindre({Hexa(c.Octets), Hexa("2A")});
        for (TMemoryStream* flux : {static_cast<TMemoryStream*>(new TBytesStream()),
                                    static_cast<TMemoryStream*>(new TFluxMemoireDerive())}) {
            flux->SetContenu(octets);
            PFormateurBinaire l(
                Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::unique_ptr<TStream>(flux)));
            EXPECT_EQ(l->ReadString(), c.Texte);
            EXPECT_EQ(l->ReadByte(), 0x2A);
        }
    }
    PFormateurBinaire l(Creer<TBinaryFormatter>(
        &TEncodage::Windows1252(), std::make_unique<TBytesStream>(Hexa("03 00 00 00 E9 80 81"))));
    // Byte 80 is the euro sign in this code page. Byte 81 has no character assigned there and
    // comes back as U+0081, not as U+FFFD.
    EXPECT_EQ(l->ReadString(), u"\u00E9\u20AC\u0081");
}

TEST(FormateurBinaire, ReelsAllerRetour) {
    PFormateurBinaire e = Ecrivain();
    // Negative zero, the smallest denormal and infinity are the values most easily altered by a
    // conversion on the way.
    const float simples[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::infinity()};
    const double doubles[] = {0.1, -1e308, std::numeric_limits<double>::denorm_min(), 45658.75};
    for (float s : simples) e->WriteSingle(s);
    for (double d : doubles) e->WriteDouble(d);
    e->WriteDouble(std::numeric_limits<double>::quiet_NaN());
    PFormateurBinaire l = Lecteur(Contenu(*e));
    // Bit patterns are compared, because -0.0f == 0.0f is true and would hide a lost sign.
    for (float s : simples)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(l->ReadSingle()), std::bit_cast<std::uint32_t>(s));
    for (double d : doubles)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(l->ReadDouble()), std::bit_cast<std::uint64_t>(d));
    // NaN is unequal to itself, so it is checked apart, and only for still being NaN.
    EXPECT_TRUE(std::isnan(l->ReadDouble()));
}

// --- Values by their type description ------------------------------------------------

TEST(FormateurBinaire, EnumerationsEnOrdinal) {
    PFormateurBinaire e = Ecrivain();
    EcrireValeur(e.get(), cBleu);  // stored in one byte, written in four
    // Written through its type description, a bool is an ordinal like the others and takes four
    // bytes, where WriteBoolean takes one.
    EcrireValeur(e.get(), true);
    EXPECT_EQ(EnHexa(Contenu(*e)), "02 00 00 00 01 00 00 00");
    EXPECT_EQ(LireValeur<TypeCouleur>(Lecteur(Contenu(*e)).get()), cBleu);

    // The type's ordinals run from 0 to 5, so 6 is the first one outside. The write must be
    // refused before anything reaches the stream, hence the size check.
    TypeCouleur horsBornes = static_cast<TypeCouleur>(6);
    PFormateurBinaire refus = Ecrivain();
    AttendreErreur<ERangeError>([&] { EcrireValeur(refus.get(), horsBornes); }, kErreurEcriture);
    EXPECT_EQ(refus->GetFlux()->GetSize(), 0);

    // The second pattern has all bits set, which is out of bounds whether taken as -1 or as a
    // large unsigned number. A tolerant read gives cRouge instead of raising.
    for (const char* octets : {"06 00 00 00", "FF FF FF FF"}) {
        AttendreErreur<ERangeError>([&] { LireValeur<TypeCouleur>(Lecteur(Hexa(octets)).get()); },
                                    kErreurLecture);
        EXPECT_EQ(LireValeur<TypeCouleur>(Lecteur(Hexa(octets)).get(), kOptionTolerant), cRouge)
            << octets;
    }
}

TEST(FormateurBinaire, EnsemblesEnOctets) {
    struct Cas {
        const char* Quoi;
        std::function<void(IFormatter*)> Ecrire;
        const char* Octets;
    };
    // A set is written without a count, in a size that follows from its bounds: one byte for 0..5,
    // two for 0..9, eight for 1..62. Bits are placed by element value, not by distance from the
    // lower bound. In 3..12, element 3 is bit 3 of the first byte (08) and 12 is bit 4 of the
    // second (10).
    const Cas cas[] = {
        {"{1,9} of 0..9",
         [](IFormatter* f) {
             EcrireValeur(f, TypeChiffres{ch1, ch9});
         },
         "02 02"},
        {"empty set of 0..5", [](IFormatter* f) { EcrireValeur(f, TypeCouleurs{}); }, "00"},
        {"{3,12} of 3..12",
         [](IFormatter* f) {
             EcrireValeur(f, TypeTroisADouze{3, 12});
         },
         "08 10"},
        {"{1,62} of 1..62",
         [](IFormatter* f) {
             EcrireValeur(f, TypeCycles{1, 62});
         },
         "02 00 00 00 00 00 00 40"},
    };
    for (const Cas& c : cas) {
        PFormateurBinaire e = Ecrivain();
        c.Ecrire(e.get());
        EXPECT_EQ(EnHexa(Contenu(*e)), EnHexa(Hexa(c.Octets))) << c.Quoi;
    }
    EXPECT_EQ(LireValeur<TypeChiffres>(Lecteur(Hexa("02 02")).get()), (TypeChiffres{ch1, ch9}));
    EXPECT_EQ(LireValeur<TypeCycles>(Lecteur(Hexa("02 00 00 00 00 00 00 40")).get()),
              (TypeCycles{1, 62}));

    // Bits outside the bounds: refused, or dropped when tolerant.
    AttendreErreur<ERangeError>([&] { LireValeur<TypeChiffres>(Lecteur(Hexa("00 04")).get()); },
                                kErreurLecture);
    // 04 in the second byte is bit 10, just past 0..9. Dropping it leaves the empty set.
    EXPECT_EQ(LireValeur<TypeChiffres>(Lecteur(Hexa("00 04")).get(), kOptionTolerant),
              TypeChiffres{});
    // 0F holds elements 0 to 3 and E0 holds 13 to 15; of these only 3 lies within 3..12.
    EXPECT_EQ(LireValeur<TypeTroisADouze>(Lecteur(Hexa("0F E0")).get(), kOptionTolerant),
              (TypeTroisADouze{3}));
    // Element 2 is below the lower bound even though its bit exists in the stored byte, so the
    // lower bound has to be checked as well as the upper one.
    AttendreErreur<ERangeError>([&] { LireValeur<TypeTroisADouze>(Lecteur(Hexa("04 00")).get()); },
                                kErreurLecture);
    // Bit 10 is put straight into the storage to obtain a set with an element outside its type.
    // Writing checks the bounds just as reading does.
    TypeChiffres dix;
    dix.Octets()[1] = 0x04;
    AttendreErreur<ERangeError>([&] { EcrireValeur(Ecrivain().get(), dix); }, kErreurEcriture);
}

TEST(FormateurBinaire, ParNomMemeEnBinaire) {
    PFormateurBinaire e = Ecrivain();
    // With this option an enumeration is written as a string holding its name, and a set as a
    // four-byte count of elements followed by their names. The ordinal and bit forms are not used,
    // although the stream is binary.
    EcrireValeur(e.get(), cVert, kOptionParNom);
    EcrireValeur(e.get(), TypeCouleurs{cNoir}, kOptionParNom);
    EXPECT_EQ(Contenu(*e), Joindre({Chaines({"cVert"}), Hexa("01 00 00 00"), Chaines({"cNoir"})}));
}

TEST(FormateurBinaire, TableauxDynamiques) {
    PFormateurBinaire e = Ecrivain();
    EcrireValeur(e.get(), TypeNombres{1, 2, 3}, TypeInfo_TypeNombres());
    EcrireValeur(e.get(), TypeNombres{}, TypeInfo_TypeNombres());
    // The option reaches the elements: the count is still an integer, then each element is a name.
    EcrireValeur(e.get(), TypeCouleursListe{cBleu, cRouge}, TypeInfo_TypeCouleursListe(),
                 kOptionParNom);
    // Nested arrays repeat the same layout inside the outer one: {{7}, {}} gives 2, then 1 and 7,
    // then 0 for the empty row.
    EcrireValeur(e.get(), TypeMatrice{{7}, {}}, TypeInfo_TypeMatrice());
    EXPECT_EQ(EnHexa(Contenu(*e)),
              EnHexa(Joindre(
                  {Hexa("03 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 00 00 00 00 02 00 00 00"),
                   Chaines({"cBleu", "cRouge"}),
                   Hexa("02 00 00 00 01 00 00 00 07 00 00 00 00 00 00 00")})));

    PFormateurBinaire l = Lecteur(Contenu(*e));
    EXPECT_EQ(LireValeur<TypeNombres>(l.get(), TypeInfo_TypeNombres()), (TypeNombres{1, 2, 3}));
    EXPECT_TRUE(LireValeur<TypeNombres>(l.get(), TypeInfo_TypeNombres()).empty());
    // The reader has to pass the same option as the writer, since the bytes do not say which form
    // was chosen.
    EXPECT_EQ(LireValeur<TypeCouleursListe>(l.get(), TypeInfo_TypeCouleursListe(), kOptionParNom),
              (TypeCouleursListe{cBleu, cRouge}));
    EXPECT_EQ(LireValeur<TypeMatrice>(l.get(), TypeInfo_TypeMatrice()), (TypeMatrice{{7}, {}}));

    // Elements without a description.
    TTypeInfo sansElements = *TypeInfo_TypeNombres();
    // The change is made on a copy, so the shared description used by other tests stays intact.
    sansElements.TypeElement = nullptr;
    sansElements.Nom = u"TypeOpaque";
    TypeNombres valeur{1};
    const String message =
        U8("Les éléments d'un tableau de type TypeOpaque n'ont pas d'informations de type à "
           "l'exécution");
    // Refused in both directions. On reading, the count is 0, so the refusal does not depend on
    // there being an element to read.
    AttendreErreur([&] { e->WriteValeur(&valeur, 0, &sansElements); }, message);
    AttendreErreur([&] { Lecteur(Hexa("00 00 00 00"))->ReadValeur(&valeur, 0, &sansElements); },
                   message);

    // Elements of a kind the form cannot read: refused before the array is sized.
    TTypeInfo fiches = *TypeInfo_TypeNombres();
    fiches.TypeElement = TypeInfo_TypeFicheSimple();
    AttendreErreur(
        [&] { Lecteur(Hexa("01 00 00 00 00 00 00 00"))->ReadValeur(&valeur, 0, &fiches); },
        U8("TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord"));
    // The earlier element is still in place after the refusal.
    EXPECT_EQ(valeur, TypeNombres{1});
}

// --- Malformed streams -------------------------------------------------------------------

struct CasLecture {
    // Quoi labels the case, Octets is the whole stream, and Lire performs the read that must fail;
    // its result is not checked.
    const char* Quoi;
    const char* Octets;
    std::function<void(TBinaryFormatter&)> Lire;
};

TEST(FormateurBinaire, FluxTropCourt) {
    // Each stream ends before what its type or its count calls for. A count such as FF FF FF 7F is
    // the largest positive one, so it is not refused for its sign; the error must come from the
    // missing bytes and be an EReadError.
    const CasLecture cas[] = {
        {"Boolean", "", [](auto& f) { f.ReadBoolean(); }},
        {"Word", "01", [](auto& f) { f.ReadWord(); }},
        {"Integer", "01 02 03", [](auto& f) { f.ReadInteger(); }},
        {"Int64", "01 02 03 04 05 06 07", [](auto& f) { f.ReadInt64(); }},
        {"Double", "00 00 00 00", [](auto& f) { f.ReadDouble(); }},
        {"GUID", "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F", [](auto& f) { f.ReadGUID(); }},
        {"String count", "03 00", [](auto& f) { f.ReadString(); }},
        {"String of 10, 4 left", "0A 00 00 00 61 62 63 64", [](auto& f) { f.ReadString(); }},
        {"Bytes of 2^31-1", "FF FF FF 7F 00", [](auto& f) { f.ReadBytes(); }},
        {"Raw", "01 02",
         [](auto& f) {
             std::uint8_t o[3];
             f.ReadRaw(o, 3);
         }},
        {"TableauInteger of 2^31-1", "FF FF FF 7F 01 00 00 00",
         [](auto& f) { f.ReadTableauInteger(); }},
        {"TableauCardinal of 3, 2 there", "03 00 00 00 01 00 00 00 02 00 00 00",
         [](auto& f) { f.ReadTableauCardinal(); }},
        {"strings of 2^30", "00 00 00 40 00 00 00 00",
         [](auto& f) { LireValeur<TypeTextes>(&f, TypeInfo_TypeTextes()); }},
        {"integers of 3, 2 there", "03 00 00 00 01 00 00 00 02 00 00 00",
         [](auto& f) { LireValeur<TypeNombres>(&f, TypeInfo_TypeNombres()); }},
        {"set", "02", [](auto& f) { LireValeur<TypeChiffres>(&f); }},
        {"names of a set", "05 00 00 00 06 00 00 00 63 52",
         [](auto& f) { LireValeur<TypeCouleurs>(&f, kOptionParNom); }},
        {"Flux of 5, 4 there", "05 00 00 00 01 02 03 04",
         [](auto& f) {
             TMemoryStream copie;
             f.ReadFlux(&copie);
         }},
        {"Objet name", "04 00 00 00 54 50", [](auto& f) { delete f.ReadObjet(nullptr); }},
        {"Objet fields", "0B 00 00 00 54 50 4F 49 4E 54 45 53 53 41 49 01 00",
         [](auto& f) {
             // The class name is complete here, unlike in the case before. The classes are
             // declared first so that the name is known and the read fails on the fields, with two
             // bytes left.
             DeclarerClassesEssai();
             delete f.ReadObjet(nullptr);
         }},
    };
    for (const CasLecture& c : cas) {
        SCOPED_TRACE(c.Quoi);
        PFormateurBinaire l = Lecteur(Hexa(c.Octets));
        AttendreErreur<EReadError>([&] { c.Lire(*l); }, kErreurLecture);
    }
}

TEST(FormateurBinaire, ComptesNegatifs) {
    // Counts are signed 32-bit numbers: 00 00 00 80 is -2^31 and FE FF FF FF is -2. These streams
    // also have nothing after the count, yet the error is a range error, so the sign is checked
    // before the data is asked for.
    const CasLecture cas[] = {
        {"Bytes", "FF FF FF FF", [](auto& f) { f.ReadBytes(); }},
        {"String", "00 00 00 80", [](auto& f) { f.ReadString(); }},
        {"dynamic array", "FE FF FF FF",
         [](auto& f) { LireValeur<TypeNombres>(&f, TypeInfo_TypeNombres()); }},
        {"TableauInteger", "FF FF FF FF", [](auto& f) { f.ReadTableauInteger(); }},
    };
    for (const CasLecture& c : cas) {
        SCOPED_TRACE(c.Quoi);
        PFormateurBinaire l = Lecteur(Hexa(c.Octets));
        AttendreErreur<ERangeError>([&] { c.Lire(*l); }, kErreurEtendue);
    }
}

// A dynamic array that claims 2^31 elements, and a stream that claims 4 GiB.
TEST(FormateurBinaire, LongueursTropGrandes) {
    // A copy of the description whose length function always answers 2^31. The limit is reached
    // without allocating such an array; valeur itself stays empty.
    TTypeInfo immense = *TypeInfo_TypeNombres();
    immense.OperationsTableau.Longueur = [](const void*) -> std::size_t {
        return std::size_t{1} << 31;
    };
    TypeNombres valeur;
    PFormateurBinaire e = Ecrivain();
    AttendreErreur([&] { e->WriteValeur(&valeur, 0, &immense); },
                   U8("Les éléments de plus de 2 Go ne sont pas gérés."));
    // The length is checked before the count is written, so a refusal leaves no partial value
    // behind.
    EXPECT_EQ(e->GetFlux()->GetSize(), 0);

    // Holds no data and only reports 2^32 bytes, one more than a four-byte count can express even
    // when unsigned.
    class TFluxImmense : public TMemoryStream {
    public:
        std::int64_t GetSize() override { return std::int64_t{1} << 32; }
    } flux;
    AttendreErreur([&] { e->WriteFlux(&flux); },
                   U8("Les éléments de plus de 4 Go ne sont pas gérés."));
    EXPECT_EQ(e->GetFlux()->GetSize(), 0);
}

// --- Streams and markers -------------------------------------------------------------------

TEST(FormateurBinaire, FluxEntiers) {
    TMemoryStream source;
    source.WriteBuffer("abcde", 5);  // positioned at its end: copied from the start all the same
    PFormateurBinaire e = Ecrivain();
    e->WriteFlux(&source);
    TMemoryStream vide;
    // An empty stream still takes four bytes, a count of zero, so that the reader can tell it is
    // there.
    e->WriteFlux(&vide);
    EXPECT_EQ(EnHexa(Contenu(*e)), "05 00 00 00 61 62 63 64 65 00 00 00 00");

    PFormateurBinaire l = Lecteur(Contenu(*e));
    TMemoryStream copie;
    copie.WriteBuffer("<", 1);
    l->ReadFlux(&copie);  // at the destination's position
    // The second record is empty: it consumes its count and leaves the copy as it was.
    l->ReadFlux(&copie);
    EXPECT_EQ(copie.GetContenu(), (Octets{'<', 'a', 'b', 'c', 'd', 'e'}));
    // Nine bytes for the first record (4 + 5) and four for the second.
    EXPECT_EQ(Position(*l), 13);

    // More than the copy buffer.
    TMemoryStream gros;
    // Three bytes over the buffer size, so the copy needs a second pass that is only partly
    // filled.
    Octets donnees(TBinaryFormatter::kTailleTamponCopie + 3);
    // Neighbouring bytes differ by 7 modulo 256, so a lost or repeated byte changes the content.
    for (std::size_t i = 0; i < donnees.size(); ++i) donnees[i] = static_cast<Octet>(i * 7);
    gros.WriteBuffer(donnees.data(), static_cast<std::int64_t>(donnees.size()));
    PFormateurBinaire e2 = Ecrivain();
    e2->WriteFlux(&gros);
    TMemoryStream relu;
    Lecteur(Contenu(*e2))->ReadFlux(&relu);
    EXPECT_EQ(relu.GetContenu(), donnees);
}

TEST(FormateurBinaire, Marqueurs) {
    // The four values occupy 0 to 7, 7 to 15, 15 to 19 and 19 to 23; the positions checked below
    // are these limits.
    PFormateurBinaire e = Ecrivain();
    e->WriteString(u"CMD");
    e->WriteString(u"DATA");
    e->WriteInteger(7);
    e->WriteBytes({});
    PFormateurBinaire l = Lecteur(Contenu(*e));
    // A marker is consumed only when it matches completely. Otherwise the position goes back to
    // where it was, so that several markers can be tried in turn.
    EXPECT_FALSE(l->TryReadMarqueurString(u"DATA"));  // "CMD" is there
    EXPECT_EQ(Position(*l), 0);
    EXPECT_FALSE(l->TryReadMarqueurString(u"CMX"));  // same length, other bytes
    EXPECT_EQ(Position(*l), 0);
    EXPECT_TRUE(l->TryReadMarqueurString(u"CMD"));
    EXPECT_EQ(Position(*l), 7);
    // A string and a byte array share one layout, a count then the bytes, so a marker written as
    // UTF-8 text can be matched as bytes.
    EXPECT_TRUE(l->TryReadMarqueurBytes({'D', 'A', 'T', 'A'}));
    EXPECT_EQ(Position(*l), 15);
    EXPECT_FALSE(l->TryReadMarqueurInteger(8));
    EXPECT_EQ(Position(*l), 15);
    EXPECT_TRUE(l->TryReadMarqueurInteger(7));
    // An empty marker is not a match with nothing: it needs a count of zero and consumes those
    // four bytes.
    EXPECT_TRUE(l->TryReadMarqueurBytes({}));
    EXPECT_EQ(Position(*l), 23);
    // At the end, or with a stream cut short: False, nothing raised, nothing consumed.
    EXPECT_FALSE(l->TryReadMarqueurInteger(0));
    // Even the empty text needs its count, so it does not match when no bytes are left.
    EXPECT_FALSE(l->TryReadMarqueurString(u""));
    EXPECT_EQ(Position(*l), 23);
    // The count announces four bytes and only two follow. The count already read is given back
    // too, so the position returns to 0.
    PFormateurBinaire court = Lecteur(Hexa("04 00 00 00 44 41"));
    EXPECT_FALSE(court->TryReadMarqueurString(u"DATA"));
    EXPECT_EQ(Position(*court), 0);
}

}  // namespace
}  // namespace vx
