/*
 * Runs the spelling corrector against the Hunspell dictionaries installed on the system, then
 * against a small one written by the test. A factory turns a language tag into a corrector, which
 * lists errors as start, length and action, suggests replacements, and takes words to ignore or to
 * add. The folders searched are static state shared by all factories, so the fixture sets them
 * before and after each test. The French and English dictionaries must be installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/orthographe/CorrecteurOrthographe.h"
#include "testing/DossierTemporaire.h"

namespace vx::plateforme {

// GoogleTest finds this by the namespace of its argument, so it has to stay outside the anonymous
// namespace; without it a failed comparison would print raw bytes.
void PrintTo(const ErreurOrthographe& e, std::ostream* os) {
    *os << "{" << e.Debut << ", " << e.Longueur << ", " << int(e.Action) << "}";
}

namespace {

using A = ActionCorrective;

// The system's folder, whatever a test set before.
class CorrecteurOrthographeTest : public ::testing::Test {
protected:
    void SetUp() override {
        FabriqueCorrecteurs::DefinirDossiersDictionnaires({"/usr/share/hunspell"});
    }
    // Needed as well as the setting above: a test may leave the folders changed, or empty, for
    // whatever runs next in the same process.
    void TearDown() override {
        FabriqueCorrecteurs::DefinirDossiersDictionnaires({"/usr/share/hunspell"});
    }

    // Each call creates a separate corrector. A missing dictionary records a failure and still
    // returns null, so callers assert on the pointer before using it.
    std::unique_ptr<CorrecteurOrthographe> Correcteur(const std::u16string& ALangue) {
        auto c = FabriqueCorrecteurs().CreateSpellChecker(ALangue);
        if (!c) ADD_FAILURE() << "no dictionary for the language";
        return c;
    }

    // Binary and unconverted, so that bytes which are not valid UTF-8 reach the file as they are.
    static void EcrireOctets(const std::filesystem::path& AChemin, const std::string& AOctets) {
        std::ofstream f(AChemin, std::ios::binary);
        f << AOctets;
    }
};

TEST_F(CorrecteurOrthographeTest, ErreursEnUnitesUtf16AvecMotsRepetes) {
    auto fr = Correcteur(u"fr-FR");
    ASSERT_TRUE(fr);
    struct Cas {
        std::u16string texte;
        std::vector<ErreurOrthographe> attendues;
    };
    // Positions count UTF-16 units from 0. In "Bonjour le le monnde" the second "le" starts at 11
    // and is to be deleted, and "monnde" starts at 14 with 6 units.
    const Cas cas[] = {
        {u"", {}},
        {u"Bonjour le le monnde", {{11, 2, A::Supprimer}, {14, 6, A::Suggestions}}},
        // An emoji is two units; "é" one.
        {u"\U0001F600 Élève monnde", {{9, 6, A::Suggestions}}},
        // A paragraph end is one unit.
        {u"Bonjour.\nLe monnde", {{12, 6, A::Suggestions}}},
        // Case is ignored; anything but white space between breaks the pair.
        {u"Le  le chat", {{4, 2, A::Supprimer}}},
        {u"le, le chat", {}},
        {u"le 3 le chat", {}},
        // A repeated misspelt word: the first is misspelt, the second repeated.
        {u"monnde monnde", {{0, 6, A::Suggestions}, {7, 6, A::Supprimer}}},
        // A lone surrogate and an overlong word are text like any other.
        {std::u16string(1, char16_t(0xD800)) + u" monnde", {{2, 6, A::Suggestions}}},
        {std::u16string(300, u'a') + u" le", {{0, 300, A::Suggestions}}},
        // Elided articles are part of their word and correct.
        {u"l'homme et l’arbre", {}},
    };
    for (const Cas& c : cas) {
        // Narrowing each unit to a char garbles anything outside ASCII, which is acceptable for a
        // label shown on failure.
        SCOPED_TRACE(std::string(c.texte.begin(), c.texte.end()));
        EXPECT_EQ(fr->ComprehensiveCheck(c.texte), c.attendues);
    }
}

TEST_F(CorrecteurOrthographeTest, SuggestionsSeulementPourUnMotFaux) {
    auto fr = Correcteur(u"fr-FR");
    ASSERT_TRUE(fr);
    const auto s = fr->Suggest(u"monnde");
    // Searched for rather than compared with a full list, because the other suggestions and their
    // order depend on the installed dictionary.
    EXPECT_NE(std::find(s.begin(), s.end(), u"monde"), s.end());
    EXPECT_TRUE(fr->Suggest(u"monde").empty());
    auto en = Correcteur(u"en-US");
    ASSERT_TRUE(en);
    const auto e = en->Suggest(u"helo");
    EXPECT_NE(std::find(e.begin(), e.end(), u"hello"), e.end());
}

TEST_F(CorrecteurOrthographeTest, IgnorerVautPourCeCorrecteurSeulEtSansCasse) {
    // Two correctors for the same language, so that what one ignores can be seen not to affect the
    // other.
    auto a = Correcteur(u"fr-FR");
    auto b = Correcteur(u"fr-FR");
    ASSERT_TRUE(a && b);
    a->Ignore(u"monnde");
    EXPECT_TRUE(a->ComprehensiveCheck(u"Monnde et MONNDE").empty());
    // An ignored word counts as correct, so it gets no suggestions either.
    EXPECT_TRUE(a->Suggest(u"monnde").empty());
    EXPECT_EQ(b->ComprehensiveCheck(u"Monnde").size(), 1u);
}

TEST_F(CorrecteurOrthographeTest, AjouterRendLeMotCorrectAvecSaMajuscule) {
    auto fr = Correcteur(u"fr-FR");
    ASSERT_TRUE(fr);
    // The word must be unknown at first, or its acceptance after the addition would prove nothing.
    ASSERT_EQ(fr->ComprehensiveCheck(u"velmontage").size(), 1u);
    fr->Add(u"velmontage");
    EXPECT_TRUE(fr->ComprehensiveCheck(u"velmontage et Velmontage").empty());
    // A corrector created afterwards still reports the word: the addition belongs to one corrector
    // and is not saved in the dictionary.
    EXPECT_EQ(Correcteur(u"fr-FR")->ComprehensiveCheck(u"velmontage").size(), 1u);
}

TEST_F(CorrecteurOrthographeTest, LanguesReconnues) {
    const FabriqueCorrecteurs f;
    // Hyphen and underscore are both accepted, and so is a language without a region.
    for (const std::u16string tag : {u"fr-FR", u"fr_FR", u"en-US", u"fr"}) {
        SCOPED_TRACE(std::string(tag.begin(), tag.end()));
        EXPECT_TRUE(f.IsSupported(tag));
    }
    // Unknown, empty, and tags that would name a file elsewhere.
    const std::u16string refuses[] = {u"xx-YY",
                                      u"",
                                      u"../hunspell/fr_FR",
                                      u"/usr/share/hunspell/fr",
                                      u"fr FR",
                                      std::u16string(u"fr\0FR", 5)};
    // The last tag is built with its length, 5, because reading it up to the null would leave
    // "fr", which is supported.
    for (const std::u16string& tag : refuses) {
        SCOPED_TRACE(std::string(tag.begin(), tag.end()));
        EXPECT_FALSE(f.IsSupported(tag));
        // Creating must agree with the question above: a refused tag gives null.
        EXPECT_EQ(f.CreateSpellChecker(tag), nullptr);
    }
    const auto langues = f.LanguesDisponibles();
    EXPECT_NE(std::find(langues.begin(), langues.end(), u"fr-FR"), langues.end());
    EXPECT_NE(std::find(langues.begin(), langues.end(), u"en-US"), langues.end());
    EXPECT_TRUE(f.ServiceDisponible());
}

TEST_F(CorrecteurOrthographeTest, DictionnaireLatin1EtDossiersDonnes) {
    const tests::TDossierTemporaire dossier;
    EcrireOctets(dossier / "xq_AB.aff", "SET ISO8859-1\nTRY ea\n");
    // The first line is the word count, as Hunspell expects; \xe9 is "é" as the single byte of
    // Latin-1. The file name has an underscore, while the language is listed as "xq-AB".
    EcrireOctets(dossier / "xq_AB.dic", "2\ncaf\xe9\nth\xe9\n");
    // An affix file without its word list is no dictionary.
    EcrireOctets(dossier / "xq_CD.aff", "SET UTF-8\n");
    // Replaces the list instead of adding to it, which is why French is no longer supported below.
    FabriqueCorrecteurs::DefinirDossiersDictionnaires({dossier.Chemin().string()});
    const FabriqueCorrecteurs f;
    EXPECT_EQ(f.LanguesDisponibles(), std::vector<std::u16string>{u"xq-AB"});
    EXPECT_FALSE(f.IsSupported(u"fr-FR"));
    EXPECT_FALSE(f.IsSupported(u"xq-CD"));
    EXPECT_TRUE(f.IsSupported(u"xq"));  // the first of the language
    auto c = f.CreateSpellChecker(u"xq-AB");
    ASSERT_TRUE(c);
    // "Café" passes through the lower-case entry and "thé" as written; the unaccented "cafe" is
    // another word, found at 9 with 4 units.
    EXPECT_EQ(c->ComprehensiveCheck(u"Café thé cafe"),
              (std::vector<ErreurOrthographe>{{9, 4, A::Suggestions}}));
    const auto s = c->Suggest(u"cafe");
    EXPECT_NE(std::find(s.begin(), s.end(), u"café"), s.end());
    // A word the encoding cannot hold is reported, not mistaken for another.
    EXPECT_EQ(c->ComprehensiveCheck(u"caf\u0117").size(), 1u);
    // The existing factory sees the empty list at once, so the folders are consulted on each call
    // and not kept from its creation.
    FabriqueCorrecteurs::DefinirDossiersDictionnaires({});
    EXPECT_FALSE(f.ServiceDisponible());
}

}  // namespace
}  // namespace vx::plateforme
