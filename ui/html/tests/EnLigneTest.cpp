#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// A 40 x 20 px red picture, as a data URI.
constexpr StringView kImage40x20 =
    u"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAACgAAAAUCAIAAABwJOjsAAAAJElEQVR4nO3NMQ0AAAwEo"
    u"fdvupVxCwk7uy3RrGKxWCwWi8WJB336HQ594lo5AAAAAElFTkSuQmCC";

String Img(StringView AStyle) {
    return u"<img style=\"" + String(AStyle) + u"\" src=\"" + String(kImage40x20) + u"\">";
}

// Laid out and painted with the font of fixed metrics: characters 8 x 16
// px ("M" too), a margin of 3, 6 px between lines; controls are 3 px apart
// and framed by 1 px.
struct TEnLigne {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};
    TypeDrawErrors Erreurs;
    TRect Resultat;

    explicit TEnLigne(StringView ASource, TRect ARect = {0, 0, 200, 1000},
                      TypeDrawOptions AOptions = {}) {
        Document.SetCouleursAuto(false);
        Document.SetHTMLString(ASource);
        Resultat = Document.Draw(ARect, AOptions, Erreurs);
    }
    void Redessiner(TRect ARect = {0, 0, 200, 1000}, TypeDrawOptions AOptions = {}) {
        Hote.FDessins.clear();
        Erreurs = {};
        Resultat = Document.Draw(ARect, AOptions, Erreurs);
    }
    std::string Dump() const { return Utf16VersUtf8(DumpDisposition(Document)); }
    // The drawing calls, the background fill of the page left out.
    std::vector<std::string> Dessins() const {
        std::vector<std::string> r;
        for (const std::string& d : Hote.FDessins)
            if (!d.starts_with("Remplir(0,0,")) r.push_back(d);
        return r;
    }
    THtmlInLine* Premier(TypeHtmlInLine AType) const {
        for (THtmlContent* n : Document.FFlatChildNodes)
            if (THtmlDocument::TestInLineType(n, {AType})) return static_cast<THtmlInLine*>(n);
        return nullptr;
    }
};

TEST(EnLigne, InputsTakeTheirRoomInTheLine) {
    struct Cas {
        StringView Source;
        std::string Dump;
    };
    for (const Cas& c : {
             // A hidden input takes no room: "b" follows "a" directly.
             Cas{u"a<input type=\"hidden\" value=\"zz\">b",
                 "html [3,3,197,22] [3,3,22,3]\n  txt\n    [3,3,11,19]\n  input\n  txt\n"
                 "    [11,3,19,19]\n"},
             // A short text input is 5 "M" wide (40) plus its frame, 3 px from
             // the text before and after it; the line grows by the frame.
             Cas{u"a<input type=\"text\" value=\"ab\">b",
                 "html [3,3,197,26] [3,3,69,3]\n  txt\n    [3,3,11,19]\n"
                 "  input [13,3,55,23] [16,5,52,21]\n  txt\n    [58,3,66,19]\n"},
             // A longer value widens it: 80 + 2 x 3 inside the frame.
             Cas{u"<input type=\"text\" value=\"abcdefghij\">",
                 "html [3,3,197,26] [3,3,96,3]\n  input [2,3,90,23] [5,5,87,21]\n"},
             // The size attribute counts "M"s, but not below the minimum.
             Cas{u"<input type=\"text\" size=\"8\">",
                 "html [3,3,197,26] [3,3,80,3]\n  input [2,3,74,23] [5,5,71,21]\n"},
             Cas{u"<input type=\"text\" size=\"2\">",
                 "html [3,3,197,26] [3,3,50,3]\n  input [2,3,44,23] [5,5,41,21]\n"},
             // A button is at least 2 "M" wide.
             Cas{u"<input type=\"button\">",
                 "html [3,3,197,26] [3,3,26,3]\n  input [2,3,20,23] [5,5,17,21]\n"},
             // Boxes: 11 px for a check box, 13 for a radio, two "M" heights
             // by one for a switch, centred on the text height.
             Cas{u"<input type=\"checkbox\">x<input type=\"radio\">x<input type=\"toggleswitch\">",
                 "html [3,3,197,24] [3,3,93,3]\n  input [3,5,14,16] [6,7,11,14]\n"
                 "  txt\n    [17,3,25,19]\n  input [28,4,41,17] [31,6,38,15]\n"
                 "  txt\n    [44,3,52,19]\n  input [55,3,87,19] [58,5,84,17]\n"},
         }) {
        TEnLigne e(c.Source);
        EXPECT_EQ(e.Dump(), c.Dump) << Utf16VersUtf8(c.Source);
        EXPECT_TRUE(e.Erreurs.EstVide()) << Utf16VersUtf8(c.Source);
    }
}

TEST(EnLigne, InputNeverWiderThanTheRectAndWrapsAfterText) {
    // 30 characters would make 246 px: held to the 94 px of the rect.
    TEnLigne large(u"<input type=\"text\" value=\"abcdefghijabcdefghijabcdefghij\">",
                   {0, 0, 100, 1000});
    EXPECT_EQ(large.Premier(hiInput)->FRects.at(0), (TRect{2, 3, 97, 23}));
    EXPECT_TRUE(large.Erreurs.EstVide());

    // After ten characters a 40 px input no longer fits: it opens the next
    // line (22 px lower), at the left.
    TEnLigne suite(u"abcdefghij<input type=\"text\">", {0, 0, 100, 1000});
    EXPECT_EQ(suite.Premier(hiInput)->FRects.at(0), (TRect{2, 25, 44, 45}));
}

TEST(EnLigne, HugeCountsFromMarkUpStayInRange) {
    // A size or column count of a billion characters is held to the rect;
    // a billion rows make the box too tall, which stops the walk.
    TEnLigne entree(u"<input type=\"text\" size=\"999999999\">", {0, 0, 100, 1000});
    EXPECT_EQ(entree.Premier(hiInput)->FRects.at(0), (TRect{2, 3, 97, 23}));
    TEnLigne colonnes(u"<textarea cols=\"999999999\">a</textarea>", {0, 0, 100, 1000});
    EXPECT_EQ(colonnes.Premier(hiTextArea)->FRects.at(0).Right, 97);
    TEnLigne lignes(u"<textarea rows=\"999999999\">a</textarea>", {0, 0, 100, 1000});
    EXPECT_TRUE(lignes.Erreurs.Contient(deNotFinished));
}

TEST(EnLigne, ControlsArePaintedInTheirState) {
    struct Cas {
        StringView Source;
        TypeDrawOptions Options;
        std::vector<std::string> Dessins;
    };
    for (const Cas& c : {
             Cas{u"<input type=\"text\" value=\"ab\">",
                 {},
                 {"Rectangle(2,3,44,23) 1 solid #6B6E77 #FFFFFF", "Texte(5,5) \"ab\" #000000"}},
             // A disabled box is drawn so, its text in the disabled colour.
             Cas{u"<input type=\"checkbox\" checked><input type=\"radio\" disabled>",
                 {},
                 {"Case(3,5,14,16) checkbox checked smooth",
                  "Case(20,4,33,17) radio disabled smooth"}},
             // Printing draws plain; a switch has no plain drawing: it keeps
             // its room only.
             Cas{u"<input type=\"toggleswitch\"><input type=\"checkbox\">",
                 {doPrintMode},
                 {"Case(41,5,52,16) checkbox"}},
             // A button's value is centred on its face.
             Cas{u"<input type=\"button\" value=\"ok\">",
                 {},
                 {"Bouton(2,3,26,23) 0 framed", "Texte(6,5) \"ok\" #000000"}},
             Cas{u"<input type=\"button\" value=\"ok\" disabled>",
                 {},
                 {"Bouton(2,3,26,23) 1 framed", "Texte(6,5) \"ok\" #6D6D6D"}},
         }) {
        TEnLigne e(c.Source, {0, 0, 200, 1000}, c.Options);
        EXPECT_EQ(e.Dessins(), c.Dessins) << Utf16VersUtf8(c.Source);
    }
}

TEST(EnLigne, ButtonPictureSitsBesideItsValue) {
    struct Cas {
        StringView Source;
        std::vector<std::string> Dessins;
    };
    for (const Cas& c : {
             // An input aligns right by default: its glyph (a 16 px square
             // for the 16 px inner height) at the left, the value centred in
             // the rest.
             Cas{u"<input type=\"button\" value=\"ok\" ornacode=\"A\">",
                 {"Bouton(2,3,45,23) 0 framed", "Glyphe(5,4,21,22) (65,0,0) none",
                  "Texte(25,5) \"ok\" #000000"}},
             Cas{u"<input type=\"button\" value=\"ok\" ornacode=\"A\" style=\"text-align:left\">",
                 {"Bouton(2,3,45,23) 0 framed", "Glyphe(26,4,42,22) (65,0,0) none",
                  "Texte(6,5) \"ok\" #000000"}},
             // Chips are pills as wide as their text and one height more;
             // printing draws none.
             Cas{u"<input type=\"chips\" value=\"ab\">",
                 {"Chip(2,3,38,23) \"ab\" #C0C0C0 none #000000"}},
         }) {
        TEnLigne e(c.Source);
        EXPECT_EQ(e.Dessins(), c.Dessins) << Utf16VersUtf8(c.Source);
    }
    TEnLigne imprime(u"<input type=\"chips\" value=\"ab\">", {0, 0, 200, 1000}, {doPrintMode});
    EXPECT_TRUE(imprime.Dessins().empty());
    EXPECT_EQ(imprime.Premier(hiInput)->FRects.at(0), (TRect{2, 3, 38, 23}));

    // A picture is fitted into the inner height: 40 x 20 becomes 32 px wide.
    TEnLigne image(u"<input type=\"button\" value=\"ok\">" + Img(u""));
    THtmlInLine* bouton = image.Premier(hiInput);
    bouton->FImage = std::move(image.Premier(hiImg)->FImage);
    image.Redessiner();
    EXPECT_EQ(bouton->FInputGraphicWidth, 32);
    EXPECT_EQ(image.Dessins(),
              (std::vector<std::string>{"Bouton(2,3,61,23) 0 framed", "Texte(41,5) \"ok\" #000000",
                                        "Image(5,4,37,22) (40,20) fitted"}));
}

TEST(EnLigne, ButtonStateFollowsPressAndHover) {
    TEnLigne e(u"<input type=\"button\" value=\"ok\">");
    THtmlInLine* bouton = e.Premier(hiInput);
    struct Cas {
        bool Down, Over;
        std::string Face;
    };
    for (const Cas& c : {Cas{false, false, "Bouton(2,3,26,23) 0 framed"},
                         Cas{true, false, "Bouton(2,3,26,23) 2 framed"},
                         Cas{false, true, "Bouton(2,3,26,23) 4 framed"},
                         Cas{true, true, "Bouton(2,3,26,23) 5 framed"}}) {
        bouton->FDown = c.Down;
        bouton->Over = c.Over;
        e.Redessiner();
        EXPECT_EQ(e.Dessins().at(0), c.Face) << c.Down << c.Over;
    }
}

TEST(EnLigne, ControlRepaintedAloneStaysInPlace) {
    // The viewer repaints a hovered control by itself: it is cleared and
    // drawn again at the rects of the full draw.
    TEnLigne e(u"a<input type=\"button\" value=\"ok\">b<input type=\"checkbox\">");
    THtmlInLine* bouton = e.Premier(hiInput);
    const std::vector<TRect> avant = bouton->FRects;
    bouton->Over = true;
    e.Hote.FDessins.clear();
    e.Document.ReDrawNode(bouton);
    EXPECT_EQ(bouton->FRects, avant);
    EXPECT_EQ(e.Hote.FDessins, (std::vector<std::string>{
                                   "Remplir(13,3,37,23) #FFFFFF", "Remplir(16,5,34,21) #FFFFFF",
                                   "Bouton(13,3,37,23) 4 framed", "Texte(17,5) \"ok\" #000000"}));
}

TEST(EnLigne, SelectIsAsWideAsItsLongestOption) {
    TEnLigne e(u"<select><option>un</option><option>trois</option></select>");
    // "trois" (40) + one line height (16) for the text part, then an 18 px
    // drop button; the frame starts 1 px before the pen.
    EXPECT_EQ(e.Dump(),
              "html [3,3,197,24] [3,3,86,3]\n  select [5,2,62,21] [62,2,80,21]\n"
              "    option\n    option\n");
    // The first option is shown; the arrow (16 / 3 px) is centred in the
    // button's face.
    EXPECT_EQ(e.Dessins(), (std::vector<std::string>{"Rectangle(5,2,80,21) 1 solid #6B6E77 #FFFFFF",
                                                     "Texte(8,3) \"un\" #000000",
                                                     "TriangleBas(66,10,5) #4B4B4B"}));

    // Hovered, the face is shaded in two halves and outlined.
    e.Premier(hiSelect)->Over = true;
    e.Redessiner();
    EXPECT_EQ(e.Dessins(),
              (std::vector<std::string>{"Rectangle(5,2,80,21) 1 solid #0078D7 #FFFFFF",
                                        "Texte(8,3) \"un\" #000000", "Remplir(62,4,78,11) #F8F8F8",
                                        "Remplir(62,11,78,19) #E2E2E2", "Cadre(62,4,78,19) #6B6E77",
                                        "TriangleBas(66,10,5) #4B4B4B"}));
}

TEST(EnLigne, TextAreaBoxHoldsItsText) {
    // cols 5 x 8 px wide, (rows + 2) x 16 px high; the text 6 px in from
    // the left and 3 from the top; the next text goes on after the box, on
    // a line as tall as the box.
    TEnLigne e(u"<textarea rows=\"2\" cols=\"5\">ab</textarea>c<br>d");
    EXPECT_EQ(e.Dump(),
              "html [3,3,197,92] [3,3,54,73]\n  textarea [3,3,43,67]\n    txt\n"
              "      [9,6,25,22]\n  txt\n    [43,3,51,19]\n  br [3,73,197,79]\n  txt\n"
              "    [3,73,11,89]\n");

    // Disabled, it is painted grey; enabled again, it has its own colours.
    THtmlInLine* zone = e.Premier(hiTextArea);
    zone->FDisabled = true;
    e.Redessiner();
    EXPECT_EQ(e.Dessins().at(0), "Rectangle(3,3,43,67) 1 solid #808080 #F5F5F5");
    zone->FDisabled = false;
    e.Redessiner();
    EXPECT_EQ(e.Dessins().at(0), "Rectangle(3,3,43,67) 1 solid #6B6E77 #FFFFFF");
}

TEST(EnLigne, ImageSizeKeepsTheAspectOfAGivenSide) {
    struct Cas {
        String Style;
        TRect Rect;
    };
    for (const Cas& c : {
             Cas{u"", {3, 3, 43, 23}},
             Cas{u"width:20px", {3, 3, 23, 13}},
             Cas{u"height:30px", {3, 3, 63, 33}},
             Cas{u"width:10px;height:50px", {3, 3, 13, 53}},
             Cas{u"width:20px;margin-left:4px", {7, 3, 27, 13}},
         }) {
        TEnLigne e(Img(c.Style) + u"b");
        const THtmlInLine* img = e.Premier(hiImg);
        ASSERT_EQ(img->FRects.size(), 1u) << Utf16VersUtf8(c.Style);
        EXPECT_EQ(img->FRects[0], c.Rect) << Utf16VersUtf8(c.Style);
        // The text goes on after the picture and its margins.
        const THtmlInLine* b = e.Premier(hiText);
        EXPECT_EQ(b->FRects.at(0).Left, c.Rect.Right) << Utf16VersUtf8(c.Style);
        const TRect& r = c.Rect;
        EXPECT_EQ(e.Dessins().at(0), "Image(" + std::to_string(r.Left) + "," +
                                         std::to_string(r.Top) + "," + std::to_string(r.Right) +
                                         "," + std::to_string(r.Bottom) + ") (40,20)");
    }
}

TEST(EnLigne, ImageWiderThanTheRectStopsTheWalk) {
    TEnLigne e(Img(u"width:300px") + u"b");
    EXPECT_TRUE(e.Erreurs.Contient(deNotFinished));
    EXPECT_TRUE(e.Premier(hiImg)->FRects.empty());

    // One that fits the rect but not the rest of the line opens a new one.
    TEnLigne suite(u"abcdefghijklmnopqrst" + Img(u""), {0, 0, 180, 1000});
    EXPECT_EQ(suite.Premier(hiImg)->FRects.at(0), (TRect{3, 25, 43, 45}));
    EXPECT_TRUE(suite.Erreurs.EstVide());
}

TEST(EnLigne, IconGlyphIsMeasuredAndDrawnByTheHost) {
    TEnLigne e(u"a<ornafont ornacode=\"A\" style=\"margin-left:2px\">b");
    // The host's glyph fills a square of the text height.
    EXPECT_EQ(e.Premier(hiOrnafont)->FRects, (std::vector<TRect>{{13, 3, 29, 19}}));
    EXPECT_EQ(e.Dessins(), (std::vector<std::string>{"Texte(3,3) \"a\" #000000",
                                                     "Glyphe(13,3,29,19) (65,0,0) none",
                                                     "Texte(29,3) \"b\" #000000"}));
    // Too wide for the rect: the walk stops.
    TEnLigne etroit(u"<ornafont ornacode=\"A\">", {0, 0, 20, 1000});
    EXPECT_TRUE(etroit.Erreurs.Contient(deNotFinished));
}

TEST(EnLigne, RotatedTextAdvancesByItsHeight) {
    struct Cas {
        int Angle;
        TRect Boite;
        std::string Trace;
    };
    // "abc": 24 x 16 px.
    for (const Cas& c : {
             Cas{90, {3, 3, 19, 27}, "TexteTourne(19,3,90) \"abc\" #000000"},
             Cas{45, {3, 3, 28, 36}, "TexteTourne(11,3,45) \"abc\" #000000"},
             Cas{180, {3, 3, 27, 19}, "TexteTourne(27,19,180) \"abc\" #000000"},
             Cas{270, {3, 3, 19, 27}, "TexteTourne(3,27,270) \"abc\" #000000"},
         }) {
        TEnLigne e(u"<div style=\"transform:rotate(" + Utf8VersUtf16(std::to_string(c.Angle)) +
                   u")\">abc</div>");
        const THtmlInLine* t = e.Premier(hiText);
        EXPECT_EQ(t->FRects, (std::vector<TRect>{c.Boite})) << c.Angle;
        EXPECT_EQ(e.Dessins(), (std::vector<std::string>{c.Trace})) << c.Angle;
    }
    // The pen moves by the text height only, while the right edge reached
    // covers the whole turned text.
    TEnLigne e(u"<div style=\"transform:rotate(90)\">abc</div>");
    EXPECT_EQ(e.Resultat.Right, 19 + 3);
    TEnLigne large(u"<div style=\"transform:rotate(45)\">abc</div>");
    EXPECT_EQ(large.Resultat.Right, 28 + 3);
}

TEST(EnLigne, CanvasPaintsControlsPicturesAndTurnedText) {
    // Painted with the real fonts through the canvas host; the image is
    // saved for review in the build folder (ui/html/sorties/).
    tests::PreparerPolices();
    TBitmap image;
    tests::PreparerBlanc(image, 300, 200);
    THoteCanvas hote(image.Canvas());
    THtmlDocument document(&hote);
    document.SetCouleursAuto(false);
    document.SetHTMLString(u"<input type=\"text\" value=\"abc\"><input type=\"checkbox\" checked>" +
                           Img(u"width:20px") + u"<ornafont ornacode=\"\uF00C\"/>" +
                           u"<div style=\"transform:rotate(90)\">Tourne</div>");
    // After the source, which resets the document's font.
    document.SetDefaultFont(u"Arial", 10, {});
    TypeDrawErrors erreurs;
    document.Draw({0, 0, 300, 200}, {}, erreurs);
    EXPECT_TRUE(erreurs.EstVide());
    const QImage& pixels = *image.Canvas().Image();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(pixels.save(dossier + "/EnLigne.png"));

    auto premier = [&](TypeHtmlInLine AType) -> const THtmlContent& {
        for (THtmlContent* n : document.FFlatChildNodes)
            if (THtmlDocument::TestInLineType(n, {AType})) return *n;
        throw std::runtime_error("absent");
    };
    // The picture is stretched into its rect: red at its middle.
    const TRect img = premier(hiImg).FRects.at(0);
    EXPECT_EQ(img.Largeur(), 20);
    EXPECT_EQ(QColor(pixels.pixel((img.Left + img.Right) / 2, (img.Top + img.Bottom) / 2)),
              QColor(Qt::red));
    // The text input is framed, its value and the check mark have ink in
    // their rects, and so has the glyph.
    const auto& input = premier(hiInput).FRects;
    EXPECT_NE(QColor(pixels.pixel(input.at(0).Left, (input[0].Top + input[0].Bottom) / 2)),
              QColor(Qt::white));
    EXPECT_FALSE(tests::BoiteEncre(pixels, input.at(1)).EstVide());
    EXPECT_FALSE(tests::BoiteEncre(pixels, premier(hiOrnafont).FRects.at(0)).EstVide());
    // The turned text reads downwards inside its box: its ink is taller
    // than wide and stays in the box.
    const TRect boite = premier(hiText).FRects.at(0);
    const TRect encre = tests::BoiteEncre(pixels, {0, boite.Top - 4, 300, 200});
    EXPECT_GT(encre.Hauteur(), 2 * encre.Largeur());
    EXPECT_GE(encre.Left, boite.Left - 1);
    EXPECT_LE(encre.Right, boite.Right + 1);
    EXPECT_LE(encre.Bottom, boite.Bottom + 1);
}

TEST(EnLigne, ControlsFollowLineAlignmentAndWrap) {
    struct Cas {
        String Source;
        TypeHtmlInLine Type;
        TRect Rect;
    };
    for (const Cas& c : {
             // Centred: the first control of the line gets no space before
             // it, though the line's offset has moved the pen.
             Cas{u"<div style=\"text-align:center\"><input type=\"text\"></div>",
                 hiInput,
                 {67, 3, 109, 23}},
             // Right-aligned: the picture ends at the right of the rect.
             Cas{u"<div style=\"text-align:right\">ab" + Img(u"") + u"</div>",
                 hiImg,
                 {137, 3, 177, 23}},
             // A select that no longer fits opens the next line.
             Cas{u"abcdefghijklmnopqrst<select><option>un</option></select>",
                 hiSelect,
                 {2, 26, 35, 45}},
         }) {
        TEnLigne e(c.Source, {0, 0, 180, 1000});
        EXPECT_EQ(e.Premier(c.Type)->FRects.at(0), c.Rect) << Utf16VersUtf8(c.Source);
        EXPECT_TRUE(e.Erreurs.EstVide()) << Utf16VersUtf8(c.Source);
    }
}

TEST(EnLigne, ClippingControlThatDoesNotFitIsLeftOut) {
    // Under overflow hidden, a control with a height of its own does not
    // move to the next line: it is left out, marked not fully visible, and
    // the walk goes on with what follows.
    TEnLigne e(
        u"<div style=\"overflow:hidden\">abcdefghij"
        u"<input type=\"text\" style=\"height:18px\">z</div>",
        {0, 0, 100, 1000});
    const THtmlInLine* entree = e.Premier(hiInput);
    EXPECT_TRUE(entree->FRects.empty());
    EXPECT_FALSE(entree->FFullyVisible);
    EXPECT_TRUE(e.Erreurs.EstVide());
    EXPECT_EQ(e.Dessins().back(), "Texte(86,3) \"z\" #000000");
}

}  // namespace
}  // namespace vx
