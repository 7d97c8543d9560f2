// The text rules with a font of fixed metrics: every character 8 pixels,
// cells 16 pixels high (ascent 13, descent 3).

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/window/DispositionTexte.h"
#include "ui/window/MetriquesFixes.h"
#include "ui/window/TexteGdi.h"

namespace vx {
namespace {

// Each line as "x,y:text" (segments joined by "|" with their x).
std::vector<std::string> Lignes(const TDispositionTexte& ADisposition) {
    std::vector<std::string> lignes;
    for (const TLigneTexte& l : ADisposition.Lignes) {
        std::string texte = std::to_string(l.X) + "," + std::to_string(l.Y) + ":";
        for (std::size_t i = 0; i < l.Segments.size(); ++i) {
            if (i > 0) texte += "|" + std::to_string(l.Segments[i].X) + "=";
            texte += Utf16VersUtf8(l.Segments[i].Texte);
        }
        lignes.push_back(texte);
    }
    return lignes;
}

TEST(DispositionTexte, PlacementDesLignes) {
    const TMetriquesFixes m;
    struct Cas {
        const char16_t* Texte;
        TRect Rect;
        std::uint32_t Flags;
        std::vector<std::string> Attendu;
    };
    const Cas cas[] = {
        {u"abc", {0, 0, 100, 40}, DT_LEFT, {"0,0:abc"}},
        {u"abc", {0, 0, 100, 40}, DT_CENTER, {"38,0:abc"}},
        {u"abc", {0, 0, 101, 40}, DT_CENTER, {"38,0:abc"}},
        {u"abc", {10, 0, 100, 40}, DT_RIGHT, {"76,0:abc"}},
        {u"abc", {0, 0, 100, 40}, DT_SINGLELINE | DT_VCENTER, {"0,12:abc"}},
        {u"abc", {0, 0, 100, 40}, DT_SINGLELINE | DT_BOTTOM, {"0,24:abc"}},
        // Vertical placement only for a single line.
        {u"abc", {0, 0, 100, 40}, DT_VCENTER, {"0,0:abc"}},
        // Line ends: CR LF, LF, CR; a final one adds no line.
        {u"a\r\nb\nc\rd\n", {0, 0, 100, 40}, 0, {"0,0:a", "0,16:b", "0,32:c", "0,48:d"}},
        {u"a\nb", {0, 0, 100, 40}, DT_SINGLELINE, {"0,0:a\nb"}},
        // Word break at blanks, blanks at the break dropped.
        {u"aaa bbb", {0, 0, 40, 40}, DT_WORDBREAK, {"0,0:aaa", "0,16:bbb"}},
        {u"aaa bbb", {0, 0, 56, 40}, DT_WORDBREAK, {"0,0:aaa bbb"}},
        {u"aa bb   cc", {0, 0, 48, 40}, DT_WORDBREAK, {"0,0:aa bb", "0,16:cc"}},
        {u"aa bb", {0, 0, 32, 40}, DT_WORDBREAK | DT_CENTER, {"8,0:aa", "8,16:bb"}},
        // A word longer than the width stays whole.
        {u"abcdefghij x", {0, 0, 40, 40}, DT_WORDBREAK, {"0,0:abcdefghij", "0,16:x"}},
        // No break without DT_WORDBREAK, nor with DT_SINGLELINE.
        {u"aaa bbb", {0, 0, 40, 40}, DT_WORDBREAK | DT_SINGLELINE, {"0,0:aaa bbb"}},
        // Prefix characters are drawn as written.
        {u"&File", {0, 0, 100, 40}, 0, {"0,0:&File"}},
        {u"&File", {0, 0, 100, 40}, DT_NOPREFIX, {"0,0:&File"}},
        // Captions: their accelerator prefixes are taken out, centred on
        // what is drawn; "&&" is one "&", a final "&" goes; DT_NOPREFIX wins.
        {u"&Oui", {0, 0, 100, 40}, DT_ACCELERATEURS | DT_CENTER, {"38,0:Oui"}},
        {u"Noir && &blanc&", {0, 0, 200, 40}, DT_ACCELERATEURS, {"0,0:Noir & blanc"}},
        {u"&Oui", {0, 0, 100, 40}, DT_ACCELERATEURS | DT_NOPREFIX, {"0,0:&Oui"}},
        // Tabs: to the next multiple of 8 average widths (64 px).
        {u"a\tb", {0, 0, 200, 40}, DT_EXPANDTABS, {"0,0:a|64=b"}},
        {u"abcdefghi\tb", {0, 0, 200, 40}, DT_EXPANDTABS, {"0,0:abcdefghi|128=b"}},
        {u"", {0, 0, 100, 40}, 0, {"0,0:"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        EXPECT_EQ(Lignes(DisposerTexte(m, c.Texte, c.Rect, c.Flags)), c.Attendu);
    }
}

TEST(DispositionTexte, PointsDeSuspension) {
    const TMetriquesFixes m;
    struct Cas {
        const char16_t* Texte;
        int Largeur;
        std::uint32_t Flags;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        // 80 px into 50: "..." takes 24, 3 characters fit before it.
        {u"abcdefghij", 50, DT_END_ELLIPSIS, u"abc..."},
        {u"abcdefghij", 80, DT_END_ELLIPSIS, u"abcdefghij"},
        {u"abcdefghij", 79, DT_END_ELLIPSIS, u"abcdef..."},
        {u"abcdefghij", 50, DT_WORD_ELLIPSIS, u"abc..."},
        {u"abcdefghij", 10, DT_END_ELLIPSIS, u"..."},
        {u"abcdefghij", 50, 0, u"abcdefghij"},
        // A surrogate pair is one character and never cut in two.
        {u"ab\U0001F600cdef", 48, DT_END_ELLIPSIS, u"ab\U0001F600..."},
        {u"ab\U0001F600cdef", 47, DT_END_ELLIPSIS, u"ab..."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        const TDispositionTexte d =
            DisposerTexte(m, c.Texte, {0, 0, c.Largeur, 16}, c.Flags | DT_SINGLELINE);
        ASSERT_EQ(d.Lignes.size(), 1u);
        ASSERT_EQ(d.Lignes[0].Segments.size(), 1u);
        EXPECT_EQ(d.Lignes[0].Segments[0].Texte, String(c.Attendu));
        if (c.Flags != 0 && c.Largeur >= 24) {
            EXPECT_LE(d.Lignes[0].Largeur, c.Largeur);
        }
    }
    // Each overlong line of a broken text is cut on its own.
    const TDispositionTexte d =
        DisposerTexte(m, u"ab abcdefghij", {0, 0, 50, 100}, DT_WORDBREAK | DT_END_ELLIPSIS);
    EXPECT_EQ(Lignes(d), (std::vector<std::string>{"0,0:ab", "0,16:abc..."}));
}

TEST(DispositionTexte, RectangleCalcule) {
    const TMetriquesFixes m;
    struct Cas {
        const char16_t* Texte;
        TRect Rect;
        std::uint32_t Flags;
        TRect Attendu;
        int Hauteur;
    };
    const Cas cas[] = {
        {u"abc", {5, 7, 100, 100}, DT_SINGLELINE, {5, 7, 29, 23}, 16},
        // Two words that do not fit together: two line heights.
        {u"Bonjour monde", {0, 0, 60, 100}, DT_WORDBREAK, {0, 0, 56, 32}, 32},
        {u"a\nbbbb\ncc", {0, 0, 10, 10}, 0, {0, 0, 32, 48}, 48},
        // The widest word widens the rectangle.
        {u"abcdefghij", {0, 0, 40, 100}, DT_WORDBREAK, {0, 0, 80, 16}, 16},
        {u"abcdefghij", {0, 0, 40, 100}, DT_SINGLELINE | DT_END_ELLIPSIS, {0, 0, 40, 16}, 16},
        {u"", {3, 3, 100, 100}, 0, {3, 3, 3, 19}, 16},
        // Placed lower: the height counts from the rectangle's top.
        {u"abc", {0, 0, 100, 40}, DT_SINGLELINE | DT_BOTTOM, {0, 0, 24, 16}, 40},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Texte));
        const TDispositionTexte d = DisposerTexte(m, c.Texte, c.Rect, c.Flags | DT_CALCRECT);
        EXPECT_EQ(d.Rect, c.Attendu);
        EXPECT_EQ(d.Hauteur, c.Hauteur);
    }
}

TEST(MetriquesFixes, PositionsEtEncre) {
    const TMetriquesFixes m;
    EXPECT_EQ(m.Largeur(u"abc"), 24);
    // The private-use area and pairs are characters like the others.
    EXPECT_EQ(m.Largeur(u"\uF188\uE945"), 16);
    EXPECT_EQ(m.Largeur(u"\U0001F600"), 8);
    EXPECT_EQ(m.Positions(u"a\U0001F600b"), (std::vector<int>{0, 8, 16, 16, 24}));
    EXPECT_EQ(m.Encre(u" ab "), (TRect{8, 3, 24, 13}));
    EXPECT_TRUE(m.Encre(u"  \t").EstVide());
}

}  // namespace
}  // namespace vx
