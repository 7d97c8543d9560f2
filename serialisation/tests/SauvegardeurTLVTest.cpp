// The TLV form of property trees: exact bytes of every kind, entries
// passed over by their length, and malformed files refused with the
// saver's or the stream's error, never read past their end.

#include <gtest/gtest.h>

#include <string>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "serialisation/proprietes/Proprietes.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/tlv/SauvegardeurTLV.h"

namespace vx {
namespace {

using essai::AttendreErreur;
using essai::EnHexa;
using essai::Hexa;
using essai::Joindre;
using V = TypeValeurProp;

// The six ASCII characters "TLVtlv", which open the outer block and each nested one.
const std::string kEntete = "54 4C 56 74 6C 76";

// Header and count, as hexadecimal text.
std::string Bloc(int ANombre) {
    // The count is four bytes, lowest first: Bloc(3) ends in "03 00 00 00". The fixed leading "0"
    // limits ANombre to a single digit; 10 would give three digits and break the byte pairs.
    return kEntete + " 0" + std::to_string(ANombre) + " 00 00 00";
}

// A null tree is passed on as it is and yields no byte at all, unlike an empty tree, which yields
// a header and a zero count.
Octets Ecrire(const TProprietes* P) {
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(P, &flux);
    return flux.GetContenu();
}

// Returns the reader's count of entries passed over because of an unknown type; 0 means that none
// was met.
std::int32_t Lire(const Octets& AOctets, TProprietes& P) {
    TBytesStream flux(AOctets);
    return TSauvegardeurTLV::LireTLV(P, &flux);
}

// "Path=valeur" of every leaf, in order.
std::string Feuilles(const TProprietes& P) {
    std::string r;
    auto e = P.GetEnumerator();
    while (e.MoveNext()) {
        const auto c = e.Current();
        // Only the path goes into the text, followed by ";": a tree with the leaves A.x and b
        // gives "A.x;b;".
        r += Utf16VersUtf8(c.PathProp) + ";";
    }
    return r;
}

TEST(SauvegardeurTLV, ArbreVide) {
    TProprietes vide;
    EXPECT_EQ(EnHexa(Ecrire(&vide)), "54 4C 56 74 6C 76 00 00 00 00");
    TProprietes lu;
    lu.Ajouter(u"reste", V::DepuisInteger(1));  // emptied by the reading
    EXPECT_EQ(Lire(Hexa("54 4C 56 74 6C 76 00 00 00 00"), lu), 0);
    EXPECT_EQ(lu.NbProprietes(), 0);
    // No tree, no byte.
    EXPECT_TRUE(Ecrire(nullptr).empty());
}

TEST(SauvegardeurTLV, OctetsDeChaqueGenre) {
    struct Cas {
        const char* Nom;
        V Valeur;
        const char* Entree;  // after the name length and name "A"
    };
    // Numbers are stored lowest byte first, so -2 as an Integer becomes FE FF FF FF. The length
    // counts bytes and not characters: "é" takes two in UTF-8. An empty string has length 0 and no
    // value bytes.
    const Cas cas[] = {
        {"Integer", V::DepuisInteger(1), "00 04 00 00 00 01 00 00 00"},
        {"Integer<0", V::DepuisInteger(-2), "00 04 00 00 00 FE FF FF FF"},
        {"Cardinal", V::DepuisCardinal(0x80000001u), "01 04 00 00 00 01 00 00 80"},
        {"Int64", V::DepuisInt64(-1), "02 08 00 00 00 FF FF FF FF FF FF FF FF"},
        {"Double", V::DepuisDouble(1.0), "03 08 00 00 00 00 00 00 00 00 00 F0 3F"},
        {"String", V::DepuisString(U8("é")), "04 02 00 00 00 C3 A9"},
        {"String vide", V::DepuisString(u""), "04 00 00 00 00"},
        {"Boolean", V::DepuisBoolean(true), "05 01 00 00 00 01"},
        {"TDateTime", V::DepuisTDateTime(2.5), "09 08 00 00 00 00 00 00 00 00 00 04 40"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TProprietes p;
        p.Ajouter(u"A", c.Valeur);
        // An entry is the name length on four bytes, the name, one type byte, the value length on
        // four bytes, then the value. Here the name is "A", hence 01 00 00 00 41.
        const Octets attendu = Hexa(Bloc(1) + " 01 00 00 00 41 " + c.Entree);
        EXPECT_EQ(EnHexa(Ecrire(&p)), EnHexa(attendu));
        TProprietes lu;
        // The reader is given the expected bytes and not the writer's output, so an error made
        // alike on both sides cannot cancel out.
        EXPECT_EQ(Lire(attendu, lu), 0);
        EXPECT_TRUE(lu.GetAvecException(u"A") == c.Valeur);
        EXPECT_EQ(lu.GetAvecException(u"A").TypeProp, c.Valeur.TypeProp);
    }
}

TEST(SauvegardeurTLV, EnsemblesEtBlobs) {
    TProprietes p;
    const Octet e[2] = {0x01, 0x80};
    // Two bytes are supplied, but a set is written at its full size of 32 bytes (length 20 in
    // hexadecimal): 01 80, then thirty zeros.
    p.AjouterSet(u"e", e, 2);
    const Octet b[3] = {0xDE, 0xAD, 0x00};
    p.SetValeur(u"f", TValeurProp::CreateBlob(b, 3), false);
    // An empty blob keeps its entry, with length 0, and must come back as a blob of size 0 rather
    // than vanish.
    p.SetValeur(u"g", TValeurProp::CreateBlobVide(), false);
    const std::string zeros30 =
        " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
        "00";
    const Octets attendu =
        Hexa(Bloc(3) + " 01 00 00 00 65 07 20 00 00 00 01 80" + zeros30 +
             " 01 00 00 00 66 08 03 00 00 00 DE AD 00" + " 01 00 00 00 67 08 00 00 00 00");
    EXPECT_EQ(EnHexa(Ecrire(&p)), EnHexa(attendu));
    TProprietes lu;
    Lire(attendu, lu);
    EXPECT_TRUE(lu.GetAvecException(u"e") == p.GetAvecException(u"e"));
    EXPECT_TRUE(lu.GetAvecException(u"f") == p.GetAvecException(u"f"));
    EXPECT_EQ(lu.GetAvecException(u"g").TypeProp, TypeTypeProp::tvBlob);
    EXPECT_EQ(lu.GetAvecException(u"g").VTaille(), 0);
}

TEST(SauvegardeurTLV, ArbreImbriqueEnBlocComplet) {
    TProprietes p;
    p.Ajouter(u"b", V::DepuisBoolean(false));
    p.Ajouter(u"A.x", V::DepuisInteger(7));
    // A nested tree has type 06 and no length field: its own header and count follow at once. The
    // root counts 2, A and b, while x belongs to the count of the inner block. A comes first by
    // name, although b was added first.
    const Octets attendu =
        Hexa(Bloc(2) + " 01 00 00 00 41 06 " + Bloc(1) +
             " 01 00 00 00 78 00 04 00 00 00 07 00 00 00" + " 01 00 00 00 62 05 01 00 00 00 00");
    EXPECT_EQ(EnHexa(Ecrire(&p)), EnHexa(attendu));
    TProprietes lu;
    EXPECT_EQ(Lire(attendu, lu), 0);
    EXPECT_EQ(Feuilles(lu), "A.x;b;");
    EXPECT_EQ(lu.Get(u"A.x", 0), 7);
}

TEST(SauvegardeurTLV, AllerRetourCompletEtPositions) {
    TProprietes p;
    p.Ajouter(u"Page.Marges.Haut", V::DepuisDouble(1.25));
    p.Ajouter(u"Page.Titre", V::DepuisString(U8("Bulletin — été")));
    p.Ajouter(u"Zoom", V::DepuisProprietes(std::make_shared<TProprietes>()));
    p.Ajouter(u"n", V::DepuisInt64(1LL << 50));
    // The block starts at the stream's position and the reader stops after it.
    TMemoryStream flux;
    // Three foreign bytes stand before the block and three after it; the saver must neither move
    // to the start of the stream nor run on into the bytes behind.
    const Octet avant[3] = {9, 9, 9};
    flux.WriteBuffer(avant, 3);
    TSauvegardeurTLV s(&flux);
    s.Ecrire(&p);
    // Taken before the trailing bytes are written, this is the offset just past the block, where
    // reading must stop too.
    const std::int64_t fin = flux.GetPosition();
    flux.WriteBuffer(avant, 3);
    // The same saver now reads, and Lire starts wherever the stream stands, so the position must
    // first return to the block's header at 3.
    flux.SetPosition(3);
    TProprietes lu;
    EXPECT_EQ(s.Lire(lu), 0);
    EXPECT_EQ(flux.GetPosition(), fin);
    EXPECT_EQ(Feuilles(lu), Feuilles(p));
    // Zoom holds no leaf and is therefore missing from both lists compared above, so it needs a
    // check of its own.
    EXPECT_TRUE(lu.ProprieteExiste(u"Zoom"));
    EXPECT_EQ(lu.GetAvecException(u"Page.Titre").VersString(), U8("Bulletin — été"));
    EXPECT_EQ(lu.GetAvecException(u"n").VersInt64(), 1LL << 50);
    // Rewind goes to the start of the stream, 0, and not to the start of the block, 3.
    s.Rewind();
    EXPECT_EQ(flux.GetPosition(), 0);
}

TEST(SauvegardeurTLV, EntreesPasseesParLeurLongueur) {
    // An Integer of length 8 is dropped, not counted; tag 12 is counted,
    // also inside a nested block; reading goes on with the next entry.
    const Octets octets =
        Hexa(Bloc(4) + " 01 00 00 00 61 00 08 00 00 00 01 02 03 04 05 06 07 08" +
             " 01 00 00 00 62 0C 03 00 00 00 AA BB CC" + " 01 00 00 00 63 06 " + Bloc(1) +
             " 01 00 00 00 64 FF 00 00 00 00" + " 01 00 00 00 65 00 04 00 00 00 05 00 00 00");
    TProprietes lu;
    // The wrong length of a does not count. Type 0C of b counts one, type FF of d inside c counts
    // another, which makes 2. Skipping 8, 3 and 0 bytes keeps the reader aligned, so e is still
    // read as 5.
    EXPECT_EQ(Lire(octets, lu), 2);
    EXPECT_FALSE(lu.ProprieteExiste(u"a"));
    EXPECT_FALSE(lu.ProprieteExiste(u"b"));
    // The level c is kept although its only entry was passed over.
    EXPECT_EQ(lu.GetAvecException(u"c").VersProprietes()->NbProprietes(), 0);
    EXPECT_EQ(lu.Get(u"e", 0), 5);
}

TEST(SauvegardeurTLV, FichiersMalFormes) {
    struct Cas {
        const char* Nom;
        std::string Octets;
        String Message;
    };
    const String lecture = U8("Erreur de lecture du flux");
    const String imbrication = U8("Corruption : propriétés imbriquées sur plus de 256 niveaux");
    std::string profond;
    // Each turn opens a block with one entry, "a", of the nested type, so the next block becomes
    // its value. 300 turns go beyond the limit of 256 levels.
    for (int i = 0; i < 300; ++i) profond += Bloc(1) + " 01 00 00 00 61 06 ";
    profond += Bloc(0);
    std::string nomPoints = " 58 02 00 00";  // "a.a.a…": 600 bytes, 300 levels
    // Even positions give "a", odd ones ".". The 600 bytes, 0258 in hexadecimal, form 300 names. A
    // dotted name creates levels just as nested blocks do, so the same limit holds for it.
    for (int i = 0; i < 600; ++i) nomPoints += i % 2 ? " 2E" : " 61";
    // Lengths and counts are signed: a name length of 0 or -2 gives the same refusal. Positive
    // ones larger than the remaining bytes, such as 7FFFFFFF, must end in the read error, and so
    // must a wrong fixed size that would have to be skipped beyond the end.
    const Cas cas[] = {
        {"casse de l'en-tete", "54 4C 56 74 6C 56 00 00 00 00",
         U8("Header \"TLVtlv\" non respecté, trouvé $544C56746C56")},
        {"en-tete imbrique", Bloc(1) + " 01 00 00 00 61 06 00 00 00 00 00 00 00 00 00 00",
         U8("Header \"TLVtlv\" non respecté, trouvé $000000000000")},
        {"nombre negatif", kEntete + " FF FF FF FF",
         U8("Corruption : header indique -1 propriétés")},
        {"nom vide", Bloc(1) + " 00 00 00 00", U8("Corruption : nom de propriété vide")},
        {"nom negatif", Bloc(1) + " FE FF FF FF 61", U8("Corruption : nom de propriété vide")},
        {"taille negative", Bloc(1) + " 01 00 00 00 61 04 FF FF FF FF",
         U8("Corruption : taille de propriété vide")},
        {"fin avant l'en-tete", "54 4C 56", lecture},
        {"nombre trop grand", Bloc(2) + " 01 00 00 00 61 05 01 00 00 00 01", lecture},
        {"nom plus long que le flux", Bloc(1) + " FF FF FF 7F 61", lecture},
        {"chaine plus longue que le flux", Bloc(1) + " 01 00 00 00 61 04 FF FF FF 7F 41", lecture},
        {"blob plus long que le flux", Bloc(1) + " 01 00 00 00 61 08 00 00 00 10", lecture},
        {"saut plus long que le flux", Bloc(1) + " 01 00 00 00 61 0C 00 00 00 40", lecture},
        {"taille fixe fausse au-dela du flux", Bloc(1) + " 01 00 00 00 61 00 00 01 00 00 01",
         lecture},
        {"valeur coupee", Bloc(1) + " 01 00 00 00 61 02 08 00 00 00 01 02", lecture},
        {"imbrication profonde", profond, imbrication},
        {"nom a points", Bloc(1) + nomPoints + " 00 04 00 00 00 01 00 00 00", imbrication},
        {"nom commencant par un point", Bloc(1) + " 02 00 00 00 2E 61 00 04 00 00 00 01 00 00 00",
         U8("Séparateur \".\" mal placé dans \".a\"")},
        {"doublon sans egard a la casse",
         Bloc(2) + " 01 00 00 00 61 05 01 00 00 00 01 01 00 00 00 41 05 01 00 00 00 01",
         U8("Doublons non autorisés")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new tree for each case, so that no entry of an earlier one can take part in the
        // result.
        TProprietes lu;
        // No exception class is named here; the classes are checked in LesErreursOntLeursClasses.
        AttendreErreur([&] { Lire(Hexa(c.Octets), lu); }, c.Message);
    }
}

TEST(SauvegardeurTLV, LesErreursOntLeursClasses) {
    TProprietes lu;
    EXPECT_THROW(Lire(Hexa("54 4C 56 74 6C 56 00 00 00 00"), lu), EExceptionSauvegardeurTLV);
    // The block ends after a name length of 1, so the missing name is reported by the stream's
    // error and not by the saver's.
    EXPECT_THROW(Lire(Hexa(Bloc(1) + " 01 00 00 00"), lu), EReadError);
    EXPECT_THROW(
        Lire(Hexa(Bloc(2) + " 01 00 00 00 61 05 01 00 00 00 01 01 00 00 00 41 05 01 00 00 00 01"),
             lu),
        EListError);
}

TEST(SauvegardeurTLV, UneErreurGardeCeQuiEtaitLu) {
    TProprietes lu;
    // Three entries are announced. The first is complete; the second stops after three of the four
    // bytes of its value length. The exception must not take back the first.
    EXPECT_THROW(
        Lire(Hexa(Bloc(3) + " 01 00 00 00 61 05 01 00 00 00 01" + " 01 00 00 00 62 00 04 00 00"),
             lu),
        EReadError);
    EXPECT_EQ(lu.NbProprietes(), 1);
    EXPECT_TRUE(lu.Get(u"a", false));
}

TEST(SauvegardeurTLV, EcrireUnNomVideEstRefuse) {
    TProprietes p;
    // The tree itself accepts an empty name. The writer refuses it, since the reader treats a name
    // length of 0 as corruption and the file could not be read again.
    p.Ajouter(u"", V::DepuisInteger(1));
    AttendreErreur<EExceptionSauvegardeurTLV>(
        [&] { Ecrire(&p); }, U8("EcrireTLV : écriture d'une propriété de nom vide"));
}

}  // namespace
}  // namespace vx
