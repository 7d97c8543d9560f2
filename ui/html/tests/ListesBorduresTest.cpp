/*
 * Paints short HTML sources through a host that records its drawing calls as text, then compares
 * those records with positions worked out by hand. TPeinture loads and draws in its constructor,
 * so a test only reads the result: the records, filtered by prefix, or the rects of a node. The
 * expected lists are compared in order, so they also fix the sequence of the calls. A line
 * advances by 22 px, which is why successive tops are 3, 25 and so on.
 */
#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

// Painted with the font of fixed metrics (8 x 16 px, margin 3): the host
// writes down every drawing call.
struct TPeinture {
    // Must stay ahead of Document, which is built with its address and is destroyed first.
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;

    explicit TPeinture(StringView ASource, TRect ARect = {0, 0, 200, 1000},
                       TypeDrawOptions AOptions = {}) {
        Document.SetHTMLString(ASource);
        Document.Draw(ARect, AOptions, Erreurs);
    }
    // Keeps the drawing order. The match is on the start of the record only, so "Rectangle" also
    // returns the "RectangleArrondi" records.
    std::vector<std::string> Dessins(std::string_view APrefixe) const {
        std::vector<std::string> r;
        for (const std::string& d : Hote.FDessins)
            if (d.starts_with(APrefixe)) r.push_back(d);
        return r;
    }
    // Takes a position in the document's flat node list; at() throws when the index is out of
    // range.
    THtmlContent& Noeud(std::size_t AIndex) const { return *Document.FFlatChildNodes.at(AIndex); }
};

TEST(Listes, BulletsByDepth) {
    // Disc, square, circle; each 5 px (16 div 3 made odd) left of its text.
    TPeinture p(u"<ul><li>a<ul><li>b<ul><li>c</li></ul></li></ul></li></ul>");
    std::vector<std::string> puces;
    // Dropping texts and fills leaves the marker shapes, whatever their kind, so an unexpected
    // shape fails the test too.
    for (const std::string& d : p.Hote.FDessins)
        if (!d.starts_with("Texte") && !d.starts_with("Remplir")) puces.push_back(d);
    EXPECT_EQ(puces, (std::vector<std::string>{
                         "Ellipse(71,52,76,57) 1 solid #000000 none",
                         "Rectangle(45,30,50,35) 1 solid #000000 #000000",
                         "Ellipse(19,8,24,13) 1 solid #000000 #000000",
                     }));
}

TEST(Listes, ListStyleTypeChoosesTheMarker) {
    TPeinture tiret(u"<ul type=\"dash\"><li>a</li></ul>");
    // The dash's y of 11 is the middle of the first line: its top at 3 plus half of 16.
    EXPECT_EQ(tiret.Dessins("Tiret"), (std::vector<std::string>{"Tiret(19,11,5) #000000 #FFFFFF"}));
    TPeinture fleche(u"<ul type=\"arrow\"><li>a</li></ul>");
    EXPECT_EQ(fleche.Dessins("Fleche"),
              (std::vector<std::string>{"Fleche(16,7,8) #000000 #FFFFFF"}));
}

TEST(Listes, OrderedMarkersReserveTheirWidth) {
    // Twelve items: 1.5 x width("12") = 24 px of markers, right-aligned at
    // 19 + 24 + 5; the text starts 5 px further.
    String source = u"<ol>";
    for (int i = 0; i < 12; ++i) source += u"<li>x</li>";
    source += u"</ol>";
    TPeinture p(source);
    const THtmlContent& premier = p.Noeud(1);
    ASSERT_FALSE(premier.FRects.empty());
    EXPECT_EQ(premier.FRects[0].Left, 19 + 24 + 5 + 5);
    const auto marques = p.Dessins("Texte");
    // Index 0 is the first item's own text, as a marker is recorded after its content. "1." is 16
    // px wide and ends at 48, so it starts at 32.
    EXPECT_EQ(marques.at(1), "Texte(32,3) \"1.\" #000000");
    // "12." is 24 px wide, so it starts at 48 - 24 = 24. Its top is that of the twelfth line: 3 +
    // 11 x 22 = 245.
    EXPECT_EQ(marques.back(), "Texte(24,245) \"12.\" #000000");
}

TEST(Listes, MarkerStyles) {
    struct Cas {
        StringView Type;
        std::string Quatrieme;
    };
    // The expected markers include both quotes, so the whole text must match: "IV." cannot be
    // found inside a longer marker.
    for (const Cas& c : {Cas{u"1", "\"4.\""}, Cas{u"A", "\"D.\""}, Cas{u"a", "\"d.\""},
                         Cas{u"I", "\"IV.\""}, Cas{u"i", "\"iv.\""}}) {
        TPeinture p(u"<ol type=\"" + String(c.Type) +
                    u"\"><li>x</li><li>x</li><li>x</li><li>x</li></ol>");
        const auto textes = p.Dessins("Texte");
        // Four items give a text and a marker each, so index 7 is the fourth marker.
        ASSERT_EQ(textes.size(), 8u);
        EXPECT_TRUE(textes[7].find(c.Quatrieme) != std::string::npos)
            << textes[7] << " " << c.Quatrieme;
    }
}

TEST(Listes, OuterListGoesOnCountingAfterANestedOne) {
    TPeinture p(u"<ol><li>a<ol type=\"a\"><li>x</li><li>y</li></ol></li><li>b</li></ol>");
    std::vector<std::string> marques;
    // A dot just before the closing quote singles out the markers, since no item text here has
    // one. Cutting at the first quote drops the position.
    for (const std::string& d : p.Dessins("Texte"))
        if (d.find(".\"") != std::string::npos) marques.push_back(d.substr(d.find('"')));
    // The nested list's markers come first. The outer one still goes from 1 to 2, so the nested
    // items did not advance its count.
    EXPECT_EQ(marques, (std::vector<std::string>{"\"a.\" #000000", "\"b.\" #000000",
                                                 "\"1.\" #000000", "\"2.\" #000000"}));
    // The second outer item sits at the outer list's indent again.
    EXPECT_EQ(p.Noeud(1).FRects.at(0).Left, p.Noeud(9).FRects.at(0).Left);
}

TEST(Bordures, SpanOnTwoLinesIsFramedOncePerLine) {
    // Each frame is the line's words grown by 1 (border 1: 1 div 2 + 1) and
    // the padding of 2; the first line's text starts after the padding and
    // the border.
    TPeinture p(u"<span style=\"border:1px solid black;padding:2px\">aaaa bbbb</span>",
                {0, 0, 60, 1000});
    // The text is 72 px wide, more than the 60 given, and wraps. On the first line it starts at 3
    // + 2 + 1 = 6; "aaaa " ends at 46, and growing by 3 gives 3 to 49. The second line starts at
    // 3, so its frame runs from 0 to 3 + 32 + 3 = 38.
    EXPECT_EQ(p.Dessins("Rectangle"),
              (std::vector<std::string>{"Rectangle(3,0,49,22) 1 solid #000000 none",
                                        "Rectangle(0,22,38,44) 1 solid #000000 none"}));
}

// The same border style yields no frame on a b element and exactly one on a span.
TEST(Bordures, OnlyBorderableInlinesDraw) {
    TPeinture b(u"<b style=\"border:1px solid black\">x</b>");
    EXPECT_TRUE(b.Dessins("Rectangle").empty());
    TPeinture span(u"<span style=\"border:1px solid black\">x</span>");
    EXPECT_EQ(span.Dessins("Rectangle").size(), 1u);
}

TEST(Bordures, UniformSidesMakeOneShape) {
    struct Cas {
        StringView Style;
        std::vector<std::string> Dessins;
    };
    // In the 200 px rect, the margin of 3 and half the 2 px pen put the frame's sides at 4 and
    // 196. Equal sides are drawn as a single shape; a lone side is drawn as one line.
    for (const Cas& c : {
             Cas{u"border:2px solid black;border-radius:6px",
                 {"RectangleArrondi(4,4,196,28,6) 2 solid #000000"}},
             Cas{u"border:2px solid black", {"Rectangle(4,4,196,28) 2 solid #000000 none"}},
             // One colour differs: four lines, no rounding, on the box less
             // one pixel at the right and bottom.
             Cas{u"border:2px solid black;border-left:2px solid red;border-radius:6px",
                 {"Ligne(4,4,4,27) 2 solid #FF0000", "Ligne(4,4,195,4) 2 solid #000000",
                  "Ligne(195,27,195,4) 2 solid #000000", "Ligne(195,27,4,27) 2 solid #000000"}},
             Cas{u"border-left:2px solid black", {"Ligne(4,4,4,27) 2 solid #000000"}},
             // The outline lies 1 px outside the border box.
             Cas{u"border:2px solid black;outline:2px dotted red",
                 {"Rectangle(4,4,196,28) 2 solid #000000 none",
                  "Rectangle(3,3,197,29) 2 dot #FF0000 none"}},
         }) {
        TPeinture p(u"<div style=\"" + String(c.Style) + u"\">x</div>");
        std::vector<std::string> traits;
        // Keeps whatever is neither text nor fill, so a case also fails if the border is drawn
        // twice or by another call.
        for (const std::string& d : p.Hote.FDessins)
            if (!d.starts_with("Texte") && !d.starts_with("Remplir")) traits.push_back(d);
        EXPECT_EQ(traits, c.Dessins) << Utf16VersUtf8(c.Style);
    }
}

TEST(Bordures, FieldsetFrameOpensAtItsLegend) {
    TPeinture p(u"<fieldset><legend>ab</legend>x</fieldset>");
    const THtmlContent& legende = p.Noeud(1);
    ASSERT_EQ(legende.FRects.size(), 1u);
    const TRect lr = legende.FRects[0];
    const auto lignes = p.Dessins("Ligne");
    // Five segments at least: one from the legend to the left edge, three round the frame and one
    // back to the legend. The checks below read the first and the fifth.
    ASSERT_GE(lignes.size(), 5u);
    // From one pen width left of the legend round the frame to one pen
    // width right of it.
    const int y = lr.Top + lr.Hauteur() / 2 - 1;
    // Cut after the closing bracket, so only the coordinates are compared and not the pen. The
    // line goes leftwards to 3, the margin.
    EXPECT_EQ(lignes.front().substr(0, lignes.front().find(')') + 1),
              "Ligne(" + std::to_string(lr.Left - 1) + "," + std::to_string(y) + ",3," +
                  std::to_string(y) + ")");
    EXPECT_EQ(lignes[4].substr(0, lignes[4].find(')') + 1), "Ligne(197," + std::to_string(y) + "," +
                                                                std::to_string(lr.Right + 1) + "," +
                                                                std::to_string(y) + ")");
}

TEST(Bordures, NothingIsDrawnWhileMeasuring) {
    TPeinture p(u"<div style=\"border:1px solid black;outline:1px solid red\">x</div>",
                {0, 0, 200, 1000}, {doCalcSize});
    // An empty record means that the text was not drawn either, not just the border and the
    // outline.
    EXPECT_TRUE(p.Hote.FDessins.empty());
}

}  // namespace
}  // namespace vx
