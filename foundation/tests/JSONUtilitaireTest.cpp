/*
 * Parses small JSON documents, adds to them and reads them back through the static calls of
 * TJSONUtilitaire, comparing either the serialised text or the value read. Writers take a dotted
 * path and create the objects it lacks; readers follow the same kind of path and say by their
 * result whether a value of the wanted kind was there. Line breaks are stored as LF and read back
 * as CR LF, except by the native reader. The tests share no state: each builds its own root, empty
 * or parsed.
 */
#include <gtest/gtest.h>

#include "foundation/json/EcrivainJSON.h"
#include "foundation/json/JSONUtilitaire.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

using U = TJSONUtilitaire;

// A failed parse is recorded but does not stop the test, so a caller that dereferences the result
// needs a literal that is a valid object.
std::unique_ptr<TJSONObject> Objet(const char16_t* ATexte) {
    auto objet = U::Parse(StringView(ATexte));
    EXPECT_NE(objet, nullptr) << Utf16VersUtf8(ATexte);
    return objet;
}

TEST(JSONUtilitaire, ParseNeDonneQueDesObjets) {
    EXPECT_NE(U::Parse(StringView(u" {\"a\":1} ")), nullptr);
    // Empty text, a root that is not an object, a member without a value and a second object after
    // the first all give null.
    for (const char16_t* texte : {u"", u"[1]", u"1", u"\"x\"", u"null", u"{\"a\":}", u"{} {}"})
        EXPECT_EQ(U::Parse(StringView(texte)), nullptr) << Utf16VersUtf8(texte);
    // The escapes are the UTF-8 bytes of "é": this overload takes bytes and must decode them,
    // where the other takes UTF-16.
    const std::string octets = "{\"t\":\"\xc3\xa9t\xc3\xa9\"}";
    auto objet = U::Parse(
        std::span<const Octet>(reinterpret_cast<const Octet*>(octets.data()), octets.size()));
    String t;
    ASSERT_TRUE(U::GetStringNative(objet.get(), u"t", t));
    EXPECT_EQ(t, u"été");
}

TEST(JSONUtilitaire, ToStr) {
    // A null object gives empty text, not "{}".
    EXPECT_EQ(U::ToStr(nullptr), u"");
    EXPECT_EQ(U::ToStr(Objet(u"{ \"a\" : [ 1 , \"é\" ] }").get()), u"{\"a\":[1,\"é\"]}");
}

TEST(JSONUtilitaire, AddPairSuitLeChemin) {
    TJSONObject racine;
    // The blanks around the path are dropped before it is followed, otherwise the members would be
    // named " a" and "b ". The pointer returned belongs to the root.
    TJSONObject* fin = U::SetString(&racine, u" a.b ", u"x");
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(U::ToStr(&racine), u"{\"a\":{\"b\":\"x\"}}");
    String lu;
    EXPECT_TRUE(U::GetString(&racine, u"a.b", lu, -1));
    EXPECT_EQ(lu, u"x");
    const TJSONObject* a = nullptr;
    ASSERT_TRUE(U::GetObjet(&racine, u"a", a));
    EXPECT_EQ(fin, a) << "the object that ends the path is returned";

    // A member of the same name is replaced; a member of the path that is
    // not an object becomes an empty object, in its place.
    U::SetCardinal(&racine, u"a.b", 7);
    U::SetString(&racine, u"c", u"texte");
    // "c" holds a string here, so it must turn into an object before "d" and "e" can be created
    // under it.
    U::SetCardinal(&racine, u"c.d.e", 1);
    U::AddPair(&racine, u"f", std::make_unique<TJSONNull>());
    EXPECT_EQ(U::ToStr(&racine), u"{\"a\":{\"b\":7},\"c\":{\"d\":{\"e\":1}},\"f\":null}");
}

TEST(JSONUtilitaire, AddPairRefuseSansRien) {
    TJSONObject racine;
    // A null root, a null value and a path made of blanks are each refused with null. The count
    // below proves that no empty member was left behind by a refusal.
    EXPECT_EQ(U::AddPair(nullptr, u"a", std::make_unique<TJSONNull>()), nullptr);
    EXPECT_EQ(U::AddPair(&racine, u"a", nullptr), nullptr);
    EXPECT_EQ(U::AddPair(&racine, u"  ", std::make_unique<TJSONNull>()), nullptr);
    EXPECT_EQ(U::AjouterTableau(&racine, u"t", nullptr), nullptr);
    EXPECT_EQ(racine.Count(), 0u);

    auto tableau = std::make_unique<TJSONArray>();
    tableau->Add(std::make_unique<TJSONNumber>(1));
    // A path of one name ends at the root, so the root itself is returned.
    EXPECT_EQ(U::AjouterTableau(&racine, u"t", std::move(tableau)), &racine);
    EXPECT_EQ(U::ToStr(&racine), u"{\"t\":[1]}");
}

TEST(JSONUtilitaire, AddPairRemplaceLesDoublons) {
    // A parsed document may repeat a name: the value added must be the one
    // read afterwards.
    auto objet = Objet(u"{\"a\":1,\"b\":2,\"a\":3}");
    // One "a" is left, after "b": the first occurrence is gone and 9 stands last. Replacing only
    // the first would leave 3 behind it.
    U::SetCardinal(objet.get(), u"a", 9);
    EXPECT_EQ(U::ToStr(objet.get()), u"{\"b\":2,\"a\":9}");
}

TEST(JSONUtilitaire, SautsDeLigne) {
    TJSONObject racine;
    // CR LF, a lone CR and a lone LF each count as one break and are stored as one LF.
    U::SetString(&racine, u"t", u"a\r\nb\rc\nd");
    EXPECT_EQ(U::ToStr(&racine), u"{\"t\":\"a\\nb\\nc\\nd\"}");
    String lu;
    ASSERT_TRUE(U::GetString(&racine, u"t", lu, 0));
    EXPECT_EQ(lu, u"a\r\nb\r\nc\r\nd");
    ASSERT_TRUE(U::GetStringNative(&racine, u"t", lu));
    EXPECT_EQ(lu, u"a\nb\nc\nd");

    // The cut counts LF breaks, before they become CR LF.
    auto objet = Objet(u"{\"t\":\"ab\\r\\ncd\\ref\"}");
    // The parsed text still holds a CR LF and a lone CR. Reduced to LF it is "ab\ncd\nef", whose
    // first 5 units are "ab\ncd"; the result then has 6 units once its break is CR LF. Cutting
    // before the reduction would give "ab\r\nc".
    ASSERT_TRUE(U::GetString(objet.get(), u"t", lu, 5));
    EXPECT_EQ(lu, u"ab\r\ncd");
    ASSERT_TRUE(U::GetString(objet.get(), u"t", lu, 0));
    EXPECT_EQ(lu, u"ab\r\ncd\r\nef");
}

TEST(JSONUtilitaire, GetStringCoupe) {
    TJSONObject racine;
    U::SetString(&racine, u"long", String(12000, u'x'));
    String lu;
    // The last argument is the cut: -1 applies the default of 10000 units, 0 takes the whole text
    // and a positive number is itself the limit.
    ASSERT_TRUE(U::GetString(&racine, u"long", lu, -1));
    EXPECT_EQ(lu.size(), 10000u);
    ASSERT_TRUE(U::GetString(&racine, u"long", lu, 0));
    EXPECT_EQ(lu.size(), 12000u);
    ASSERT_TRUE(U::GetString(&racine, u"long", lu, 3));
    EXPECT_EQ(lu, u"xxx");

    // A pair is never split: the cut falls before it.
    U::SetString(&racine, u"emoji", u"ab\U0001F600");
    // The emoji takes two UTF-16 units, so the text has 4. A cut at 3 would keep half of it, hence
    // a result of 2 units.
    ASSERT_TRUE(U::GetString(&racine, u"emoji", lu, 3));
    EXPECT_EQ(lu, u"ab");
}

TEST(JSONUtilitaire, LecturesTypees) {
    auto objet = Objet(
        u"{\"s\":\"5\",\"n\":5,\"neg\":-3,\"gros\":4294967296,\"reel\":1.5,"
        u"\"o\":{\"p\":{\"q\":\"fond\"}},\"nul\":null}");
    String s;
    std::int32_t i = 9;
    std::uint64_t c = 9;
    const TJSONObject* o = nullptr;
    struct Cas {
        const char16_t* Nom;
        bool Chaine, Entier, Cardinal, Objet;
    };
    // No kind is converted to another: the string "5" is not an integer, nor is 1.5. 4294967296 is
    // one more than 32 bits can hold, so only the 64-bit reader takes it, while -3 is refused by
    // the unsigned one. A path that crosses a string or a missing member fails like an absent
    // name.
    const Cas cas[] = {
        {u"s", true, false, false, false},     {u"n", false, true, true, false},
        {u"neg", false, true, false, false},   {u"gros", false, false, true, false},
        {u"reel", false, false, false, false}, {u"o", false, false, false, true},
        {u"o.p", false, false, false, true},   {u"o.p.q", true, false, false, false},
        {u"nul", false, false, false, false},  {u"absent", false, false, false, false},
        {u"s.x", false, false, false, false},  {u"o.x.q", false, false, false, false},
    };
    for (const auto& k : cas) {
        const std::string nom = Utf16VersUtf8(k.Nom);
        // The outputs get a non-empty value before each call, which shows that a failed read
        // clears them. No expected number is 0, so a non-zero value means that one was read.
        s = u"avant";
        EXPECT_EQ(U::GetStringNative(objet.get(), k.Nom, s), k.Chaine) << nom;
        EXPECT_EQ(s.empty(), !k.Chaine) << nom;
        i = 9;
        EXPECT_EQ(U::GetInteger(objet.get(), k.Nom, i), k.Entier) << nom;
        EXPECT_EQ(i != 0, k.Entier) << nom;
        c = 9;
        EXPECT_EQ(U::GetCardinal(objet.get(), k.Nom, c), k.Cardinal) << nom;
        EXPECT_EQ(c != 0, k.Cardinal) << nom;
        EXPECT_EQ(U::GetObjet(objet.get(), k.Nom, o), k.Objet) << nom;
    }
    ASSERT_TRUE(U::GetInteger(objet.get(), u"neg", i));
    EXPECT_EQ(i, -3);
    ASSERT_TRUE(U::GetCardinal(objet.get(), u"gros", c));
    EXPECT_EQ(c, 4294967296u);
    ASSERT_TRUE(U::GetString(objet.get(), u"o.p.q", s, -1));
    EXPECT_EQ(s, u"fond");

    // A null object reads as empty.
    EXPECT_FALSE(U::GetString(nullptr, u"s", s, -1));
    EXPECT_FALSE(U::GetInteger(nullptr, u"n", i));
    EXPECT_FALSE(U::GetObjet(nullptr, u"o", o));
    EXPECT_EQ(o, nullptr);
}

TEST(JSONUtilitaire, CreerObjet) {
    // Zero is a value and is written. A negative number or an empty label leaves its member out,
    // down to an empty object.
    EXPECT_EQ(U::ToStr(U::CreerObjet(0, u"Libellé", 3).get()),
              u"{\"G\":0,\"L\":\"Libellé\",\"P\":3}");
    EXPECT_EQ(U::ToStr(U::CreerObjet(-1, u"", -1).get()), u"{}");
    EXPECT_EQ(U::ToStr(U::CreerObjet(2, u"", -5).get()), u"{\"G\":2}");
}

TEST(JSONUtilitaire, VariablesTypees) {
    // A typed variable is an object with its kind as a number in "_T" and its value in "V". The
    // kind 27 is the last one accepted; 28 and -1 fall outside the range, and a "_T" given as a
    // string is not read as a number.
    auto objet = Objet(
        u"{\"brut\":{\"_T\":23,\"V\":\"<b>x</b>\"},\"boutons\":{\"_T\":18,\"V\":\"66\"},"
        u"\"sans\":{\"_T\":23},\"nombre\":{\"_T\":23,\"V\":5},\"hors\":{\"_T\":28,\"V\":\"x\"},"
        u"\"negatif\":{\"_T\":-1,\"V\":\"x\"},\"texteT\":{\"_T\":\"23\",\"V\":\"x\"},"
        u"\"plat\":\"<b>x</b>\",\"dernier\":{\"_T\":27,\"V\":\"ok\"}}");
    const TJSONObject* o = objet.get();
    TypeHttpVariable genre = TypeHttpHtmlSafe;
    EXPECT_TRUE(U::GetTypeVariable(o->GetValue(u"brut"), genre));
    EXPECT_EQ(genre, TypeHttpChaineBrute);
    EXPECT_TRUE(U::GetTypeVariable(o->GetValue(u"dernier"), genre));
    EXPECT_EQ(genre, TypeHttpHtmlSafe);
    for (const char16_t* nom : {u"hors", u"negatif", u"texteT", u"plat"}) {
        // Set to another kind each time, so that the fallback to TypeHttpCategorie on failure is
        // seen.
        genre = TypeHttpHtmlSafe;
        EXPECT_FALSE(U::GetTypeVariable(o->GetValue(nom), genre)) << Utf16VersUtf8(nom);
        EXPECT_EQ(genre, TypeHttpCategorie);
    }
    EXPECT_EQ(CommeChaine(U::GetValueVariable(o->GetValue(u"boutons")))->Valeur(), u"66");
    // A missing "V" gives null, as does a null variable.
    EXPECT_EQ(U::GetValueVariable(o->GetValue(u"sans")), nullptr);
    EXPECT_EQ(U::GetValueVariable(nullptr), nullptr);

    String v;
    // The kind asked for must be the one stored, here 18; otherwise the call fails and empties the
    // output.
    EXPECT_TRUE(U::GetVariable(o, u"boutons", TypeHttpSetOf_MrFiche, v));
    EXPECT_EQ(v, u"66");
    EXPECT_FALSE(U::GetVariable(o, u"boutons", TypeHttpChaineBrute, v));  // another kind
    EXPECT_EQ(v, u"");
    EXPECT_FALSE(U::GetVariable(o, u"nombre", TypeHttpChaineBrute, v));  // "V" not a string
    // The kind asked for equals the stored 28, yet the call fails because 28 is out of range.
    EXPECT_FALSE(U::GetVariable(o, u"hors", static_cast<TypeHttpVariable>(28), v));
    const TJSONObject* boutons = nullptr;
    ASSERT_TRUE(U::GetObjet(o, u"boutons", boutons));
    EXPECT_TRUE(U::GetVariable(boutons, u"", TypeHttpSetOf_MrFiche, v)) << "the object itself";
    EXPECT_EQ(v, u"66");

    // GetStringBrute: the string of a raw-string variable; True for any
    // object, False for anything else.
    EXPECT_TRUE(U::GetStringBrute(o, u"brut", v));
    EXPECT_EQ(v, u"<b>x</b>");
    EXPECT_TRUE(U::GetStringBrute(o, u"boutons", v));
    EXPECT_EQ(v, u"");
    EXPECT_FALSE(U::GetStringBrute(o, u"plat", v));
    EXPECT_EQ(v, u"");
    EXPECT_FALSE(U::GetStringBrute(nullptr, u"brut", v));
}

}  // namespace
}  // namespace vx
