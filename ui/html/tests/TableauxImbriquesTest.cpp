#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"

namespace vx {
namespace {

// Tables nested AProfondeur deep, each opened by ATable with one cell
// opened by ACellule, an "x" in the innermost one.
String TablesImbriquees(int AProfondeur, StringView ACellule, StringView ATable = u"<table>") {
    String s;
    for (int i = 0; i < AProfondeur; ++i) s += String(ATable) + u"<tr>" + String(ACellule);
    s += u"x";
    for (int i = 0; i < AProfondeur; ++i) s += u"</td></tr></table>";
    return s;
}

// A document laid out with the fixed metrics: what each draw cost in text
// measures, and how many tables the document holds.
struct TDisposition {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;
    int Tables = 0;

    explicit TDisposition(StringView ASource) {
        Document.SetHTMLString(ASource);
        Document.PrepareDocument();
        for (const THtmlContent* n : Document.FFlatChildNodes)
            if (THtmlDocument::TestBlockType(n, {hbTable})) ++Tables;
    }
    int Dessiner(TypeDrawOptions AOptions, TRect ARect) {
        Hote.FNombreMesures = 0;
        Document.Draw(ARect, AOptions, Erreurs);
        return Hote.FNombreMesures;
    }
    std::string Dump() const { return Utf16VersUtf8(DumpDisposition(Document)); }
};

TEST(TablesImbriquees, MeasuresGrowWithTheDepthNotWithItsPower) {
    // Each level lays its cell out in the room it has, then in its
    // column's width, and each of those layouts lays the level below out
    // again: nested N deep, the innermost cell was laid out 2^N times.
    // A cell laid out again at a width it was laid out at gives the same
    // layout: taken once per width, each level costs the same few measures.
    // Past 86 levels the parser's bound on nesting holds the tree (the
    // text of the ignored tags still goes to the deepest cell).
    const StringView cellules[] = {
        u"<td>a ",
        // Centred and justified cells record their lines.
        u"<th>a ",
        u"<td style=\"text-align:justify\">a b ",
        // Blocks with a background are measured before they are painted.
        u"<td style=\"background-color:#FF0000\"><div style=\"background-color:#00FF00\">a</div>",
    };
    const int profondeurs[] = {10, 20, 40, 256, 10'000};
    for (const StringView c : cellules) {
        // Measured at one width, then painted at another, which lays the
        // tables out again.
        std::vector<int> mesurees, peintes;
        for (const int p : profondeurs) {
            const String source = TablesImbriquees(p, c);
            TDisposition d(source);
            EXPECT_EQ(d.Tables, std::min(p, 86)) << Utf16VersUtf8(c) << p;
            mesurees.push_back(d.Dessiner({doCalcSize}, {0, 0, 800, 100000}));
            EXPECT_TRUE(d.Erreurs.EstVide()) << Utf16VersUtf8(c) << p;
            peintes.push_back(d.Dessiner({}, {0, 0, 700, 100000}));
            EXPECT_TRUE(d.Erreurs.EstVide()) << Utf16VersUtf8(c) << p;
            // A bound proportional to the document: at most a measure for
            // four characters of its source (depth 20 took 1,500 a
            // character).
            EXPECT_LE(mesurees.back(), static_cast<int>(source.size() / 4))
                << Utf16VersUtf8(c) << p;
            EXPECT_LE(peintes.back(), static_cast<int>(source.size() / 4)) << Utf16VersUtf8(c) << p;
        }
        // Twice the depth, about twice the measures.
        for (const std::vector<int>* m : {&mesurees, &peintes}) {
            EXPECT_LE((*m)[1], 2.5 * (*m)[0]) << Utf16VersUtf8(c);
            EXPECT_LE((*m)[2], 2.5 * (*m)[1]) << Utf16VersUtf8(c);
        }
    }
}

TEST(TablesImbriquees, BorderedLevelsAreLaidOutAtTheirNaturalWidth) {
    // A cell's natural width holds its table's right border: a bordered
    // table in a cell is laid out at the width it measured, not a pixel
    // narrower, so no level shrinks and gives the level below widths of its
    // own. Layouts grow with the depth, not with its square.
    for (const StringView c : {u"<td>a ", u"<th>a "}) {
        std::vector<int> mesurees, peintes;
        for (const int p : {10, 20, 40, 86}) {
            const String source = TablesImbriquees(p, c, u"<table border=\"1\">");
            TDisposition d(source);
            mesurees.push_back(d.Dessiner({doCalcSize}, {0, 0, 800, 100000}));
            peintes.push_back(d.Dessiner({}, {0, 0, 700, 100000}));
            EXPECT_LE(mesurees.back(), static_cast<int>(source.size() / 4))
                << Utf16VersUtf8(c) << p;
            EXPECT_LE(peintes.back(), static_cast<int>(source.size() / 4)) << Utf16VersUtf8(c) << p;
        }
        for (const std::vector<int>* m : {&mesurees, &peintes})
            for (std::size_t i = 1; i < m->size(); ++i)
                EXPECT_LE((*m)[i], 2.5 * (*m)[i - 1]) << Utf16VersUtf8(c) << i;
    }
}

TEST(TablesImbriquees, TheLayoutIsTheOneOfEveryCellLaidOutAgain) {
    // Three levels: a header and a justified cell, a full-width table with
    // a background, a row span and a column span, a centred cell and a
    // right-aligned one. Laid out from memory, each cell keeps the rects
    // and line records a layout of its own gives, painted in the room it
    // has and measured where the tables must shrink.
    const String source =
        u"<table border=\"1\" width=\"100%\"><caption>cap</caption><tr><th>head</th>"
        u"<td style=\"text-align:justify\">one two three four five"
        u"<table width=\"100%\"><tr><td style=\"background-color:#FF0000\">in"
        u"<table><tr><th>deep</th><td align=\"right\">r<br>rr</td></tr>"
        u"<tr><td colspan=\"2\" style=\"text-align:center\">wide cell</td></tr></table>"
        u"</td><td rowspan=\"2\">side</td></tr><tr><td>low</td></tr></table></td></tr></table>"
        u"after";
    TDisposition peinte(source);
    peinte.Dessiner({doViewerMode}, {0, 0, 240, 1000});
    EXPECT_EQ(peinte.Dump(),
              "html [3,3,237,217] [3,3,230,198]\n"
              "  table [4,4,226,198]\n"
              "    caption [4,4,226,26] [4,4,226,26]\n"
              "      lines (99,0,0)\n"
              "      txt\n"
              "        [103,4,127,20] \"cap\"\n"
              "    tr\n"
              "      th [4,26,38,190] [5,27,37,189]\n"
              "        lines (0,0,0)\n"
              "        txt\n"
              "          [5,100,37,116] \"head\"\n"
              "      td [39,26,225,190] [40,27,224,189]\n"
              "        lines (0,0,0)\n"
              "        txt\n"
              "          [40,27,72,43] \"one \"\n"
              "          [72,27,104,43] \"two \"\n"
              "          [104,27,152,43] \"three \"\n"
              "          [152,27,192,43] \"four \"\n"
              "          [192,27,224,43] \"five\"\n"
              "        table [40,49,153,189]\n"
              "          tr\n"
              "            td [40,49,117,162] [41,50,116,161]\n"
              "              lines (0,0,0)\n"
              "              txt\n"
              "                [41,50,57,66] \"in\"\n"
              "              table [41,72,95,161]\n"
              "                tr\n"
              "                  th [41,72,75,112] [42,73,74,111]\n"
              "                    lines (0,0,0)\n"
              "                    txt\n"
              "                      [42,84,74,100] \"deep\"\n"
              "                  td [76,72,94,112] [77,73,93,111]\n"
              "                    lines (0,0,0) (0,0,0)\n"
              "                    txt\n"
              "                      [77,73,85,89] \"r\"\n"
              "                    br [77,95,93,101]\n"
              "                    txt\n"
              "                      [77,95,93,111] \"rr\"\n"
              "                tr\n"
              "                  td [41,113,94,153] [42,114,93,152]\n"
              "                    lines (5,0,0) (9,0,0)\n"
              "                    txt\n"
              "                      [47,114,87,130] \"wide \"\n"
              "                      [51,136,83,152] \"cell\"\n"
              "            td [118,49,152,181] [119,50,151,180]\n"
              "              lines (0,0,0)\n"
              "              txt\n"
              "                [119,107,151,123] \"side\"\n"
              "          tr\n"
              "            td [40,163,117,181] [41,164,116,180]\n"
              "              lines (0,0,0)\n"
              "              txt\n"
              "                [41,164,65,180] \"low\"\n"
              "  txt\n"
              "    [3,198,43,214] \"after\"\n");
    TDisposition mesuree(source);
    mesuree.Dessiner({doCalcSize}, {0, 0, 120, 1000});
    EXPECT_EQ(mesuree.Dump(),
              "html [3,3,117,261] [3,3,120,242] cut\n"
              "  table [4,4,116,242] cut\n"
              "    caption [4,4,116,26] [4,4,116,26]\n"
              "      lines (44,0,0)\n"
              "      txt\n"
              "    tr cut\n"
              "      th [4,26,38,234] [5,27,37,233]\n"
              "        lines (0,0,0)\n"
              "        txt\n"
              "      td [39,26,115,234] [40,27,114,233] cut\n"
              "        lines (0,10,0) (0,0,0) (0,2,0)\n"
              "        txt\n"
              "        table [1,67,75,207] cut\n"
              "          tr cut\n"
              "            td [1,67,39,180] [2,68,38,179] cut\n"
              "              lines (0,0,0)\n"
              "              txt\n"
              "              table [1,23,36,112] cut\n"
              "                tr cut\n"
              "                  th [1,23,23,63] [2,24,22,62] cut\n"
              "                    lines (0,0,0)\n"
              "                    txt cut\n"
              "                  td [24,23,35,63] [25,24,34,62] cut\n"
              "                    lines (0,0,0) (0,0,0)\n"
              "                    txt\n"
              "                    br [1,23,10,29]\n"
              "                    txt cut\n"
              "                tr cut\n"
              "                  td [1,64,35,104] [2,65,34,103] cut\n"
              "                    lines (0,0,0) (0,0,0)\n"
              "                    txt cut\n"
              "            td [40,67,74,199] [41,68,73,198]\n"
              "              lines (0,0,0)\n"
              "              txt\n"
              "          tr\n"
              "            td [1,181,39,199] [2,182,38,198]\n"
              "              lines (0,0,0)\n"
              "              txt\n"
              "  txt\n");
}

}  // namespace
}  // namespace vx
