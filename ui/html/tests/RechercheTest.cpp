/*
 * Checks text extraction, word search and hit tests on small HTML sources whose geometry can be
 * worked out by hand. A document passes through three states: source set, nodes built by
 * PrepareDocument, rects filled by Draw. Text and search checks can run on the second state, while
 * finding a node under a point needs the third. A search changes the tree itself, splitting text
 * nodes and wrapping the matches in highlight nodes, so the document is drawn again before the
 * rects of the new nodes are read. The helpers look nodes up in the flat list, and Enfants turns a
 * node's children into one comparable string.
 */
#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

using Chaine::TypeSearchSensitive;

// A document painted with the font of fixed metrics (8 px per character,
// text 16 px high, a margin of 3 px), ready for hit tests.
struct TDoc {
    // Must stay declared before Document, which is given its address: members are built in this
    // order and destroyed in the reverse one, so the host outlives the document.
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};

    // With ADessiner false the nodes exist but have no rects, which is enough for checks on text
    // and tree structure.
    explicit TDoc(StringView ASource, bool ADessiner = true) {
        Document.SetHTMLString(ASource);
        if (ADessiner) {
            TypeDrawErrors e;
            Document.Draw({0, 0, 200, 1000}, {}, e);
        } else {
            Document.PrepareDocument();
        }
    }
    THtmlContent* Premier(TypeHtmlInLine AType) {
        for (THtmlContent* n : Document.FFlatChildNodes)
            if (THtmlDocument::TestInLineType(n, {AType})) return n;
        return nullptr;
    }
    // AIndex counts from zero among the blocks of the wanted type. The decrement sits after the
    // &&, so other nodes don't use it up: with AIndex 1, the first match compares 1 with 0 and
    // fails, the second compares 0 with 0 and is returned.
    THtmlContent* Premier(TypeHtmlBlock AType, int AIndex = 0) {
        for (THtmlContent* n : Document.FFlatChildNodes)
            if (THtmlDocument::TestBlockType(n, {AType}) && AIndex-- == 0) return n;
        return nullptr;
    }
    // Compares the whole text of a node exactly, so a text that a search has split is no longer
    // found under its former content.
    THtmlContent* Texte(StringView ATexte) {
        for (THtmlContent* n : Document.FFlatChildNodes)
            if (auto* i = dynamic_cast<THtmlInLine*>(n);
                i && i->FInLineType == hiText && i->FClearText == ATexte)
                return n;
        return nullptr;
    }
};

// The children of a node: texts in quotes, highlights as [text].
std::string Enfants(const THtmlContent& ANode) {
    std::string r;
    for (const auto& e : ANode.FChildNodes) {
        if (!r.empty()) r += " ";
        const auto* i = dynamic_cast<const THtmlInLine*>(e.get());
        // Texts are tested first, so the brackets go to the highlight node and not to the text
        // inside it. An empty text still shows, as a pair of quotes.
        if (i && i->FInLineType == hiText)
            r += "\"" + Utf16VersUtf8(i->FClearText) + "\"";
        else if (e->FInternalUse)
            r += "[" + Utf16VersUtf8(THtmlDocument::GetNodeText(e.get())) + "]";
        else
            r += Utf16VersUtf8(e->TypeToString());
    }
    return r;
}

TEST(Recherche, PlainTextPutsTheSeparatorBetweenTexts) {
    struct Cas {
        StringView Source;
        StringView Sep;
        StringView Texte;
    };
    // In the case with "|", the blanks at the outer edges of the two blocks don't reach the
    // result, and the separator alone stands between a and b.
    for (const Cas& c : {
             Cas{u"<p>a</p><p>b</p>", u" ", u"a b"},
             // "a " already ends with the separator.
             Cas{u"a <b>b</b>", u" ", u"a b"},
             // A longer separator is always put in.
             Cas{u"a <b>b</b>", u", ", u"a , b"},
             Cas{u"<div> a</div><div>b </div>", u"|", u"a|b"},
             Cas{u"", u" ", u""},
         }) {
        TDoc d(c.Source, false);
        EXPECT_EQ(d.Document.ToPlainText(c.Sep), String(c.Texte)) << Utf16VersUtf8(c.Source);
    }
    // The document is parsed when it was not yet.
    THoteMetriquesFixes hote;
    THtmlDocument d(&hote);
    d.SetHTMLString(u"<p>x</p>y");
    EXPECT_EQ(d.ToPlainText(u"-"), u"x-y");
}

TEST(Recherche, SearchHighlightsEachOccurrence) {
    TDoc d(u"<p>l'été dernier</p>");
    // Without any sensitivity both case and accents are ignored, so ETE matches été; the
    // highlighted node keeps the spelling of the source.
    const auto trouves = d.Document.SearchWords({u"ETE"}, {});
    ASSERT_EQ(trouves.size(), 1u);
    EXPECT_EQ(static_cast<THtmlInLine*>(trouves[0])->FClearText, u"été");
    const THtmlContent& p = *d.Premier(hbP);
    EXPECT_EQ(Enfants(p), "\"l'\" [été] \" dernier\"");
    // The search returns the text nodes of the matches; the node carrying the highlight colours is
    // the parent of each.
    const THtmlContent& marque = *trouves[0]->FParent;
    EXPECT_TRUE(marque.FInternalUse);
    EXPECT_EQ(marque.ColorBack(), clHighlight);
    EXPECT_EQ(marque.FColors[fcsFont], clHighlightText);
    EXPECT_TRUE(d.Document.FWordsSelected);
    // The new nodes are in the flat list and are laid out.
    EXPECT_NE(
        std::find(d.Document.FFlatChildNodes.begin(), d.Document.FFlatChildNodes.end(), trouves[0]),
        d.Document.FFlatChildNodes.end());
    TypeDrawErrors e;
    d.Document.Draw({0, 0, 200, 1000}, {}, e);
    EXPECT_EQ(d.Document.ToPlainText(u""), u"l'été dernier");
    ASSERT_EQ(trouves[0]->FRects.size(), 1u);
    // The match starts after the margin and the two characters of "l'": 3 + 2 * 8 = 19.
    EXPECT_EQ(trouves[0]->FRects[0].Left, 3 + 2 * 8);
}

TEST(Recherche, TwoOccurrencesInOneTextGiveTwoHighlightsInOrder) {
    TDoc d(u"<p>a x b x c</p><p>x</p>");
    const auto trouves = d.Document.SearchWords({u"x"}, {});
    EXPECT_EQ(Enfants(*d.Premier(hbP, 0)), "\"a \" [x] \" b \" [x] \" c\"");
    // A match covering the whole text leaves an empty text after the highlight, but none before
    // it.
    EXPECT_EQ(Enfants(*d.Premier(hbP, 1)), "[x] \"\"");
    // In document order.
    ASSERT_EQ(trouves.size(), 3u);
    // Two steps up from a found text: first the highlight, then the paragraph.
    EXPECT_EQ(trouves[0]->FParent->FParent, d.Premier(hbP, 0));
    EXPECT_EQ(trouves[1]->FParent->FParent, d.Premier(hbP, 0));
    EXPECT_EQ(trouves[2]->FParent->FParent, d.Premier(hbP, 1));
    const auto& enfants = d.Premier(hbP, 0)->FChildNodes;
    // The five children are text, highlight, text, highlight, text, which puts the highlights at 1
    // and 3.
    EXPECT_EQ(trouves[0]->FParent, enfants[1].get());
    EXPECT_EQ(trouves[1]->FParent, enfants[3].get());
}

TEST(Recherche, SensitivitiesAndANewSearch) {
    struct Cas {
        StringView Mot;
        Chaine::TypeSearchSensitives Sens;
        bool Trouve;
    };
    for (const Cas& c : {
             Cas{u"ETE", {}, true},
             Cas{u"ete", {}, true},
             Cas{u"ETE", {TypeSearchSensitive::ssCaseSensitive}, false},
             Cas{u"été", {TypeSearchSensitive::ssCaseSensitive}, true},
             Cas{u"ete", {TypeSearchSensitive::ssDiacriticsSensitive}, false},
             Cas{u"ÉTÉ", {TypeSearchSensitive::ssDiacriticsSensitive}, true},
             // An empty word finds nothing (and does not loop).
             Cas{u"", {}, false},
         }) {
        // A new document for each case, so no highlight of one search can affect the next.
        TDoc d(u"l'été", false);
        EXPECT_EQ(d.Document.SearchWords({String(c.Mot)}, c.Sens).empty(), !c.Trouve)
            << Utf16VersUtf8(c.Mot);
    }
    // Each search starts again from the source: the old highlights go.
    TDoc d(u"<p>abc abc</p>", false);
    // Two words, each present twice in the text, give four results.
    EXPECT_EQ(d.Document.SearchWords({u"b", u"c"}, {}).size(), 4u);
    EXPECT_EQ(d.Document.SearchWords({u"a"}, {}).size(), 2u);
    // "bc" is whole again; had the highlights of the previous search stayed, b and c would still
    // be separate pieces.
    EXPECT_EQ(Enfants(*d.Premier(hbP)), "[a] \"bc \" [a] \"bc\"");
    EXPECT_TRUE(d.Document.SearchWords({u"z"}, {}).empty());
    // A search without results also resets the flag that the earlier ones had set.
    EXPECT_FALSE(d.Document.FWordsSelected);
}

TEST(Recherche, LinksAndNodeTexts) {
    TDoc d(u"<a href=\"u\"><b>x</b>y</a><div>z</div>", false);
    // The climb passes through the b element between the text and its link.
    EXPECT_EQ(THtmlDocument::GetAHrefParent(d.Texte(u"x")), d.Premier(hiA));
    // A link given as the start is its own answer.
    EXPECT_EQ(THtmlDocument::GetAHrefParent(d.Premier(hiA)), d.Premier(hiA));
    EXPECT_EQ(THtmlDocument::GetAHrefParent(d.Texte(u"z")), nullptr);
    EXPECT_EQ(THtmlDocument::GetAHrefParent(nullptr), nullptr);
    // The search stops at the block: a link around a block is not found
    // from inside it.
    TDoc bloc(u"<a href=\"u\"><div>w</div></a>", false);
    EXPECT_EQ(THtmlDocument::GetAHrefParent(bloc.Texte(u"w")), nullptr);

    EXPECT_EQ(THtmlDocument::GetNodeText(d.Premier(hiA)), u"xy");
    EXPECT_EQ(THtmlDocument::GetNodeText(d.Texte(u"z")), u"z");
    // Texts are joined without any separator, even across the div, unlike ToPlainText.
    EXPECT_EQ(THtmlDocument::GetNodeText(&d.Document), u"xyz");
    EXPECT_EQ(THtmlDocument::GetNodeText(d.Premier(hbDiv)->FParent->FChildNodes.back().get()),
              u"z");
}

TEST(Recherche, HitTestsFindTheInnermostNode) {
    // "ab" on the first line (3..19 across, 3..19 down), then a div with a
    // padding of 10 px holding "c".
    TDoc d(u"<b>ab</b><div style=\"padding:10px\"><div>c</div></div>");
    THtmlContent* n = nullptr;
    struct Cas {
        int X, Y;
        THtmlContent* Attendu;
    };
    THtmlContent* texteAb = d.Texte(u"ab");
    ASSERT_NE(texteAb, nullptr);
    // Points are taken from the rects the layout produced, so the cases below follow it instead of
    // repeating its coordinates.
    const TRect mot = texteAb->FRects.at(0);
    const TRect exterieur = d.Premier(hbDiv, 0)->FRects.at(0);
    const TRect interieur = d.Premier(hbDiv, 1)->FRects.at(0);
    // Two pixels inside the outer div is still within its 10 px padding, so the inner div isn't
    // reached and the outer one is the answer.
    for (const Cas& c : {
             Cas{mot.Left, mot.Top, texteAb},
             Cas{mot.Right - 1, mot.Bottom - 1, texteAb},
             // The right and bottom edges are outside.
             Cas{mot.Right + 100, mot.Top, &d.Document},
             Cas{exterieur.Left + 2, exterieur.Top + 2, d.Premier(hbDiv, 0)},
             // Beside the text of the inner div.
             Cas{interieur.Right - 1, interieur.Top, d.Premier(hbDiv, 1)},
         }) {
        EXPECT_TRUE(d.Document.HitTest(c.X, c.Y, n)) << c.X << "," << c.Y;
        EXPECT_EQ(n, c.Attendu) << c.X << "," << c.Y;
    }
    // A miss sets the result to null here, whereas HitTestBlock leaves its output untouched, as
    // checked further down.
    EXPECT_FALSE(d.Document.HitTest(500, 500, n));
    EXPECT_EQ(n, nullptr);

    THtmlBlock* b = nullptr;
    // Both divs contain this point and have the requested type; the inner one is returned.
    EXPECT_TRUE(d.Document.HitTestBlock(interieur.Left, interieur.Top, {hbDiv}, b));
    EXPECT_EQ(b, d.Premier(hbDiv, 1));
    EXPECT_FALSE(d.Document.HitTestBlock(mot.Left, mot.Top, {hbP}, b));
    EXPECT_EQ(b, d.Premier(hbDiv, 1));  // left as it was

    // An inline without rects of its own is found by those of its texts.
    THtmlInLine* i = nullptr;
    EXPECT_TRUE(d.Document.HitTestInline(mot.Left + 1, mot.Top + 1, {hiB}, i));
    EXPECT_EQ(i, d.Premier(hiB));

    std::vector<THtmlBlock*> blocs;
    std::vector<THtmlInLine*> inlines;
    // Both lists run from the outermost node to the innermost.
    d.Document.GetContentsAt({interieur.Left + 1, interieur.Top + 1}, blocs, inlines);
    EXPECT_EQ(blocs, (std::vector<THtmlBlock*>{static_cast<THtmlBlock*>(d.Premier(hbDiv, 0)),
                                               static_cast<THtmlBlock*>(d.Premier(hbDiv, 1))}));
    // The same vectors are passed again on purpose: blocs still holds two divs and must come back
    // empty.
    d.Document.GetContentsAt({mot.Left, mot.Top}, blocs, inlines);
    EXPECT_TRUE(blocs.empty());
    EXPECT_EQ(inlines, (std::vector<THtmlInLine*>{static_cast<THtmlInLine*>(d.Premier(hiB)),
                                                  static_cast<THtmlInLine*>(texteAb)}));
}

TEST(Recherche, ControlsWinOverTheTextAroundThem) {
    TDoc d(u"<a href=\"u\">abcdef<input type=\"text\"></a>");
    THtmlContent* texte = d.Texte(u"abcdef");
    THtmlContent* saisie = d.Premier(hiInput);
    ASSERT_TRUE(texte && saisie);
    // The input is given the place of the middle of the text.
    const TRect mot = texte->FRects.at(0);
    // Set by hand after the drawing, so that both nodes cover the same pixels. The text is 6 * 8 =
    // 48 px wide and the input takes the stretch from 8 to 24: offset 10 lies in both and gives
    // the input, offset 2 lies in the text alone.
    saisie->FRects = {TRect{mot.Left + 8, mot.Top, mot.Left + 24, mot.Bottom}};
    THtmlContent* n = nullptr;
    ASSERT_TRUE(d.Document.HitTest(mot.Left + 10, mot.Top + 2, n));
    EXPECT_EQ(n, saisie);
    ASSERT_TRUE(d.Document.HitTest(mot.Left + 2, mot.Top + 2, n));
    EXPECT_EQ(n, texte);
    // n is now the text, and the link around it can still be reached from the hit.
    EXPECT_EQ(THtmlDocument::GetAHrefParent(n), d.Premier(hiA));
}

TEST(Recherche, NothingIsFoundBeforeTheDocumentIsReady) {
    THoteMetriquesFixes hote;
    THtmlDocument d(&hote);
    d.SetHTMLString(u"<p>a</p>");
    // Starts as a non-null pointer so that the null check proves the failed call cleared it.
    THtmlContent* n = &d;
    EXPECT_FALSE(d.HitTest(5, 5, n));
    EXPECT_EQ(n, nullptr);
    THtmlBlock* b = nullptr;
    EXPECT_FALSE(d.HitTestBlock(5, 5, {hbP}, b));
    // One null entry in each list shows that GetContentsAt empties them even when the document
    // isn't ready.
    std::vector<THtmlBlock*> blocs{nullptr};
    std::vector<THtmlInLine*> inlines{nullptr};
    d.GetContentsAt({5, 5}, blocs, inlines);
    EXPECT_TRUE(blocs.empty() && inlines.empty());
    // Parsed but not drawn: no rects, nothing under any point.
    d.PrepareDocument();
    EXPECT_FALSE(d.HitTest(5, 5, n));
}

}  // namespace
}  // namespace vx
