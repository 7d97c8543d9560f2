/*
 * Checks two kinds of file name editing: inserting a duplication suffix before the last dot, and
 * reducing a name to plain ASCII with or without spaces.
 */
#include <gtest/gtest.h>

#include "foundation/text/NomFichier.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

TEST(NomFichier, PositionDernierPointEtSuffixeDeDuplication) {
    // DernierPoint counts from 1, with 0 meaning no dot: "liste.xml" has its dot at index 5, hence
    // 6. Without a dot the suffix goes at the end.
    struct Cas {
        const char16_t* Nom;
        int DernierPoint;
        const char16_t* Duplique;
    };
    const Cas cas[] = {
        {u"liste.xml", 6, u"liste_dupl.xml"},
        {u"a.b.txt", 4, u"a.b_dupl.txt"},
        {u"nom", 0, u"nom_dupl"},
        {u"dossier.v2/nom", 8, u"dossier_dupl.v2/nom"},  // the folder part counts too
        {u".cache", 1, u"_dupl.cache"},
        {u"fin.", 4, u"fin_dupl."},
        {u"", 0, u"_dupl"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(PositionDernierPoint(c.Nom), c.DernierPoint) << Utf16VersUtf8(c.Nom);
        // The suffix is added in place, so each case works on its own copy.
        String nom = c.Nom;
        AjouterSuffixeDuplication(nom);
        EXPECT_EQ(nom, c.Duplique);
    }
}

TEST(NomFichier, NomsFichiersAscii) {
    struct Cas {
        String Texte;
        String Ascii;
        String SansEspaces;
    };
    // Accents are dropped, ligatures and ß expand to two letters, and characters forbidden in file
    // names disappear. Spaces survive even at the start, then become one underscore each: "Prix 5
    // " gives "Prix_5__".
    const Cas cas[] = {
        {U8("Écrit: a/b"), u"Ecrit ab", u"Ecrit_ab"},
        {U8("Œuvre ﬁnale de Straße"), u"OEuvre finale de Strasse", u"OEuvre_finale_de_Strasse"},
        {U8("Prix 5 € ?"), u"Prix 5  ", u"Prix_5__"},  // "€" becomes "?", then dropped
        {u"a?b*c,d\"e~f/g\\h<i>j:k|l", u"abcdefghijkl", u"abcdefghijkl"},
        {U8("日本 x"), u" x", u"_x"},
        {u"", u"", u""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(NomFichierAscii(c.Texte), c.Ascii) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(NomFichierAsciiSansEspaces(c.Texte), c.SansEspaces) << Utf16VersUtf8(c.Texte);
    }
}

}  // namespace
}  // namespace vx
