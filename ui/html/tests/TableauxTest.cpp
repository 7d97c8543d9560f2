#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/html/Tableaux.h"

namespace vx {
namespace {

// A document laid out with the font of fixed metrics: every character 8 px
// wide, text 16 px high, lines 22 px apart, a margin of 3 px. A cell has a
// padding of 1 px on each side, a table without border a spacing of 1 px.
struct TTable {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;
    TRect Resultat;

    explicit TTable(StringView ASource, TRect ARect = {0, 0, 200, 1000},
                    TypeDrawOptions AOptions = {doViewerMode}) {
        Document.SetHTMLString(ASource);
        Resultat = Document.Draw(ARect, AOptions, Erreurs);
    }
    THtmlBlock& Bloc(TypeHtmlBlock AType, int AIndex = 0) {
        for (THtmlContent* n : Document.FFlatChildNodes)
            if (THtmlDocument::TestBlockType(n, {AType}) && AIndex-- == 0)
                return static_cast<THtmlBlock&>(*n);
        throw std::runtime_error("no such block");
    }
    TTableManager& Tm() {
        THtmlBlock& t = Bloc(hbTable);
        if (!t.FTM) throw std::runtime_error("table not laid out");
        return *t.FTM;
    }
    // The grid: per row, the text of each cell, "-" for a covered slot.
    std::string Grille() {
        std::string r;
        for (const auto& ligne : Tm().Cells) {
            if (!r.empty()) r += "|";
            for (std::size_t i = 0; i < ligne.size(); ++i) {
                if (i) r += " ";
                r += ligne[i].Block ? Utf16VersUtf8(THtmlDocument::GetNodeText(ligne[i].Block))
                                    : std::string("-");
            }
        }
        return r;
    }
    // The rect of the first word of the text in the cell holding ATexte.
    TRect Mot(StringView ATexte) {
        for (THtmlContent* n : Document.FFlatChildNodes)
            if (auto* i = dynamic_cast<THtmlInLine*>(n); i && i->FClearText == ATexte)
                return i->FRects.at(0);
        throw std::runtime_error("no such text");
    }
    std::string Dump() const { return Utf16VersUtf8(DumpDisposition(Document)); }
};

TEST(Tableaux, SpansAreCutToTheGridAndEmptyColumnsRemoved) {
    struct Cas {
        StringView Source;
        std::string Grille;
        int MaxCols;
        std::vector<int> ColSpans;  // of the cells, in creation order
        std::vector<int> RowSpans;
    };
    for (const Cas& c : {
             // Five columns asked in a table of three.
             Cas{u"<tr><td colspan=\"5\">a</td></tr><tr><td>b</td><td>c</td><td>d</td></tr>",
                 "a - -|b c d",
                 3,
                 {3, 0, 0, 0},
                 {0, 0, 0, 0}},
             // On the last column a span of two is cut to one, that is none.
             Cas{u"<tr><td>a</td><td>b</td><td colspan=\"2\">c</td></tr>"
                 u"<tr><td>d</td><td>e</td><td>f</td></tr>",
                 "a b c|d e f",
                 3,
                 {0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0}},
             // The middle column only holds covered slots: it goes, and the
             // spans over it with it.
             Cas{u"<tr><td colspan=\"2\">a</td><td>b</td></tr>"
                 u"<tr><td colspan=\"2\">c</td><td>d</td></tr>",
                 "a b|c d",
                 2,
                 {0, 0, 0, 0},
                 {0, 0, 0, 0}},
             // A row span covers the slot below; one past the last row is
             // cut.
             Cas{u"<tr><td rowspan=\"3\">a</td><td>b</td></tr><tr><td>c</td></tr>",
                 "a b|- c",
                 2,
                 {0, 0, 0},
                 {2, 0, 0}},
             // A cell spanning both ways covers a block of slots.
             Cas{u"<tr><td colspan=\"2\" rowspan=\"2\">a</td><td>b</td></tr>"
                 u"<tr><td>c</td></tr><tr><td>d</td><td>e</td><td>f</td></tr>",
                 "a - b|- - c|d e f",
                 3,
                 {2, 0, 0, 0, 0, 0},
                 {2, 0, 0, 0, 0, 0}},
         }) {
        TTable t(u"<table>" + String(c.Source) + u"</table>");
        const std::string source = Utf16VersUtf8(c.Source);
        EXPECT_EQ(t.Grille(), c.Grille) << source;
        EXPECT_EQ(t.Tm().MaxCols, c.MaxCols) << source;
        std::vector<int> colspans, rowspans;
        for (THtmlContent* n : t.Document.FFlatChildNodes)
            if (THtmlDocument::TestBlockType(n, {hbTd})) {
                colspans.push_back(static_cast<THtmlBlock*>(n)->FColSpan);
                rowspans.push_back(static_cast<THtmlBlock*>(n)->FRowSpan);
            }
        EXPECT_EQ(colspans, c.ColSpans) << source;
        EXPECT_EQ(rowspans, c.RowSpans) << source;
    }
}

TEST(Tableaux, PercentsAboveAHundredAreScaled) {
    struct Cas {
        StringView Cellules;
        std::vector<int> Pourcents;
    };
    for (const Cas& c : {
             Cas{u"<td style=\"width:60%\">a</td><td style=\"width:60%\">b</td>", {50, 50}},
             // 99 in all: left as written.
             Cas{u"<td style=\"width:33%\">a</td><td style=\"width:33%\">b</td><td "
                 u"style=\"width:33%\">c</td>",
                 {33, 33, 33}},
             // 70/70/70 scale to 33 each; the missing 1 goes to the first.
             Cas{u"<td style=\"width:70%\">a</td><td style=\"width:70%\">b</td><td "
                 u"style=\"width:70%\">c</td>",
                 {34, 33, 33}},
         }) {
        TTable t(u"<table><tr>" + String(c.Cellules) + u"</tr></table>");
        EXPECT_EQ(t.Tm().ColPerCentWidth, c.Pourcents) << Utf16VersUtf8(c.Cellules);
        std::vector<int> cellules;
        for (const auto& s : t.Tm().Cells.at(0)) cellules.push_back(s.Block->FWidthPerCent);
        EXPECT_EQ(cellules, c.Pourcents);
    }
}

TEST(Tableaux, DumpOfASmallTable) {
    // Cells of 10 px (8 of text and 1 of padding each side) 1 px apart;
    // the table's rect holds one spacing per column, and the text after it
    // starts one line spacing and two spacings below its last row.
    TTable t(u"<table><tr><td>a</td><td>bb</td></tr><tr><td>c</td><td>d</td></tr></table>x");
    EXPECT_EQ(t.Dump(),
              "html [3,3,197,67] [3,3,36,48]\n"
              "  table [3,3,33,48]\n"
              "    tr\n"
              "      td [3,3,13,21] [4,4,12,20]\n"
              "        txt\n"
              "          [4,4,12,20] \"a\"\n"
              "      td [14,3,32,21] [15,4,31,20]\n"
              "        txt\n"
              "          [15,4,31,20] \"bb\"\n"
              "    tr\n"
              "      td [3,22,13,40] [4,23,12,39]\n"
              "        txt\n"
              "          [4,23,12,39] \"c\"\n"
              "      td [14,22,32,40] [15,23,31,39]\n"
              "        txt\n"
              "          [15,23,23,39] \"d\"\n"
              "  txt\n"
              "    [3,48,11,64] \"x\"\n");
    EXPECT_TRUE(t.Erreurs.EstVide());
    EXPECT_EQ(t.Tm().Layout, tlFixed);
}

TEST(Tableaux, ColumnWidthsFollowTheRoom) {
    struct Cas {
        StringView Source;
        int Largeur;  // of the drawing rect
        std::vector<int> Colonnes;
        TypeTableLayout Layout;
    };
    for (const Cas& c : {
             // No width: the natural widths.
             Cas{u"<table><tr><td>a</td><td>bb</td><td>c</td></tr></table>",
                 200,
                 {10, 18, 10},
                 tlFixed},
             // 100 % of 194 px less 3 spacings: 191 - 38 = 153 px more, 51
             // each.
             Cas{u"<table style=\"width:100%\"><tr><td>a</td><td>bb</td><td>c</td></tr></table>",
                 200,
                 {61, 69, 61},
                 tlExpanded},
             // 161 px more: 53 each, the remainder to the first columns.
             Cas{u"<table style=\"width:100%\"><tr><td>a</td><td>b</td><td>c</td></tr></table>",
                 200,
                 {64, 64, 63},
                 tlExpanded},
             // Percent columns share what the others leave (120 less 3
             // spacings less 10): 26 and 80, the odd pixel to the first.
             Cas{u"<table style=\"width:120px\"><tr><td style=\"width:25%\">a</td>"
                 u"<td style=\"width:75%\">b</td>"
                 u"<td>c</td></tr></table>",
                 200,
                 {27, 80, 10},
                 tlExpanded},
             // Too narrow (97 px for 158): the narrow column keeps its 10
             // px, the wide ones share the other 87 in proportion.
             Cas{u"<table><tr><td>a</td><td>bbbb bbbb</td><td>cccc cccc</td></tr></table>",
                 106,
                 {10, 43, 43},
                 tlCollapsed},
         }) {
        TTable t(c.Source, {0, 0, c.Largeur, 1000});
        const std::string source = Utf16VersUtf8(c.Source);
        EXPECT_EQ(t.Tm().CacheColWidths, c.Colonnes) << source;
        EXPECT_EQ(t.Tm().Layout, c.Layout) << source;
    }
}

TEST(Tableaux, ARowSpanTallerThanItsRowsRaisesThemInProportion) {
    // Rows of 18 px (one line and the paddings); the spanning cell needs
    // 62: 61 px less one spacing shared 30/31.
    TTable t(
        u"<table><tr><td rowspan=\"2\">a<br>b<br>c</td><td>d</td></tr>"
        u"<tr><td>e</td></tr></table>");
    EXPECT_EQ(t.Tm().CacheRowHeights, (std::vector<int>{30, 31}));
    EXPECT_EQ(t.Bloc(hbTd, 0).FRects.at(0), (TRect{3, 3, 13, 65}));
    EXPECT_EQ(t.Bloc(hbTd, 2).FRects.at(0).Top, 3 + 30 + 1);
    // A shorter spanning cell stretches over both rows and the spacing.
    TTable court(
        u"<table><tr><td rowspan=\"2\">a</td><td>d<br>d</td></tr>"
        u"<tr><td>e</td></tr></table>");
    EXPECT_EQ(court.Tm().CacheRowHeights, (std::vector<int>{40, 18}));
    EXPECT_EQ(court.Bloc(hbTd, 0).FRects.at(0).Hauteur(), 40 + 18 + 1);
}

TEST(Tableaux, ARowHeightAttributeRaisesTheRow) {
    TTable t(
        u"<table><tr style=\"height:50px\"><td>a</td><td rowspan=\"2\">b</td></tr>"
        u"<tr><td>c</td></tr></table>");
    EXPECT_EQ(t.Tm().CacheRowHeights.at(0), 50);
    EXPECT_EQ(t.Bloc(hbTd, 0).FRects.at(0).Hauteur(), 50);
    // The spanning cell keeps its height over both rows.
    EXPECT_EQ(t.Bloc(hbTd, 1).FRects.at(0).Hauteur(), 18 + 18 + 1);
}

TEST(Tableaux, CellsAreAlignedVertically) {
    // The row is 40 px high (two lines); "a" alone needs 18: centred it
    // moves down by 11. The text of a top or bottom cell takes the cell's
    // alignment and is raised by half the internal leading (2 px) like a
    // superscript, or lowered by it like a subscript, its line 2 px
    // higher: 38 - 20 + 2 at the bottom.
    struct Cas {
        StringView Style;
        int Decalage;
    };
    for (const Cas& c : {Cas{u"", 11}, Cas{u"vertical-align:center", 11},
                         Cas{u"vertical-align:top", -1}, Cas{u"vertical-align:bottom", 20}}) {
        TTable t(u"<table><tr><td style=\"" + String(c.Style) +
                 u"\">a</td><td>x<br>y</td></tr></table>");
        const TRect contenu = t.Bloc(hbTd).FRects.at(1);
        EXPECT_EQ(contenu.Hauteur(), 38);
        EXPECT_EQ(t.Mot(u"a").Top - contenu.Top, c.Decalage) << Utf16VersUtf8(c.Style);
    }
}

TEST(Tableaux, OnlyThePaintingMarksCellsCut) {
    // Measured alone in its 10 px, "aaaa" does not fit; painted in the
    // column the row below widens, it does. A first paint, which measures
    // the table, and a repaint, which does not, agree.
    TTable t(
        u"<table><tr><td style=\"width:10px\">aaaa</td></tr><tr><td>bbbbbbbb</td></tr>"
        u"</table>");
    EXPECT_TRUE(t.Bloc(hbTd).FFullyVisible);
    EXPECT_TRUE(t.Document.FFullyVisible);
    const std::string premier = t.Dump();
    TypeDrawErrors e;
    t.Document.Draw({0, 0, 200, 1000}, {doViewerMode}, e);
    EXPECT_EQ(t.Dump(), premier);
    // A measuring draw reports what its measure found.
    TTable mesure(u"<table><tr><td style=\"width:10px\">aaaa</td></tr></table>", {0, 0, 200, 1000},
                  {doCalcSize});
    EXPECT_FALSE(mesure.Bloc(hbTd).FFullyVisible);
}

TEST(Tableaux, APaintLeavesNoRectsOfTheMeasure) {
    // The empty div gives its cell no width: the paint skips it, and the
    // rects the measure gave it, relative to the cell, must not stay,
    // whether the table measures itself or an aligned paragraph measures
    // it with its lines (which the next draw reuses).
    for (const char16_t* source :
         {u"<table><tr><td><div></div></td><td>a</td></tr></table>",
          u"<p style=\"text-align:justify\"><table><tr><td><div></div></td><td>a</td></tr>"
          u"</table></p>"}) {
        TTable t(source, {0, 40, 200, 1000});
        const TRect table = t.Bloc(hbTable).FRects.at(0);
        for (THtmlContent* n : t.Document.FFlatChildNodes) {
            if (!n->FParent || n->FParent->FParent == nullptr || n == &t.Bloc(hbTable) ||
                THtmlDocument::TestBlockType(n, {hbP}))
                continue;
            for (const TRect& r : n->FRects)
                EXPECT_GE(r.Top, table.Top) << Utf16VersUtf8(n->TypeToString());
        }
        EXPECT_TRUE(t.Bloc(hbDiv).FRects.empty()) << Utf16VersUtf8(source);
        const std::string premier = t.Dump();
        TypeDrawErrors e;
        t.Document.Draw({0, 40, 200, 1000}, {doViewerMode}, e);
        EXPECT_EQ(t.Dump(), premier) << Utf16VersUtf8(source);
    }
}

TEST(Tableaux, ACellWithNoRoomAddsNoLineRecords) {
    // Too narrow, the columns shrink below the cells' paddings: the
    // centred cell is laid out at the table's width but no longer at its
    // column's, whose layout records the lines. Its records stay those of
    // its last layout with room, draw after draw.
    TTable t(
        u"<table><tr><td>bbbbbbbbbb</td><td style=\"text-align:center\">bbbbbbbbbb<br>c</td>"
        u"</tr></table>");
    ASSERT_TRUE(t.Bloc(hbTd, 1).FLinesInfo);
    EXPECT_EQ(t.Bloc(hbTd, 1).FLinesInfo->size(), 2u);
    TypeDrawErrors e;
    t.Document.Draw({0, 0, 13, 1000}, {doCalcSize}, e);
    const std::string etroit = t.Dump();
    for (int i = 0; i < 3; ++i) {
        t.Document.Draw({0, 0, 13, 1000}, {doCalcSize}, e);
        EXPECT_EQ(t.Dump(), etroit);
    }
    EXPECT_EQ(t.Bloc(hbTd, 1).FLinesInfo->size(), 2u);
}

TEST(Tableaux, ASizedAlignedCellTakesItsStyledSize) {
    // 40 x 30 px and the paddings: the cell counts as 42 x 32 high whatever
    // its text, so in a row of 40 it moves down by 4; its line is measured
    // in its own width and the text ends at its right.
    TTable t(
        u"<table><tr><td style=\"width:40px;height:30px;text-align:right\">a</td>"
        u"<td>x<br>y</td></tr></table>");
    const TRect contenu = t.Bloc(hbTd).FRects.at(1);
    EXPECT_EQ(t.Tm().CacheColWidths.at(0), 42);
    EXPECT_EQ(t.Tm().Cells[0][0].OrigSize, (TSizeHtml{42, 32}));
    EXPECT_EQ(t.Mot(u"a").Top - contenu.Top, 4);
    EXPECT_EQ(t.Mot(u"a").Right, contenu.Right);
}

TEST(Tableaux, BordersFrameTheTableAndEveryCell) {
    // A border of 2 px is also the spacing: cells 2 px apart, each framed
    // 1 px outside its box in the table's style, the whole table once; a
    // cell with a border of its own draws it on its box, a pixel smaller
    // at right and bottom as the spacing is even.
    TTable t(
        u"<table border=\"2\"><tr><td>a</td><td style=\"border:1px solid red\">b</td>"
        u"</tr></table>");
    EXPECT_EQ(t.Bloc(hbTd, 0).FRects.at(0), (TRect{5, 5, 15, 23}));
    EXPECT_EQ(t.Bloc(hbTd, 1).FRects.at(0), (TRect{17, 5, 27, 23}));
    std::vector<std::string> cadres;
    for (const std::string& d : t.Hote.FDessins)
        if (!d.starts_with("Texte") && !d.starts_with("Remplir")) cadres.push_back(d);
    EXPECT_EQ(cadres, (std::vector<std::string>{
                          "Rectangle(4,4,28,24) 2 solid #C5C5C5 none",
                          "Rectangle(4,4,16,24) 2 solid #C5C5C5 none",
                          "Rectangle(16,4,28,24) 2 solid #C5C5C5 none",
                          "Rectangle(17,5,26,22) 1 solid #FF0000 none",
                      }));
}

TEST(Tableaux, EmptyTablesTakeNoRoomAndTheWalkGoesOn) {
    for (StringView source :
         {StringView(u"<table></table>x"), StringView(u"<table><tr></tr></table>x"),
          StringView(u"<table><caption></caption></table>x")}) {
        TTable t(source);
        EXPECT_TRUE(t.Erreurs.EstVide()) << Utf16VersUtf8(source);
        EXPECT_EQ(t.Mot(u"x").Top, 3) << Utf16VersUtf8(source);
    }
}

TEST(Tableaux, ARowThatDoesNotFitEndsTheWalk) {
    // Room for the first row only: the second is placed in what is left,
    // the text after the table is not drawn.
    TTable t(u"<table><tr><td>a</td></tr><tr><td>b<br>b<br>b</td></tr></table>x", {0, 0, 200, 40});
    EXPECT_TRUE(t.Erreurs.Contient(deNotFinished));
    EXPECT_EQ(t.Bloc(hbTd, 1).FRects.at(0).Top, 22);
    EXPECT_FALSE(t.Bloc(hbTd, 1).FFullyVisible);
    EXPECT_TRUE(t.Document.FFlatChildNodes.back()->FRects.empty());
    // In multi-page mode a row is never cut: the page ends at its top.
    TTable pages(u"<table><tr><td>a</td></tr><tr><td>b<br>b<br>b</td></tr></table>",
                 {0, 0, 200, 40}, {doCalcSize, doMultiPages});
    EXPECT_EQ(pages.Document.SuggestedCuts(), (std::vector<int>{22}));
}

TEST(Tableaux, PagesEndBetweenRows) {
    // Pages of 94 px from 3: rows of 18, 62 and 18 px (1 px apart) at 3, 22
    // and 85. The third row would cross the first page's end: the page ends
    // at its top and the row is printed whole at the top of the second
    // page (what lies above a page is drawn out of it).
    THoteMetriquesFixes hote;
    THtmlDocument document(&hote);
    document.SetHTMLString(
        u"<table><tr><td>a</td></tr><tr><td>b<br>c<br>d</td></tr>"
        u"<tr><td>e</td></tr></table>");
    const TRect page{0, 0, 200, 100};
    document.GetPagesHeights(page);
    EXPECT_EQ(document.SuggestedCuts(), (std::vector<int>{85}));
    std::vector<std::vector<std::string>> pages;
    TypeDrawErrors erreurs;
    do {
        hote.FDessins.clear();
        document.Draw(page, {doMultiPages}, erreurs);
        pages.emplace_back();
        for (const std::string& d : hote.FDessins)
            if (d.starts_with("Texte(4,") && !d.starts_with("Texte(4,-")) pages.back().push_back(d);
    } while (erreurs.Contient(deNotFinished) && pages.size() < 5);
    EXPECT_EQ(pages, (std::vector<std::vector<std::string>>{
                         {"Texte(4,4) \"a\" #000000", "Texte(4,23) \"b\" #000000",
                          "Texte(4,45) \"c\" #000000", "Texte(4,67) \"d\" #000000"},
                         {"Texte(4,4) \"e\" #000000"}}));
}

TEST(Tableaux, HugeSpansAndSizesAreHeldInRange) {
    TTable t(
        u"<table style=\"border:99999999999px solid red\"><tr>"
        u"<td colspan=\"2147483647\" rowspan=\"2147483647\" "
        u"style=\"width:2000000000px;height:2000000000px\">a</td><td>b</td></tr>"
        u"<tr><td style=\"padding:2000000000px\">c</td></tr></table>",
        {0, 0, 2000000000, 2000000000});
    // The spans are cut to the two columns and two rows; the column only
    // the span covered goes, and the column span with it.
    EXPECT_EQ(t.Grille(), "a b|- c");
    EXPECT_EQ(t.Bloc(hbTd, 0).FColSpan, 0);
    EXPECT_EQ(t.Bloc(hbTd, 0).FRowSpan, 2);
    for (THtmlContent* n : t.Document.FFlatChildNodes)
        for (const TRect& r : n->FRects) {
            EXPECT_LE(std::abs(r.Right), kCoordonneeMaxDessin);
            EXPECT_LE(std::abs(r.Bottom), kCoordonneeMaxDessin);
        }
    // A fixed width held at the limit, and the cell paddings added to it.
    TTable large(u"<table><tr><td style=\"width:4000000000pt\">a</td></tr></table>");
    for (THtmlContent* n : large.Document.FFlatChildNodes)
        for (const TRect& r : n->FRects) EXPECT_LE(std::abs(r.Right), kCoordonneeMaxDessin);
}

TEST(Tableaux, DebugLineNamesTheLayout) {
    TTable fixe(u"<table><tr><td>a</td></tr></table>");
    EXPECT_EQ(fixe.Bloc(hbTable).DebugLine(false), u" Fixed");
    EXPECT_EQ(fixe.Bloc(hbTable).GetTableLayout(), tlFixed);
    TTable etroite(u"<table><tr><td>aaaa aaaa</td><td>bbbb bbbb</td></tr></table>",
                   {0, 0, 80, 1000});
    // The cells' words no longer fit: the table says so too.
    EXPECT_EQ(etroite.Bloc(hbTable).DebugLine(false), u" OVERFLW! Collapsed");
    TTable large(u"<table style=\"width:100%\"><tr><td>a</td></tr></table>");
    EXPECT_EQ(large.Bloc(hbTable).DebugLine(false), u" Expanded");
    // Before its first layout a table has no manager.
    THoteMetriquesFixes hote;
    THtmlDocument d(&hote);
    d.SetHTMLString(u"<table><tr><td>a</td></tr></table>");
    d.PrepareDocument();
    auto& table = static_cast<THtmlBlock&>(*d.FFlatChildNodes.at(0));
    EXPECT_EQ(table.DebugLine(false).find(u"Fixed"), String::npos);
    EXPECT_EQ(table.GetTableLayout(), tlFixed);
}

TEST(Tableaux, CaptionHeadersAndBackgroundsArePainted) {
    TTable t(
        u"<table border=\"1\"><caption>cap</caption><tr><th>a</th><th>bbbbbb</th></tr>"
        u"<tr><td style=\"background-color:red\">ccccccccc</td><td>d</td></tr></table>");
    // The caption above the rows, centred over the table's width; a
    // header centred in its cell (72 px of content for 8 of text).
    EXPECT_EQ(t.Mot(u"cap"), (TRect{55, 4, 79, 20}));
    EXPECT_EQ(t.Bloc(hbTh).FRects.at(1), (TRect{5, 27, 77, 43}));
    EXPECT_EQ(t.Mot(u"a").Left, 5 + (72 - 8) / 2);
    std::vector<std::string> dessins;
    for (const std::string& d : t.Hote.FDessins)
        if (d.starts_with("Rectangle") || d.starts_with("Remplir(5,46")) dessins.push_back(d);
    EXPECT_EQ(dessins, (std::vector<std::string>{
                           // The red cell's content box.
                           "Remplir(5,46,77,62) #FF0000",
                           "Remplir(5,46,77,62) #FF0000",
                           // The table, then every cell, framed half a
                           // spacing outside.
                           "Rectangle(3,25,130,64) 1 solid #C5C5C5 none",
                           "Rectangle(3,25,79,45) 1 solid #C5C5C5 none",
                           "Rectangle(78,25,130,45) 1 solid #C5C5C5 none",
                           "Rectangle(3,44,79,64) 1 solid #C5C5C5 none",
                           "Rectangle(78,44,130,64) 1 solid #C5C5C5 none",
                       }));
}

TEST(Tableaux, APaintAtTheSameWidthReusesTheLayoutWhereverTheTableIs) {
    TTable t(
        u"<table><tr><th>a</th><td rowspan=\"2\">b<br>b<br>b</td></tr>"
        u"<tr><td style=\"text-align:right\">cccc</td></tr></table>");
    std::vector<TRect> avant;
    for (THtmlContent* n : t.Document.FFlatChildNodes)
        for (const TRect& r : n->FRects) avant.push_back(r);
    TypeDrawErrors e;
    t.Document.Draw({10, 50, 210, 1000}, {doViewerMode}, e);
    std::vector<TRect> apres;
    for (THtmlContent* n : t.Document.FFlatChildNodes)
        for (const TRect& r : n->FRects)
            apres.push_back({r.Left - 10, r.Top - 50, r.Right - 10, r.Bottom - 50});
    EXPECT_EQ(apres, avant);
    EXPECT_TRUE(e.EstVide());
}

}  // namespace
}  // namespace vx
