/*
 * Exercises the JSON reader, the value tree and the writer together, mostly by reading a text and
 * comparing what is written back. ParseJSONValue answers null for a refused document, while
 * LireJSON raises an error with position and reason, and the tests use whichever shows what they
 * need. Numbers are kept as text and converted on request, so their limits are tested apart from
 * the grammar. The remaining tests build trees by hand to check ownership, copying, equality and
 * escaping.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/json/EcrivainJSON.h"
#include "foundation/json/JSONValeurs.h"
#include "foundation/json/LecteurJSON.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

// The compact text of what the document reads to; "(refusé)" when it is
// not JSON.
std::string Relu(std::string_view ATexte) {
    std::unique_ptr<TJSONValue> valeur = ParseJSONValue(ATexte);
    // The marker is not valid JSON itself, so it cannot be mistaken for the output of an accepted
    // document.
    return valeur ? EcrireJSON(*valeur) : "(refusé)";
}

TEST(JSON, DocumentsValides) {
    struct Cas {
        const char* Texte;
        const char* Ecrit;
    };
    const Cas cas[] = {
        {"null", "null"},
        {" true ", "true"},
        {"\t\r\nfalse\n", "false"},
        {"0", "0"},
        {"-0", "-0"},
        {"12.50e+3", "12.50e+3"},  // numbers keep their text
        {"1E-2", "1E-2"},
        {"\"\"", "\"\""},
        {"[]", "[]"},
        {"{}", "{}"},
        {"[ 1 , [ ] , { } ]", "[1,[],{}]"},
        {"{ \"a\" : 1 , \"b\" : [ true , null ] }", "{\"a\":1,\"b\":[true,null]}"},
        {"{\"b\":1,\"a\":2}", "{\"b\":1,\"a\":2}"},  // insertion order
        {"{\"a\":1,\"a\":2}", "{\"a\":1,\"a\":2}"},  // duplicates as parsed
        {"\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"", "\"/\\b\\f\\n\\r\\t\\\"\\\\\""},
        {"\"\\u0041\\u00e9\"", "\"A\xc3\xa9\""},
        {"\"\\u001f\\u007f\"", "\"\\u001f\x7f\""},
        {"\"\xe2\x82\xac \xf0\x9f\x98\x80\"", "\"\xe2\x82\xac \xf0\x9f\x98\x80\""},
        {"\"\\ud83d\\ude00\"", "\"\xf0\x9f\x98\x80\""},  // an escaped pair
        {"\"\\ud800\"", "\"\\ud800\""},                  // a lone surrogate stays escaped
        {"\"\\udc00x\\ud800\"", "\"\\udc00x\\ud800\""},
        {"\xef\xbb\xbf{}", "{}"},  // byte-order mark
    };
    for (const auto& c : cas) EXPECT_EQ(Relu(c.Texte), c.Ecrit) << c.Texte;
}

TEST(JSON, DocumentsInvalides) {
    // The last entries are malformed UTF-8 inside strings: a sequence cut short, an overlong slash
    // (C0 AF), an encoded surrogate (ED A0 80), a value above U+10FFFF (F4 90 80 80), a byte that
    // UTF-8 does not use and a continuation byte with no lead.
    const char* const cas[] = {
        "",
        "   ",
        "nul",
        "True",
        "[1,]",
        "[,1]",
        "[1 2]",
        "{\"a\" 1}",
        "{\"a\":}",
        "{\"a\":1,}",
        "{a:1}",
        "{'a':1}",
        "{1:1}",
        "[1",
        "{\"a\":1",
        "01",
        "-",
        "+1",
        "1.",
        ".5",
        "1e",
        "1e+",
        "0x10",
        "NaN",
        "Infinity",
        "\"abc",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\u12G4\"",
        "\"a\tb\"",
        "\"a\nb\"",
        "1 2",
        "{} x",
        "\"\xc3\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xff\"",
        "\"\x80\"",
        "[\"\xe2\x82\"]",
    };
    for (const char* texte : cas) EXPECT_EQ(Relu(texte), "(refusé)") << texte;
}

TEST(JSON, ErreurDitOuEtPourquoi) {
    try {
        LireJSON(std::string_view("{\"a\": [1, 2,, 3]}"));
        FAIL() << "accepté";
    } catch (const EJSONErreur& e) {
        // Positions count from zero: the bracket is at 6, the first comma after 2 at 11, and the
        // second comma, the one refused, at 12.
        EXPECT_EQ(e.Position(), 12u);
        EXPECT_EQ(e.Message(), u"Texte JSON invalide à la position 12 : caractère inattendu");
    }
    try {
        LireJSON(std::string_view("[\"\xc3("));
        FAIL() << "accepté";
    } catch (const EJSONErreur& e) {
        // The position is that of the lead byte at 2, not of the parenthesis that fails to
        // continue it.
        EXPECT_EQ(e.Message(), u"Texte JSON invalide à la position 2 : octets UTF-8 invalides");
    }
}

TEST(JSON, TexteUtf16) {
    // The UTF-16 form reads the same grammar; units outside ASCII are
    // copied as they are, a lone one included.
    const String texte = String(u"{\"clé\":\"\U0001F600") + Char(0xD800) + u"\"}";
    std::unique_ptr<TJSONValue> v = LireJSON(StringView(texte));
    const TJSONObject* objet = CommeObjet(v.get());
    ASSERT_NE(objet, nullptr);
    ASSERT_EQ(objet->Count(), 1u);
    EXPECT_EQ(objet->Pair(0).Nom, u"clé");
    EXPECT_EQ(CommeChaine(objet->Pair(0).Valeur.get())->Valeur(),
              String(u"\U0001F600") + Char(0xD800));
    // In the tree the lone unit is kept as it was; only the writer turns it into an escape, while
    // the complete pair is written directly.
    EXPECT_EQ(EcrireJSONTexte(*v), u"{\"clé\":\"\U0001F600\\ud800\"}");
    EXPECT_EQ(ParseJSONValue(StringView(u"[1,]")), nullptr);
}

// For 3 levels of brackets this gives [[[]]]. It suits arrays only, since nested objects need a
// name before each inner one.
std::string Imbrique(int ANiveaux, char AOuvrant, char AFermant) {
    return std::string(static_cast<std::size_t>(ANiveaux), AOuvrant) +
           std::string(static_cast<std::size_t>(ANiveaux), AFermant);
}

TEST(JSON, ProfondeurBornee) {
    EXPECT_NE(ParseJSONValue(Imbrique(kProfondeurMaxJSON, '[', ']')), nullptr);
    std::string objets;
    // Each level adds a member whose value is the next object, and the number 1 closes the chain
    // before as many closing braces.
    for (int i = 0; i < kProfondeurMaxJSON; ++i) objets += "{\"a\":";
    objets += "1" + std::string(kProfondeurMaxJSON, '}');
    EXPECT_NE(ParseJSONValue(objets), nullptr);

    try {
        LireJSON(std::string_view(Imbrique(kProfondeurMaxJSON + 1, '[', ']')));
        FAIL() << "accepté";
    } catch (const EJSONErreur& e) {
        // The opening bracket that goes one level too deep has as many others before it as the
        // limit allows, so its zero-based position equals the limit.
        EXPECT_EQ(e.Position(), static_cast<std::size_t>(kProfondeurMaxJSON));
        // The figure 512 is spelled out here, so changing kProfondeurMaxJSON means changing this
        // text as well.
        EXPECT_EQ(e.Message(),
                  u"Texte JSON invalide à la position 512 : plus de 512 niveaux de "
                  u"tableaux et d'objets imbriqués");
    }
    // Far deeper than any stack would take, refused just as cleanly.
    EXPECT_EQ(ParseJSONValue(std::string(1'000'000, '[')), nullptr);
    EXPECT_EQ(ParseJSONValue(StringView(String(1'000'000, u'{'))), nullptr);
}

TEST(JSON, NombresAuxLimites) {
    struct Cas {
        const char* Texte;
        // Whether the text can be read as each type: a negative number does not fit UInt64, and
        // 2147483648 is one too many for Int32 but fits the other two.
        bool Int32, Int64, UInt64;
    };
    const Cas cas[] = {
        {"0", true, true, true},
        {"-0", true, true, true},
        {"2147483647", true, true, true},
        {"2147483648", false, true, true},
        {"-2147483648", true, true, false},
        {"-2147483649", false, true, false},
        {"9223372036854775807", false, true, true},
        {"9223372036854775808", false, false, true},
        {"-9223372036854775808", false, true, false},
        {"-9223372036854775809", false, false, false},
        {"18446744073709551615", false, false, true},
        {"18446744073709551616", false, false, false},
        {"1.0", false, false, false},  // integers are read from integer texts only
        {"1e2", false, false, false},
    };
    for (const auto& c : cas) {
        auto n = TJSONNumber::DepuisTexte(c.Texte);
        ASSERT_NE(n, nullptr) << c.Texte;
        // 7 is not the value of a tested text, so finding it afterwards shows that a failed read
        // did not write.
        std::int32_t i32 = 7;
        std::int64_t i64 = 7;
        std::uint64_t u64 = 7;
        EXPECT_EQ(n->TryGetInt32(i32), c.Int32) << c.Texte;
        EXPECT_EQ(n->TryGetInt64(i64), c.Int64) << c.Texte;
        EXPECT_EQ(n->TryGetUInt64(u64), c.UInt64) << c.Texte;
        // Minus zero is accepted as an integer and reads as plain 0, so its sign is lost in the
        // comparison text.
        const std::string attendu = std::string(c.Texte) == "-0" ? "0" : c.Texte;
        EXPECT_EQ(std::to_string(i32), c.Int32 ? attendu : "7") << "untouched on failure";
        EXPECT_EQ(std::to_string(i64), c.Int64 ? attendu : "7") << "untouched on failure";
        EXPECT_EQ(std::to_string(u64), c.UInt64 ? attendu : "7") << "untouched on failure";
    }

    double d = 0;
    EXPECT_TRUE(TJSONNumber::DepuisTexte("1.7976931348623157e308")->TryGetDouble(d));
    EXPECT_EQ(d, std::numeric_limits<double>::max());
    // A value too large for a double is refused instead of becoming infinity, and 1e-400 is
    // refused instead of collapsing to zero. 0e-400 passes because it really is zero.
    EXPECT_FALSE(TJSONNumber::DepuisTexte("1e309")->TryGetDouble(d));
    EXPECT_FALSE(TJSONNumber::DepuisTexte("-1e309")->TryGetDouble(d));
    EXPECT_FALSE(TJSONNumber::DepuisTexte("1e-400")->TryGetDouble(d));
    EXPECT_TRUE(TJSONNumber::DepuisTexte("0e-400")->TryGetDouble(d));
    EXPECT_EQ(d, 0.0);
    EXPECT_TRUE(TJSONNumber::DepuisTexte("12.5e-1")->TryGetDouble(d));
    EXPECT_EQ(d, 1.25);
    EXPECT_TRUE(TJSONNumber::DepuisTexte("18446744073709551616")->TryGetDouble(d));
    // Two to the power 64 is beyond the unsigned integers but has an exact double.
    EXPECT_EQ(d, 18446744073709551616.0);

    // DepuisTexte takes a number and nothing else: a leading zero, a space or an empty text gives
    // null.
    EXPECT_EQ(TJSONNumber::DepuisTexte("01"), nullptr);
    EXPECT_EQ(TJSONNumber::DepuisTexte(" 1"), nullptr);
    EXPECT_EQ(TJSONNumber::DepuisTexte(""), nullptr);
}

TEST(JSON, NombresFaitsParLeProgramme) {
    EXPECT_EQ(TJSONNumber(std::numeric_limits<std::int64_t>::min()).Texte(),
              "-9223372036854775808");
    EXPECT_EQ(TJSONNumber(std::numeric_limits<std::uint64_t>::max()).Texte(),
              "18446744073709551615");
    EXPECT_EQ(TJSONNumber(0.1).Texte(), "0.1");
    const TJSONNumber grand(1e300);
    double relu = 0;
    // The exact spelling of 1e300 is left open; it has to follow the JSON grammar and read back to
    // the same double.
    ASSERT_TRUE(EstNombreJSON(grand.Texte())) << grand.Texte();
    ASSERT_TRUE(grand.TryGetDouble(relu));
    EXPECT_EQ(relu, 1e300);
    // JSON has no notation for infinity or NaN, so they are refused on construction rather than
    // when writing.
    EXPECT_THROW(TJSONNumber(std::numeric_limits<double>::infinity()), EArgumentException);
    EXPECT_THROW(TJSONNumber(std::numeric_limits<double>::quiet_NaN()), EArgumentException);
}

TEST(JSON, ObjetPossedeSesMembres) {
    TJSONObject objet;
    objet.AddPair(u"a", std::make_unique<TJSONNumber>(1));
    objet.AddPair(u"b", std::make_unique<TJSONString>(u"x"));
    objet.AddPair(u"a", std::make_unique<TJSONNumber>(2));
    ASSERT_EQ(objet.Count(), 3u);
    EXPECT_EQ(CommeNombre(objet.GetValue(u"a"))->Texte(), "1");  // the first of the name
    EXPECT_EQ(objet.IndexDe(u"b"), 1);
    EXPECT_EQ(objet.IndexDe(u"c"), -1);
    EXPECT_EQ(objet.GetValue(u"A"), nullptr);  // names are compared exactly

    // Only the first member of that name is taken out, and it is handed over to the caller; the
    // second a stays, now behind b.
    std::unique_ptr<TJSONValue> retire = objet.RemovePair(u"a");
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(CommeNombre(retire.get())->Texte(), "1");
    EXPECT_EQ(EcrireJSON(objet), "{\"b\":\"x\",\"a\":2}");
    EXPECT_EQ(objet.RemovePair(u"z"), nullptr);
    // A member without a value is refused, and the count below shows that the object did not
    // change.
    EXPECT_THROW(objet.AddPair(u"n", nullptr), EArgumentException);
    EXPECT_EQ(objet.Count(), 2u);
}

TEST(JSON, CopieEtEgalite) {
    auto v = LireJSON(std::string_view("{\"a\":[1,{\"b\":null}],\"c\":\"\\u00e9\"}"));
    auto copie = v->Cloner();
    // The copy is compared as a tree and then as text, which also covers the order of members.
    EXPECT_TRUE(copie->Egale(*v));
    EXPECT_EQ(EcrireJSON(*copie), EcrireJSON(*v));
    EXPECT_FALSE(LireJSON(std::string_view("{\"c\":\"é\",\"a\":[1,{\"b\":null}]}"))->Egale(*v))
        << "member order counts";
    // Numbers are equal when their texts are, so 1.0 and 1 differ although their values agree.
    EXPECT_FALSE(LireJSON(std::string_view("1.0"))->Egale(*LireJSON(std::string_view("1"))));
    EXPECT_FALSE(LireJSON(std::string_view("true"))->Egale(*LireJSON(std::string_view("false"))));
}

TEST(JSON, EcritureEchappeCeQuIlFaut) {
    TJSONArray tableau;
    tableau.Add(std::make_unique<TJSONString>(u"a\"b\\c/\u0001\u001f\u00e9\u20ac"));
    // A lone surrogate has no UTF-8 form. Writing it as an escape is what keeps the output valid
    // UTF-8, as checked below.
    tableau.Add(std::make_unique<TJSONString>(String(1, Char(0xDFFF))));
    tableau.Add(std::make_unique<TJSONBool>(false));
    tableau.Add(std::make_unique<TJSONNull>());
    const std::string ecrit = EcrireJSON(tableau);
    EXPECT_EQ(ecrit, "[\"a\\\"b\\\\c/\\u0001\\u001f\xc3\xa9\xe2\x82\xac\",\"\\udfff\",false,null]");
    EXPECT_TRUE(EstUtf8Valide(ecrit));
    // Reading the output back must give an equal tree, the lone surrogate and the control
    // characters included.
    EXPECT_TRUE(LireJSON(std::string_view(ecrit))->Egale(tableau));
}

}  // namespace
}  // namespace vx
