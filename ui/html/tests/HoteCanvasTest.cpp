// The canvas host over a bitmap with the real fonts: its measures are the
// canvas's own in the node's font.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

constexpr StringView kTexte = u"Serveur principal n°2";

// Everything of a canvas's state a call could leave changed.
struct TEtatCanvas {
    TPen Pen;
    TBrush Brush;
    String Nom;
    int Hauteur, PixelsParPouce, Orientation;
    TFontStyles Styles;
    TColor CouleurPolice;
    std::uint64_t Version;
    TPoint PenPos;
    std::uint32_t TextAlign;
    TArcDirection ArcDirection;
    bool FondOpaque;
    TRect Clip;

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
        noter(CouleurPolice == E.CouleurPolice, "font colour");
        noter(PenPos == E.PenPos, "position");
        noter(TextAlign == E.TextAlign && ArcDirection == E.ArcDirection &&
                  FondOpaque == E.FondOpaque,
              "modes");
        noter(Clip == E.Clip, "clip");
        return r;
    }
};

class HoteCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        tests::PreparerPolices();
        tests::PreparerBlanc(Image, 200, 100);
    }
    TCanvas& Canvas() { return Image.Canvas(); }

    TBitmap Image;
};

TEST_F(HoteCanvas, LesMesuresSontCellesDuCanvasDansLaPoliceDuNoeud) {
    struct Cas {
        int PixelsParPouce;
        TPoliceHtml Police;
    };
    const Cas cas[] = {
        {96, {u"Arial", 8, false, {}}},
        {96, {u"Courier New", 10, false, {fsBold}}},
        {96, {u"Tahoma", 13, true, {fsItalic}}},
        {144, {u"Arial", 12, false, {fsBold, fsUnderline}}},
        {144, {u"Arial", 20, true, {}}},
    };
    THoteCanvas hote(Canvas());
    TBitmap temoin(10, 10);
    for (const Cas& c : cas) {
        Canvas().Font.SetPixelsPerInch(c.PixelsParPouce);
        // What the canvas measures with that face, size and styles in a
        // font of its resolution.
        TCanvas& t = temoin.Canvas();
        t.Font = Canvas().Font;
        t.Font.SetName(c.Police.Nom);
        if (c.Police.EnPixels)
            t.Font.SetHeight(-c.Police.Taille);
        else
            t.Font.SetSize(c.Police.Taille);
        t.Font.SetStyle(c.Police.Styles);
        const TEtatCanvas avant(Canvas());
        const TSizeHtml mesure = hote.MesurerTexte(kTexte, c.Police);
        EXPECT_EQ(mesure.cx, t.TextWidth(kTexte)) << Utf16VersUtf8(c.Police.Nom);
        EXPECT_EQ(mesure.cy, t.TextHeight(kTexte)) << Utf16VersUtf8(c.Police.Nom);
        EXPECT_EQ(hote.InterligneInterne(c.Police), t.InterligneInterne())
            << Utf16VersUtf8(c.Police.Nom);
        EXPECT_EQ(TEtatCanvas(Canvas()).Ecarts(avant), "") << Utf16VersUtf8(c.Police.Nom);
    }
}

}  // namespace
}  // namespace vx
