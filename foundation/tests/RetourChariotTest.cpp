#include <gtest/gtest.h>

#include "foundation/text/Chaine.h"
#include "foundation/text/RetourChariot.h"
#include "foundation/text/Utf.h"

namespace vx {
namespace {

using namespace RetourChariot;
using enum TStyleFinDeLigne;

TEST(RetourChariot, AjusterFinsDeLigne) {
    struct Cas {
        const char16_t* Texte;
        TStyleFinDeLigne Style;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {u"a\rb\nc\r\nd", sflLF, u"a\nb\nc\nd"},
        {u"a\rb\nc\r\nd", sflCRLF, u"a\r\nb\r\nc\r\nd"},
        {u"\n\r", sflCRLF, u"\r\n\r\n"},  // LF then CR: two breaks
        {u"\r\r\n", sflLF, u"\n\n"},
        {u"fin\r", sflCRLF, u"fin\r\n"},
        {u"a\r\nb", sflCRLF, u"a\r\nb"},
        {u"a\nb", sflLF, u"a\nb"},
        {u"", sflCRLF, u""},
    };
    for (const auto& c : cas) EXPECT_EQ(AjusterFinsDeLigne(c.Texte, c.Style), c.Attendu);
    EXPECT_EQ(FinsDeLigneStandard(u"a\nb\rc"), u"a\r\nb\r\nc");
}

TEST(RetourChariot, CouperLignes) {
    struct Cas {
        String Texte;
        int Largeur;
        String Attendu;
    };
    const Cas cas[] = {
        {u"un deux trois", 7, u"un \r\ndeux \r\ntrois"},
        {u"abcdefghijkl", 5, u"abcde\r\nfghij\r\nkl"},  // hard cuts inside a word
        {u"abcd efgh", 5, u"abcd \r\nefgh"},            // blank at the width itself
        {u"abcde fgh", 5, u"abcde\r\n fgh"},            // blank just after the width
        {u"aaaa bbbb\r\ncc", 5, u"aaaa \r\nbbbb\r\ncc"},
        {u"aa\r\nbb", 3, u"aa\r\nbb"},  // lines already short enough
        {u"aa\r\nbb", 6, u"aa\r\nbb"},
        {u"court", 5, u"court"},
        {u"", 5, u""},
        {u"abc", 0, u"a\r\nb\r\nc"},  // a width below 1 counts as 1
        // A hard cut never separates the halves of a surrogate pair.
        {U8("ab😀cd"), 3, U8("ab\r\n😀c\r\nd")},
        {U8("😀😀"), 1, U8("😀\r\n😀")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CouperLignes(c.Texte, u"\r\n", c.Largeur), c.Attendu)
            << Utf16VersUtf8(c.Texte) << " largeur " << c.Largeur;
}

TEST(RetourChariot, CouperLignesSelonLeStyle) {
    EXPECT_EQ(CouperLignesStyle(u"un deux trois", 7, sflLF), u"un \ndeux \ntrois");
    EXPECT_EQ(CouperLignesStyle(u"un deux trois", 7, sflCRLF), u"un \r\ndeux \r\ntrois");
    EXPECT_EQ(CouperLignesStandard(u"un deux trois", 7), u"un \r\ndeux \r\ntrois");
}

TEST(RetourChariot, UnTexteLongSeCoupeSansEpuiserLaPile) {
    String texte;
    for (int i = 0; i < 200000; ++i) texte += u"mot ";
    const String coupe = CouperLignesStandard(texte, 998);
    const auto lignes = Chaine::Decouper(coupe, u"\r\n");
    for (const String& l : lignes) EXPECT_LE(l.size(), 998u);
    String recolle;
    for (const String& l : lignes) recolle += l;
    EXPECT_EQ(recolle, texte);
}

}  // namespace
}  // namespace vx
