#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

using namespace Chaine;
using Parts = std::vector<String>;

TEST(Chaine, ContientCaractere) {
    EXPECT_TRUE(ContientCaractere(u'\\', u"C:\\a"));
    EXPECT_FALSE(ContientCaractere(u'/', u"C:\\a"));
    EXPECT_FALSE(ContientCaractere(u'a', u""));
}

TEST(Chaine, DernierePositionCaractere) {
    struct Cas {
        Char Caractere;
        const char16_t* Texte;
        int Depart;
        int Attendu;
    };
    const Cas cas[] = {
        {u'\\', u"C:\\a\\b", 0, 5},   // from the end
        {u'\\', u"C:\\a\\b", 4, 3},   // at or before 4
        {u'\\', u"C:\\a\\b", 5, 5},   // at 5 itself
        {u'\\', u"C:\\a\\b", 6, 5},   // the length: from the end
        {u'\\', u"C:\\a\\b", 60, 5},  // beyond: from the end
        {u'\\', u"C:\\a\\b", -3, 5}, {u'\\', u"C:\\a\\b", 2, 0}, {u'/', u"C:\\a\\b", 0, 0},
        {u'x', u"", 0, 0},           {u'x', u"x", 0, 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DernierePositionCaractere(c.Caractere, c.Texte, c.Depart), c.Attendu)
            << Utf16VersUtf8(c.Texte) << " depuis " << c.Depart;
}

TEST(Chaine, DernierePositionSousChaine) {
    struct Cas {
        const char16_t* SousChaine;
        const char16_t* Texte;
        int Depart;
        int Attendu;
    };
    const Cas cas[] = {
        {u"ab", u"abcab", 0, 4}, {u"ab", u"abcab", 3, 1},  // 3 is below the last start (4): from 3
        {u"ab", u"abcab", 4, 4},                           // not below it: from the last start
        {u"ab", u"abcab", 9, 4}, {u"aa", u"aaaa", 0, 3},   // overlapping occurrences
        {u"aa", u"aaaa", 2, 2},  {u"abcd", u"abc", 0, 0},  // longer than the text
        {u"x", u"abc", 0, 0},    {u"", u"abc", 0, 0},     {u"abc", u"abc", 0, 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DernierePositionSousChaine(c.SousChaine, c.Texte, c.Depart), c.Attendu)
            << Utf16VersUtf8(c.SousChaine) << " dans " << Utf16VersUtf8(c.Texte) << " depuis "
            << c.Depart;
}

TEST(Chaine, ExtraireJusquACaractereEtSeparateur) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Separateur;
        const char16_t* Extrait;
        const char16_t* Reste;
    };
    const Cas cas[] = {
        {u"a/b/c", u"/", u"a", u"b/c"},
        {u"abc", u"/", u"abc", u""},
        {u"", u"/", u"", u""},
        {u"/x", u"/", u"", u"x"},
        {u"x/", u"/", u"x", u""},
        {u"a - b - c", u" - ", u"a", u"b - c"},
        {u"a -b", u" - ", u"a -b", u""},
        {u"a/b", u"", u"a/b", u""},  // an empty separator is never found
    };
    for (const auto& c : cas) {
        String texte = c.Texte;
        EXPECT_EQ(ExtraireJusquASeparateur(texte, c.Separateur), c.Extrait)
            << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(texte, c.Reste) << Utf16VersUtf8(c.Texte);
        if (StringView(c.Separateur).size() == 1) {
            String texte2 = c.Texte;
            EXPECT_EQ(ExtraireJusquACaractere(texte2, c.Separateur[0]), c.Extrait);
            EXPECT_EQ(texte2, c.Reste);
        }
    }
}

TEST(Chaine, PrefixeCommun) {
    struct Cas {
        String A, B;
        bool SensibleALaCasse;
        String Attendu;
    };
    const Cas cas[] = {
        {u"C:\\Data\\A", u"c:\\data\\B", false, u"C:\\Data\\"},  // taken from A
        {u"C:\\Data\\A", u"c:\\data\\B", true, u""},
        {U8("ÉCOLE"), U8("écolier"), false, U8("ÉCOL")},
        {u"abc", u"ab", true, u"ab"},
        {u"", u"ab", false, u""},
        // Same high surrogate, different low ones: the pair is not cut.
        {U8("x😀"), U8("x😁"), true, u"x"},
        {U8("x😀y"), U8("x😀z"), true, U8("x😀")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PrefixeCommun(c.A, c.B, c.SensibleALaCasse), c.Attendu) << Utf16VersUtf8(c.A);
}

TEST(Chaine, AjouterAvecSeparateurEtAjouterLigne) {
    String t;
    AjouterAvecSeparateur(t, u"a", u"; ");
    EXPECT_EQ(t, u"a");
    AjouterAvecSeparateur(t, u"b", u"; ");
    EXPECT_EQ(t, u"a; b");
    AjouterAvecSeparateur(t, u"", u"; ");  // an empty addition still gets its separator
    EXPECT_EQ(t, u"a; b; ");
    String lignes;
    AjouterLigne(lignes, u"un");
    AjouterLigne(lignes, u"deux");
    EXPECT_EQ(lignes, u"un\r\ndeux");
}

TEST(Chaine, Decouper) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Separateur;
        int NombreMax;
        bool SupprimerEspaces;
        Parts Attendu;
    };
    const Cas cas[] = {
        {u"a.b.c", u".", 2, false, {u"a", u"b.c"}},
        {u"a.b.c", u".", -1, false, {u"a", u"b", u"c"}},
        {u"a.b.c", u".", 3, false, {u"a", u"b", u"c"}},
        {u"a.b.c", u".", 9, false, {u"a", u"b", u"c"}},
        {u"a.b.c", u".", 1, false, {u"a.b.c"}},
        {u"a.b.c", u".", 0, false, {}},
        {u"x, y ", u",", -1, true, {u"x", u"y"}},
        {u" x\t,\r\ny", u",", -1, true, {u"x", u"y"}},
        {u" x ,y", u",", -1, false, {u" x ", u"y"}},
        {u"", u".", -1, false, {u""}},
        {u"a.", u".", -1, false, {u"a", u""}},
        {u".a", u".", -1, false, {u"", u"a"}},
        {u"a..b", u".", -1, false, {u"a", u"", u"b"}},
        {u"a.b", u"", -1, false, {u"a.b"}},
        {u"l1\r\nl2\r\n", u"\r\n", -1, false, {u"l1", u"l2", u""}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Decouper(c.Texte, c.Separateur, c.NombreMax, c.SupprimerEspaces), c.Attendu)
            << Utf16VersUtf8(c.Texte) << " max " << c.NombreMax;
}

TEST(Chaine, JoindreEtDecouperAvecEchappement) {
    struct Cas {
        Parts Elements;
        String Texte;
    };
    const Cas cas[] = {
        {{u"a;b", u"c\\"}, u"a\\;b;c\\\\;"},
        {{u"a", u"b"}, u"a;b;"},
        {{u""}, u";"},
        {{u"", u"x", u""}, u";x;;"},
        {{}, u""},
        {{u"\\;"}, u"\\\\\\;;"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(JoindreAvecEchappement(c.Elements, u';', u'\\'), c.Texte);
        EXPECT_EQ(DecouperAvecEchappement(c.Texte, u';', u'\\'), c.Elements)
            << Utf16VersUtf8(c.Texte);
    }
    // The escape character takes any next character literally.
    EXPECT_EQ(DecouperAvecEchappement(u"\\a,b\\c,", u',', u'\\'), (Parts{u"a", u"bc"}));
}

TEST(Chaine, DecouperAvecEchappementRefuseUnTexteTronque) {
    for (const char16_t* texte : {u"a", u"a;b", u"a;\\", u"\\", u"a\\;"}) {
        try {
            DecouperAvecEchappement(texte, u';', u'\\');
            ADD_FAILURE() << "accepté : " << Utf16VersUtf8(texte);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), U8("Chaîne de caractères tronquée"));
        }
    }
}

TEST(Chaine, SupprimerCaracteres) {
    String t = u"a-b_c-";
    SupprimerCaracteres(t, u"-_");
    EXPECT_EQ(t, u"abc");
    String u = u"abc";
    SupprimerCaracteres(u, u"");
    EXPECT_EQ(u, u"abc");
}

TEST(Chaine, AppliquerFoldString) {
    using enum TIndicateurFoldString;
    struct Cas {
        String Texte;
        TIndicateursFoldString Indicateurs;
        String Attendu;
    };
    const Cas cas[] = {
        {U8("é"), {ifsComposite}, u"e\u0301"},
        {u"e\u0301", {ifsPrecompose}, U8("é")},
        {U8("Œuvre ﬁnale, Straße, ǆ"), {ifsDevelopperLigatures}, U8("OEuvre finale, Strasse, dž")},
        {U8("Ǆ"), {ifsDevelopperLigatures, ifsComposite}, u"DZ\u030C"},
        {U8("ﬃ ﬄ ﬅ ﬆ Ĳ æ"), {ifsDevelopperLigatures}, u"ffi ffl st st IJ ae"},
        // A lone surrogate goes through untouched.
        {U8("a") + u"\xD800" + U8("é"),
         {ifsComposite},
         u"a\xD800"
         u"e\u0301"},
        {u"", {}, u""},  // an empty text needs no mapping
    };
    for (const auto& c : cas)
        EXPECT_EQ(AppliquerFoldString(c.Texte, c.Indicateurs), c.Attendu) << Utf16VersUtf8(c.Texte);
    EXPECT_EQ(DevelopperLigatures(U8("Œil")), u"OEil");
}

TEST(Chaine, AppliquerFoldStringRefuseDesIndicateursIncoherents) {
    using enum TIndicateurFoldString;
    for (TIndicateursFoldString indicateurs :
         {TIndicateursFoldString{}, TIndicateursFoldString{ifsComposite, ifsPrecompose}}) {
        try {
            AppliquerFoldString(u"a", indicateurs);
            ADD_FAILURE() << "indicateurs acceptés : " << indicateurs.Bits();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      U8("Erreur interne (FoldString, 0x00000057) : Paramètre incorrect"));
        }
    }
}

TEST(Chaine, SupprimerAccents) {
    struct Cas {
        String Texte;
        String Attendu;
    };
    const Cas cas[] = {
        {U8("Élève à Noël, garçon"), u"Eleve a Noel, garcon"},
        {u"e\u0301te\u0301", u"ete"},  // already decomposed
        {U8("ệ"), u"e"},               // two marks
        {U8("øłđ"), U8("øłđ")},        // letters that do not decompose
        {U8("한국"), U8("한국")},      // decomposed and recomposed
        {u"", u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(SupprimerAccents(c.Texte), c.Attendu) << Utf16VersUtf8(c.Texte);
}

TEST(Chaine, NormaliserITurcs) {
    EXPECT_EQ(NormaliserITurcs(U8("İstanbul ılık İı")), u"Istanbul ilik Ii");
    EXPECT_EQ(NormaliserITurcs(U8("Éric")), U8("Éric"));
}

TEST(Chaine, NormaliserPourComparaison) {
    using enum TOptionComparaison;
    struct Cas {
        String Texte;
        TOptionsComparaison Options;
        bool ITurcs;
        String Attendu;
    };
    const Cas cas[] = {
        {U8("JÉRÔME"), {ocIgnorerCasse, ocIgnorerNonEspacants}, true, u"jerome"},
        {u"Jerome", {ocIgnorerCasse, ocIgnorerNonEspacants}, true, u"jerome"},
        {U8("Éric"), {ocIgnorerCasse}, false, U8("éric")},
        {U8("Éric"), {ocIgnorerNonEspacants}, false, u"Eric"},
        {U8("Éric"), {}, true, U8("Éric")},
        {U8("İ"), {}, true, U8("İ")},  // no options: the Turkish i's stay too
        {U8("İı"), {ocIgnorerNonEspacants}, true, u"Ii"},
        {U8("İı"), {ocIgnorerCasse}, true, u"ii"},
        {U8("ı"), {ocIgnorerCasse}, false, U8("ı")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(NormaliserPourComparaison(c.Texte, c.Options, c.ITurcs), c.Attendu)
            << Utf16VersUtf8(c.Texte) << " options " << c.Options.Bits();
}

}  // namespace
}  // namespace vx
