/*
 * Checks the helpers that turn colours, font styles, margins and images into HTML and CSS text,
 * and those that read such text back, by comparing exact results. Since whole strings are
 * compared, a changed blank or a reordered declaration fails a test even where a browser would
 * show the same page. The tests share no fixture and no state, so they can run in any order. One
 * of them feeds generated spans to THtmlDocument, which ties the escaping done here to what the
 * parser reads.
 */
#include <gtest/gtest.h>

#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"

namespace vx {
namespace {

using namespace VXHTMLUtils;

TEST(HTMLUtils, NameTablesKeepTheirOrder) {
    // The position in a table is the enumeration value: the parser and
    // the debug texts rely on both agreeing.
    EXPECT_EQ(StringView(NomsBlocsHtml[hbDiv]), u"div");
    // The tables are indexed straight by the enumerator, so a name inserted on one side only
    // shifts those after it. Entries are sampled at several positions to reveal such a shift.
    EXPECT_EQ(StringView(NomsBlocsHtml[hbH1]), u"h1");
    EXPECT_EQ(StringView(NomsBlocsHtml[hbCaption]), u"caption");
    EXPECT_EQ(StringView(NomsInLinesHtml[hiText]), u"txt");
    EXPECT_EQ(StringView(NomsInLinesHtml[hiOrnafont]), u"ornafont");
    EXPECT_EQ(StringView(NomsAttributsHtml[atStyle]), u"style");
    EXPECT_EQ(StringView(NomsAttributsHtml[atResourceId]), u"resourceid");
    EXPECT_EQ(StringView(NomsAttributsHtml[atTag]), u"tag");
    EXPECT_EQ(StringView(NomsProprietesCss[cssTextShadow]), u"text-shadow");
    EXPECT_EQ(StringView(NomsProprietesCss[cssWhiteSpace]), u"white-space");
    EXPECT_EQ(StringView(PrefixesDonneesImage[fiEmf]), u"data:image/x-emf;base64,");
    TypeHtmlInLine i{};
    // The lookup by name returns whether it found one and writes the type through its second
    // argument, which is meaningful only after true.
    EXPECT_TRUE(InLineTypeFromName(u"textarea", i));
    EXPECT_EQ(i, hiTextArea);
    TypeHtmlBlock b{};
    EXPECT_FALSE(BlockTypeFromName(u"DIV", b)) << "the lookup is exact; the parser lower-cases";
    // The empty keyword of the bullet table never matches a word.
    EXPECT_EQ(PositionDans(MotsUlType, u""), 5);
    // A word missing from the table gives -1, so the result has to be tested before it serves as
    // an index or an enumeration value.
    EXPECT_EQ(PositionDans(MotsUlType, u"x"), -1);
}

TEST(HTMLUtils, Marker) {
    EXPECT_TRUE(AjouterMarqueurHTML(u"", 300).empty());
    EXPECT_EQ(AjouterMarqueurHTML(u"x", 300), u"<velmonthtml!>[300]x");
    EXPECT_TRUE(EstTexteHTML(u"<velmonthtml!>x"));
    EXPECT_FALSE(EstTexteHTML(u"<VELMONTHTML!>x"));
    struct Cas {
        StringView Texte;
        int Defaut;
        StringView Reste;
        int Valeur;
    };
    // The marker is removed in each case, but its number counts only when it is usable: [0], [abc]
    // and a missing bracket all yield the default passed in.
    for (const Cas& c :
         {Cas{u"<velmonthtml!>[300]x", 1, u"x", 300}, Cas{u"<velmonthtml!>[0]x", 450, u"x", 450},
          Cas{u"<velmonthtml!>x", 240, u"x", 240}, Cas{u"<velmonthtml!>[abc]x", 7, u"x", 7}}) {
        // Starts at a value that no case expects, so a call that left its output unwritten would
        // fail.
        int v = -1;
        EXPECT_EQ(RetirerMarqueurHTML(c.Texte, v, c.Defaut), c.Reste);
        EXPECT_EQ(v, c.Valeur);
    }
}

TEST(HTMLUtils, ColoursToCss) {
    EXPECT_EQ(CouleurVersCSS(clNone), u"white");
    EXPECT_EQ(CouleurVersCSS(TColor(0x00FF00)), u"Lime");
    // A TColor keeps red in its low byte and blue in its high one, CSS the reverse: 0x123456 is
    // blue 12, green 34, red 56, hence #563412.
    EXPECT_EQ(CouleurVersCSS(TColor(0x123456)), u"#563412");
    EXPECT_EQ(CouleurVersCSS(TColor(0xFFFF00)), u"Aqua") << "first name in alphabetical order";
    EXPECT_EQ(CouleurVersCSS(TColor(0x4F4F2F)), u"Darkslategray");
    EXPECT_EQ(CouleurVersCSS(clWindowText), u"Black") << "system colours are resolved first";
    EXPECT_EQ(CouleursVersCSS(CouleursAvecUne(clRed, fcsFrame)), u"border: 1px Red solid;");
    // The set is filled in the order background, font, frame, while the CSS names the font colour
    // first. A clNone entry is skipped here, unlike the single colour above, where clNone becomes
    // white.
    EXPECT_EQ(CouleursVersCSS(InitCouleurs(clYellow, clBlack, clNone)),
              u"color: Black;background-color: Yellow;");
    EXPECT_TRUE(CouleursVersCSS(InitCouleursAucune()).empty());
}

TEST(HTMLUtils, FontStylesAndMargins) {
    // An empty set is written as an explicit reset of all three properties, so the text does not
    // inherit bold or underline from around it. A set that is not empty states the weight and then
    // only the styles it holds.
    EXPECT_EQ(StyleFonteVersCSS({}),
              u"text-decoration:none; font-weight: normal; font-style: normal;");
    EXPECT_EQ(StyleFonteVersCSS({fsBold, fsItalic}), u"font-weight:bold; font-style:italic;");
    EXPECT_EQ(StyleFonteVersCSS({fsItalic}), u"font-weight:normal; font-style:italic;");
    EXPECT_EQ(StyleFonteVersCSS({fsUnderline, fsStrikeOut}),
              u"font-weight:normal; text-decoration:underline; text-decoration:line-through;");
    // The margins are given as left, top, right, bottom and written in the CSS order top, right,
    // bottom, left: {2, 1, 4, 3} becomes 1 4 3 2.
    EXPECT_EQ(MargesVersCSS({2, 1, 4, 3}, false), u"margin: 1px 4px 3px 2px;");
    EXPECT_EQ(MargesVersCSS({2, 1, 4, 3}, true), u"style=\"margin: 1px 4px 3px 2px;\"");
    EXPECT_TRUE(MargesVersCSS({}, true).empty());
}

TEST(HTMLUtils, SpansEscapeTheirTextAndTakeHtmlSeparately) {
    EXPECT_EQ(SpanCouleursStyle(u"a<b", {}, InitCouleursAucune()), u"a&lt;b");
    EXPECT_EQ(SpanStyleFonte(u"<a href=\"x\">5%</a>", {fsBold}),
              u"<span style=\"font-weight:bold;\">&lt;a href=&quot;x&quot;&gt;5%&lt;/a&gt;</span>");
    EXPECT_EQ(SpanStyleFonteHtml(u"<b>x</b>", {fsBold}),
              u"<span style=\"font-weight:bold;\"><b>x</b></span>");
    // Once a colour calls for a span, the empty style set adds its full reset too. With neither
    // colour nor style, as in the first check, there is no span at all.
    EXPECT_EQ(SpanCouleursStyle(u"t", {}, CouleursAvecUne(clRed, fcsFont)),
              u"<span style=\"color: Red; text-decoration:none; font-weight: normal; "
              u"font-style: normal;\">t</span>");
    EXPECT_EQ(SpanAttributsCouleurs(u"&", CouleursAvecUne(clRed, fcsBkg), u"id=\"z\""),
              u"<span id=\"z\" style=\"background-color: Red;\">&amp;</span>");
    // Gives the span with a %s where the text goes; the caller fills it in.
    EXPECT_EQ(FormatSpanStyleFonte({}),
              u"<span style=\"text-decoration:none; font-weight: normal; font-style: "
              u"normal;\">%s</span>");
}

TEST(HTMLUtils, ColourSpansEscapeTextButNotTheirHtmlForms) {
    const TColorsArray aucune = InitCouleursAucune();
    const TColorsArray police = InitCouleurs(clYellow, clRed, clNone);
    const TColorsArray cadre = InitCouleurs(clNone, clNone, clRed);
    struct Cas {
        String Html;   // the "Html" form, given a fragment
        String Texte;  // the plain form, given the same characters as text
        StringView AttenduHtml;
        StringView AttenduTexte;
    };
    // The plain form escapes an entity that is already there, so &amp; becomes &amp;amp; and reads
    // back as typed. Without a colour the attributes are dropped together with the span, as the id
    // of the last case shows.
    for (const Cas& c : {
             Cas{SpanCouleursStyleHtml(u"<b>5%</b>", {fsItalic}, police),
                 SpanCouleursStyle(u"<b>5%</b>", {fsItalic}, police),
                 u"<span style=\"color: Red;background-color: Yellow; font-weight:normal; "
                 u"font-style:italic;\"><b>5%</b></span>",
                 u"<span style=\"color: Red;background-color: Yellow; font-weight:normal; "
                 u"font-style:italic;\">&lt;b&gt;5%&lt;/b&gt;</span>"},
             Cas{SpanCouleursStyleHtml(u"<i>x</i>", {fsBold}, aucune),
                 SpanCouleursStyle(u"<i>x</i>", {fsBold}, aucune),
                 u"<span style=\"font-weight:bold;\"><i>x</i></span>",
                 u"<span style=\"font-weight:bold;\">&lt;i&gt;x&lt;/i&gt;</span>"},
             // Nothing to set: the text comes back alone, escaped or not.
             Cas{SpanCouleursStyleHtml(u"<i>x</i>", {}, aucune),
                 SpanCouleursStyle(u"<i>x</i>", {}, aucune), u"<i>x</i>", u"&lt;i&gt;x&lt;/i&gt;"},
             Cas{SpanAttributsCouleursHtml(u"<i>a&amp;b</i>", cadre, u"class=\"c\""),
                 SpanAttributsCouleurs(u"<i>a&amp;b</i>", cadre, u"class=\"c\""),
                 u"<span class=\"c\" style=\"border: 1px Red solid;\"><i>a&amp;b</i></span>",
                 u"<span class=\"c\" style=\"border: 1px Red solid;\">"
                 u"&lt;i&gt;a&amp;amp;b&lt;/i&gt;</span>"},
             Cas{SpanAttributsCouleursHtml(u"<i>x</i>", aucune, u"id=\"z\""),
                 SpanAttributsCouleurs(u"<i>x</i>", aucune, u"id=\"z\""), u"<i>x</i>",
                 u"&lt;i&gt;x&lt;/i&gt;"},
         }) {
        EXPECT_EQ(c.Html, c.AttenduHtml);
        EXPECT_EQ(c.Texte, c.AttenduTexte);
    }

    // A text from outside cannot bring a link or a control into a caption:
    // the document reads it back as the text it was.
    const String lien = u"<a href=\"x\" onclick=\"1\">l</a><input type=\"checkbox\">";
    for (const String& balise :
         {SpanCouleursStyle(lien, {fsBold}, police), SpanAttributsCouleurs(lien, cadre, u"")}) {
        THtmlDocument d;
        d.SetHTMLString(balise);
        ASSERT_TRUE(d.PrepareDocument());
        // A link or check box that survived as markup would change the node count. The assertion
        // also stops the test before the index below could run past the end.
        ASSERT_EQ(d.FFlatChildNodes.size(), 2u) << Utf16VersUtf8(balise);
        EXPECT_EQ(dynamic_cast<THtmlInLine&>(*d.FFlatChildNodes[0]).GetClearText(), lien);
    }
}

TEST(HTMLUtils, ImageTag) {
    // The quote in the title is escaped so that it cannot end the attribute. The double blank
    // before src is where the margin style would stand.
    EXPECT_EQ(BaliseImgBase64(u"QUJD", fiPng, {}, u"a\"b", u"i1"),
              u"<img id=\"i1\" title=\"a&quot;b\"  src=\"data:image/png;base64,QUJD\"/>");
    // The bytes of ABC encode to QUJD, and the empty title and id leave no attribute behind.
    EXPECT_EQ(OctetsVersBaliseImg({'A', 'B', 'C'}, fiGif, {1, 1, 1, 1}, u"", u""),
              u"<img style=\"margin: 1px 1px 1px 1px;\" src=\"data:image/gif;base64,QUJD\"/>");
    EXPECT_TRUE(OctetsVersBaliseImg({}, fiPng, {}, u"", u"").empty());
}

TEST(HTMLUtils, HtmlToText) {
    struct Cas {
        StringView Html;
        StringView Texte;
    };
    // A tag that ends a line or a block leaves one blank when enough text follows. Of the entities
    // here, &amp; and &nbsp; are decoded while &eacute; stays as it is.
    for (const Cas& c : {
             Cas{u"a<br/>b", u"ab"},  // at most six characters follow: deleted
             Cas{u"first<br />second line", u"first second line"},
             Cas{u"x<br>yyyyyyyyy", u"xyyyyyyyyy"},  // no slash: no entry
             Cas{u"a &amp; b<p>cccccccc", u"a & b cccccccc"},
             Cas{u"<li>item</li>suite longue", u"item suite longue"},
             Cas{u"Questions & r&eacute;ponses", u"Questions & r&eacute;ponses"},
             Cas{u"a&nbsp;b", u"a b"},
         })
        EXPECT_EQ(HTMLVersTexte(c.Html), c.Texte) << String(c.Html).size();
    EXPECT_EQ(NormaliserBlancs(u"  a   b  "), u"a b");
}

TEST(HTMLUtils, RecordHelpers) {
    String t = u"a\t  b";
    // With false, runs of blanks shrink to one after the listed characters are gone; with true, as
    // below, the two blanks stay.
    SupprimerCaracteres(t, u"\t\n\r", false);
    EXPECT_EQ(t, u"a b");
    t = u"a\t  b";
    SupprimerCaracteres(t, u"\t", true);
    EXPECT_EQ(t, u"a  b");
    TBorderPixels p{};
    InitPixels(p, 1, 2, 3, 4);
    // The right side is the second argument here, whereas it is the third in the margins above.
    EXPECT_EQ(p[bRight], 2);
    EXPECT_FALSE(PixelsNuls(p));
    TBorderColors c{};
    EXPECT_TRUE(CouleursBordureDepuisCSS(u"red", c, clBlue));
    EXPECT_EQ(c[bLeft], clRed);
    // A failed read still writes: the red of the previous call is replaced by the default on the
    // sides.
    EXPECT_FALSE(CouleursBordureDepuisCSS(u"pas une couleur", c, clBlue));
    EXPECT_EQ(c[bTop], clBlue);
    TBorderStyles s{};
    InitStyles(s, psSolid, psSolid, psSolid, psSolid);
    EXPECT_TRUE(BorduresUniformes({1, 1, 1, 1}, {clRed, clRed, clRed, clRed}, s));
    EXPECT_FALSE(BorduresUniformes({1, 1, 1, 2}, {clRed, clRed, clRed, clRed}, s));
    EXPECT_EQ(TypeUrlDepuisClasse(u"over"), utRollOver);
    EXPECT_EQ(TypeUrlDepuisClasse(u"OVER"), utDefault);
    TFontStyles styles;
    TColor couleur = clNone;
    AppliquerStyleLien(utDefault, styles, couleur);
    EXPECT_TRUE(styles.Contient(fsUnderline));
    EXPECT_EQ(couleur, TColor(0xD25214));
    // The same style set is passed again on purpose: the roll-over style has to take away the
    // underline that the default style added.
    AppliquerStyleLien(utRollOver, styles, couleur);
    EXPECT_FALSE(styles.Contient(fsUnderline));
}

TEST(HTMLUtils, ColoursFromCss) {
    struct Cas {
        StringView Texte;
        bool Lue;
        TColor Couleur;
    };
    // The default, fuchsia, is the result of no readable text, so it marks a fallback. An unknown
    // function name such as foo fails but leaves black, so callers must go by the returned flag
    // and not by the colour.
    for (const Cas& c : {
             Cas{u"#FF0000", true, clRed},
             Cas{u"red", true, clRed},
             Cas{u"RED", true, clRed},
             Cas{u"rgb(255,0,0)", true, clRed},
             Cas{u"rgba(255,0,0,0.5)", true, clRed},
             Cas{u"hsl(0,100%,50%)", true, clRed},
             Cas{u"hsl(120,100%,25%)", true, TColor(0x008000)},
             Cas{u"#F00", true, TColor(0x000F00)},  // the number $F00, not the short form
             Cas{u"$FF0000", true, clRed},
             Cas{u"255", true, clBlue},               // 0xRRGGBB, stored with R and B swapped
             Cas{u"rgb(300,0,0)", true, TColor(44)},  // modulo 256
             Cas{u"red ", false, clFuchsia},          // a trailing blank is no colour
             Cas{u"(1,2,3)", false, clFuchsia},
             Cas{u"foo(1,2,3)", false, clBlack},
         }) {
        TColor couleur = clFuchsia;
        EXPECT_EQ(CouleurDepuisCSS(c.Texte, couleur, clFuchsia), c.Lue) << String(c.Texte).size();
        EXPECT_EQ(couleur, c.Couleur) << couleur.Valeur();
    }
    TColor couleur;
    // A number too large for an integer throws instead of returning false, so code that reads
    // colours from outside text must be ready for the exception.
    EXPECT_THROW(CouleurDepuisCSS(u"rgb(99999999999,0,0)", couleur, clBlue), EConvertError);
    EXPECT_EQ(CouleursNommees().size(), 147u);
}

}  // namespace
}  // namespace vx
