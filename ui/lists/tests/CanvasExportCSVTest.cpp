// The export canvas, measured on a real font (Qt offscreen): what a cell's
// painter draws becomes words, a covered width and a cell description.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <memory>

#include "foundation/text/Utf.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/html/HTMLUtils.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/Bitmap.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// A resource PNG of the program as the image cache would hold it.
std::unique_ptr<TVXPngImage> PngRessource(StringView ANom, int ACote) {
    // The picture is a red square encoded to PNG in memory and loaded back through LoadFromBytes,
    // so the tests get a real decoded picture of ACote by ACote pixels without a file or a
    // resource.
    QImage image(ACote, ACote, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    auto png = std::make_unique<TVXPngImage>();
    // The bytes are lent as a pointer and a length; octets is a local that outlives the call, so
    // the pointer holds while the PNG is read.
    png->LoadFromBytes({reinterpret_cast<const Octet*>(octets.constData()),
                        static_cast<std::size_t>(octets.size())});
    // The encoded bytes carry no resource name, so it is set by hand. This name is what a cell
    // description later gives as the element's FText.
    png->FNomRessource = String(ANom);
    return png;
}

// Holds the real canvas and a reference measurer side by side: the tests compare what the export
// canvas reports with Mesure, so no pixel width of a font is written into them.
class CanvasExport : public ::testing::Test {
protected:
    // PoliceMesure is assigned last, once the name and the height are set. A test may then change
    // Reel.Font, and Mesure still answers for Arial at -13.
    void SetUp() override {
        tests::PreparerPolices();
        Reel.Font.SetName(u"Arial");
        Reel.Font.SetHeight(-13);
        PoliceMesure = Reel.Font;
    }

    // The extent of a text in the font the real canvas had at creation.
    TSize Mesure(StringView ATexte) {
        // The metrics are asked for PoliceMesure explicitly, not for the font Reel has at that
        // moment. cx is the width of the text and cy the height of a line, whatever the text.
        const TMetriquesTexte& m = Reel.MetriquesDe(PoliceMesure);
        return {m.Largeur(ATexte), m.Hauteur()};
    }

    // The order of these members counts: Reel is a reference to the canvas of Surface, and members
    // are initialised in the order they are declared, so Surface must come first.
    TBitmap Surface{200, 40};
    TCanvas& Reel = Surface.Canvas();
    TFont PoliceMesure;
};

// Follows one cell through three ways of adding text (TextOut, TextRect, AjouterTexte), all of
// which feed the same accumulated string: "12", then "12 kg", then "12 kg x".
TEST_F(CanvasExport, EnCsvLesTextesSontRognesEtJointsParUnBlanc) {
    TCanvasExportCSV canvas(Reel, 2, 3, meCSV);
    canvas.PrepareNextCellExportCSV({0, 0, 100, 20});
    // The outer blanks are dropped before the text is kept. Without that, the join below would
    // give several blanks between "12" and "kg".
    canvas.TextOut(4, 2, u"  12 ");
    EXPECT_EQ(canvas.GetTexte(), u"12");
    canvas.TextRect({40, 0, 60, 20}, 41, 2, u"kg");
    EXPECT_EQ(canvas.GetTexte(), u"12 kg");
    // Nothing is measured in this mode; the area stays empty.
    EXPECT_EQ(canvas.AjouterTexte(70, 2, u"x"), (TSize{0, 0}));
    EXPECT_EQ(canvas.GetTexte(), u"12 kg x");
    EXPECT_EQ(canvas.GetWidth(), 0);

    // The next cell starts from nothing.
    canvas.PrepareNextCellExportCSV({100, 0, 200, 20});
    EXPECT_EQ(canvas.GetTexte(), u"");
    canvas.TextOut(104, 2, u"kg");
    EXPECT_EQ(canvas.GetTexte(), u"kg");
}

// A blank text must neither add a joining blank nor widen the covered area, whichever mode the
// canvas is in.
TEST_F(CanvasExport, UnTexteBlancNeChangeRienDansAucunMode) {
    for (TModeExport mode : {meCSV, meCalcSize, meCalcInfoCell, meInfosCell}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TCanvasExportCSV canvas(Reel, 0, 0, mode);
        canvas.PrepareNextCellExportCSV({0, 0, 100, 20});
        // A first text is needed here: on an empty cell, a joining blank wrongly added between two
        // pieces could go unnoticed.
        canvas.TextOut(0, 0, u"a");
        const String avant = canvas.GetTexte();
        const int largeur = canvas.GetWidth();
        EXPECT_EQ(canvas.AjouterTexte(10, 0, u" \t\r\n "), (TSize{0, 0}));
        EXPECT_EQ(canvas.GetTexte(), avant);
        EXPECT_EQ(canvas.GetWidth(), largeur);
    }
}

// The measuring font is fixed when the export canvas is built. The order is therefore essential:
// the canvas is created first, and the fonts are changed after it.
TEST_F(CanvasExport, LaTailleSeMesureSurLaPoliceDuCanvasReelALaCreation) {
    TCanvasExportCSV canvas(Reel, 0, 0, meCalcSize);
    // What the real canvas and the painter do to their fonts afterwards
    // changes nothing to the measures.
    Reel.Font.SetHeight(-30);
    canvas.PrepareNextCellExportCSV({100, 0, 300, 20});
    canvas.Font.SetHeight(-40);
    canvas.Font.SetStyle({fsBold});
    // The text starts 6 pixels inside the cell (106 - 100) and has a blank at each end; the blanks
    // are trimmed before measuring, so the expected size is that of the bare words.
    const TSize taille = canvas.AjouterTexte(106, 2, u" Serveur principal ");
    const TSize attendue = Mesure(u"Serveur principal");
    // Stops the test if the font measures nothing: with a zero width the comparisons below would
    // hold without proving anything.
    ASSERT_GT(attendue.cx, 0);
    EXPECT_EQ(taille, attendue);
    EXPECT_EQ(canvas.TextExtent(u"Serveur principal"), (TPoint{attendue.cx, attendue.cy}));
    EXPECT_EQ(canvas.CouvertRect(), (TRect{106, 2, 106 + attendue.cx, 2 + attendue.cy}));
    // From the cell's left edge: the 6 pixels before the text count.
    EXPECT_EQ(canvas.GetWidth(), attendue.cx + 6);
    // The next cell gives the painter the measuring font back.
    canvas.PrepareNextCellExportCSV({0, 0, 100, 20});
    EXPECT_EQ(canvas.Font.Height(), -13);
    EXPECT_FALSE(canvas.Font.Style().Contient(fsBold));
}

// Two texts drawn at the same point would overlap and count once in a plain union. They are laid
// end to end instead, with a gap as wide as a line is high.
TEST_F(CanvasExport, DeuxTextesAuMemeEndroitSAdditionnentAvecUnEcart) {
    TCanvasExportCSV canvas(Reel, 0, 0, meCalcSize);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    canvas.TextOut(5, 2, u"Lundi");
    canvas.TextOut(5, 2, u"Mercredi");
    // The gap comes from the height of "0", not its width. With texts of 30 and 50 pixels and a
    // line height of 16, the covered width would be 30 + 50 + 16 = 96.
    const int g = Mesure(u"0").cy;
    EXPECT_EQ(canvas.CouvertRect().Largeur(), Mesure(u"Lundi").cx + Mesure(u"Mercredi").cx + g);
    EXPECT_EQ(canvas.CouvertRect().Hauteur(), Mesure(u"Lundi").cy);
    EXPECT_EQ(canvas.CouvertRect().Left, 5);
}

// The covered area is the union of the pieces, so the empty stretch between them counts. The
// picture ends at 10 + 16 + 4 = 30, well before the text at 60, and the area still runs from 10 to
// the end of the text.
TEST_F(CanvasExport, DesPiecesDisjointesCouvrentLeurUnionDepuisLaPlusAGauche) {
    const auto png = PngRessource(u"Coche", 16);
    TCanvasExportCSV canvas(Reel, 0, 4, meCalcSize);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    // Drawn right to left: the text first, the picture before it after.
    canvas.TextOut(60, 2, u"ok");
    canvas.Draw(10, 2, *png);
    const int droite = 60 + Mesure(u"ok").cx;
    // The left edge moves back to 10 although the text at 60 was recorded first. GetWidth starts
    // from the cell's own left edge, here 0, so it is 10 pixels more than the covered width.
    EXPECT_EQ(canvas.MinOffset(), 10);
    EXPECT_EQ(canvas.CouvertRect().Largeur(), droite - 10);
    EXPECT_EQ(canvas.GetWidth(), droite);
    EXPECT_EQ(canvas.Graphic(), png.get());
}

// The cell starts at 300 so that a width worked out from an empty area could not come to 0 by
// luck, as it might with a cell at the origin.
TEST_F(CanvasExport, UneCelluleSansRienDessineNeDemandeAucuneLargeur) {
    TCanvasExportCSV canvas(Reel, 0, 0, meCalcSize);
    canvas.PrepareNextCellExportCSV({300, 0, 400, 20});
    EXPECT_EQ(canvas.GetWidth(), 0);
}

TEST_F(CanvasExport, UneImageCouvreSaPlaceEtSonEspacement) {
    const auto png = PngRessource(u"Coche", 16);
    TCanvasExportCSV canvas(Reel, 0, 3, meCalcSize);
    canvas.PrepareNextCellExportCSV({0, 0, 100, 20});
    canvas.Draw(10, 2, *png);
    // Right edge: 10 + 16 for the picture + 3 for the spacing given to the constructor = 29. The
    // bottom is 2 + 16 = 18, as the spacing is added to the width alone.
    EXPECT_EQ(canvas.CouvertRect(), (TRect{10, 2, 29, 18}));
    canvas.PrepareNextCellExportCSV({0, 0, 100, 20});
    // Preparing a cell also forgets the last picture, not just the texts and the area.
    EXPECT_EQ(canvas.Graphic(), nullptr);
    // Stretched: the rectangle given, without the spacing.
    canvas.StretchDraw({20, 1, 40, 19}, *png);
    EXPECT_EQ(canvas.CouvertRect(), (TRect{20, 1, 40, 19}));
    // Drawn with an opacity: as stretched into its rectangle.
    canvas.PrepareNextCellExportCSV({0, 0, 100, 20});
    canvas.AlphaBlend({30, 2, 46, 18}, *png, 128);
    EXPECT_EQ(canvas.CouvertRect(), (TRect{30, 2, 46, 18}));
    EXPECT_EQ(canvas.Graphic(), png.get());
}

// The pictures are sorted into left and right elements around the text. Here drawing order and
// position agree: Avant is drawn first and lies left of the text, Apres is drawn after it and lies
// to its right.
TEST_F(CanvasExport, UnPngAvantLeTexteVaAGaucheUnPngApresVaADroite) {
    const auto avant = PngRessource(u"Avant", 16);
    const auto apres = PngRessource(u"Apres", 16);
    TBitmap autre(8, 8);  // not a resource picture: no element
    TCanvasExportCSV canvas(Reel, 0, 2, meCalcInfoCell);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    canvas.Draw(0, 2, *avant);
    canvas.TextOut(20, 2, u"Dupont");
    canvas.StretchDraw({80, 2, 96, 18}, *apres);
    canvas.Draw(100, 2, autre);

    const TypeInfosCell& cellule = canvas.InfoCell();
    // The size is asserted, not merely expected, because the next lines index the vector.
    ASSERT_EQ(cellule.FLeftElementInfos.size(), 1u);
    EXPECT_EQ(cellule.FLeftElementInfos[0].FKind, pkPng);
    EXPECT_EQ(cellule.FLeftElementInfos[0].FText, u"Avant");
    EXPECT_EQ(cellule.FLeftElementInfos[0].FVAlign, vaCenter);
    ASSERT_EQ(cellule.FRightElementInfos.size(), 1u);
    EXPECT_EQ(cellule.FRightElementInfos[0].FText, u"Apres");
    EXPECT_TRUE(cellule.FCenterElementInfos.empty());
    // Graphic gives the last thing drawn, even when it made no element: the plain bitmap replaces
    // Apres here, while the right-hand list above still holds one entry.
    EXPECT_EQ(canvas.Graphic(), &autre);
    EXPECT_EQ(canvas.GetTexte(), u"Dupont");
}

// In CSV mode a picture is remembered through Graphic and nothing more: no element in the
// description, no width.
TEST_F(CanvasExport, EnCsvUneImageNEstQueRetenue) {
    const auto png = PngRessource(u"Coche", 16);
    TCanvasExportCSV canvas(Reel, 0, 2, meCSV);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    canvas.Draw(0, 2, *png);
    EXPECT_EQ(canvas.Graphic(), png.get());
    EXPECT_TRUE(canvas.InfoCell().FLeftElementInfos.empty());
    EXPECT_EQ(canvas.GetWidth(), 0);
}

TEST_F(CanvasExport, TexteHtmlTexteDonnentDesMorceauxEchappesEtLeHtmlTelQuel) {
    TCanvasExportCSV canvas(Reel, 0, 0, meCalcInfoCell);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    const TSize premier = canvas.AjouterTexte(2, 2, u" a<b ");
    // The size is that of the text as typed, "a<b"; the escaped form "a&lt;b" is longer and is
    // used for the gathered text, not for measuring.
    EXPECT_EQ(premier, Mesure(u"a<b"));
    canvas.AjouterHtml(u"<b>gras</b>");
    // After HTML the plain pieces are escaped, not measured.
    EXPECT_EQ(canvas.AjouterTexte(150, 2, u"c&d"), (TSize{0, 0}));

    const String attendu = u"a&lt;b <b>gras</b> c&amp;d";
    // The marker carries a width, here premier.cx: the first piece is the one text that was
    // measured, since "c&d" came after the HTML and returned an empty size.
    EXPECT_EQ(canvas.GetTexte(), VXHTMLUtils::AjouterMarqueurHTML(attendu, premier.cx));
    EXPECT_TRUE(VXHTMLUtils::EstTexteHTML(canvas.GetTexte()));
    EXPECT_EQ(canvas.InfoCell().FDrawCell, dwHtml);
    // The description keeps just the HTML fragment, whereas GetTexte gathers all three pieces.
    EXPECT_EQ(canvas.InfoCell().FTexte, u"<b>gras</b>");
}

// Turning the description into an HTML cell must not start it afresh, or the picture recorded
// before would be lost.
TEST_F(CanvasExport, LesImagesDessineesAvantLeHtmlRestentDansLaCellule) {
    const auto png = PngRessource(u"Drapeau", 16);
    TCanvasExportCSV canvas(Reel, 0, 0, meCalcInfoCell);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    canvas.Draw(0, 2, *png);
    canvas.AjouterHtml(u"<i>x</i>");
    ASSERT_EQ(canvas.InfoCell().FLeftElementInfos.size(), 1u);
    EXPECT_EQ(canvas.InfoCell().FLeftElementInfos[0].FText, u"Drapeau");
    EXPECT_EQ(canvas.InfoCell().FDrawCell, dwHtml);
}

TEST_F(CanvasExport, LeHtmlNeCompteQuenDescriptionDeCellule) {
    // meCalcInfoCell is left out because there the HTML does count, as the two tests above show.
    for (TModeExport mode : {meCSV, meCalcSize, meInfosCell}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TCanvasExportCSV canvas(Reel, 0, 0, mode);
        canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
        canvas.TextOut(0, 0, u"a<b");
        canvas.AjouterHtml(u"<b>x</b>");
        // The size mode measures without gathering text, hence the empty string. In the other two
        // modes the text stays unescaped, since no HTML was taken in.
        EXPECT_EQ(canvas.GetTexte(), mode == meCalcSize ? u"" : u"a<b");
        EXPECT_FALSE(canvas.InfoCell().Initialized());
    }
}

// DrawText takes a rectangle and layout flags instead of a point, and its text must reach the same
// gathered string as TextOut.
TEST_F(CanvasExport, UnTexteMisEnPageParDrawTextEstRecueilliAussi) {
    TCanvasExportCSV canvas(Reel, 0, 0, meCSV);
    canvas.PrepareNextCellExportCSV({0, 0, 200, 20});
    TRect zone{0, 0, 200, 20};
    canvas.DrawText(u"Salle 12", zone, DT_LEFT | DT_SINGLELINE);
    EXPECT_EQ(canvas.GetTexte(), u"Salle 12");
}

}  // namespace
}  // namespace vx
