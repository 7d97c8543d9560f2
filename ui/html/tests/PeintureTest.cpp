#include <gtest/gtest.h>

#include "foundation/tests/DossierTemporaire.h"
#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

// Painted with the font of fixed metrics (8 x 16 px, margin 3).
struct TPeinture {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;

    explicit TPeinture(StringView ASource, TypeDrawOptions AOptions = {},
                       TRect ARect = {0, 0, 200, 1000}) {
        Document.SetCouleursAuto(false);
        Document.SetHTMLString(ASource);
        Document.Draw(ARect, AOptions, Erreurs);
    }
};

TEST(Peinture, BackgroundsAndShadows) {
    struct Cas {
        StringView Source;
        std::vector<std::string> Dessins;
    };
    for (const Cas& c : {
             // The block's border box is filled before its text is painted (the
             // words are painted on the block's brush).
             Cas{u"<div style=\"background-color:#FF0000\">ab</div>",
                 {"Remplir(0,0,200,1000) #FFFFFF", "Remplir(3,3,197,25) #FF0000",
                  "Remplir(3,3,19,19) #FF0000", "Texte(3,3) \"ab\" #000000"}},
             // An inline background fills the word's extent.
             Cas{u"<mark>ab</mark>",
                 {"Remplir(0,0,200,1000) #FFFFFF", "Remplir(3,3,19,19) #FFFF00",
                  "Texte(3,3) \"ab\" #000000"}},
             // The shadow is painted first, moved by its offset.
             Cas{u"<span style=\"text-shadow:2px 1px #0000FF\">ab</span>",
                 {"Remplir(0,0,200,1000) #FFFFFF", "Texte(5,4) \"ab\" #0000FF",
                  "Texte(3,3) \"ab\" #000000"}},
         }) {
        TPeinture p(c.Source);
        EXPECT_EQ(p.Hote.FDessins, c.Dessins) << Utf16VersUtf8(c.Source);
    }
}

TEST(Peinture, NestedBackgroundsAreMeasuredOnce) {
    // Each block with a background is measured before it is painted; one
    // already measured by an enclosing block is painted at once, so a deep
    // nest costs one measure and one paint of its words, not one per level.
    String source;
    for (int i = 0; i < 30; ++i) source += u"<div style=\"background-color:#00FF00\">";
    source += u"ab";
    TPeinture p(source);
    EXPECT_LT(p.Hote.FNombreMesures, 10);
    // Every level is still filled, outermost first, then the word.
    std::vector<std::string> fonds;
    for (const std::string& d : p.Hote.FDessins)
        if (d.starts_with("Remplir")) fonds.push_back(d);
    ASSERT_EQ(fonds.size(), 32u);
    EXPECT_EQ(fonds[1], "Remplir(3,3,197,25) #00FF00");
    EXPECT_EQ(fonds[30], "Remplir(3,3,197,25) #00FF00");
    EXPECT_EQ(p.Hote.FDessins.back(), "Texte(3,3) \"ab\" #000000");
}

TEST(Peinture, BackgroundHooks) {
    THoteMetriquesFixes hote;
    THtmlDocument d(&hote);
    d.SetHTMLString(u"a");
    TRect appel;
    d.FOnBackgroundReady = [&](THtmlDocument* ADoc, IHoteHtml* AHote, const TRect& R) {
        EXPECT_EQ(ADoc, &d);
        EXPECT_EQ(AHote, &hote);
        EXPECT_EQ(hote.FDessins.size(), 1u);  // after the fill, before the text
        appel = R;
    };
    TypeDrawErrors e;
    d.Draw({0, 0, 50, 40}, {}, e);
    EXPECT_EQ(appel, (TRect{0, 0, 50, 40}));
    EXPECT_TRUE(d.FLoaded);
    hote.FDessins.clear();
    appel = {};
    d.Draw({0, 0, 50, 40}, {doDoNotEraseBkg}, e);
    EXPECT_EQ(hote.FDessins, (std::vector<std::string>{"Texte(3,3) \"a\" #000000"}));
    EXPECT_EQ(appel, TRect{});
    d.Draw({0, 0, 50, 40}, {doCalcSize}, e);
    EXPECT_FALSE(d.FLoaded);
}

TEST(Peinture, ClippedNowrapTextEndsWithAnEllipsis) {
    TPeinture p(
        u"<div style=\"width:40px;height:20px;overflow:hidden;white-space:nowrap\">aaa bbb "
        u"ccc</div>");
    EXPECT_EQ(p.Hote.FDessins.back(), "Texte(35,3) \"bbb \" #000000 ellipsis 43");
}

TEST(Peinture, HorizontalRules) {
    struct Cas {
        StringView Source;
        std::string Trait;  // the dark line, in the middle of the line the rule opens
    };
    for (const Cas& c : {
             Cas{u"<hr>", "Ligne(3,17,197,17) 1 solid #696969"},
             // A width alone is centred; a left margin starts the rule there.
             Cas{u"<hr style=\"width:40px\">", "Ligne(80,17,120,17) 1 solid #696969"},
             Cas{u"<hr style=\"width:40px;margin-left:10px\">",
                 "Ligne(13,17,53,17) 1 solid #696969"},
             Cas{u"<hr style=\"width:40px;margin-right:10px\">",
                 "Ligne(147,17,187,17) 1 solid #696969"},
         }) {
        TPeinture p(c.Source);
        ASSERT_EQ(p.Hote.FDessins.size(), 4u) << Utf16VersUtf8(c.Source);
        EXPECT_EQ(p.Hote.FDessins[1], c.Trait) << Utf16VersUtf8(c.Source);
    }
}

TEST(Peinture, LineBreakRecordsItsLine) {
    TPeinture p(u"<br>a");
    EXPECT_EQ(p.Document.FFlatChildNodes.at(0)->FRects,
              (std::vector<TRect>{TRect{3, 25, 197, 31}}));
}

TEST(Peinture, NodeFontSizes) {
    struct Cas {
        StringView Source;
        TypeDrawOptions Options;
        int Taille;
    };
    for (const Cas& c : {
             Cas{u"<span style=\"font-size:20pt\">a</span>", {}, 20},
             Cas{u"<span style=\"font-size:20px\">a</span>", {}, 15},
             Cas{u"<span style=\"font-size:20pt\">a</span>", {doForceFontSize}, 8},
             Cas{u"<span style=\"font-size:20pt\" overrideftsize>a</span>", {doForceFontSize}, 20},
             Cas{u"<h1>a</h1>", {doForceFontSize}, 16},
         }) {
        TPeinture p(c.Source, c.Options);
        EXPECT_EQ(p.Document.GetNodeFontSize(*p.Document.FFlatChildNodes.at(0)), c.Taille)
            << Utf16VersUtf8(c.Source);
    }
}

TEST(Peinture, LineHeightNeedsAContent) {
    THoteMetriquesFixes hote;
    THtmlDocument d(&hote);
    EXPECT_THROW(d.GetLineHeight(), EContentException);
}

TEST(Peinture, SinglePageDrawsClearThePageState) {
    TPeinture p(u"a");
    p.Document.FPagesHeights = {100, 200};
    p.Document.FPageIndex = 1;
    TypeDrawErrors e;
    p.Document.Draw({0, 0, 200, 1000}, {}, e);
    EXPECT_TRUE(p.Document.FPagesHeights.empty());
    EXPECT_EQ(p.Document.FPageIndex, 0);
}

class SauvegardeSource : public test::DossierTemporaire {};

TEST_F(SauvegardeSource, WritesTheSourceWithALineEnd) {
    THtmlDocument d;
    d.SetHTMLString(u"<p>\u00E9t\u00E9</p>");
    const String chemin = Chemin("source.html");
    d.SaveToFile(chemin);
    const Octets octets = LireFichier(chemin);
    EXPECT_EQ(std::string(octets.begin(), octets.end()), "<p>\xC3\xA9t\xC3\xA9</p>\n");
}

}  // namespace
}  // namespace vx
