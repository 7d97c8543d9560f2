// The smart search's ranking without any window: normalisation, the two
// passes at each depth, the sort, and the highlighted runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/recherche/ClassementRecherche.h"

namespace vx {
namespace {

// One expected result. The order of the list counts too, since it is compared index by index with
// the sorted results.
struct Attendu {
    String Texte;
    int Niveau;
    TMatchType Type;
};

// Runs one search from start to end: fills a fresh list, ranks it into a result set that uses the
// default comparison, and returns that set. The elements are gone when the caller reads the
// results, so a result must not depend on them.
TSearchResults Chercher(const std::vector<String>& AItems, StringView ATexte,
                        TypeSearchDepth ADepth = sdPosIndependant, int AMax = 8) {
    TElementsRecherche elements;
    for (const String& s : AItems) elements.Ajouter(s, nullptr);
    TSearchResults r;
    ClasserElements(elements, ATexte, ADepth, AMax, r);
    return r;
}

void VerifierResultats(const TSearchResults& AResultats, const std::vector<Attendu>& AAttendus) {
    // This ASSERT stops the helper before an index passes the end of the shorter list. It leaves
    // this function, not the test that called it.
    ASSERT_EQ(AResultats.Count(), static_cast<int>(AAttendus.size()));
    for (int i = 0; i < AResultats.Count(); ++i) {
        SCOPED_TRACE(Utf16VersUtf8(AAttendus[static_cast<std::size_t>(i)].Texte));
        EXPECT_EQ(AResultats[i].FString, AAttendus[static_cast<std::size_t>(i)].Texte);
        EXPECT_EQ(AResultats[i].FMatchLevel, AAttendus[static_cast<std::size_t>(i)].Niveau);
        EXPECT_EQ(AResultats[i].FMatchType, AAttendus[static_cast<std::size_t>(i)].Type);
    }
}

// The mask has one entry per character of the item as it was given, 1 where the character is
// highlighted. It is copied to a vector so that tests can compare it whole.
std::vector<int> Masque(const TResultInfo& AInfo) {
    return AInfo.FWordMask.Items();
}

TEST(ClassementRecherche, EgalitesPuisPhrasesPrecoces) {
    const TSearchResults r =
        Chercher({u"Paris", u"PARIS", u"Parisienne", u"Cap Paris", u"Sud-Ouest"}, u"paris");
    // A whole match scores 100 or 99: PARIS takes 100 although "paris" was typed, since it already
    // equals the normalised text. A phrase inside the item scores 50 less its position, counted
    // from 1: 50 - 1 = 49 in Parisienne, 50 - 5 = 45 in Cap Paris. Sud-Ouest does not match and is
    // absent.
    VerifierResultats(r, {{u"PARIS", 100, mtPerfect},
                          {u"Paris", 99, mtPerfect},
                          {u"Parisienne", 49, mtMediumPos},
                          {u"Cap Paris", 45, mtMediumPos}});
    EXPECT_EQ(Masque(r[0]), std::vector<int>(5, 1));
    EXPECT_EQ(Masque(r[3]), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1}));
}

TEST(ClassementRecherche, MotsDansLeDesordreSelonLaProfondeur) {
    const std::vector<String> items{u"Martin Saint-Jean", u"Saint Martin d'Hères"};
    // Not a phrase of the first item; SAINT at 8, then MARTIN is not after it,
    // so it is taken at 1 out of order: -50 - (8 + 1).
    VerifierResultats(Chercher(items, u"saint martin"), {{u"Saint Martin d'Hères", 49, mtMediumPos},
                                                         {u"Martin Saint-Jean", -59, mtLow}});
    const TSearchResults r = Chercher(items, u"saint martin");
    // Words found one by one are marked one by one, so the space at 7 between MARTIN and SAINT
    // stays 0. A phrase has its inner space marked as well.
    EXPECT_EQ(Masque(r[1]), (std::vector<int>{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    // The two stricter depths lose the first item: its words are there, but not in the typed
    // order, which sdPosIndependant alone accepts here.
    VerifierResultats(Chercher(items, u"saint martin", sdPosDependant),
                      {{u"Saint Martin d'Hères", 49, mtMediumPos}});
    VerifierResultats(Chercher(items, u"saint martin", sdExactContains),
                      {{u"Saint Martin d'Hères", 49, mtMediumPos}});
    // In the typed order the sum of the positions is the level.
    VerifierResultats(Chercher({u"Martin Saint-Jean"}, u"martin jean", sdPosDependant),
                      {{u"Martin Saint-Jean", -(1 + 14), mtLow}});
}

TEST(ClassementRecherche, UnMotDejaPrisNeSertPasDeuxFois) {
    // Out of order, each word needs characters of its own: "ANNE" twice
    // needs two occurrences.
    VerifierResultats(Chercher({u"Anne Marie"}, u"marie anne anne"), {});
    // MARIE is found at 6 and the first ANNE after it at 12. No ANNE follows 12, so the last word
    // falls back to the free one at 1, and that step out of order costs the extra 50: -50 - 19 =
    // -69.
    VerifierResultats(Chercher({u"Anne Marie Anne"}, u"marie anne anne"),
                      {{u"Anne Marie Anne", -50 - (6 + 12 + 1), mtLow}});
}

TEST(ClassementRecherche, PhraseTardiveRevientParLaSecondePasse) {
    const String loin = String(59, u'x') + u"Paris";  // PARIS at 60
    // As a phrase, PARIS at 60 would score 50 - 60 = -10, which the first pass does not keep. The
    // second pass finds it as a word and scores minus its position, -60. sdExactContains has no
    // such second chance, hence the empty list below.
    VerifierResultats(Chercher({loin}, u"paris"), {{loin, -60, mtLow}});
    VerifierResultats(Chercher({loin}, u"paris", sdExactContains), {});
    const String limite = String(49, u'x') + u"Paris";  // at 50: level 0
    VerifierResultats(Chercher({limite}, u"paris"), {{limite, -50, mtLow}});
    // Once MaxResults results came from the first pass, no second pass.
    VerifierResultats(Chercher({loin, u"Paris"}, u"paris", sdPosIndependant, 1),
                      {{u"Paris", 99, mtPerfect}});
}

TEST(ClassementRecherche, LaSecondePasseGardeToutAuDelaDuMaximum) {
    std::vector<String> items;
    // Builds "ba a" to "bl a". None contains the phrase "A B", and in each the B at 1 comes before
    // the A that was found, so the first pass yields nothing and all twelve come from the second.
    // The maximum of 8 decides whether that pass runs, not how many results it may add.
    for (int i = 0; i < 12; ++i) items.push_back(u"b" + String(1, Char(u'a' + i)) + u" a");
    const TSearchResults r = Chercher(items, u"a b", sdPosIndependant, 8);
    EXPECT_EQ(r.Count(), 12);
    for (const TResultInfo& info : r) EXPECT_EQ(info.FMatchType, mtLow);
}

TEST(ClassementRecherche, NiveauxEgauxParCodes) {
    // Equal levels are ordered by the code units of the original text, not of the normalised one:
    // "C" (0x43) comes before "c" (0x63), so Cap Nord precedes cap Sud although it was added last.
    VerifierResultats(Chercher({u"cap Sud", u"abc cap", u"Cap Nord"}, u"cap"),
                      {{u"Cap Nord", 49, mtMediumPos},
                       {u"cap Sud", 49, mtMediumPos},
                       {u"abc cap", 45, mtMediumPos}});
    TSearchResults r;
    // Added by hand in an order that is wrong on both keys. Sort puts the highest level first,
    // then at level 10 "Z" (0x5A) before "a" (0x61).
    r.Add({nullptr, u"abc", 10, mtLow, {}});
    r.Add({nullptr, u"Zoo", 10, mtLow, {}});
    r.Add({nullptr, u"moins", 3, mtLow, {}});
    r.Add({nullptr, u"plus", 20, mtLow, {}});
    r.Sort();
    std::vector<String> ordre;
    for (const TResultInfo& info : r) ordre.push_back(info.FString);
    EXPECT_EQ(ordre, (std::vector<String>{u"plus", u"Zoo", u"abc", u"moins"}));
}

TEST(ClassementRecherche, UnComparateurAMoiRemplaceLeDefaut) {
    // Shortest first, whatever the level.
    TSearchResults r([](const TResultInfo& L, const TResultInfo& R) {
        // Negative puts L first. The default order would be Paris 99, Parisienne 49, Cap Paris 45;
        // by length, 5, 9 and 10, the last two change places, which shows that ranking keeps the
        // comparison given to the result set.
        return static_cast<int>(L.FString.size()) - static_cast<int>(R.FString.size());
    });
    TElementsRecherche elements;
    for (const char16_t* s : {u"Paris", u"Parisienne", u"Cap Paris"}) elements.Ajouter(s, nullptr);
    ClasserElements(elements, u"paris", sdPosIndependant, 8, r);
    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(r[0].FString, u"Paris");
    EXPECT_EQ(r[1].FString, u"Cap Paris");
    EXPECT_EQ(r[2].FString, u"Parisienne");
}

TEST(ClassementRecherche, AccentsEtCasseIgnores) {
    // "elle" has no ELE in a row and is left out, so accents and case are ignored but letters are
    // not skipped.
    const TSearchResults r = Chercher({U8("Élève"), u"Eleveur", u"elle"}, u"ele");
    // Equal levels: "E" comes before "É" in code units.
    VerifierResultats(r, {{u"Eleveur", 49, mtMediumPos}, {U8("Élève"), 49, mtMediumPos}});
    EXPECT_EQ(Masque(r[1]), (std::vector<int>{1, 1, 1, 0, 0}));
    VerifierResultats(Chercher({U8("Élève")}, U8("ÉLÈVE")), {{U8("Élève"), 99, mtPerfect}});
}

TEST(ClassementRecherche, PlusieursBlancsNeDebordentPasLaPhrase) {
    const TSearchResults r = Chercher({u"Cap Paris Nord"}, u"cap   paris");
    // The typed text has 11 characters, but the phrase searched for has one space and 9
    // characters. The mask must cover those 9 and leave the space before Nord at 0.
    VerifierResultats(r, {{u"Cap Paris Nord", 49, mtMediumPos}});
    EXPECT_EQ(Masque(r[0]), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

TEST(ClassementRecherche, NormalisationDeMemeLongueur) {
    struct Cas {
        String Texte, Attendu;
    };
    // Positions found in the normalised text are used as they are on the original, for the masks
    // and the highlighted runs. Each character must therefore keep its place and its number of
    // code units, even where a full upper case would differ.
    const Cas cas[] = {
        {U8("Élève"), u"ELEVE"},
        {U8("Saint-Étienne"), u"SAINT-ETIENNE"},
        {U8("Œuvre ça"), U8("ŒUVRE CA")},
        // The full upper case of ß is two letters: kept as itself so that
        // "e" after it stays at its place.
        {U8("Straße é"), U8("STRAßE E")},
        // A decomposed accent would vanish: kept, the letter before it
        // stays unaccented in its place.
        {u"e\u0301le", u"E\u0301LE"},
        {U8("a😀é"), U8("A😀E")},
        {u"", u""},
    };
    for (const auto& c : cas) {
        const String n = NormaliserRecherche(c.Texte);
        EXPECT_EQ(n, c.Attendu) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(n.size(), c.Texte.size()) << Utf16VersUtf8(c.Texte);
    }
}

TEST(ClassementRecherche, DecoupageDesMots) {
    struct Cas {
        String Texte;
        std::vector<String> Mots;
    };
    // Quotes keep blanks inside one word, a doubled quote within them stands for one quote, and a
    // quote left open runs to the end. Runs of blanks and tabs make no empty word.
    const Cas cas[] = {
        {u"saint martin", {u"saint", u"martin"}},
        {u"  saint \t  martin ", {u"saint", u"martin"}},
        {u"\"saint martin\" jean", {u"saint martin", u"jean"}},
        {u"\"a \"\"b\"\"\"", {u"a \"b\""}},
        {u"\"ouvert", {u"ouvert"}},
        {u"", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecouperMotsRecherche(c.Texte), c.Mots) << Utf16VersUtf8(c.Texte);
}

TEST(ClassementRecherche, CacheDesNormalisesSuitLesElements) {
    TElementsRecherche elements;
    elements.Ajouter(u"Paris", nullptr);
    EXPECT_EQ(elements.Normalise(0), u"PARIS");
    // Asking for one normalised text makes the cache ready, and adding an element makes it stale
    // until the next request. After Vider, index 0 is used again and must give LYON, not the PARIS
    // computed earlier for that index.
    EXPECT_TRUE(elements.NormalisesPrets());
    elements.Ajouter(U8("Nîmes"), nullptr);
    EXPECT_FALSE(elements.NormalisesPrets());
    EXPECT_EQ(elements.Normalise(1), u"NIMES");
    elements.Vider();
    elements.Ajouter(u"Lyon", nullptr);
    EXPECT_EQ(elements.Normalise(0), u"LYON");
}

TEST(ClassementRecherche, PlagesSurlignees) {
    // A run is a start counted from 1 and a length: the mask entry at index 3 gives {4, 1}. The
    // last run touches the end of the mask and must still be closed.
    EXPECT_EQ(PlagesDuMasque(TypeListe<int>{1, 1, 0, 1, 0, 0, 1}),
              (std::vector<TPlageSurlignee>{{1, 2}, {4, 1}, {7, 1}}));
    EXPECT_TRUE(PlagesDuMasque(TypeListe<int>{0, 0}).empty());
    // Every occurrence of a word is returned, grouped by word in the order of the search: both
    // PARIS at 1 and 11, then CAP at 7. The runs are thus not sorted by position.
    EXPECT_EQ(PlagesDesMots(u"PARIS CAP PARIS", u"PARIS CAP"),
              (std::vector<TPlageSurlignee>{{1, 5}, {11, 5}, {7, 3}}));
}

}  // namespace
}  // namespace vx
