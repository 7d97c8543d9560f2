/*
 * Exercises a store of registry keys and typed values held in memory, together with its text form.
 * Tests write values by key path and name, compare the produced text, and read such text back into
 * a second store. Others feed the parser loose but accepted input and a list of texts it must
 * refuse. Key and value names match without regard to ASCII case, the first spelling is the one
 * kept, and parent keys appear along with their children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registre/MagasinRegistre.h"

namespace vx::plateforme {
namespace {

// Gives the bytes of a text as little-endian UTF-16 with no final null: é (U+00E9) becomes E9 00.
std::vector<std::uint8_t> Utf16(std::u16string_view ATexte) {
    std::vector<std::uint8_t> r;
    for (char16_t u : ATexte) {
        r.push_back(static_cast<std::uint8_t>(u & 0xFF));
        r.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return r;
}

// Keys and values come out in the order they were first written, each parent before its child.
TEST(MagasinRegistre, FormeTexte) {
    MagasinRegistre m;
    // A dword is stored with its low byte first, so 2A 00 00 80 prints as 8000002A.
    m.Ecrire("SOFTWARE\\Velmont\\Traces", "EtatsServeur", {REG_DWORD, {0x2A, 0, 0, 0x80}});
    m.Ecrire("SOFTWARE\\Velmont\\SurchargeRepertoiresWindows", "CSIDL_COMMON_APPDATA",
             {REG_SZ, Utf16(u"/srv/données \"communes\"\\")});
    // The path differs in case only, so the value must join the existing Traces key and make no
    // new one.
    m.Ecrire("Software\\velmont\\Traces", "Taille", {REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}});
    m.Ecrire("SOFTWARE\\Velmont\\Traces", "Bloc", {REG_BINARY, {0x00, 0xFF}});
    m.Ecrire("SOFTWARE\\Velmont\\Traces", "Vide", {REG_BINARY, {}});
    m.Ecrire("SOFTWARE\\Velmont\\Traces", "Chemin", {REG_EXPAND_SZ, Utf16(u"%TEMP%\\x")});
    // Three bytes cannot be whole UTF-16 units, so this string is written as hex under its type
    // number and loses nothing.
    m.Ecrire("SOFTWARE\\Velmont\\Traces", "Impair", {REG_SZ, {0x41, 0x00, 0x42}});
    // REG_SZ is the plain quoted form, while REG_EXPAND_SZ carries its type as text(2). The
    // literal is split after \xA9 because the following "e" would be read as one more hex digit.
    EXPECT_EQ(m.Texte(),
              "VXREGISTRE 1\n"
              "\n[SOFTWARE]\n"
              "\n[SOFTWARE\\Velmont]\n"
              "\n[SOFTWARE\\Velmont\\Traces]\n"
              "\"EtatsServeur\"=dword:8000002A\n"
              "\"Taille\"=qword:0807060504030201\n"
              "\"Bloc\"=hex(3):00,FF\n"
              "\"Vide\"=hex(3):\n"
              "\"Chemin\"=text(2):\"%TEMP%\\\\x\"\n"
              "\"Impair\"=hex(1):41,00,42\n"
              "\n[SOFTWARE\\Velmont\\SurchargeRepertoiresWindows]\n"
              "\"CSIDL_COMMON_APPDATA\"=\"/srv/donn\xC3\xA9"
              "es \\\"communes\\\"\\\\\"\n");
}

TEST(MagasinRegistre, AllerRetourSansPerte) {
    MagasinRegistre m;
    // Texts that a careless writer would damage: line ends, an embedded null, a surrogate pair, a
    // surrogate without its partner, control characters, and a real backslash before u0041 that
    // must not come back as an escape. The explicit length 13 keeps what follows the null.
    const std::u16string textes[] = {
        u"",
        u"ligne 1\r\nligne 2\tfin",
        std::u16string(u"nul\0au milieu", 13),
        u"\U0001F600 et \u00E9",
        u"\xD800 seul",  // a lone surrogate
        u"\x7F\x01",
        u"\\u0041 n'est pas A",
    };
    int i = 0;
    for (const auto& t : textes) m.Ecrire("A\\B", "v" + std::to_string(i++), {REG_SZ, Utf16(t)});
    // The empty path is the root key, which can hold values of its own.
    m.Ecrire("", "racine", {REG_DWORD, {1, 0, 0, 0}});
    m.Ecrire("A", "nom \"cité\"\\\n", {REG_MULTI_SZ, Utf16(std::u16string(u"a\0b\0\0", 5))});
    // Both ends of the format at once: an empty value name, and a type number without a REG_ name
    // here.
    m.Ecrire("A", "", {12345, {9, 8, 7}});

    MagasinRegistre relu;
    ASSERT_TRUE(relu.Lire(m.Texte())) << m.Texte();
    // Equal texts alone could hide a loss that happens in writing, so the values are then compared
    // byte for byte with what was put in.
    EXPECT_EQ(relu.Texte(), m.Texte());
    i = 0;
    for (const auto& t : textes) {
        const ValeurRegistre* v =
            MagasinRegistre::TrouverValeur(*relu.Trouver("A\\B"), "v" + std::to_string(i++));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(*v, (ValeurRegistre{REG_SZ, Utf16(t)})) << i;
    }
    EXPECT_EQ(*MagasinRegistre::TrouverValeur(*relu.Trouver(""), "racine"),
              (ValeurRegistre{REG_DWORD, {1, 0, 0, 0}}));
    // Lookup folds the ASCII letters of the key and of the name; é is left in the same case
    // because it does not fold.
    EXPECT_EQ(*MagasinRegistre::TrouverValeur(*relu.Trouver("a"), "NOM \"CITé\"\\\n"),
              (ValeurRegistre{REG_MULTI_SZ, Utf16(std::u16string(u"a\0b\0\0", 5))}));
    EXPECT_EQ(*MagasinRegistre::TrouverValeur(*relu.Trouver("A"), ""),
              (ValeurRegistre{12345, {9, 8, 7}}));
}

TEST(MagasinRegistre, LectureTolerante) {
    MagasinRegistre m;
    // Accepts CR LF, a comment line, blank lines, surplus backslashes around the key and
    // lower-case hex digits. The key then comes back in another case, and its second value
    // replaces the first, type included.
    ASSERT_TRUE(
        m.Lire("VXREGISTRE 1\r\n; note\r\n\r\n[\\A\\\\B\\]\r\n\"x\"=dword:0000000a\r\n"
               "[a\\b]\n\"X\"=\"deux\"\n"));
    ASSERT_NE(m.Trouver("A\\B"), nullptr);
    EXPECT_TRUE(m.Existe("A"));
    EXPECT_EQ(m.Trouver("A\\B")->Valeurs.size(), 1u);
    EXPECT_EQ(*MagasinRegistre::TrouverValeur(*m.Trouver("A\\B"), "x"),
              (ValeurRegistre{REG_SZ, Utf16(u"deux")}));
    // An empty text needs no header. It succeeds and leaves the store empty, so the earlier keys
    // are gone.
    EXPECT_TRUE(m.Lire(""));
    EXPECT_TRUE(m.Clefs().empty());
}

TEST(MagasinRegistre, TextesRefuses) {
    // For the entries without a note: G is no hex digit, a qword needs more than eight digits,
    // each hex byte takes two, a comma must be followed by a byte, and the type in hex() must be
    // there and fit in 32 bits.
    const char* cas[] = {
        "[A]\n",                                 // no header
        "VXREGISTRE 2\n",                        // another version
        "VXREGISTRE 1\n\"x\"=dword:00000001\n",  // a value before any key
        "VXREGISTRE 1\n[A\n",                    // unclosed key
        "VXREGISTRE 1\n[A\x01]\n",               // control character in a name
        "VXREGISTRE 1\n[A\xC3]\n",               // not UTF-8
        "VXREGISTRE 1\n[A]\n\"x\"=dword:1\n",    // short dword
        "VXREGISTRE 1\n[A]\n\"x\"=dword:0000000G\n",
        "VXREGISTRE 1\n[A]\n\"x\"=qword:00000001\n",
        "VXREGISTRE 1\n[A]\n\"x\"=hex(3):0,1\n",
        "VXREGISTRE 1\n[A]\n\"x\"=hex(3):00,\n",
        "VXREGISTRE 1\n[A]\n\"x\"=hex():00\n",
        "VXREGISTRE 1\n[A]\n\"x\"=hex(99999999999):00\n",
        "VXREGISTRE 1\n[A]\n\"x\"=\"ouvert\n",
        "VXREGISTRE 1\n[A]\n\"x\"=\"a\"b\n",   // after the closing quote
        "VXREGISTRE 1\n[A]\n\"x\"=\"\\q\"\n",  // unknown escape
        "VXREGISTRE 1\n[A]\n\"x\"=\"\\u12\"\n",
        "VXREGISTRE 1\n[A]\n\"x\"=\"\xFF\"\n",
        "VXREGISTRE 1\n[A]\n\"x\"=\"\xE0\x80\x80\"\n",  // overlong
        "VXREGISTRE 1\n[A]\n\"x\"=\"\xED\xA0\x80\"\n",  // encoded surrogate
        "VXREGISTRE 1\n[A]\n\"x\"\n",
        "VXREGISTRE 1\n[A]\nx=\"a\"\n",
        "VXREGISTRE 1\n[A]\n\"x\"=chaine\n",
    };
    for (const char* texte : cas) {
        MagasinRegistre m;
        // The store is filled first to show that a refused text leaves it empty, with neither the
        // old content nor the part already parsed.
        m.Ecrire("Avant", "v", {REG_DWORD, {1, 0, 0, 0}});
        EXPECT_FALSE(m.Lire(texte)) << texte;
        EXPECT_TRUE(m.Clefs().empty()) << texte;
    }
}

TEST(MagasinRegistre, NomsEtChemins) {
    struct Cas {
        const char* Chemin;
        const char* Normalise;  // nullptr: refused
    };
    // Surplus backslashes vanish and a lone one means the root. A slash is an ordinary character,
    // while a tab or a cut UTF-8 sequence refuses the whole path.
    const Cas cas[] = {
        {"A\\B", "A\\B"},
        {"\\A\\\\B\\", "A\\B"},
        {"", ""},
        {"\\", ""},
        {"A/B", "A/B"},
        {"A\tB", nullptr},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xC3", nullptr},
    };
    for (const auto& c : cas) {
        const auto n = MagasinRegistre::NormaliserChemin(c.Chemin);
        if (c.Normalise) {
            ASSERT_TRUE(n.has_value()) << c.Chemin;
            EXPECT_EQ(*n, c.Normalise);
        } else {
            EXPECT_FALSE(n.has_value()) << c.Chemin;
        }
    }
    MagasinRegistre m;
    m.Ecrire("Software\\Velmont", "Niveau", {REG_DWORD, {1, 0, 0, 0}});
    m.Ecrire("SOFTWARE\\VELMONT", "NIVEAU", {REG_DWORD, {2, 0, 0, 0}});
    // The two writes made one branch: the parent Software at index 0 and its child at index 1. The
    // names keep the first spelling, and the data is that of the second write.
    ASSERT_EQ(m.Clefs().size(), 2u);
    EXPECT_EQ(m.Clefs()[1].Chemin, "Software\\Velmont");
    ASSERT_EQ(m.Clefs()[1].Valeurs.size(), 1u);
    EXPECT_EQ(m.Clefs()[1].Valeurs[0].Nom, "Niveau");
    EXPECT_EQ(m.Clefs()[1].Valeurs[0].Valeur.Donnees[0], 2);
    // Only ASCII letters fold: É and é are two names.
    EXPECT_FALSE(MagasinRegistre::MemeNom("\xC3\x89", "\xC3\xA9"));
    // Sub-keys are given by their last component, not by their full path.
    EXPECT_EQ(m.SousClefs("software"), std::vector<std::string>{"Velmont"});
    EXPECT_TRUE(m.Supprimer("software\\velmont", "niveau"));
    // The value went with the first call, so there is nothing left to remove, and an unknown key
    // gets the same answer.
    EXPECT_FALSE(m.Supprimer("software\\velmont", "niveau"));
    EXPECT_FALSE(m.Supprimer("absente", "niveau"));
}

}  // namespace
}  // namespace vx::plateforme
