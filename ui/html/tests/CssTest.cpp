/*
 * Checks what mark-up leaves on the nodes of a document: CSS declarations, inheritance, links,
 * data images and ornafont glyph tags. The style and inheritance tests compare the text of
 * DumpArbre right after SetHTMLString, while the tests that read node fields call PrepareDocument
 * first. The font size test goes on to a real draw, with one host for reading and another for
 * painting. Glyph tags are tested in both directions, written from a descriptor and then parsed
 * back into one.
 */
#include <gtest/gtest.h>

#include "foundation/text/ChainesBase.h"
#include "testing/ReglagesRestaures.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/GlyphesHtml.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/DecodageImage.h"

namespace vx {
namespace {

// The style the dump gives the first node of a source.
String StylePremier(StringView ASource, int APixelsParPouce = 96) {
    // Declared before the document, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the host outlives its user.
    THoteMetriquesFixes hote(APixelsParPouce);
    THtmlDocument document(&hote);
    document.SetHTMLString(ASource);
    const String arbre = DumpArbre(document);
    // Only the root's line counts, so styles passed on to children cannot blur the result. Without
    // a line break find gives npos and substr takes the whole dump.
    const String ligne = arbre.substr(0, arbre.find(u'\n'));
    const auto debut = ligne.find(u" {");
    // Skips the blank and the opening brace, and drops the closing one, which must end the line.
    // For "div {bkg:Lime}" the size is 14 and debut is 3: 8 characters from index 5 give
    // "bkg:Lime". A node dumped without braces gives an empty string.
    return debut == String::npos ? String() : ligne.substr(debut + 2, ligne.size() - debut - 3);
}

// Each row parses one tag at a given density and compares its style text exactly, so a stray extra
// property fails as surely as a missing one.
TEST(CssHtml, Declarations) {
    struct Cas {
        StringView Source;
        // Empty when the declaration must leave no trace, as for an unknown keyword
        // (text-align:middle) or a border given without a width.
        StringView Style;
        // Pixel lengths scale by this over 96: width:16px at 144 is dumped as 24, and a 1px border
        // at 192 as 2. At the default of 96 the numbers stay as written.
        int Ppp = 96;
    };
    // Some rows pin limits. A width of 4000000000px at 192 stops at 2147483647, the largest 32-bit
    // signed integer, instead of wrapping round. A rotation of 450 degrees loses one full turn and
    // gives 90, while -90 keeps its sign. An invalid weight on h1 leaves the heading's own bold in
    // place.
    for (const Cas& c : {
             Cas{u"<div style=\"margin: 4px 8px\">", u"margin:4 8 0 0"},
             Cas{u"<div style=\"margin: 5\">", u"margin:5 5 5 5"},
             Cas{u"<div style=\"padding: 10%\">", u"padding%:10 10 10 10"},
             Cas{u"<div style=\"margin-left: 3px; padding-top:2pt\">",
                 u"margin:0 0 0 3; padding:2 0 0 0"},
             Cas{u"<div style=\"font-size:12pt\">", u"size:12pt", 144},
             Cas{u"<div style=\"font-size:16px\">", u"size:24px", 144},
             Cas{u"<div style=\"width:16px; height:50%\">", u"width:24", 144},
             Cas{u"<div style=\"width:4000000000px\">", u"width:2147483647", 192},
             Cas{u"<h2 style=\"font-size:larger\">", u"delta:7; styles:b"},
             Cas{u"<div style=\"font-size:xx-small\">", u"delta:-2"},
             Cas{u"<div style=\"font-weight:600\">", u"styles:b"},
             Cas{u"<b style=\"font-weight:400\">", u"styles:b"},  // b takes no CSS
             Cas{u"<span style=\"font-weight:400\">", u""},
             Cas{u"<h1 style=\"font-weight:heavy\">", u"delta:8; styles:b"},
             Cas{u"<div style=\"font-style:oblique; text-decoration: underline\">", u"styles:iu"},
             Cas{u"<div style=\"border:1px dotted #ff0000\">", u"border:1 dot Red"},
             Cas{u"<div style=\"border:1px dotted #ff0000\">", u"border:2 dot Red", 192},
             Cas{u"<div style=\"border: dotted red\">", u""},
             Cas{u"<div style=\"border-top:3px\">",
                 u"border-top:3 solid $bordure; border-right:0 none none; "
                 u"border-bottom:0 none none; border-left:0 none none"},
             Cas{u"<div style=\"border-width:2px; border-style:dashed; border-color:blue\">",
                 u"border:2 dash Blue"},
             Cas{u"<div style=\"transform: rotate(450deg)\">", u"angle:90"},
             Cas{u"<div style=\"transform: rotate(-90deg)\">", u"angle:-90"},
             Cas{u"<span style=\"transform: rotate(90deg)\">", u""},
             Cas{u"<div style=\"line-height:1,5\">", u"line-factor:1.50"},
             Cas{u"<div style=\"line-height:1.5\">", u"line-factor:1.50"},
             Cas{u"<div style=\"line-height:18px\">", u"line-height:18"},
             Cas{u"<div style=\"line-height:150%\">", u"line-height%:150"},
             Cas{u"<div style=\"color:red ; background-color:#00FF00\">", u"bkg:Lime"},
             Cas{u"<div style=\"COLOR:Red\">", u"color:Red"},
             Cas{u"<div style=\"text-shadow: 2 3\">", u"shadow:2 3 Black"},
             Cas{u"<div style=\"text-shadow: 2 3 red\">", u"shadow:2 3 Red"},
             Cas{u"<div style=\"text-align:justify; vertical-align:bottom; overflow:hidden\">",
                 u"align:justify; valign:bottom; overflow:hidden"},
             Cas{u"<div style=\"text-align:middle\">", u""},
             Cas{u"<div style=\"font-family:'Courier New', mono\">", u"font:courier new"},
             Cas{u"<div border=\"2\">", u"border:2 solid $bordure"},
         }) {
        // "$bordure" stands for the border colour of the colour set.
        const String attendu = RemplacerTout(
            c.Style, u"$bordure", VXHTMLUtils::CouleurVersCSS(VXJeuxCouleurs::CouleurBordure()));
        // The message gives the source's length and the density. The density matters: the dotted
        // border row appears twice with the same source, at 96 and at 192.
        EXPECT_EQ(StylePremier(c.Source, c.Ppp), attendu)
            << String(c.Source).size() << " at " << c.Ppp;
    }
}

// A font size in pixels is one at 96 DPI: drawn on a denser target its text
// gets that many pixels times the target's density over 96, whatever the
// target the mark-up was read with. Sizes in points stay as written.
TEST(CssHtml, FontSizesInPixelsFollowTheTargetDrawnOn) {
    // Reading and drawing densities are separate so that a row can parse for one target and paint
    // on another.
    struct Cas {
        StringView Source;
        int PppLecture;
        int PppDessin;
        int PixelsAttendus;
    };
    // 16px drawn at 144 gives 16 * 144 / 96 = 24 pixels. 12px read at 192 and drawn at 96 gives
    // 12, so the reading density leaves no mark. The last row is in points: 12 * 192 / 72 = 32.
    for (const Cas& c : {
             Cas{u"<div style=\"font-size:16px\">a</div>", 144, 144, 24},
             Cas{u"<div style=\"font-size:12px\">a</div>", 96, 96, 12},
             Cas{u"<div style=\"font-size:12px\">a</div>", 192, 192, 24},
             Cas{u"<div style=\"font-size:12px\">a</div>", 96, 192, 24},
             Cas{u"<div style=\"font-size:12px\">a</div>", 192, 96, 12},
             Cas{u"<div style=\"font-size:16px\"><span>a</span></div>", 96, 144, 24},
             Cas{u"<div style=\"font-size:12pt\">a</div>", 96, 192, 32},
         }) {
        THoteMetriquesFixes lecture(c.PppLecture), dessin(c.PppDessin);
        THtmlDocument document(&lecture);
        document.SetHTMLString(c.Source);
        // Prepared while the reading host is still in use, so the rows with two densities cover a
        // change of target after preparation.
        ASSERT_TRUE(document.PrepareDocument());
        // A named local, so it lives through both the draw and the font size read below; an
        // unnamed temporary would be gone before either.
        const TPretHote prete(document, dessin);
        TypeDrawErrors erreurs;
        document.Draw({0, 0, 400, 400}, {doViewerMode}, erreurs);
        const THtmlContent* texte = nullptr;
        // Keeps the last text node found. Each source holds a single word, so this is that word,
        // also when it sits inside a span.
        for (const THtmlContent* n : document.FFlatChildNodes)
            if (THtmlDocument::TestInLineType(n, {hiText})) texte = n;
        ASSERT_NE(texte, nullptr);
        // The size in points, shown at the drawing's density.
        const int points = document.GetNodeFontSize(*texte);
        // One point is 1.33 pixels at 96, 2 at 144 and 2.67 at 192, so a tolerance of 0.75 still
        // rejects a size that is off by a single point. Dividing by 72.0 keeps the fraction.
        EXPECT_NEAR(points * c.PppDessin / 72.0, c.PixelsAttendus, 0.75)
            << String(c.Source).size() << " read at " << c.PppLecture << ", drawn at "
            << c.PppDessin << ": " << points << " pt";
    }
}

// Compares whole trees, because what matters is where a property stops. A background goes from
// table to row to cell but not to the cell's text, and from span to its content but not from div
// to a span. Colour and shadow reach the text below, yet the input takes no colour.
TEST(CssHtml, Inheritance) {
    struct Cas {
        StringView Source;
        // Two blanks of indent for each level; braces appear only on nodes that have a style to
        // show.
        StringView Arbre;
    };
    for (const Cas& c : {
             Cas{u"<table><tr style=\"background-color:yellow\"><td>x</td></tr></table>",
                 u"table\n  tr {bkg:Yellow}\n    td {bkg:Yellow}\n      txt \"x\"\n"},
             Cas{u"<table style=\"background-color:red\"><tr><td style=\"background-color:aqua\">"
                 u"</td><td></td></tr></table>",
                 u"table {bkg:Red}\n  tr {bkg:Red}\n    td {bkg:Aqua}\n    td {bkg:Red}\n"},
             Cas{u"<span style=\"background-color:red\"><span>x</span></span>",
                 u"span {bkg:Red}\n  span {bkg:Red}\n    txt \"x\" {bkg:Red}\n"},
             Cas{u"<div style=\"background-color:red\"><span>x</span></div>",
                 u"div {bkg:Red}\n  span\n    txt \"x\"\n"},
             Cas{u"<div style=\"color:red\"><input><span>x</span></div>",
                 u"div {color:Red}\n  input type=\"text\" {border:1 none none}\n  span "
                 u"{color:Red}\n"
                 u"    txt \"x\" {color:Red}\n"},
             Cas{u"<div style=\"text-shadow:1 1 red\"><span "
                 u"style=\"text-shadow:none\">a</span>b</div>",
                 u"div {shadow:1 1 Red}\n  span {shadow:none}\n    txt \"a\" {shadow:none}\n"
                 u"  txt \"b\" {shadow:1 1 Red}\n"},
             Cas{u"<sup><sub>x</sub></sup>",
                 u"sup {valign:top}\n  sub {delta:-1; valign:bottom}\n"
                 u"    txt \"x\" {delta:-3; valign:bottom}\n"},
         })
        EXPECT_EQ(
            [&] {
                // No host is given: parsing and dumping these sources needs none. A fresh document
                // for each row keeps rows independent.
                THtmlDocument d;
                d.SetHTMLString(c.Source);
                return DumpArbre(d);
            }(),
            c.Arbre);
}

TEST(CssHtml, LinksAndDataImages) {
    THoteMetriquesFixes hote;
    THtmlDocument d(&hote);
    // A one-pixel PNG, a bitmap URI whose bytes are not Base64, and a
    // metafile URI that must give no image.
    d.SetHTMLString(
        u"<a href=\"x?a=1&amp;b=2\">l</a><a class=\"over\" href=\"#z\">m</a>"
        u"<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4"
        u"2mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==\">"
        u"<img src=\"data:image/bmp;base64,***\"><img src=\"data:image/x-emf;base64,AAAA\">");
    // Must succeed even though two of the images cannot be decoded: a bad image is no failure of
    // the document.
    ASSERT_TRUE(d.PrepareDocument());
    // The flat list follows the source order, each parent before its children: link 0, its text 1,
    // link 2, its text 3, then the images at 4, 5 and 6. A cast to a reference throws on a wrong
    // node type, which fails the test.
    auto& lien = dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes[0]);
    EXPECT_EQ(lien.FURL, u"x?a=1&b=2");
    EXPECT_TRUE(lien.FftStyles.Contient(fsUnderline));
    EXPECT_EQ(lien.FColors[fcsFont], TColor(0xD25214));
    auto& ancre = dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes[2]);
    // This link differs from the first in both its class and its "#" target, and ends up with no
    // underline and the disabled text colour.
    EXPECT_FALSE(ancre.FftStyles.Contient(fsUnderline));
    EXPECT_EQ(ancre.FColors[fcsFont], d.AutoColorDisabledText());
    // Returns a plain pointer into the node's FImage, valid only as long as the document.
    auto image = [&](std::size_t i) {
        return dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes[i]).FImage.get();
    };
    // Fatal, since the next line dereferences the pointer.
    ASSERT_NE(image(4), nullptr);
    EXPECT_EQ(image(4)->Largeur(), 1);
    EXPECT_EQ(image(5), nullptr);
    EXPECT_EQ(image(6), nullptr);
}

TEST(CssHtml, DataImageAboveThePixelCapGivesNoImage) {
    // A 40 x 20 px picture: 800 pixels.
    const String source =
        u"<img src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAACgAAAAUCAIAAABwJOjsAAAAJElEQVR4"
        u"nO3NMQ0AAAwEofdvupVxCwk7uy3RrGKxWCwWi8WJB336HQ594lo5AAAAAElFTkSuQmCC\">";
    // Builds a new document on each call, so the picture is decoded again under the cap in force
    // at that moment.
    const auto image = [&] {
        THoteMetriquesFixes hote;
        THtmlDocument d(&hote);
        d.SetHTMLString(source);
        // Not an ASSERT: those return without a value and do not compile in a lambda that returns
        // one.
        EXPECT_TRUE(d.PrepareDocument());
        return dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes.at(0)).FImage != nullptr;
    };
    {
        // Holds the cap for this block only. The cap is inclusive: 800 pixels pass at 800 and are
        // refused at 799.
        const auto borne = tests::ReglageTemporaire(&DefinirPixelsMaxImage, &PixelsMaxImage, 800);
        EXPECT_TRUE(image());
        borne.Definir(799);
        EXPECT_FALSE(image());
    }
    // Outside the block the earlier cap applies again, and the same picture loads.
    EXPECT_TRUE(image());
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// Writes a tag from a descriptor, checks its exact text, then parses that text and expects the
// same descriptor back.
TEST(CssHtml, GlyphTagsReadBack) {
    TypeInfoChar info = TypeInfoChar::CreateFull(u'\uE901', fsCheckAll, vaBottom, fcRed, efsNormal);
    info.FontColor = clRed;
    info.BkgColor = clYellow;
    const String balise =
        VXHTMLUtils::BaliseOrnafont(info, u"a<b", 12, u"margin: 1px;", u"id=\"g\"");
    // The order is part of the check: generated style properties come first, then the caller's
    // margin, and the caller's attributes close the tag. The title is escaped on the way out.
    EXPECT_EQ(balise,
              u"<ornafont title=\"a&lt;b\" ornasup=\"fsCheckAll\" ornasupclr=\"fcRed\" "
              u"ornacode=\"\uE901\" style=\"font-size: 12pt;color: Red; vertical-align: bottom;"
              u"background-color: Yellow;margin: 1px;\" id=\"g\"/>");
    TypeInfoChar texte =
        TypeInfoChar::CreateFullSupText(u'\uE901', u"3", vaBottom, fcRed, efsNormal);
    texte.FontColor = clRed;
    texte.BkgColor = clYellow;
    // An empty title and a size of 0 are left out altogether, and a text badge writes ornasuptxt
    // where a glyph badge writes ornasup.
    EXPECT_EQ(VXHTMLUtils::AttributsOrnafont(texte, u"", 0, u""),
              u"ornasuptxt=\"3\" ornasupclr=\"fcRed\" ornacode=\"\uE901\" style=\"color: Red; "
              u"vertical-align: bottom;background-color: Yellow;\"");
    // With no colour and no size the style attribute is still written, but empty.
    EXPECT_EQ(VXHTMLUtils::BaliseOrnafontSimple(u'x', clNone, u"", 0, u""),
              u"<ornafont ornacode=\"x\" style=\"\" />");

    THtmlDocument d;
    d.SetHTMLString(balise);
    ASSERT_TRUE(d.PrepareDocument());
    auto& glyphe = dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes.at(0));
    EXPECT_EQ(glyphe.FOrnaCode, u'\uE901');
    EXPECT_EQ(glyphe.FOrnaSuperPos, fsCheckAll);
    EXPECT_EQ(glyphe.FOrnaSupClr, fcRed);
    // Title, id, size and margin were passed beside the descriptor, so comparing descriptors would
    // not cover them; they are checked on the node itself.
    EXPECT_EQ(glyphe.GetTitle(), u"a<b");
    EXPECT_EQ(glyphe.FId, u"g");
    EXPECT_EQ(glyphe.FftSize, 12);
    EXPECT_EQ(glyphe.FColors[fcsFont], clRed);
    EXPECT_EQ(glyphe.FColors[fcsBkg], clYellow);
    EXPECT_EQ(glyphe.FVAlign, vaAlignBottom);
    EXPECT_EQ(glyphe.FMarginPixels[bTop], 1);

    // The node gives back the descriptor it was written from; a control in
    // another state takes the base colour and no background.
    EXPECT_EQ(glyphe.GetOrnafontInfoChar(0), info);
    EXPECT_EQ(glyphe.GetOrnafontInfoChar(0).BkgColor, clYellow);
    const TypeInfoChar etat = glyphe.GetOrnafontInfoChar(1);
    EXPECT_EQ(etat.SuperposClr, fcBaseColor);
    EXPECT_EQ(etat.BkgColor, clNone);
    // The font colour stays the same in the other state, unlike the badge colour and the
    // background.
    EXPECT_EQ(etat.FontColor, clRed);
}

// Unknown names fall back to the "none" values and the glyph node is still created. "red" is a CSS
// colour but no badge colour name.
TEST(CssHtml, UnknownBadgeNamesGiveNoBadge) {
    THtmlDocument d;
    d.SetHTMLString(u"<ornafont ornacode=\"x\" ornasup=\"fsNothing\" ornasupclr=\"red\"/>");
    ASSERT_TRUE(d.PrepareDocument());
    auto& glyphe = dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes.at(0));
    EXPECT_EQ(glyphe.FOrnaSuperPos, fsNone);
    EXPECT_EQ(glyphe.FOrnaSupClr, fcNone);
    // Every name reads back to its own value.
    for (std::size_t i = 0; i < NomsSuperpositionsOrnafont.size(); ++i)
        EXPECT_EQ(SuperpositionParNom(NomsSuperpositionsOrnafont[i]), i);
    EXPECT_EQ(CouleurOrnafontParNom(u"fcBaseColor"), fcBaseColor);
}

}  // namespace
}  // namespace vx
