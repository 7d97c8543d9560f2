/*
 * Covers the reading of the command line, the quoting and splitting of shell words, and the
 * execution context chosen from them. TLigneDeCommande keeps its words in static state, which a
 * test replaces as a whole and the fixture puts back. Counts and switch lookups stop at "--",
 * while the full list goes past it. The context is a text given by the caller, the value of a
 * switch, or an identifier computed from the program's path.
 */
#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "foundation/lignecommande/ArgumentsLigneCommande.h"
#include "foundation/lignecommande/ImplContexteExecution.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

// The command line of a test: the program's path, then the given words.
class LigneDeCommande : public ::testing::Test {
protected:
    // The words are static and would otherwise still be there for the tests that follow.
    void TearDown() override { TLigneDeCommande::RetablirParametres(); }
    static void Definir(std::vector<String> AMots) {
        AMots.insert(AMots.begin(), u"/opt/velmont/bin/Console");
        TLigneDeCommande::DefinirParametres(std::move(AMots));
    }
};

TEST_F(LigneDeCommande, LaFinDesParametresCacheLaSuite) {
    Definir({u"-a", u"x", u"--", u"-b"});
    // The program's path is not counted and the count stops before "--", which leaves "-a" and
    // "x".
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
    EXPECT_FALSE(TLigneDeCommande::ParametrePresent(u"b"));
    String valeur;
    EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"a", valeur));
    EXPECT_EQ(valeur, u"x");
    EXPECT_EQ(TLigneDeCommande::ParamStr(0), u"/opt/velmont/bin/Console");
    EXPECT_EQ(TLigneDeCommande::ParamStr(2), u"x");
    EXPECT_EQ(TLigneDeCommande::ParamStr(3), u"");  // "--" itself is not read
    // An index out of range, negative or too high, gives empty text and no error.
    EXPECT_EQ(TLigneDeCommande::ParamStr(-1), u"");
    const std::vector<String> tous{u"-a", u"x", u"--", u"-b"};
    EXPECT_EQ(TLigneDeCommande::TousLesParametres(), tous);
}

TEST_F(LigneDeCommande, NombreDeParametres) {
    // The first "--" ends the count; a second one changes nothing.
    const std::pair<std::vector<String>, int> cas[] = {
        {{}, 0}, {{u"--"}, 0}, {{u"-a"}, 1}, {{u"-a", u"b", u"c"}, 3}, {{u"a", u"--", u"--"}, 1}};
    for (const auto& [mots, n] : cas) {
        Definir(mots);
        EXPECT_EQ(TLigneDeCommande::ParamCount(), n);
    }
}

TEST_F(LigneDeCommande, LesDeuxFormesDeSwitchEtLaCasse) {
    // A switch is one "-" or "/" followed by the exact name: case counts, and neither a longer
    // name nor a doubled dash matches.
    const std::pair<String, bool> cas[] = {
        {u"-Serveur", true},   {u"/Serveur", true},   {u"-serveur", false}, {u"Serveur", false},
        {u"--Serveur", false}, {u"-Serveurs", false}, {u"\\Serveur", false}};
    for (const auto& [mot, present] : cas) {
        Definir({mot, u"C1"});
        EXPECT_EQ(TLigneDeCommande::ParametrePresent(u"Serveur"), present) << Utf16VersUtf8(mot);
        EXPECT_EQ(TLigneDeCommande::IemeParametreEst(1, u"Serveur"), present);
        String valeur = u"avant";
        EXPECT_EQ(TLigneDeCommande::ValeurParam(u"Serveur", valeur), present);
        // An absent switch leaves the output untouched, unlike a switch without a value, which
        // empties it.
        EXPECT_EQ(valeur, present ? u"C1" : u"avant");
    }
}

TEST_F(LigneDeCommande, ValeurDUnSwitchEnDernier) {
    // The switch has no readable word after it, either because it is last or because "--" hides
    // "C1". It is still found, with an empty value.
    for (const std::vector<String>& mots : {std::vector<String>{u"-a", u"-Serveur"},
                                            std::vector<String>{u"-Serveur", u"--", u"C1"}}) {
        Definir(mots);
        String valeur = u"avant";
        EXPECT_TRUE(TLigneDeCommande::ValeurParam(u"Serveur", valeur));
        EXPECT_EQ(valeur, u"");
    }
}

TEST_F(LigneDeCommande, LaPremiereOccurrenceDonneLaValeur) {
    // Both forms name the same switch, so the first in the line gives the value.
    Definir({u"-Contexte", u"C1", u"/Contexte", u"C2"});
    String valeur;
    ASSERT_TRUE(TLigneDeCommande::ValeurParam(u"Contexte", valeur));
    EXPECT_EQ(valeur, u"C1");
}

TEST_F(LigneDeCommande, UnNouveauJeuDeParametresRemplaceLeNombreGarde) {
    Definir({u"-a", u"b", u"c"});
    // Asked for before the words change, so that a kept count exists: if it survived the change,
    // the next check would see 3 instead of 1.
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 3);
    Definir({u"-a"});
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 1);
    EXPECT_EQ(TLigneDeCommande::ParamStr(2), u"");
}

TEST_F(LigneDeCommande, SansRemplacementCeSontLesMotsDuProcessus) {
    TLigneDeCommande::RetablirParametres();
    const String exe = TLigneDeCommande::ParamStr(0);
    ASSERT_FALSE(exe.empty());
    // Word 0 must be an absolute path. The check after it ties this test to the name of the test
    // program.
    EXPECT_EQ(exe[0], u'/');
    EXPECT_NE(exe.find(u"foundation_tests"), String::npos);
}

TEST(ArgumentsLigneCommande, CitationDUnArgument) {
    // Words made of plain characters stay bare; others, "é" and the empty word included, go
    // between single quotes, where the shell expands nothing. A single quote cannot stand inside
    // them, so it closes the quotes, is escaped, and opens them again.
    const std::pair<String, String> cas[] = {
        {u"-a", u"-a"},
        {u"/opt/App_1.2/x=y,z:w@h%", u"/opt/App_1.2/x=y,z:w@h%"},
        {u"", u"''"},
        {u"a b", u"'a b'"},
        {u"it's", u"'it'\\''s'"},
        {u"$HOME", u"'$HOME'"},
        {u"X:\\App.exe", u"'X:\\App.exe'"},
        {u"é", u"'é'"},
        {u"a;rm -rf /", u"'a;rm -rf /'"},
    };
    for (const auto& [argument, cite] : cas) EXPECT_EQ(ArgumentCite(argument), cite);
}

TEST(ArgumentsLigneCommande, DecoupageDesFormesDuShell) {
    // Pieces that touch form one word, and a pair of empty quotes is a word of its own. A
    // backslash is plain text between single quotes; between double quotes it goes away before a
    // quote, a dollar or another backslash but stays before "b". Variables, wildcards and
    // backquotes are not expanded.
    const std::pair<String, std::vector<String>> cas[] = {
        {u"", {}},
        {u"  a\tb \n c ", {u"a", u"b", u"c"}},
        {u"'a b' \"c d\"", {u"a b", u"c d"}},
        {u"a'b'\"c\"d", {u"abcd"}},
        {u"'' \"\"", {u"", u""}},
        {u"'a\\b' \"a\\b\" \"\\\"\\$\\\\\"", {u"a\\b", u"a\\b", u"\"$\\"}},
        {u"a\\ b \\'", {u"a b", u"'"}},
        {u"$HOME *.txt `x`", {u"$HOME", u"*.txt", u"`x`"}},
    };
    for (const auto& [ligne, mots] : cas) {
        // Filled beforehand to show that the result replaces the list and is not added to it.
        std::vector<String> lus{u"reste"};
        EXPECT_TRUE(DecouperArguments(ligne, lus)) << Utf16VersUtf8(ligne);
        EXPECT_EQ(lus, mots) << Utf16VersUtf8(ligne);
    }
}

TEST(ArgumentsLigneCommande, LignesMalFormees) {
    // An unclosed quote or a final backslash makes the whole line fail. The list is emptied even
    // when a complete word came first, as in the second line; in the last one the escaped quote
    // does not close the text.
    for (const String& ligne :
         {String(u"'a"), String(u"a \"b"), String(u"a\\"), String(u"\"a\\\"")}) {
        std::vector<String> lus{u"reste"};
        EXPECT_FALSE(DecouperArguments(ligne, lus)) << Utf16VersUtf8(ligne);
        EXPECT_TRUE(lus.empty());
    }
}

TEST(ArgumentsLigneCommande, JoindrePuisDecouperRendLesMemesMots) {
    // Words that need quoting, the empty one among them, must come back unchanged and in the same
    // number.
    const std::vector<String> mots{u"/opt/App", u"",   u"a b", u"it's", u"\"q\"",
                                   u"\\",       u"$x", u"-a",  u"é è"};
    const String ligne = JoindreArguments(mots);
    std::vector<String> lus;
    ASSERT_TRUE(DecouperArguments(ligne, lus));
    EXPECT_EQ(lus, mots);
    // Single blanks separate the words and none follows the last.
    EXPECT_EQ(JoindreArguments({u"X", u"-a", u"b"}), u"X -a b");
}

// The default context, computed apart: MD5 of the upper-cased path, the
// first three fields of the GUID read little-endian.
TEST(ContexteExecution, ContexteParDefautDuChemin) {
    EXPECT_EQ(ContexteParDefaut(u"/opt/velmont/bin/Console"),
              u"{C619001C-AA0C-2E23-2B98-87458E5A59EC}");
    // The same path in capitals gives the same identifier, because the case is removed before
    // hashing.
    EXPECT_EQ(ContexteParDefaut(u"/OPT/VELMONT/BIN/CONSOLE"),
              u"{C619001C-AA0C-2E23-2B98-87458E5A59EC}");
    EXPECT_EQ(ContexteParDefaut(u"/opt/vélmont/été/Console"),
              u"{2D701170-95F6-3AE0-0E77-B5CED37A8196}");
}

TEST_F(LigneDeCommande, OrigineDuContexte) {
    struct Cas {
        std::vector<String> Mots;
        String Texte;
        bool ParDefaut;
        String Attendu;
    };
    // The given text comes first, then the value of the switch, then the identifier made from the
    // path if the default is allowed. In the third case the default is refused but not needed. In
    // the last one "--" hides the switch, so the identifier is used.
    const Cas cas[] = {
        {{u"-Serveur", u"C1"}, u"Donne", false, u"Donne"},
        {{u"-Serveur", u"C1"}, u"", true, u"C1"},
        {{u"/Serveur", u"C2"}, u"", false, u"C2"},
        {{u"-a"}, u"", true, u"{C619001C-AA0C-2E23-2B98-87458E5A59EC}"},
        {{u"--", u"-Serveur", u"C1"}, u"", true, u"{C619001C-AA0C-2E23-2B98-87458E5A59EC}"},
    };
    for (const Cas& c : cas) {
        Definir(c.Mots);
        const RefPtr<IContexteExecution> ctx =
            CreerContexteExecution(u"Serveur", 2, c.Texte, c.ParDefaut, false);
        ASSERT_TRUE(ctx);
        EXPECT_EQ(ctx->Contexte(), c.Attendu);
        EXPECT_EQ(ctx->Genre(), 2);
        // The associated text is empty until it is set.
        EXPECT_EQ(ctx->TexteAssocie(), u"");
    }
}

TEST_F(LigneDeCommande, ContexteAbsent) {
    Definir({u"-serveur", u"C1"});
    // The switch differs in case and so is not found, and no default is allowed. With the last
    // argument true the result is a null pointer; with false it is an exception.
    EXPECT_FALSE(CreerContexteExecution(u"Serveur", 0, u"", false, true));
    try {
        CreerContexteExecution(u"Serveur", 0, u"", false, false);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");
    }
}

TEST(ContexteExecution, TexteAssocie) {
    RefPtr<IContexteExecution> ctx = Creer<TContexteExecution>(1, u"C");
    ctx->SetTexteAssocie(u"associé");
    EXPECT_EQ(ctx->TexteAssocie(), u"associé");
    // Setting the associated text leaves the context as it was.
    EXPECT_EQ(ctx->Contexte(), u"C");
    EXPECT_TRUE(Supports<IContexteExecution>(ctx.get()));
}

}  // namespace
}  // namespace vx
