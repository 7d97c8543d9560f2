#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

// A document laid out and painted with the font of fixed metrics: every
// character 8 px wide, lines of 16 px plus 6 px of spacing, a margin of 3.
struct TMiseEnPage {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;
    TRect Resultat;

    explicit TMiseEnPage(StringView ASource, TRect ARect = {0, 0, 200, 1000},
                         TypeDrawOptions AOptions = {doViewerMode}, int APixelsParPouce = 96)
        : Hote(APixelsParPouce) {
        Document.SetHTMLString(ASource);
        Resultat = Document.Draw(ARect, AOptions, Erreurs);
    }
    std::string Dump() const { return Utf16VersUtf8(DumpDisposition(Document)); }
    // The drawing calls whose text starts with APrefixe, in order.
    std::vector<std::string> Dessins(std::string_view APrefixe) const {
        std::vector<std::string> r;
        for (const std::string& d : Hote.FDessins)
            if (d.starts_with(APrefixe)) r.push_back(d);
        return r;
    }
    // The tops of the drawn words, in order.
    std::vector<int> HautsDesMots() const {
        std::vector<int> r;
        for (const THtmlContent* n : Document.FFlatChildNodes)
            for (const TRect& w : n->FRects)
                if (THtmlDocument::TestInLineType(n, {hiText})) r.push_back(w.Top);
        return r;
    }
};

TEST(Disposition, DumpOfParagraphs) {
    // One blank line (22 px) before the first paragraph, one after each, none
    // between them: "a" at 3 + 22, "b" right after the line of "a" and its
    // blank line.
    TMiseEnPage m(u"<p>a</p><p>b</p>");
    EXPECT_EQ(m.Dump(),
              "html [3,3,197,116] [3,3,14,113]\n"
              "  p [3,3,197,69] [3,3,197,69]\n"
              "    txt\n"
              "      [3,25,11,41] \"a\"\n"
              "  p [3,69,197,113] [3,69,197,113]\n"
              "    txt\n"
              "      [3,69,11,85] \"b\"\n");
    EXPECT_TRUE(m.Erreurs.EstVide());
}

TEST(Disposition, BlankLinesAroundParagraphs) {
    struct Cas {
        StringView Source;
        TypeDrawOptions Options;
        std::vector<int> Hauts;
    };
    for (const Cas& c : {
             Cas{u"<p>a</p><p>b</p>", {}, {25, 69}},
             Cas{u"<p>a</p><p>b</p>", {doCompactMode}, {3, 25}},
             // A paragraph in a list item adds no blank line.
             Cas{u"<ul><li><p>a</p><p>b</p></li></ul>", {}, {3, 25}},
             Cas{u"<blockquote><p>a</p></blockquote>x", {}, {25, 69}},
             // A heading starts a new line, even at the top.
             Cas{u"<h1>a</h1>b", {}, {25, 47}},
             Cas{u"a<br>b<br><br>c", {}, {3, 25, 69}},
         }) {
        TMiseEnPage m(c.Source, {0, 0, 200, 1000}, c.Options);
        EXPECT_EQ(m.HautsDesMots(), c.Hauts) << Utf16VersUtf8(c.Source);
    }
}

TEST(Disposition, BlockquoteIsIndentedOnBothSides) {
    // Three line heights of 16 px on each side of a 194 px wide area.
    TMiseEnPage m(u"<blockquote>aaaa bbbb cccc dddd eeee ffff gggg</blockquote>");
    const auto& mots = m.Document.FFlatChildNodes.at(1)->FRects;
    ASSERT_GT(mots.size(), 2u);
    EXPECT_EQ(mots.front().Left, 3 + 48);
    int droite = 0;
    for (const TRect& r : mots) droite = std::max(droite, r.Right);
    EXPECT_LE(droite, 197 - 48);
    EXPECT_GT(droite, 197 - 48 - 40);
    EXPECT_GT(mots.back().Top, mots.front().Top);
}

TEST(Disposition, WordsBreakAfterBreakingCharacters) {
    struct Cas {
        StringView Source;
        int Largeur;  // of the drawing rect
        std::string Dump;
    };
    for (const Cas& c : {
             // Room for two characters: "a-b" breaks after the hyphen.
             Cas{u"a-b", 22,
                 "html [3,3,19,44] [3,3,22,25]\n  txt\n    [3,3,19,19] \"a-\"\n"
                 "    [3,25,11,41] \"b\"\n"},
             // An opening bracket stays with its word.
             Cas{u"a (x)", 30,
                 "html [3,3,27,44] [3,3,30,25]\n  txt\n    [3,3,19,19] \"a \"\n"
                 "    [3,25,27,41] \"(x)\"\n"},
         }) {
        TMiseEnPage m(c.Source, {0, 0, c.Largeur, 1000});
        EXPECT_EQ(m.Dump(), c.Dump) << Utf16VersUtf8(c.Source);
    }
}

TEST(Disposition, BlanksAtTheStartOfAnInline) {
    // Each inline starts by dropping blanks, but a lone space between two
    // inlines stays.
    TMiseEnPage m(u"<b>a</b><i> b</i>");
    EXPECT_NE(m.Dump().find("[11,3,19,19] \" \"\n"), std::string::npos) << m.Dump();
    EXPECT_NE(m.Dump().find("[19,3,27,19] \"b\"\n"), std::string::npos) << m.Dump();
    // Inside pre, blanks at the start are kept.
    TMiseEnPage pre(u"<pre>  a</pre>");
    EXPECT_NE(pre.Dump().find("[3,3,19,19] \"  \"\n      [19,3,27,19] \"a\"\n"), std::string::npos)
        << pre.Dump();
}

TEST(Disposition, CarriageReturnInPreBreaksTheLine) {
    TMiseEnPage m(u"<pre>ab\rcd</pre>");
    EXPECT_EQ(m.HautsDesMots(), (std::vector<int>{3, 25}));
}

TEST(Disposition, JustifiedTextSpreadsTheRemainderOverTheFirstWords) {
    // 61 px of room (3 to 64): three two-character pieces take 48, the 13
    // left give 6 px to each gap and the odd pixel to the first word.
    TMiseEnPage m(u"<div style=\"text-align:justify\">a b c d e f gg</div>", {0, 0, 67, 1000});
    const auto& mots = m.Document.FFlatChildNodes.at(1)->FRects;
    std::vector<int> gauches;
    for (const TRect& r : mots) gauches.push_back(r.Left);
    EXPECT_EQ(gauches, (std::vector<int>{3, 26, 48, 3, 26, 48, 3}));
    EXPECT_NE(m.Dump().find("  div [3,3,64,69] [3,3,64,69]\n    lines (0,6,1) (0,6,1) (0,0,0)\n"),
              std::string::npos)
        << m.Dump();
    // A line ended by br keeps its words together.
    TMiseEnPage br(u"<div style=\"text-align:justify\">a b<br>c d e f g h</div>", {0, 0, 67, 1000});
    gauches.clear();
    for (const TRect& r : br.Document.FFlatChildNodes.at(1)->FRects) gauches.push_back(r.Left);
    EXPECT_EQ(gauches, (std::vector<int>{3, 19}));
}

TEST(Disposition, RightAndCentredLines) {
    TMiseEnPage droite(u"<div style=\"text-align:right\">ab</div>");
    EXPECT_EQ(droite.Document.FFlatChildNodes.at(1)->FRects.at(0).Left, 197 - 16);
    TMiseEnPage centre(u"<div style=\"text-align:center\">ab</div>");
    EXPECT_EQ(centre.Document.FFlatChildNodes.at(1)->FRects.at(0).Left, 3 + (194 - 16) / 2);
    // A second draw at the same width reuses the measured lines.
    TypeDrawErrors e;
    droite.Document.Draw({0, 0, 200, 1000}, {}, e);
    EXPECT_EQ(droite.Document.FFlatChildNodes.at(1)->FRects.at(0).Left, 197 - 16);
}

TEST(Disposition, SecondDrawAtTheSameWidthLaysOutTheSame) {
    // The second draw reuses the measured lines and the first may reuse the
    // measure of a background: both must give the same layout and width.
    for (StringView source : {
             StringView(u"<p style=\"text-align:right;background-color:red\">x to</p>"),
             StringView(u"<div style=\"text-align:justify;background-color:red\">a b c d e f g "
                        u"h i j k l m n o p q r s t u v w x y z</div>"),
             StringView(u"<ul style=\"background-color:red\"><li style=\"text-align:center\">"
                        u"a</li></ul>"),
             // The enclosing paragraph's blank line is none of the nested one's.
             StringView(u"<p style=\"text-align:justify\">a b<p style=\"text-align:right;"
                        u"background-color:red\">x</p></p>"),
         }) {
        TMiseEnPage m(source);
        const std::string premier = m.Dump();
        TypeDrawErrors e;
        EXPECT_EQ(m.Document.Draw({0, 0, 200, 1000}, {doViewerMode}, e), m.Resultat)
            << Utf16VersUtf8(source);
        EXPECT_EQ(m.Dump(), premier) << Utf16VersUtf8(source);
    }
}

TEST(Disposition, DrawReturnsTheWidestLinePlusTheMargin) {
    TMiseEnPage m(u"abc<br>abcdef<br>ab");
    EXPECT_EQ(m.Resultat.Right, 3 + 6 * 8 + 3);
    EXPECT_EQ(m.Resultat.Left, 0);
    EXPECT_EQ(m.Resultat.Top, 0);
    // At 192 pixels per inch the margin doubles.
    TMiseEnPage dense(u"abc", {10, 20, 400, 1000}, {}, 192);
    EXPECT_EQ(dense.Resultat.Right, 10 + 6 + 3 * 8 + 6);
    EXPECT_EQ(dense.Resultat.Left, 10);
}

TEST(Disposition, MeasuringPaintsNothing) {
    TMiseEnPage m(u"<p style=\"border:1px solid red\">abc</p>", {0, 0, 200, 1000}, {doCalcSize});
    EXPECT_TRUE(m.Hote.FDessins.empty());
    // The border adds its pixel on each side of the text.
    EXPECT_EQ(m.Resultat.Right, 3 + 1 + 24 + 1 + 3);
    TMiseEnPage vide(u"", {0, 0, 200, 1000}, {doCalcSize});
    EXPECT_EQ(vide.Resultat, (TRect{0, 0, 200, 0}));
}

TEST(Disposition, ContentThatDoesNotFitIsReported) {
    TMiseEnPage etroit(u"abc", {0, 0, 6, 1000});
    EXPECT_TRUE(etroit.Erreurs.Contient(deNotFinished));
    TMiseEnPage court(u"<p>a</p><p>b</p><p>c</p>", {0, 0, 200, 60});
    EXPECT_TRUE(court.Erreurs.Contient(deNotFinished));
    EXPECT_FALSE(court.Document.FFullyVisible);
    EXPECT_TRUE(court.Document.FFlatChildNodes.back()->FRects.empty());
}

TEST(Disposition, ZeroWidthRectIsNotFinished) {
    for (const TypeDrawOptions options :
         {TypeDrawOptions{doViewerMode}, TypeDrawOptions{doCalcSize}}) {
        TMiseEnPage m(u"abc<p>def</p>", {10, 0, 10, 1000}, options);
        EXPECT_TRUE(m.Erreurs.Contient(deNotFinished));
        EXPECT_TRUE(m.Dessins("Texte").empty());
        for (const THtmlContent* n : m.Document.FFlatChildNodes) EXPECT_TRUE(n->FRects.empty());
        EXPECT_EQ(m.Resultat.Left, 10);
    }
}

TEST(Disposition, AMeasureIsAsTallAsTheDocumentWhateverItsRect) {
    // Callers measure to learn a height: the rect they give bounds the
    // width, never the height. Ten one-line divs: 3 + 10 * 22 + 3 px.
    String dix;
    for (int i = 0; i < 10; ++i) dix += u"<div>a</div>";
    struct Cas {
        const char* Nom;
        TRect Rect;
        TypeDrawOptions Options;
        int Bas;
        bool Fini;
        std::size_t Peints;
    };
    for (const Cas& c : {
             Cas{"measure, shorter rect", {0, 0, 200, 50}, {doCalcSize}, 226, true, 0},
             Cas{"measure, taller rect", {0, 0, 200, 1000}, {doCalcSize}, 226, true, 0},
             Cas{"measure, rect of no height", {0, 0, 200, 0}, {doCalcSize}, 226, true, 0},
             Cas{"measure, shorter rect lower down",
                 {0, 100, 200, 150},
                 {doCalcSize},
                 326,
                 true,
                 0},
             Cas{"paint in the measured height", {0, 0, 200, 226}, {}, 226, true, 10},
             Cas{"paint, shorter rect", {0, 0, 200, 50}, {}, 50, false, 2},
         }) {
        TMiseEnPage m(dix, c.Rect, c.Options);
        EXPECT_EQ(m.Resultat.Bottom, c.Bas) << c.Nom;
        EXPECT_EQ(m.Erreurs.EstVide(), c.Fini) << c.Nom;
        EXPECT_EQ(m.Document.FFullyVisible, c.Fini) << c.Nom;
        EXPECT_EQ(m.Dessins("Texte").size(), c.Peints) << c.Nom;
    }
}

TEST(Disposition, TallDocumentsAreLaidOutWhole) {
    // 5,000 lines of 22 px: far beyond 16-bit coordinates.
    String source;
    for (int i = 0; i < 5000; ++i) source += u"ligne<br>";
    TMiseEnPage m(source, {0, 0, 200, 10'000'000}, {doCalcSize});
    EXPECT_TRUE(m.Erreurs.EstVide());
    EXPECT_EQ(m.Resultat.Bottom, 3 + 5000 * 22 + 3);
    EXPECT_GT(m.Resultat.Bottom, 65535);
}

TEST(Disposition, HugeSizesFromMarkupAreBounded) {
    // Sizes beyond any screen are held to a million pixels (and font sizes
    // to 2048 points), so that the sums of the walk never overflow.
    TMiseEnPage m(
        u"<div style=\"border:99999999999px dotted red; width:4000000000pt; "
        u"padding:3000000000px; font-size:3000000000px; line-height:1e308\">x</div>",
        {0, 0, 2000000000, 2000000000});
    const THtmlContent& div = *m.Document.FFlatChildNodes.at(0);
    EXPECT_EQ(div.BorderMaxSize(), 1 << 20);
    EXPECT_EQ(div.PaddingTop(), 1 << 20);
    EXPECT_EQ(m.Document.GetNodeFontSize(div), 2048);
    EXPECT_LT(m.Resultat.Bottom, 1 << 30);
}

TEST(Disposition, SupAndSubMoveByTheInternalLeading) {
    // Internal leading 3: sup rises by 1, sub drops by 3 and the line grows.
    TMiseEnPage m(u"a<sup>b</sup><sub>c</sub><br>d");
    EXPECT_EQ(m.HautsDesMots(), (std::vector<int>{3, 2, 6, 28}));
}

TEST(Disposition, NowrapText) {
    // Clipped in a narrow box with a height, the rest is dropped.
    TMiseEnPage cache(
        u"<div style=\"width:40px;height:20px;overflow:hidden;white-space:nowrap\">aaa bbb "
        u"ccc</div>");
    const auto& mots = cache.Document.FFlatChildNodes.at(1)->FRects;
    ASSERT_EQ(mots.size(), 2u);
    EXPECT_EQ(mots[1].Right, 3 + 40);
    // Visible, it runs out of its box on one line.
    TMiseEnPage visible(u"<div style=\"width:40px;white-space:nowrap\">aaa bbb ccc</div>");
    const auto& tous = visible.Document.FFlatChildNodes.at(1)->FRects;
    ASSERT_EQ(tous.size(), 3u);
    EXPECT_EQ(tous[2], (TRect{67, 3, 91, 19}));
}

TEST(Disposition, ShowDebugBordersOutlinesEveryBox) {
    TMiseEnPage m(u"<div>ab</div>");
    m.Hote.FDessins.clear();
    m.Document.ShowDebugBorders(true, true);
    EXPECT_EQ(m.Hote.FDessins, (std::vector<std::string>{
                                   "Rectangle(3,3,197,25) 1 solid #00FFFF none",
                                   "Rectangle(3,3,197,25) 1 solid #00FFFF none",
                                   "Rectangle(3,3,19,19) 1 solid #00FF00 none",
                               }));
}

TEST(Disposition, ReDrawNodeRepaintsInPlace) {
    TMiseEnPage m(u"a<b>bc</b>d");
    THtmlContent* b = m.Document.FFlatChildNodes.at(2);
    const std::vector<TRect> avant = b->FRects;
    m.Hote.FDessins.clear();
    m.Document.ReDrawNode(m.Document.FFlatChildNodes.at(2));
    EXPECT_EQ(b->FRects, avant);
    EXPECT_EQ(m.Hote.FDessins, (std::vector<std::string>{"Remplir(11,3,27,19) #FFFFFF",
                                                         "Texte(11,3) \"bc\" #000000"}));
}

TEST(Disposition, AlignedLinesAroundANestedBlock) {
    // The line before a nested block and the line after it are both lines
    // of the enclosing block: both are shifted, also when the nested block
    // aligns its own lines (it inherits the alignment here).
    struct Cas {
        const char16_t* Source;
        int Gauche;  // of each one-letter word
    };
    for (const Cas& c :
         {Cas{u"<div style=\"text-align:center\">t<div>a</div>y</div>", 3 + (194 - 8) / 2},
          Cas{u"<div style=\"text-align:right\">t<div>a</div>y</div>", 197 - 8},
          Cas{u"<div style=\"text-align:center\">t<p style=\"text-align:left\">a</p>y</div>",
              -1}}) {
        TMiseEnPage m(c.Source);
        for (int passe = 0; passe < 2; ++passe) {
            std::vector<int> mots;  // the left of each word
            for (const THtmlContent* n : m.Document.FFlatChildNodes)
                if (THtmlDocument::TestInLineType(n, {hiText}) && !n->FRects.empty())
                    mots.push_back(n->FRects.front().Left);
            ASSERT_EQ(mots.size(), 3u) << m.Dump();
            const int centre = 3 + (194 - 8) / 2;
            EXPECT_EQ(mots[0], c.Gauche < 0 ? centre : c.Gauche) << m.Dump();
            EXPECT_EQ(mots[1], c.Gauche < 0 ? 3 : c.Gauche) << m.Dump();
            EXPECT_EQ(mots[2], c.Gauche < 0 ? centre : c.Gauche) << m.Dump();
            // A second draw at the same width replays the measured lines.
            TypeDrawErrors e;
            m.Document.Draw({0, 0, 200, 1000}, {doViewerMode}, e);
        }
    }
}

TEST(Disposition, AlignedLinesMeasureAsTheyArePainted) {
    // Painting moves an aligned line right by its offset, measuring does
    // not. Whatever the alignment, and whether the block is first measured
    // for its background or not, a measure and a painting give the same
    // rect, and the two paintings the same boxes and words.
    const std::vector<std::u16string> sources{
        // An empty inline's offset is no content: the nested block opens no
        // extra line.
        u"<div style=\"@\"><b></b><div>x</div></div>",
        u"<div style=\"@\">a<br><b></b><div>x</div></div>",
        u"<ul><li style=\"@\">a<b></b></li></ul>",
        u"<div style=\"@\"><b></b><textarea cols=\"2\" rows=\"1\">a</textarea></div>",
        // Lines closed with the block's rect or with its content's.
        u"<div style=\"@;padding-right:20px\">aaa bbb ccc ddd eee fff ggg hhh iii</div>",
        u"<div style=\"@;width:50%\">aaa bbb ccc ddd eee fff ggg hhh iii</div>",
        u"<blockquote style=\"@\">aaa bbb ccc ddd eee fff</blockquote>",
        u"<div style=\"@\"><span style=\"white-space:nowrap\">aaaa bbbb cccc dddd eeee "
        u"ffff gggg hhhh</span> x</div>",
        u"<div style=\"@\">aaa <input type=\"text\"> bbb ccc ddd eee fff ggg hhh</div>",
        // A justified line's last word ends it where the measure did: the
        // closing edge of its container still fits.
        u"<p style=\"@\">l <i>m</i><li>x</li></p>",
        u"<div style=\"@\">a b<span style=\"padding-right:3px\">c</span><div>x</div></div>",
    };
    for (const std::u16string& modele : sources) {
        for (const char16_t* alignement : {u"right", u"center", u"justify"}) {
            std::string dump;
            for (const char16_t* fond : {u"", u";background-color:red"}) {
                std::u16string source = modele;
                source.replace(source.find(u'@'), 1,
                               std::u16string(u"text-align:") + alignement + fond);
                const std::string nom = Utf16VersUtf8(source);
                TMiseEnPage m(source);
                TypeDrawErrors e;
                THtmlDocument mesure(&m.Hote);
                mesure.SetHTMLString(source);
                EXPECT_EQ(mesure.Draw({0, 0, 200, 1000}, {doCalcSize}, e), m.Resultat) << nom;
                if (dump.empty())
                    dump = m.Dump();
                else
                    EXPECT_EQ(m.Dump(), dump) << nom;
                // No word is moved left of the block.
                for (const THtmlContent* n : m.Document.FFlatChildNodes)
                    for (const TRect& r : n->FRects) EXPECT_GE(r.Left, 3) << nom << "\n" << dump;
            }
        }
    }
}

TEST(Disposition, AMeasureGivesThePaintingsRect) {
    for (const char16_t* source : {
             // The text after a table starts a line: its leading blank goes
             // whether the cells were painted or measured.
             u"<div><b>a</b><table><tr><td>c</td></tr></table></div> -",
             // Borders wider than the rect: nothing fits inside, the
             // background's repaint widens nothing.
             u"<div style=\"border:999px;background-color:red\"></div>",
             // A textarea without rows is two lines tall in a measure as in
             // a painting, wherever it starts in the rect.
             u"<textarea></textarea>",
             u"<div style=\"padding:4px\"><textarea>b</textarea></div>",
             u"<fieldset>><textarea><h1",
         }) {
        // In a rect as tall as the document: a measure goes on past the
        // rect's bottom where a painting stops.
        TMiseEnPage m(source, {0, 0, 300, 3000});
        THtmlDocument mesure(&m.Hote);
        mesure.SetHTMLString(source);
        TypeDrawErrors e;
        EXPECT_EQ(mesure.Draw({0, 0, 300, 3000}, {doCalcSize}, e), m.Resultat)
            << Utf16VersUtf8(source) << "\n"
            << m.Dump();
    }
}

TEST(Disposition, AMeasureOfARightAlignedTextareaInPreGivesThePaintingsRect) {
    // Control characters and bytes that are no UTF-8 inside a textarea that
    // opens a preformatted block of a right-aligned paragraph.
    const std::string octets(
        "<p style=\"text-align:right\"><pre><textarea>o\x01\x00sea>\x00\x00w>"
        "tion\xff\xff\xff\xff/sea>",
        67);
    const String source = Utf8VersUtf16(octets);
    TMiseEnPage m(source, {0, 0, 300, 3000});
    THtmlDocument mesure(&m.Hote);
    mesure.SetHTMLString(source);
    TypeDrawErrors e;
    EXPECT_EQ(mesure.Draw({0, 0, 300, 3000}, {doCalcSize}, e), m.Resultat) << m.Dump();
}

TEST(Disposition, ATextareaWithoutRowsIsTwoLinesTallAfterText) {
    // Filled to the rect's height it would not fit below the text before it
    // and a painting would drop it.
    TMiseEnPage m(u"x<textarea>y</textarea>", {0, 0, 300, 1000});
    const THtmlContent* zone = nullptr;
    for (const THtmlContent* n : m.Document.FFlatChildNodes)
        if (THtmlDocument::TestInLineType(n, {hiTextArea})) zone = n;
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->FRects.size(), 1u) << m.Dump();
    const TSizeHtml M = m.Hote.MesurerTexte(u"M", TPoliceHtml{});
    EXPECT_EQ(zone->FRects.front().Hauteur(), 2 * M.cy) << m.Dump();
    EXPECT_EQ(zone->FRects.front().Largeur(), 25 * M.cx) << m.Dump();
    EXPECT_LT(m.Resultat.Bottom, 100) << m.Dump();
}

TEST(Disposition, RightAlignedLinesEndAtTheContentsEdge) {
    // The padding is taken off once: the lines end 20 px left of the rect.
    TMiseEnPage m(
        u"<div style=\"text-align:right;padding-right:20px\">aaa bbb ccc ddd eee fff ggg hhh "
        u"iii</div>");
    std::vector<int> fins;
    for (const THtmlContent* n : m.Document.FFlatChildNodes)
        if (THtmlDocument::TestInLineType(n, {hiText}))
            for (std::size_t i = 0; i < n->FRects.size(); ++i)
                if (i + 1 == n->FRects.size() || n->FRects[i + 1].Top != n->FRects[i].Top)
                    fins.push_back(n->FRects[i].Right);
    EXPECT_EQ(fins, (std::vector<int>{177, 177})) << m.Dump();
    // Half as wide: the 56 px line is centred in the block's 97 px (from 3
    // to 100), not in half of them.
    TMiseEnPage moitie(u"<div style=\"text-align:center;width:50%\">aaa bbb</div>");
    ASSERT_EQ(moitie.Document.FFlatChildNodes.at(1)->FRects.size(), 2u) << moitie.Dump();
    EXPECT_EQ(moitie.Document.FFlatChildNodes.at(1)->FRects.front().Left, 3 + 20) << moitie.Dump();
}

TEST(Disposition, AnEmptyInlineInAnAlignedParagraphStartsNoLine) {
    // The paragraph's closing blank line is not one of its text lines: an
    // empty inline must not take its offset and open a line of its own,
    // whether the paragraph is measured first (background) or not, on the
    // first draw and on the next one.
    for (const char16_t* source : {u"<p style=\"text-align:right;background-color:red\"><b",
                                   u"<p style=\"text-align:right\"><b>",
                                   u"<p style=\"text-align:center;background-color:red\"><b></b>",
                                   u"<p style=\"background-color:red\"><b"}) {
        TMiseEnPage m(source);
        // Margin, the blank line before, the blank line after, margin.
        EXPECT_EQ(m.Resultat.Bottom, 3 + 22 + 22 + 3) << Utf16VersUtf8(source) << "\n" << m.Dump();
        const std::string premier = m.Dump();
        TypeDrawErrors e;
        EXPECT_EQ(m.Document.Draw({0, 0, 200, 1000}, {doViewerMode}, e), m.Resultat);
        EXPECT_EQ(m.Dump(), premier);
    }
    // A word in the same paragraph still has its line.
    TMiseEnPage mot(u"<p style=\"text-align:right;background-color:red\"><b>x");
    EXPECT_EQ(mot.Resultat.Bottom, 3 + 22 + 22 + 22 + 3);
}

TEST(Disposition, AlignedBlocksWithABackgroundDrawTheSameTwice) {
    // The first draw measures an aligned block's lines, the next reuses
    // them: its background is measured the same way on both.
    for (const char16_t* source :
         {u"<p style=\"text-align:right;background-color:red\"><blockquote>></blockquote></p>",
          u"<div style=\"text-align:right;background-color:red\"><blockquote>></blockquote></div>",
          u"<div style=\"text-align:center;background-color:red\">a<div>b</div>c</div>"}) {
        TMiseEnPage m(source);
        const std::string premier = m.Dump();
        TypeDrawErrors e;
        EXPECT_EQ(m.Document.Draw({0, 0, 200, 1000}, {doViewerMode}, e), m.Resultat)
            << Utf16VersUtf8(source);
        EXPECT_EQ(m.Dump(), premier) << Utf16VersUtf8(source);
    }
}

}  // namespace
}  // namespace vx
