// The canvas host over a bitmap with the real fonts: its measures are the
// canvas's own in the node's font, and every call gives the canvas back as
// it found it, down to the painter.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <functional>
#include <stdexcept>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/CanvasQt.h"
#include "ui/window/TexteGdi.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

// Compares a canvas host with the bitmap canvas beneath it, then looks at how hosts are lent to a
// document. The fixture gives its tests a 200 by 100 bitmap, whose canvas is both the one under
// test and the one the host draws on. TEtatCanvas copies the canvas's state before a call; a
// second copy made afterwards is compared through Ecarts, and an empty string means that nothing
// moved. The last test needs no bitmap and watches only the document's FHote pointer.
constexpr StringView kTexte = u"Serveur principal n°2";

// Everything of a canvas's state a call could leave changed.
struct TEtatCanvas {
    TPen Pen;
    TBrush Brush;
    String Nom;
    int Hauteur, PixelsParPouce, Orientation;
    TFontStyles Styles;
    TColor CouleurPolice;
    // Compared together with the name, height and styles, so a font whose version number moved
    // counts as changed even if its visible attributes were put back.
    std::uint64_t Version;
    TPoint PenPos;
    std::uint32_t TextAlign;
    TArcDirection ArcDirection;
    bool FondOpaque;
    TRect Clip;

    // Reads the font through its getters into plain values and copies the pen and brush, so later
    // changes to the canvas do not reach the snapshot.
    explicit TEtatCanvas(const TCanvas& C)
        : Pen(C.Pen),
          Brush(C.Brush),
          Nom(C.Font.Name()),
          Hauteur(C.Font.Height()),
          PixelsParPouce(C.Font.PixelsPerInch()),
          Orientation(C.Font.Orientation()),
          Styles(C.Font.Style()),
          CouleurPolice(C.Font.Color()),
          Version(C.Font.Version()),
          PenPos(C.PenPos),
          TextAlign(C.TextAlign),
          ArcDirection(C.ArcDirection),
          FondOpaque(C.FondOpaque),
          Clip(C.ClipRect()) {}

    // The fields that differ, or nothing.
    std::string Ecarts(const TEtatCanvas& E) const {
        // Collects the names of the groups that differ, each after a space: a changed pen and clip
        // give " pen clip". The tests compare this with "", so a failure prints what was left
        // altered.
        std::string r;
        auto noter = [&](bool AEgal, const char* ANom) {
            if (!AEgal) r += std::string(" ") + ANom;
        };
        noter(Pen.Color == E.Pen.Color && Pen.Width == E.Pen.Width && Pen.Style == E.Pen.Style &&
                  Pen.Motif == E.Pen.Motif,
              "pen");
        noter(Brush.Color == E.Brush.Color && Brush.Style == E.Brush.Style, "brush");
        noter(Nom == E.Nom && Hauteur == E.Hauteur && PixelsParPouce == E.PixelsParPouce &&
                  Orientation == E.Orientation && Styles == E.Styles && Version == E.Version,
              "font");
        // Kept apart from "font" so that the message tells a lost text colour from a lost face or
        // size.
        noter(CouleurPolice == E.CouleurPolice, "font colour");
        noter(PenPos == E.PenPos, "position");
        noter(TextAlign == E.TextAlign && ArcDirection == E.ArcDirection &&
                  FondOpaque == E.FondOpaque,
              "modes");
        noter(Clip == E.Clip, "clip");
        return r;
    }
};

// Encodes in memory: the buffer writes into the byte array, which is declared first because the
// buffer holds a pointer to it. The bytes are then copied into the type that DecoderImage takes.
Octets Png(const QImage& AImage) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    AImage.save(&tampon, "PNG");
    return Octets(octets.begin(), octets.end());
}

class HoteCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        // The clip test counts on the white left here: its pixel outside the clip must still read
        // clWhite.
        tests::PreparerBlanc(Image, 200, 100);
    }
    TCanvas& Canvas() { return Image.Canvas(); }

    TBitmap Image;
};

// Sets up a second canvas by hand with the node's font and expects the host's numbers to match it
// exactly, so no pixel size is written into the test.
TEST_F(HoteCanvas, LesMesuresSontCellesDuCanvasDansLaPoliceDuNoeud) {
    struct Cas {
        int PixelsParPouce;
        TPoliceHtml Police;
    };
    // The third value of a font is EnPixels, which picks the branch below: Tahoma 13 with true
    // becomes a height of -13, while Arial 8 with false goes through SetSize.
    const Cas cas[] = {
        {96, {u"Arial", 8, false, {}}},
        {96, {u"Courier New", 10, false, {fsBold}}},
        {96, {u"Tahoma", 13, true, {fsItalic}}},
        {144, {u"Arial", 12, false, {fsBold, fsUnderline}}},
        {144, {u"Arial", 20, true, {}}},
    };
    // One host serves the whole loop while the font's resolution changes under it, so the host has
    // to follow the canvas rather than keep the resolution it was built with.
    THoteCanvas hote(Canvas());
    // A separate bitmap, so that setting its font leaves the canvas under test alone. It is only
    // measured with, never drawn on, hence the small size.
    TBitmap temoin(10, 10);
    for (const Cas& c : cas) {
        Canvas().Font.SetPixelsPerInch(c.PixelsParPouce);
        // What the canvas measures with that face, size and styles in a
        // font of its resolution.
        TCanvas& t = temoin.Canvas();
        // Copied after SetPixelsPerInch, so that the witness starts from the font at this case's
        // resolution before its face, size and styles are replaced.
        t.Font = Canvas().Font;
        t.Font.SetName(c.Police.Nom);
        if (c.Police.EnPixels)
            t.Font.SetHeight(-c.Police.Taille);
        else
            t.Font.SetSize(c.Police.Taille);
        t.Font.SetStyle(c.Police.Styles);
        // Taken after the resolution is set, so that only the host's calls lie between the two
        // snapshots; the check at the end of the loop covers MesurerTexte and InterligneInterne
        // together.
        const TEtatCanvas avant(Canvas());
        const TSizeHtml mesure = hote.MesurerTexte(kTexte, c.Police);
        EXPECT_EQ(mesure.cx, t.TextWidth(kTexte)) << Utf16VersUtf8(c.Police.Nom);
        EXPECT_EQ(mesure.cy, t.TextHeight(kTexte)) << Utf16VersUtf8(c.Police.Nom);
        EXPECT_EQ(hote.InterligneInterne(c.Police), t.InterligneInterne())
            << Utf16VersUtf8(c.Police.Nom);
        EXPECT_EQ(TEtatCanvas(Canvas()).Ecarts(avant), "") << Utf16VersUtf8(c.Police.Nom);
    }
}

TEST_F(HoteCanvas, ChaqueAppelRendLeCanvasCommeIlLATrouve) {
    // A state unlike anything the host sets.
    TCanvas& c = Canvas();
    c.Pen = TPen{clFuchsia, 3, psUserStyle, {4, 2}};
    c.Brush = TBrush{clTeal, bsCross};
    c.Font.SetName(u"Courier New");
    c.Font.SetHeight(-17);
    c.Font.SetStyle({fsStrikeOut});
    c.Font.SetColor(clOlive);
    c.PenPos = {7, 9};
    // Under GDI rules TA_UPDATECP makes text output use and move the current position, so a text
    // call that drew with this mode still on could also shift PenPos.
    c.TextAlign = TA_BOTTOM | TA_UPDATECP;
    c.ArcDirection = adClockwise;
    c.FondOpaque = true;
    c.SetClipRect({2, 3, 190, 95});
    THoteCanvas hote(c);
    const std::unique_ptr<TImageHtml> image =
        hote.DecoderImage(Png(QImage(8, 6, QImage::Format_ARGB32)), fiPng);
    // Stops the test here, because the DessinerImage case below dereferences the pointer.
    ASSERT_NE(image, nullptr);
    const TypeInfoChar glyphe = TypeInfoChar::CreateFull(0xF0E0, fsLock, vaTop, fcNone, efsNormal);
    const TPoliceHtml police{u"Arial", 9, false, {fsBold}};
    const TPlumeHtml plume{clNavy, 2, psDash};
    const TRect r{10, 10, 60, 30};
    struct Cas {
        const char* Nom;
        std::function<void()> Appeler;
    };
    // The closures capture the host and the values above by reference and run before the test
    // returns. Calls with a flag or an optional colour appear in several variants, so that their
    // different paths are run.
    const Cas cas[] = {
        {"MesurerTexte", [&] { hote.MesurerTexte(kTexte, police); }},
        {"InterligneInterne", [&] { hote.InterligneInterne(police); }},
        {"MesurerGlyphe", [&] { hote.MesurerGlyphe(glyphe, r); }},
        {"DessinerTexte", [&] { hote.DessinerTexte(r, kTexte, police, clRed, false); }},
        {"DessinerTexte ellipsis", [&] { hote.DessinerTexte(r, kTexte, police, clRed, true); }},
        {"RemplirRect", [&] { hote.RemplirRect(r, clYellow); }},
        {"Cadre", [&] { hote.Cadre(r, clBlue); }},
        {"Rectangle", [&] { hote.Rectangle(r, plume, clLime); }},
        {"Rectangle clear", [&] { hote.Rectangle(r, plume, clNone); }},
        {"RectangleArrondi", [&] { hote.RectangleArrondi(r, 6, plume, false); }},
        {"RectangleArrondi smooth", [&] { hote.RectangleArrondi(r, 6, plume, true); }},
        {"Ligne",
         [&] {
             hote.Ligne({1, 2}, {50, 40}, plume, false);
         }},
        {"Ligne smooth",
         [&] {
             hote.Ligne({1, 2}, {50, 40}, plume, true);
         }},
        {"Ellipse", [&] { hote.Ellipse(r, plume, clAqua, 0, false); }},
        {"Ellipse smooth", [&] { hote.Ellipse(r, plume, clAqua, 128, true); }},
        {"Marque dash", [&] { hote.Marque(20, 20, 8, mhTiret, clBlack, clRed); }},
        {"Marque arrow", [&] { hote.Marque(20, 20, 8, mhFleche, clBlack, clRed); }},
        {"DessinerImage", [&] { hote.DessinerImage(r, *image, true); }},
        {"DessinerGlyphe", [&] { hote.DessinerGlyphe(r, glyphe, clNone); }},
        {"DessinerCase checkbox",
         [&] { hote.DessinerCase(r, iaCheckbox, true, true, false, false); }},
        {"DessinerCase radio smooth",
         [&] { hote.DessinerCase(r, iaRadio, true, true, true, true); }},
        {"DessinerCase switch",
         [&] { hote.DessinerCase(r, iaToggleSwitch, false, true, false, true); }},
        {"FaceBouton", [&] { hote.FaceBouton(r, 5, true); }},
        {"DessinerChip",
         [&] { hote.DessinerChip(r, u"puce", clSilver, clGray, police, clMaroon); }},
        {"TriangleBas", [&] { hote.TriangleBas(30, 30, 9, clGreen); }},
        {"DessinerTexteTourne",
         [&] {
             hote.DessinerTexteTourne({40, 40}, kTexte, police, clRed, 90);
         }},
    };
    for (const Cas& k : cas) {
        // A fresh snapshot for each case: a state left changed is blamed on the call that changed
        // it and not on those that follow.
        const TEtatCanvas avant(c);
        k.Appeler();
        EXPECT_EQ(TEtatCanvas(c).Ecarts(avant), "") << k.Nom;
    }
}

TEST_F(HoteCanvas, LeClipDuPeintreResteAuFilDesAppels) {
    // A caller that clips the painter itself (to the left half) paints a
    // document through the host: the second call is clipped as the first.
    TCanvasQt& canvas = static_cast<TCanvasQt&>(Canvas());
    THoteCanvas hote(canvas);
    // Set on the painter and not through SetClipRect, so the canvas is not told of this clip
    // through its own interface.
    canvas.Peintre().setClipRect(QRect(0, 0, 100, 100));
    hote.DessinerTexte({10, 10, 90, 30}, u"texte", TPoliceHtml{}, clBlack, false);
    // The fill spans both halves. Red at x = 50 proves that it was painted, and white at x = 150
    // that the clip at 100 outlived the text call before it.
    hote.RemplirRect({0, 40, 200, 60}, clRed);
    EXPECT_EQ(canvas.Pixel(50, 50), clRed);
    EXPECT_EQ(canvas.Pixel(150, 50), clWhite);
}

// A document lent a host for a scope gets its former one back, by an
// exception too, and lendings nest.
TEST(PretHote, RendLAncienHoteALaSortieMemeParUneException) {
    // Declared before the document, so that the hosts outlive the pointer it holds.
    THoteMetriquesFixes propre, prete, autre;
    THtmlDocument document(&propre);
    {
        const TPretHote pret(document, prete);
        EXPECT_EQ(document.FHote, &prete);
        {
            // The inner loan must give back prete, the host it replaced, and not the document's
            // first one.
            const TPretHote imbrique(document, autre);
            EXPECT_EQ(document.FHote, &autre);
        }
        EXPECT_EQ(document.FHote, &prete);
    }
    EXPECT_EQ(document.FHote, &propre);
    bool interrompu = false;
    try {
        const TPretHote pret(document, prete);
        // Unwinding destroys pret before the handler runs, so the former host is already back once
        // the exception is caught.
        throw std::runtime_error("dessin interrompu");
    } catch (const std::runtime_error&) {
        interrompu = true;
    }
    EXPECT_TRUE(interrompu);
    EXPECT_EQ(document.FHote, &propre);
    // The measuring host is one, over the shared measuring canvas.
    EXPECT_EQ(&HoteMesure(), &HoteMesure());
}

}  // namespace
}  // namespace vx
