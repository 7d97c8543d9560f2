/*
 * Parses small HTML sources into the document model and checks the resulting nodes, values, sizes
 * and colours. A source goes in through SetHTMLString, becomes nodes listed in FFlatChildNodes
 * with a parent before its children, and DumpArbre resolves inheritance and writes the tree as
 * text. Some tests compare that text, others read node fields by their position in the flat list,
 * so a change in how many nodes a source yields shifts the indices. A host with fixed metrics
 * stands behind the tests that need repeatable sizes. Order matters: a new source or colour mode
 * resets the document, so caller settings such as the default font come afterwards.
 */
#include <gtest/gtest.h>

#include "foundation/text/ChainesBase.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/tests/ModeSombre.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

// The tree of a source, as the dump writes it.
String Arbre(StringView ASource, int APixelsParPouce = 96) {
    // Declared before the document, which is given its address, so that it is built first and
    // destroyed last.
    THoteMetriquesFixes hote(APixelsParPouce);
    THtmlDocument document(&hote);
    document.SetHTMLString(ASource);
    return DumpArbre(document);
}

// The nodes of a parsed source, for field-level checks.
struct TDocumentEssai {
    // Members are initialised in declaration order: Hote has to stay above Document, which takes
    // its address.
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};

    explicit TDocumentEssai(StringView ASource, int APixelsParPouce = 96) : Hote(APixelsParPouce) {
        Document.SetHTMLString(ASource);
        Document.PrepareDocument();
    }
    // The index is the position in source order, texts included. With at(), a wrong index throws
    // instead of reading past the list.
    THtmlContent& Noeud(std::size_t AIndex) { return *Document.FFlatChildNodes.at(AIndex); }
    // A cast to a reference throws std::bad_cast when the node is of another kind, so a shifted
    // index shows up as a failure, not as a wrong read.
    THtmlInLine& InLine(std::size_t AIndex) { return dynamic_cast<THtmlInLine&>(Noeud(AIndex)); }
    THtmlBlock& Bloc(std::size_t AIndex) { return dynamic_cast<THtmlBlock&>(Noeud(AIndex)); }
    // The node after its inheritance, as the layout sees it.
    THtmlContent& Resolu(std::size_t AIndex) {
        // Called for its side effect, the text is dropped. Before it the fields hold what the tag
        // and its own attributes gave; after it they include what comes from the parents.
        DumpArbre(Document);
        return Noeud(AIndex);
    }
};

TEST(DocumentHtml, EmptySourceGivesNoNode) {
    THtmlDocument document;
    document.SetHTMLString(u"");
    // With nothing parsed, preparation reports false and the document stays not ready. No host is
    // needed to get that far.
    EXPECT_FALSE(document.PrepareDocument());
    EXPECT_FALSE(document.DocumentReady());
}

// Faulty nesting is repaired, not rejected. An end tag without an open match is ignored, and one
// that matches an outer element closes the inner ones too: in the b and i case, y lands under the
// div. A second p nests in the first. Text directly in a table is lost, while text in a row
// outside its cells moves in front of the table. An unknown tag vanishes but its content stays.
TEST(DocumentHtml, ParserCases) {
    struct Cas {
        StringView Source;
        StringView Arbre;
    };
    for (const Cas& c : {
             // Text rules to keep: a comment ends at the first >, so the rest of "1 > 2" becomes
             // text; a < before a blank or a digit is plain text; a line feed is removed without
             // leaving a blank; entities are decoded once, so &amp;lt; gives &lt; and not <.
             Cas{u"abc", u"txt \"abc\"\n"},
             Cas{u"<!-- x -->a", u"txt \"a\"\n"},
             Cas{u"<!-- 1 > 2 -->a", u"txt \" 2 -->a\"\n"},
             Cas{u"a < b", u"txt \"a < b\"\n"},
             Cas{u"a <3", u"txt \"a <3\"\n"},
             Cas{u"a\nb", u"txt \"ab\"\n"},
             Cas{u"<div>a</span>b</div>", u"div\n  txt \"a\"\n  txt \"b\"\n"},
             Cas{u"<div><b><i>x</b>y</div>",
                 u"div\n  b {styles:b}\n    i {styles:bi}\n      txt \"x\" {styles:bi}\n  txt "
                 u"\"y\"\n"},
             Cas{u"<table>t<tr><td>c</td></tr></table>", u"table\n  tr\n    td\n      txt \"c\"\n"},
             Cas{u"<table><tr>t<td>c</td></tr></table>",
                 u"txt \"t\"\ntable\n  tr\n    td\n      txt \"c\"\n"},
             Cas{u"&amp;lt;", u"txt \"&lt;\"\n"},
             Cas{u"<p>a<p>b", u"p\n  txt \"a\"\n  p\n    txt \"b\"\n"},
             Cas{u"</div>x", u"txt \"x\"\n"},
             Cas{u"<unknown a=\"1\">x</unknown>", u"txt \"x\"\n"},
             Cas{u"<br\tclass=\"x\">y", u"txt \"y\"\n"},  // a TAB makes the name unknown
             Cas{u"<DIV>x</DIV>", u"div\n  txt \"x\"\n"},
         })
        EXPECT_EQ(Arbre(c.Source), c.Arbre) << String(c.Source).size();
}

TEST(DocumentHtml, StrayEndTagKeepsTheRest) {
    // No div is open, so the end tag closes nothing and b is still inside the p.
    EXPECT_EQ(Arbre(u"<p>a</div>b"), u"p\n  txt \"a\"\n  txt \"b\"\n");
    // The first end tag closes the cell; the second finds none open, and the span becomes a root
    // node.
    EXPECT_EQ(Arbre(u"<td>a</td></td><span>b</span>"), u"td\n  txt \"a\"\nspan\n  txt \"b\"\n");
}

TEST(DocumentHtml, NestingStopsAtTheCap) {
    String source;
    // Fifty more spans than the cap allows. Those past it make no node, nor does the b that
    // follows.
    for (int i = 0; i < THtmlDocument::kProfondeurMax + 50; ++i) source += u"<span>";
    source += u"x<b>y</b>";
    TDocumentEssai e(source);
    // The expected nodes are the spans up to the cap plus the two texts x and y.
    ASSERT_EQ(e.Document.FFlatChildNodes.size(),
              static_cast<std::size_t>(THtmlDocument::kProfondeurMax) + 2);
    const THtmlContent& dernier = *e.Document.FFlatChildNodes.back();
    // A root element has depth 1, so the deepest span sits at the cap and its text one below it.
    EXPECT_EQ(dernier.FProfondeur, THtmlDocument::kProfondeurMax + 1);
    EXPECT_EQ(dynamic_cast<const THtmlInLine&>(dernier).FClearText, u"y")
        << "texts below the cap go to the deepest element";
}

TEST(DocumentHtml, LoneAmpersandStaysText) {
    // An ampersand that starts no known entity is kept as typed, and decoding carries on behind
    // it: &eacute; and &lt; are still converted.
    EXPECT_EQ(Arbre(u"Questions & r&eacute;ponses"), u"txt \"Questions & réponses\"\n");
    EXPECT_EQ(Arbre(u"a &bogus; b &lt;"), u"txt \"a &bogus; b <\"\n");
}

TEST(DocumentHtml, OptionsKeepTheirText) {
    TDocumentEssai e(u"<select><option>One</option><option>Two</option></select>");
    // The select and its two options. An option holds its text itself, without a txt child, which
    // is why the count is three and not five.
    ASSERT_EQ(e.Document.FFlatChildNodes.size(), 3u);
    EXPECT_EQ(e.InLine(1).FClearText, u"One");
    EXPECT_EQ(e.InLine(2).FClearText, u"Two");
    EXPECT_TRUE(e.InLine(1).FChildNodes.empty());
}

TEST(DocumentHtml, TextInInputsAndPreKeepsItsLines) {
    TDocumentEssai e(u"<textarea>l1\r\n\tl2</textarea><pre>a\r\n  b</pre>");
    // A CR is the stored line mark; LF and TAB are dropped. GetClearText on the textarea turns
    // each CR back into CR LF.
    EXPECT_EQ(e.InLine(1).FClearText, u"l1\rl2");
    EXPECT_EQ(e.InLine(0).GetClearText(), u"l1\r\nl2");
    // In a pre the two leading blanks of the second line survive as well.
    EXPECT_EQ(e.InLine(3).FClearText, u"a\r  b");
}

TEST(DocumentHtml, TreeRules) {
    TDocumentEssai e(u"<textarea></textarea>x");
    auto& zone = e.InLine(0);
    EXPECT_EQ(zone.AddInlineChild(hiSpan), nullptr);
    // Forced open to show that the refusal comes from the kind of node and not from its state. A
    // textarea answers null, whereas a text node below throws.
    zone.FState = opened;
    EXPECT_EQ(zone.AddInlineChild(hiSpan), nullptr);
    auto& texte = e.InLine(1);
    try {
        texte.AddInlineChild(hiB);
        ADD_FAILURE() << "a text node took a child";
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message(), u"Ajout noeud interdit !");
    }
    // Neither a document nor a parent is attached, and asking for the state then throws.
    THtmlBlock orphelin;
    EXPECT_THROW(orphelin.IsOpened(), Exception);
}

TEST(DocumentHtml, TagDefaults) {
    // Flat positions used below: h1 0, h6 2, th 6, fieldset 8, mark 9, code 11, input 13. The gaps
    // are the table, its row and the texts.
    TDocumentEssai e(
        u"<h1>a</h1><h6>b</h6><table><tr><th>c</th></tr></table><fieldset></fieldset>"
        u"<mark>m</mark><code>k</code><input>");
    EXPECT_TRUE(e.Bloc(0).FftStyles.Contient(fsBold));
    // Headings differ by a size step added to the font: 8 for h1 down to 0 for h6, both bold.
    EXPECT_EQ(e.Bloc(0).FDeltaFtSize, 8);
    EXPECT_EQ(e.Bloc(2).FDeltaFtSize, 0);
    EXPECT_TRUE(e.Bloc(2).FftStyles.Contient(fsBold));
    auto& th = e.Bloc(6);
    EXPECT_EQ(th.FHAlign, haCenter);
    auto& fieldset = e.Bloc(8);
    EXPECT_EQ(fieldset.FPaddingPixels, (TBorderPixels{7, 0, 7, 7}));
    EXPECT_EQ(fieldset.FBorderPixels, (TBorderPixels{1, 1, 1, 1}));
    EXPECT_EQ(fieldset.FBorderStyles[bLeft], psSolid);
    EXPECT_EQ(fieldset.FBorderColors[bTop], VXJeuxCouleurs::CouleurBordure());
    // The low byte of a TColor is red and the next one green, so this value is yellow.
    EXPECT_EQ(e.InLine(9).FColors[fcsBkg], TColor(0x0000FFFF));
    EXPECT_EQ(e.InLine(11).FftName, u"Courier New");
    EXPECT_EQ(e.InLine(13).FBorderPixels, (TBorderPixels{1, 1, 1, 1}));
    // A header cell without colours of its own is grey with the main text colour.
    e.Resolu(0);
    // The reference was taken before the resolve and still shows the new colours: inheritance is
    // written into the nodes themselves.
    EXPECT_EQ(th.FColors[fcsBkg], VXJeuxCouleurs::CouleurGrisMoyen());
    EXPECT_EQ(th.FColors[fcsFont], VXJeuxCouleurs::CouleurTexte(true));
}

TEST(DocumentHtml, ASourceOrAColourModeBringsTheDefaultFontBack) {
    // Both reset the document, its default font with the rest: a font of
    // the caller's is set after them.
    struct Cas {
        const char* Nom;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*Reinitialiser)(THtmlDocument&);
    };
    const Cas cas[] = {
        {"SetHTMLString", [](THtmlDocument& d) { d.SetHTMLString(u"<p>texte</p>"); }},
        {"SetCouleursAuto(true)", [](THtmlDocument& d) { d.SetCouleursAuto(true); }},
        {"SetCouleursAuto(false)", [](THtmlDocument& d) { d.SetCouleursAuto(false); }},
    };
    for (const Cas& c : cas) {
        THtmlDocument document;
        // Name, size and style all differ from the defaults, so a reset that forgot one of them
        // would be seen.
        document.SetDefaultFont(u"Courier New", 14, {fsBold});
        c.Reinitialiser(document);
        EXPECT_EQ(document.FftName, u"Arial") << c.Nom;
        EXPECT_EQ(document.FftSize, 8) << c.Nom;
        EXPECT_EQ(document.FFtUnit, puPt) << c.Nom;
        EXPECT_TRUE(document.FftStyles.EstVide()) << c.Nom;
    }
    // Set after them, the font reaches the text.
    THoteMetriquesFixes hote;
    THtmlDocument document(&hote);
    document.SetCouleursAuto(false);
    document.SetHTMLString(u"<p>texte</p>");
    document.SetDefaultFont(u"Courier New", 14, {fsBold});
    document.PrepareDocument();
    // The text node has no font of its own; the dump hands the document's font down to it through
    // the p.
    DumpArbre(document);
    const THtmlContent& texte = *document.FFlatChildNodes.at(1);
    EXPECT_EQ(texte.FftName, u"Courier New");
    EXPECT_EQ(texte.FftSize, 14);
    EXPECT_TRUE(texte.FftStyles.Contient(fsBold));
}

TEST(DocumentHtml, Geometry) {
    THtmlDocument document;
    THtmlBlock bloc;
    bloc.FDocument = &document;
    bloc.FWidthPerCent = 50;
    // Half of the 300 pixels on offer.
    EXPECT_EQ(bloc.CalcSize({0, 0, 300, 100}, false).cx, 150);
    // The percentage is cleared so that the fixed width is what gets measured. It is limited to
    // the space on offer: 500 becomes 300.
    bloc.FWidthPerCent = 0;
    bloc.FWidth = 500;
    EXPECT_EQ(bloc.CalcSize({0, 0, 300, 100}, false).cx, 300);
    bloc.FWidth = 0;
    // With no width set and the flag true, the block takes the whole rectangle.
    EXPECT_EQ(bloc.CalcSize({0, 0, 300, 100}, true), (TSizeHtml{300, 100}));

    THoteMetriquesFixes hote;
    THtmlDocument avecHote(&hote);
    THtmlInLine zone(hiTextArea);
    zone.FDocument = &avecHote;
    // The fixed host counts 8 pixels a character and 16 a line at 96 pixels per inch. Without cols
    // and rows the area is 25 characters by 2 lines.
    EXPECT_EQ(zone.CalcSize({0, 0, 1000, 1000}, false), (TSizeHtml{25 * 8, 2 * 16}));
    zone.FCols = 10;
    zone.FRows = 3;
    // Two lines are added to the rows asked for: 3 + 2 = 5 lines, 80 pixels high.
    EXPECT_EQ(zone.CalcSize({0, 0, 1000, 1000}, false), (TSizeHtml{80, 5 * 16}));
}

TEST(DocumentHtml, InlineValues) {
    TDocumentEssai e(
        u"<input type=\"text\" maxlength=\"3\" value=\"abcdef\">"
        u"<span>a<b>b</b>c</span>");
    auto& saisie = e.InLine(0);
    // A value set in the mark-up or by program is kept whole; the limit is
    // for what the user types.
    EXPECT_EQ(saisie.GetValue(), u"abcdef");
    // The path for typed text cuts at maxlength, so wxyz becomes wxy, and marks the content as
    // modified.
    saisie.SetValueSaisie(u"wxyz");
    EXPECT_EQ(saisie.GetValue(), u"wxy");
    EXPECT_TRUE(saisie.FContentModified);
    saisie.SetValue(u"long value");
    EXPECT_EQ(saisie.GetValue(), u"long value");
    // The texts of all descendants are joined in source order.
    EXPECT_EQ(e.InLine(1).GetClearText(), u"abc");
    // Only inputs take values and states.
    auto& span = e.InLine(1);
    span.SetChecked(true);
    span.SetValue(u"x");
    EXPECT_FALSE(span.FChecked);
    EXPECT_TRUE(span.FValue.empty());

    THtmlInLine n;
    n.SetTitle(u"a<b & \"c\"");
    // The field holds the escaped form and GetTitle converts it back, so code that reads FTitle
    // directly meets entities.
    EXPECT_EQ(n.FTitle, u"a&lt;b &amp; &quot;c&quot;");
    EXPECT_EQ(n.GetTitle(), u"a<b & \"c\"");
}

TEST(DocumentHtml, SetClearTextByKind) {
    TDocumentEssai e(
        u"<span>old<b>x</b></span><select><option>o</option></select>"
        u"<input type=\"text\" value=\"v\"><input type=\"checkbox\" value=\"c\">"
        u"<textarea>t</textarea><img>");
    // The first inline of a kind (and, for inputs, of an input type).
    auto premier = [&](TypeHtmlInLine AType, TypeInputAttribute AInput = iaText) -> THtmlInLine& {
        for (THtmlContent* n : e.Document.FFlatChildNodes)
            if (auto* i = dynamic_cast<THtmlInLine*>(n);
                i && i->FInLineType == AType && (AType != hiInput || i->FInputAttribute == AInput))
                return *i;
        throw std::logic_error("no such node");
    };
    // A span hands the text unfiltered to its first txt child.
    THtmlInLine& span = premier(hiSpan);
    // Only the text old is replaced. The x inside the b is a separate node and stays, hence the x
    // at the end of the result.
    span.SetClearText(u"n\t w");
    EXPECT_EQ(span.GetClearText(), u"n\t wx");
    // A txt and a select lose TAB, CR and LF and keep one blank of a run.
    for (THtmlInLine* n : {&premier(hiText), &premier(hiSelect)}) {
        // Removing TAB, CR and LF comes before merging blanks: b and c end up joined, and the two
        // blanks after a become one.
        n->SetClearText(u" a\t  b\r\nc ");
        EXPECT_EQ(n->FClearText, u" a bc ");
    }
    // A text input takes the value, blanks kept, without counting as typed.
    THtmlInLine& saisie = premier(hiInput);
    saisie.SetClearText(u"a\t  b\r\n");
    EXPECT_EQ(saisie.GetValue(), u"a  b");
    EXPECT_FALSE(saisie.FContentModified);
    THtmlInLine& caseACocher = premier(hiInput, iaCheckbox);
    // A checkbox ignores the text and keeps its value, and the image below ignores it too.
    caseACocher.SetClearText(u"z");
    EXPECT_EQ(caseACocher.FValue, u"c");
    THtmlInLine& image = premier(hiImg);
    image.SetClearText(u"z");
    EXPECT_EQ(image.GetClearText(), u"");

    // A textarea drops its children from the tree and the flat list and
    // keeps its CRs, shown as line ends.
    THtmlInLine& zone = premier(hiTextArea);
    const std::size_t noeuds = e.Document.FFlatChildNodes.size();
    zone.SetClearText(u"l1\r\nl2\tz");
    ASSERT_EQ(zone.FChildNodes.size(), 1u);
    EXPECT_EQ(dynamic_cast<THtmlInLine&>(*zone.FChildNodes[0]).FClearText, u"l1\rl2z");
    EXPECT_EQ(zone.GetClearText(), u"l1\r\nl2z");
    // One text node went and one came, so the total is unchanged.
    EXPECT_EQ(e.Document.FFlatChildNodes.size(), noeuds);
    // The flat list holds raw pointers to nodes owned by their parent. The new child must be
    // listed exactly once, and a dropped one must leave the list before it is destroyed.
    EXPECT_EQ(std::count(e.Document.FFlatChildNodes.begin(), e.Document.FFlatChildNodes.end(),
                         zone.FChildNodes[0].get()),
              1);
    // Nothing is left after filtering, so no empty child is created and the flat list shrinks by
    // one.
    zone.SetClearText(u"\t\n");
    EXPECT_TRUE(zone.FChildNodes.empty());
    EXPECT_EQ(e.Document.FFlatChildNodes.size(), noeuds - 1);
}

TEST(DocumentHtml, AutomaticColoursOfMarkUp) {
    struct Cas {
        bool Auto;
        bool Sombre;
        bool Selectionne;
        TColor Couleur;
        TColor Attendue;
    };
    const TColor lien = VXHTMLUtils::CouleurLien;
    for (const Cas& c : {
             // Red, green and blue take the scheme's; selected or dark, the light ones.
             Cas{true, false, false, TColor(0x0000FF), TColor(0x1E00DC)},
             Cas{true, false, true, TColor(0x0000FF), TColor(0x918BF5)},
             Cas{true, true, false, TColor(0x0000FF), TColor(0x918BF5)},
             Cas{true, false, true, TColor(0x008000), TColor(0xC0DCC0)},
             Cas{true, true, false, TColor(0xFF0000), TColor(0xFACE87)},
             // Selected, every other colour is the highlight's text.
             Cas{true, false, true, TColor(0x123456), clHighlightText},
             Cas{true, false, true, lien, clHighlightText},
             // Black and no colour are the main text colour.
             Cas{true, false, false, TColor(0), clWindowText},
             Cas{true, false, false, clNone, clWindowText},
             Cas{true, true, false, TColor(0), TColor(0xFFFFFF)},
             Cas{true, true, false, clWindowText, TColor(0xFFFFFF)},
             Cas{true, false, false, lien, lien},
             Cas{true, true, false, lien, TColor(0xEF8958)},
             Cas{true, false, false, clGrayText, TColor(0xE2E2E2)},
             Cas{true, true, false, clGrayText, TColor(0x4B4B4B)},
             Cas{true, true, false, TColor(0x123456), TColor(0x123456)},
             // Without automatic colours, nothing changes.
             Cas{false, true, true, TColor(0x0000FF), TColor(0x0000FF)},
             Cas{false, true, false, clNone, clNone},
             Cas{false, false, true, clGrayText, clGrayText},
         }) {
        const tests::TModeSombre mode(c.Sombre);
        THtmlDocument d;
        d.SetCouleursAuto(c.Auto);
        // Set after SetCouleursAuto, since that call resets the document.
        d.FSelected = c.Selectionne;
        EXPECT_EQ(d.AutoColor(c.Couleur), c.Attendue)
            << std::hex << c.Couleur.Valeur() << (c.Auto ? " auto" : "")
            << (c.Sombre ? " dark" : "") << (c.Selectionne ? " selected" : "");
    }
    // The colours of mark-up reach the layout through the node's getters.
    const tests::TModeSombre sombre(true);
    // SetCouleursAuto is not called here: a new document already adapts its colours.
    TDocumentEssai e(u"<span style=\"color: blue\">x</span>");
    EXPECT_EQ(e.Resolu(0).GetColorFont(), TColor(0xFACE87));
}

TEST(DocumentHtml, LineRecords) {
    THtmlDocument document;
    THtmlBlock bloc;
    bloc.FDocument = &document;
    EXPECT_EQ(bloc.NextLineInfo(), TypeLineInfo{});
    EXPECT_EQ(bloc.FLinesIndex, 0) << "without records nothing moves";
    document.FDrawOptions = {doCalcSize};
    bloc.InitLinesInfo();
    // AddLineInfo reads the alignment and the word count from the block, so both are set before
    // the line is added.
    bloc.FHAlign = haJustify;
    bloc.FWordsCount = 4;
    THtmlInLine texte(hiText);
    // The block's lines end at 110.
    bloc.FDroiteLignes = 110;
    bloc.AddLineInfo(&texte, {10, 0});
    ASSERT_EQ(bloc.FLinesInfo->size(), 1u);
    // The line starts at 10 and may run to 110, leaving 100 pixels for the three gaps between four
    // words: 33 each, 1 left over.
    EXPECT_EQ((*bloc.FLinesInfo)[0], (TypeLineInfo{0, 33, 1, 1, 4, 4}));
    bloc.FHAlign = haCenter;
    bloc.AddLineInfo(&texte, {10, 0});
    // A line past the right edge is not moved left.
    bloc.FHAlign = haRight;
    // 110 - 130 is negative; the record stays empty instead of holding a shift of -20.
    bloc.AddLineInfo(&texte, {130, 0});
    EXPECT_EQ(bloc.FLinesInfo->back(), TypeLineInfo{});
    EXPECT_EQ(bloc.NextLineInfo(), TypeLineInfo{});
    // The centred line, second to be added: half of its 100 free pixels.
    EXPECT_EQ(bloc.NextLineInfo(), (TypeLineInfo{50, 0, 0, 0}));
    EXPECT_EQ(bloc.NextLineInfo(), TypeLineInfo{});
    EXPECT_EQ(bloc.NextLineInfo(), TypeLineInfo{});
    EXPECT_EQ(bloc.FLinesIndex, 4) << "past the end the index still advances";
}

TEST(DocumentHtml, Attributes) {
    struct Cas {
        StringView Source;
        StringView Arbre;
    };
    for (const Cas& c : {
             // The presence of checked counts, not its value, so "no" still checks. An unquoted
             // type is not taken and the input stays a text one. A title loses its leading blanks
             // but keeps the trailing one. A tag number may be hexadecimal with a $, $1F being 31;
             // one that cannot be read is left out and the attributes after it are still read.
             Cas{u"<input type=\"checkbox\" checked>", u"input type=\"checkbox\" checked"},
             Cas{u"<input type=\"checkbox\" checked/>", u"input type=\"checkbox\" checked"},
             Cas{u"<input checked=\"no\">", u"input type=\"text\" checked"},
             Cas{u"<input type=checkbox name=\"n\">", u"input type=\"text\""},
             Cas{u"<input name=\"\" value=\"v\">", u"input value=\"v\" type=\"text\""},
             Cas{u"<span title=\"  t \">", u"span title=\"t \""},
             Cas{u"<span ID=\"x\" bogus=\"1\" class=\"c\">", u"span id=\"x\" class=\"c\""},
             Cas{u"<span tag=\"$1F\">", u"span tag=\"31\""},
             Cas{u"<span tag=\"zz\" id=\"after\">", u"span id=\"after\""},
             Cas{u"<span style=\"color: rgb(99999999999,0,0); background-color:red\">", u"span"},
         }) {
        // The tag and its attributes: the first line up to its style.
        const String arbre = Arbre(c.Source);
        const String ligne = arbre.substr(0, arbre.find(u'\n'));
        // Without a style, find returns npos and substr keeps the whole line. The source length in
        // the message helps to tell which case failed.
        EXPECT_EQ(ligne.substr(0, ligne.find(u" {")), c.Arbre) << String(c.Source).size();
    }
}

TEST(DocumentHtml, FaultyDeclarationIsSkipped) {
    TDocumentEssai e(
        u"<span style=\"color: rgb(99999999999,0,0); background-color:red\">x</span>"
        u"<b>y</b>");
    ASSERT_EQ(e.Document.FFlatChildNodes.size(), 4u) << "the parse goes on";
    // The red component is too large for a 32-bit integer. That declaration alone is dropped: the
    // text colour stays unset and the background after it applies.
    EXPECT_EQ(e.Noeud(0).FColors[fcsFont], clNone);
    EXPECT_EQ(e.Noeud(0).FColors[fcsBkg], clRed);
}

TEST(DocumentHtml, HostObjectsGoThroughTheHandleTable) {
    THtmlDocument document;
    int objet = 0;
    // Mark-up carries this id instead of an address. It is issued before the source is set, so the
    // entry has to outlive the reset that a new source brings.
    const String id = document.InscrireObjetHote(&objet);
    document.SetHTMLString(u"<span tobject=\"" + id +
                           u"\">a</span><span tobject=\"DEADBEEF\">b</span>"
                           u"<span tobject=\"zz\" id=\"k\">c</span>");
    ASSERT_TRUE(document.PrepareDocument());
    EXPECT_EQ(document.FFlatChildNodes[0]->FNodeData, &objet);
    // An id that was never issued gives null. A malformed one, in the third span, does not stop
    // the id attribute behind it from being read.
    EXPECT_EQ(document.FFlatChildNodes[2]->FNodeData, nullptr);
    EXPECT_EQ(document.FFlatChildNodes[4]->FId, u"k");
}

TEST(DocumentHtml, DebugTexts) {
    TDocumentEssai e(
        u"<div id=\"d\" style=\"margin: 1px 2px 3px 4px; background-color:yellow; "
        u"width:50%; text-align:right; overflow:hidden\"><b>x</b>"
        u"<input type=\"checkbox\" name=\"n\" checked></div>");
    auto& div = e.Bloc(0);
    // Margins print as left, top, right, bottom, while the style gives top, right, bottom, left: 1
    // 2 3 4 comes out as 4,1,2,3.
    EXPECT_EQ(div.InfosToString(), u"Bkg Yellow, width:50%, MargPx[4,1,2,3], align: right");
    EXPECT_EQ(div.DebugLine(false), u" ID: d  OVERFLW! Overflow: hidden");
    // The path from the root down to the node, three more blanks a level, ending with the indent
    // for what would come inside.
    EXPECT_EQ(e.Noeud(1).GetDepth(), u"<html>\r\n   <div>\r\n      <b>\r\n         ");
    EXPECT_EQ(e.InLine(2).DebugLine(false), u" OVERFLW! x");
    // The right alignment comes from the div, as the input sets none.
    EXPECT_EQ(e.InLine(3).InfosToString(),
              u"BordPx[1,1,1,1], align: right, name=n, checked=1, disabled=0");
}

TEST(DocumentHtml, ZoomAndAppend) {
    THtmlDocument document;
    // A factor this small ends as 1, no zoom.
    document.SetZoomFactor(0.2f);
    EXPECT_EQ(document.FZoomFactor, 1.0f);
    // 2.05 snaps to exactly 2, whereas 2.2 is far enough from a whole number to be kept.
    document.SetZoomFactor(2.05f);
    EXPECT_EQ(document.FZoomFactor, 2.0f);
    document.SetZoomFactor(2.2f);
    EXPECT_FLOAT_EQ(document.FZoomFactor, 2.2f);

    THtmlDocument ajoute;
    // Appending to an empty document works like setting its first source; the second call adds to
    // the text and to the tree.
    EXPECT_TRUE(ajoute.AppendDocument(u"<b>x</b>"));
    EXPECT_TRUE(ajoute.AppendDocument(u"<i>y</i>"));
    EXPECT_EQ(ajoute.HTMLString(), u"<b>x</b><i>y</i>");
    EXPECT_EQ(DumpArbre(ajoute),
              u"b {styles:b}\n  txt \"x\" {styles:b}\ni {styles:i}\n  txt \"y\" {styles:i}\n");
    for (THtmlContent* n : ajoute.FFlatChildNodes) EXPECT_EQ(n->FDocument, &ajoute);
    // Position 2 is the i, the root of the second source. Root nodes have the document itself as
    // parent, appended ones included.
    EXPECT_EQ(ajoute.FFlatChildNodes[2]->FParent, &ajoute);
}

}  // namespace
}  // namespace vx
