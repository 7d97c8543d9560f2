// Property trees: dotted paths into nested levels, names unique without
// regard to case, typed reads without conversions, removal of emptied
// levels and the depth-first walk of the leaves.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/proprietes/Proprietes.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

using essai::AttendreErreur;
using V = TypeValeurProp;
using TT = TypeTypeProp;

// Gathers the full dotted path of each leaf in walking order. MoveNext has to succeed before
// Current is read, since a new enumerator stands before the first leaf.
std::vector<String> Feuilles(const TProprietes& P) {
    std::vector<String> r;
    auto e = P.GetEnumerator();
    while (e.MoveNext()) r.push_back(e.Current().PathProp);
    return r;
}

TEST(Proprietes, UnCheminCreeLesNiveauxIntermediaires) {
    TProprietes p;
    // One call builds Page, then Marges inside it, then the leaf Haut. NbProprietes counts direct
    // entries only, so the root reports 1 although three names were created.
    p.Ajouter(u"Page.Marges.Haut", V::DepuisInteger(15));
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_EQ(p.GetAvecException(u"Page.Marges.Haut").VersInteger(), 15);
    TProprietes* page = p.GetAvecException(u"Page").VersProprietes();
    // A null pointer here would be dereferenced by the next lines, so the test stops instead of
    // going on.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NbProprietes(), 1);
    EXPECT_EQ(page->GetAvecException(u"Marges").TypeProp, TT::tvProprietes);
    // A second leaf under the same levels reuses them.
    p.Ajouter(u"page.MARGES.Bas", V::DepuisInteger(3));
    // The root count staying at 1 shows that "page" was matched to the existing "Page" and not
    // added beside it; the new leaf raises the count of Marges to 2.
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_EQ(p.GetAvecException(u"Page.Marges").VersProprietes()->NbProprietes(), 2);
}

TEST(Proprietes, NomsUniquesSansEgardALaCasse) {
    TProprietes p;
    p.Ajouter(u"Titre", V::DepuisString(u"un"));
    // The refused add must leave the tree as it was, which the next read checks: it still finds
    // "un", through a third spelling of the name.
    AttendreErreur<EListError>([&] { p.Ajouter(u"TITRE", V::DepuisString(u"deux")); },
                               U8("Doublons non autorisés"));
    EXPECT_EQ(p.GetAvecException(u"titre").VersString(), u"un");

    // Affecter replaces the value where Ajouter refuses. The entry itself is kept, so there is
    // still one property, at position 0, under the name it was created with.
    p.Affecter(u"TITRE", V::DepuisString(U8("trois é")));
    EXPECT_EQ(p.NbProprietes(), 1);
    String nom;
    V v;
    p.GetPropNumero(0, nom, v);
    EXPECT_EQ(nom, u"Titre");  // the first spelling stays
    EXPECT_EQ(v.VersString(), U8("trois é"));
    EXPECT_TRUE(v.SeraFinalise);
}

TEST(Proprietes, NomsTriesSansEgardALaCasse) {
    TProprietes p;
    // Plain code unit order would give A1, B2, C, a, b. Ignoring case gives a, A1, b, B2, C, where
    // a name also comes before a longer one that starts with it.
    for (const char16_t* n : {u"b", u"C", u"a", u"B2", u"A1"}) p.Ajouter(n, V::DepuisBoolean(true));
    std::vector<String> noms;
    for (std::int32_t i = 0; i < p.NbProprietes(); ++i) {
        String nom;
        V v;
        p.GetPropNumero(i, nom, v);
        noms.push_back(nom);
    }
    EXPECT_EQ(noms, (std::vector<String>{u"a", u"A1", u"b", u"B2", u"C"}));
}

TEST(Proprietes, AffecterSurUnArbreLeLibere) {
    TProprietes p;
    p.Ajouter(u"Page.Haut", V::DepuisInteger(1));
    // A weak pointer observes the subtree without owning it. A shared one would keep the subtree
    // alive by itself, and the check after Affecter could not tell whether the tree had let go.
    std::weak_ptr<TProprietes> page = p.GetAvecException(u"Page").VProprietes;
    ASSERT_FALSE(page.expired());
    p.Affecter(u"Page", V::DepuisInteger(2));
    EXPECT_TRUE(page.expired());
    EXPECT_EQ(p.GetAvecException(u"Page").VersInteger(), 2);
}

TEST(Proprietes, CheminATraversUneValeurSimple) {
    TProprietes p;
    p.Ajouter(u"Page", V::DepuisInteger(1));
    // Both calls fail because Page holds an Integer (type 0) where a nested tree (type 6) is
    // needed. Reading and adding have their own texts, one with the accents and one without, and
    // each is compared exactly.
    AttendreErreur<EExceptionProprietePathInvalide>(
        [&] { p.GetAvecException(u"Page.Marges"); },
        U8("Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"));
    AttendreErreur<EExceptionProprietePathInvalide>(
        [&] { p.Ajouter(u"Page.Marges", V::DepuisInteger(2)); },
        U8("Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"));
    // Asking for existence and removing do not throw on such a path: both answer false, and the
    // Integer in the way keeps its value.
    EXPECT_FALSE(p.ProprieteExiste(u"Page.Marges"));
    EXPECT_FALSE(p.Supprimer(u"Page.Marges", true));
    EXPECT_EQ(p.GetAvecException(u"Page").VersInteger(), 1);
}

TEST(Proprietes, SeparateursMalPlaces) {
    // Reste is what remains of the path from the misplaced separator on, as the message quotes it.
    // For "a..b" the part "a." has been consumed and ".b" is left; for "a.b.." only the last "."
    // is left.
    struct Cas {
        const char16_t* Path;
        const char16_t* Reste;
    };
    for (const Cas& c : {Cas{u".a", u".a"}, Cas{u"a..b", u".b"}, Cas{u"a.b..", u"."}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Path));
        TProprietes p;
        const String message = U8("Séparateur \".\" mal placé dans \"") + c.Reste + u"\"";
        AttendreErreur<EExceptionProprietePathInvalide>(
            [&] { p.Ajouter(c.Path, V::DepuisInteger(1)); }, message);
        AttendreErreur<EExceptionProprietePathInvalide>([&] { p.GetAvecException(c.Path); },
                                                        message);
        EXPECT_FALSE(p.ProprieteExiste(c.Path));
    }
    // A trailing "." names the path without it.
    TProprietes p;
    // Just one final separator is tolerated: "a.b." stores and reads the same leaf as "a.b", while
    // "a.b.." was refused above.
    p.Ajouter(u"a.b.", V::DepuisInteger(7));
    EXPECT_EQ(p.GetAvecException(u"a.b").VersInteger(), 7);
    EXPECT_EQ(p.Get(u"a.b.", 0), 7);
}

TEST(Proprietes, LecturesTypeesSansConversion) {
    TProprietes p;
    p.Ajouter(u"c", V::DepuisCardinal(5));
    p.Ajouter(u"i", V::DepuisInteger(-5));
    // The type of the default value chooses the type asked for: 0 asks for an Integer (type 0),
    // false for a Boolean (type 5). The Cardinal 5 would fit an Integer, yet it is refused because
    // its stored type is 1.
    AttendreErreur<EExceptionProprieteTypeMismatch>([&] { p.Get(u"c", 0); },
                                                    U8("Type mismatch : 0 attendu 1 trouvé"));
    AttendreErreur<EExceptionProprieteTypeMismatch>([&] { p.Get(u"i", false); },
                                                    U8("Type mismatch : 5 attendu 0 trouvé"));
    AttendreErreur<EExceptionProprieteTypeMismatch>([&] { p.GetAvecException(u"i").VersInt64(); },
                                                    U8("Type mismatch : 2 attendu 0 trouvé"));
    // A missing path is not an error for Get, which hands back the default. GetAvecException
    // throws instead, with the whole path in its message.
    EXPECT_EQ(p.Get(u"absent", 42), 42);
    EXPECT_TRUE(p.Get(u"absent", true));
    EXPECT_EQ(p.Get(u"I", 0), -5);
    AttendreErreur<EExceptionProprieteInexistante>([&] { p.GetAvecException(u"x.y"); },
                                                   U8("Propriété non trouvée : x.y"));
}

TEST(Proprietes, SupprimerRemonteLesNiveauxVides) {
    // The second argument of Supprimer decides what happens to levels left empty, so the same
    // removal is run both ways.
    for (bool vides : {true, false}) {
        SCOPED_TRACE(vides);
        TProprietes p;
        p.Ajouter(u"Page.Marges.Haut", V::DepuisInteger(1));
        EXPECT_TRUE(p.Supprimer(u"Page.Marges.Haut", vides));
        EXPECT_FALSE(p.ProprieteExiste(u"Page.Marges.Haut"));
        // With true, removing Haut empties Marges, whose removal empties Page, so the root ends at
        // 0. With false both empty levels stay and the root still counts Page.
        EXPECT_EQ(p.NbProprietes(), vides ? 0 : 1);
        EXPECT_EQ(p.ProprieteExiste(u"Page.Marges"), !vides);
    }
    TProprietes p;
    p.Ajouter(u"Page.Marges.Haut", V::DepuisInteger(1));
    p.Ajouter(u"Page.Entete", V::DepuisInteger(2));
    // The climb stops at the first level that still holds something: Marges goes, but Page keeps
    // Entete and therefore stays.
    EXPECT_TRUE(p.Supprimer(u"Page.Marges.Haut", true));
    EXPECT_FALSE(p.ProprieteExiste(u"Page.Marges"));  // emptied, so removed
    EXPECT_TRUE(p.ProprieteExiste(u"Page.Entete"));   // still holds a leaf
    EXPECT_FALSE(p.Supprimer(u"Page.Absent", true));
    EXPECT_FALSE(p.Supprimer(u"Absent", true));
}

TEST(Proprietes, EnumerationDesFeuillesEnProfondeur) {
    TProprietes p;
    p.Ajouter(u"Pied", V::DepuisString(u"bas"));
    p.Ajouter(u"Page.Marges.Haut", V::DepuisInteger(1));
    // An empty subtree has no leaf, so Zoom never appears in the walk although it is a property of
    // the root.
    p.Ajouter(u"Zoom", V::DepuisProprietes(std::make_shared<TProprietes>()));
    p.Ajouter(u"Page.Entete", V::DepuisInteger(2));
    // Each level is walked in name order and not in order of insertion: Page comes before Pied,
    // and inside Page, Entete comes before the leaves of Marges.
    EXPECT_EQ(Feuilles(p), (std::vector<String>{u"Page.Entete", u"Page.Marges.Haut", u"Pied"}));

    auto e = p.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    ASSERT_TRUE(e.MoveNext());
    // The second leaf is Page.Marges.Haut, so the value 1 shows that the enumerator delivers
    // values of nested levels together with their paths.
    EXPECT_EQ(e.Current().ValeurProp.VersInteger(), 1);
    EXPECT_EQ(Feuilles(TProprietes()), std::vector<String>{});
}

TEST(Proprietes, PositionHorsLimites) {
    TProprietes p;
    p.Ajouter(u"a", V::DepuisInteger(1));
    String nom;
    V v;
    // With a single entry only position 0 exists; 1 is the first position past the end and -1 lies
    // below the start. The message repeats the refused position.
    for (std::int32_t n : {1, -1}) {
        AttendreErreur<EExceptionProprieteInexistante>(
            [&] { p.GetPropNumero(n, nom, v); },
            U8("Index propriété hors limites (") + Utf8VersUtf16(std::to_string(n)) + u")");
    }
}

TEST(Proprietes, EnsemblesEtBlobs) {
    TProprietes p;
    const Octet ensemble[3] = {0x81, 0x02, 0xFF};
    // Only three bytes are supplied; the bytes of the set after them read as zero, which lu[3]
    // checks.
    p.AjouterSet(u"s", ensemble, 3);
    TypeByteSet lu = p.GetAvecException(u"s").VersTypeByteSet();
    EXPECT_EQ(lu[0], 0x81);
    EXPECT_EQ(lu[2], 0xFF);
    EXPECT_EQ(lu[3], 0x00);

    // A caller may ask for fewer bytes than the set has: the first two, 0x81 and 0x02, are copied
    // and the third is left out.
    Octet deux[2] = {0, 0};
    EXPECT_TRUE(p.GetSet(u"s", deux, 2));
    EXPECT_EQ(deux[1], 0x02);
    // The marker 0x55 shows that a failed GetSet leaves the caller's buffer untouched, so a
    // default placed there beforehand survives.
    Octet intact[1] = {0x55};
    EXPECT_FALSE(p.GetSet(u"absent", intact, 1));
    EXPECT_EQ(intact[0], 0x55);

    const Octet octets[4] = {1, 2, 3, 4};
    p.SetValeur(u"b", TValeurProp::CreateBlob(octets, 4), false);
    V blob = p.GetAvecException(u"b");
    // The size is asserted before the last byte is read, as index 3 is valid only for a blob of
    // four bytes.
    ASSERT_EQ(blob.VTaille(), 4);
    EXPECT_EQ(blob.VBuffer()[3], 4);
    // A held blob stored again is copied, not shared.
    p.Affecter(u"copie", blob);
    // Different buffers with equal content: the pointers must differ while the comparison of the
    // values must still hold.
    EXPECT_NE(p.GetAvecException(u"copie").VBlob, blob.VBlob);
    EXPECT_TRUE(p.GetAvecException(u"copie") == blob);
}

TEST(Proprietes, Egalites) {
    struct Cas {
        V A, B;
        bool Egal;
    };
    // Values of different types are unequal even for the same number. Doubles are compared with a
    // margin that accepts 1e-13 and refuses 1e-9, also next to zero, where a purely relative
    // margin would fail. Dates and strings have to match exactly.
    const Cas cas[] = {
        {V::DepuisInteger(1), V::DepuisCardinal(1), false},
        {V::DepuisInteger(-1), V::DepuisInteger(-1), true},
        {V::DepuisDouble(1.0), V::DepuisDouble(1.0 + 1e-13), true},
        {V::DepuisDouble(1.0), V::DepuisDouble(1.0 + 1e-9), false},
        {V::DepuisDouble(0.0), V::DepuisDouble(1e-13), true},
        {V::DepuisTDateTime(1.0), V::DepuisTDateTime(1.0 + 1e-13), false},
        {V::DepuisString(u"abc"), V::DepuisString(u"ABC"), false},
        {V::DepuisString(u"abc"), V::DepuisString(u"abc"), true},
        {V::DepuisBoolean(true), V::DepuisBoolean(false), false},
        {V::DepuisInt64(1LL << 40), V::DepuisInt64(1LL << 40), true},
    };
    for (const Cas& c : cas) EXPECT_EQ(c.A == c.B, c.Egal) << static_cast<int>(c.A.TypeProp);
}

TEST(Proprietes, LiaisonsEcritureEtLecture) {
    enum class Couleur : std::uint8_t { Rouge, Vert, Bleu };
    TProprietes p;
    std::int32_t i = -3;
    // 4000000000 is above the largest signed 32-bit value, 2147483647, so passing through a signed
    // Integer on the way would show. The Int64 below likewise needs more than 32 bits.
    std::uint32_t c = 4000000000u;
    std::int64_t g = -(1LL << 40);
    double d = 2.5;
    TDateTime t = 45000.25;
    String s = U8("été");
    bool b = true;
    Couleur k = Couleur::Bleu;
    Octet ens[2] = {0x0F, 0xF0};
    // The last argument gives the direction: sEcrire copies the variable into the tree, sLire the
    // tree into the variable. The calls are otherwise the same for both.
    p.Lier(u"o.i", i, TProprietes::sEcrire);
    p.Lier(u"o.c", c, TProprietes::sEcrire);
    p.Lier(u"o.g", g, TProprietes::sEcrire);
    p.Lier(u"o.d", d, TProprietes::sEcrire);
    p.LierTDateTime(u"o.t", t, TProprietes::sEcrire);
    p.Lier(u"o.s", s, TProprietes::sEcrire);
    p.Lier(u"o.b", b, TProprietes::sEcrire);
    p.LierEnum(u"o.k", k, TProprietes::sEcrire);
    p.LierSet(u"o.e", ens, 2, TProprietes::sEcrire);
    // An enumeration is stored as an Integer, whatever its underlying type, while LierTDateTime
    // gives its entry the date type.
    EXPECT_EQ(p.GetAvecException(u"o.k").TypeProp, TT::tvInteger);
    EXPECT_EQ(p.GetAvecException(u"o.t").TypeProp, TT::tvTDateTime);
    // Binding for writing adds: a second write of the same name is refused.
    EXPECT_THROW(p.Lier(u"o.i", i, TProprietes::sEcrire), EListError);

    // Each target starts with another value than the one written, so a read that did nothing would
    // fail the comparisons below.
    std::int32_t i2 = 0;
    std::uint32_t c2 = 0;
    std::int64_t g2 = 0;
    double d2 = 0;
    TDateTime t2 = 0;
    String s2;
    bool b2 = false;
    Couleur k2 = Couleur::Rouge;
    Octet ens2[2] = {0, 0};
    p.Lier(u"o.i", i2, TProprietes::sLire);
    p.Lier(u"o.c", c2, TProprietes::sLire);
    p.Lier(u"o.g", g2, TProprietes::sLire);
    p.Lier(u"o.d", d2, TProprietes::sLire);
    p.LierTDateTime(u"o.t", t2, TProprietes::sLire);
    p.Lier(u"o.s", s2, TProprietes::sLire);
    p.Lier(u"o.b", b2, TProprietes::sLire);
    p.LierEnum(u"o.k", k2, TProprietes::sLire);
    p.LierSet(u"o.e", ens2, 2, TProprietes::sLire);
    EXPECT_EQ(i2, i);
    EXPECT_EQ(c2, c);
    EXPECT_EQ(g2, g);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(t2, t);
    EXPECT_EQ(s2, s);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(k2, k);
    EXPECT_EQ(ens2[1], 0xF0);

    // Absent: unchanged. Another kind: the type mismatch.
    std::int32_t inchange = 9;
    p.Lier(u"o.absent", inchange, TProprietes::sLire);
    EXPECT_EQ(inchange, 9);
    // The path exists here but holds a Cardinal. Binding for reading then throws instead of
    // keeping the old value, as it does for a missing path.
    EXPECT_THROW(p.Lier(u"o.c", inchange, TProprietes::sLire), EExceptionProprieteTypeMismatch);
}

}  // namespace
}  // namespace vx
