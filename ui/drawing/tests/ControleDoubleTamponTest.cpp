/*
 * Drives a double-buffered control through first paint, resizing, nested updates, printing and
 * recording, and checks when it redraws and what ends up in its buffer. Two kinds of set-up are
 * used: a control on a shown form, where timers and paints arrive as the event loop is pumped, and
 * a bare control without a parent, where DrawBuffer is called directly and pixels are read back.
 * Small descendants override DrawBuffer to log calls or to draw known shapes, and call the
 * inherited version so that the buffer is sized before they use it. Timing tests clear the log
 * after the first paint, so that what they count comes from their own actions.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <vector>

#include "testing/ReglagesRestaures.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/etats/RestrictionsDessin.h"
#include "ui/drawing/zones/ControleDoubleTampon.h"
#include "ui/window/Dpi.h"
#include "ui/window/Metafile.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

using THorloge = std::chrono::steady_clock;

void Pomper() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Tests the predicate before the deadline, so a condition that already holds succeeds whatever the
// delay. A predicate that stays false turns this into a timed wait that keeps handling events,
// which is how the tests below give an unwanted redraw the chance to show up.
template <class F>
bool PomperJusqua(F&& APredicat, int ADelaiMs) {
    const auto fin = THorloge::now() + std::chrono::milliseconds(ADelaiMs);
    while (!APredicat()) {
        if (THorloge::now() > fin) return false;
        Pomper();
        QThread::msleep(1);
    }
    return true;
}

// Notes its redraws and resizes, in order, with their times.
class TControleJournal : public TVXDoubleBufferedCtrl {
public:
    using TVXDoubleBufferedCtrl::TVXDoubleBufferedCtrl;
    struct Evenement {
        String Quoi;
        THorloge::time_point Quand;
    };
    std::vector<Evenement> Journal;
    int Dessins() const {
        int n = 0;
        for (const auto& e : Journal) n += e.Quoi == u"DrawBuffer";
        return n;
    }
    // Logs after the inherited call, so the recorded time is the end of that call and an entry
    // means the buffer work has been done.
    void DrawBuffer(int AWidth, int AHeight) override {
        TVXDoubleBufferedCtrl::DrawBuffer(AWidth, AHeight);
        Journal.push_back({u"DrawBuffer", THorloge::now()});
    }

protected:
    void Resized(bool AFirstPaint) override {
        Journal.push_back({AFirstPaint ? u"Resized(True)" : u"Resized(False)", THorloge::now()});
    }
};

// A shown control that has had its first paint.
struct ControlePret {
    TForm Forme{nullptr};
    TControleJournal C{nullptr};
    int FinsMiseAJour = 0;
    ControlePret() {
        Forme.SetBounds(0, 0, 300, 250);
        // Attached before the form is shown, so the update that ends with the first paint is
        // counted too. Tests therefore compare with a value read beforehand, not with zero.
        C.OnEndUpdate = [this] { ++FinsMiseAJour; };
        C.SetParent(&Forme);
        Forme.Show();
        // A fatal ASSERT cannot be used in a constructor because it returns from the function, so
        // a timeout here is recorded as a failure and the test goes on.
        EXPECT_TRUE(PomperJusqua([&] { return C.Ready() && C.Dessins() > 0; }, 3000));
        Pomper();
    }
};

TEST(ControleDoubleTampon, LaPremierePeintureLeRendPret) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 300, 250);
    TControleJournal c(nullptr);
    int fins = 0;
    c.OnEndUpdate = [&] { ++fins; };
    c.SetParent(&forme);
    EXPECT_FALSE(c.Ready());
    EXPECT_TRUE(c.BufferDirty()) << "creation leaves the buffer dirty";
    EXPECT_EQ(c.Perform(WM_ERASEBKGND, 0, 0), 0) << "before the first paint: passed on";
    forme.Show();
    ASSERT_TRUE(PomperJusqua([&] { return c.Ready() && c.Dessins() > 0; }, 3000));
    EXPECT_EQ(fins, 1);
    // Must be fatal, since the next lines index the journal. A minimum is enough because pumping
    // may let further entries in after the first two.
    ASSERT_GE(c.Journal.size(), 2u);
    EXPECT_EQ(c.Journal[0].Quoi, u"DrawBuffer");
    EXPECT_EQ(c.Journal[1].Quoi, u"Resized(True)");
    EXPECT_EQ(c.Perform(WM_ERASEBKGND, 0, 0), 1) << "ready: the buffer is copied instead";
}

TEST(ControleDoubleTampon, UneRafaleDeWmSizeDonneUnSeulDessinApresLaDerniere) {
    ControlePret p;
    p.C.Journal.clear();
    THorloge::time_point derniere;
    // Ten messages with nine pauses of 20 ms spread the burst over at least 180 ms. The time is
    // taken again after each message, so the final value belongs to the last one.
    for (int i = 0; i < 10; ++i) {
        if (i > 0) QThread::msleep(20);
        p.C.Perform(WM_SIZE, 0, MakeLParam(200, 200));
        derniere = THorloge::now();
    }
    ASSERT_TRUE(PomperJusqua([&] { return p.C.Dessins() > 0; }, 5000));
    PomperJusqua([] { return false; }, 150);  // room for a stray second redraw
    ASSERT_EQ(p.C.Journal.size(), 2u);
    // A later resize notifies first and draws second, the reverse of the first paint, where
    // DrawBuffer precedes Resized(True). Ten messages leave one entry of each kind.
    EXPECT_EQ(p.C.Journal[0].Quoi, u"Resized(False)");
    EXPECT_EQ(p.C.Journal[1].Quoi, u"DrawBuffer");
    EXPECT_GE(p.C.Journal[1].Quand - derniere, std::chrono::milliseconds(90))
        << "the redraw waits for the timer after the last WM_SIZE";
}

// Resized by its parent, the control shows its buffer as it is while the
// sizes change, and redraws once, when the timer ends.
TEST(ControleDoubleTampon, RedimensionneLeTamponAttendLaMinuterie) {
    ControlePret p;
    p.C.Journal.clear();
    for (int i = 1; i <= 10; ++i) {
        if (i > 1) QThread::msleep(20);
        p.C.SetBounds(0, 0, 200 + i, 150);
    }
    // Changing the bounds does not mark the buffer dirty; a dirty buffer would be redrawn at the
    // next paint instead of waiting for the timer.
    EXPECT_FALSE(p.C.BufferDirty());
    ASSERT_TRUE(PomperJusqua([&] { return p.C.Dessins() > 0; }, 5000));
    PomperJusqua([] { return false; }, 150);
    ASSERT_EQ(p.C.Journal.size(), 2u);
    EXPECT_EQ(p.C.Journal[0].Quoi, u"Resized(False)");
    // The widths run from 201 to 210, so 210 shows that the single redraw used the last size and
    // not one from the middle of the series.
    EXPECT_EQ(p.C.Buffer().Width(), 210);
}

TEST(ControleDoubleTampon, RienNeSePeintDansUnCrochetDeMiseAJour) {
    ControlePret p;
    const int dessins = p.C.Dessins();
    const int fins = p.FinsMiseAJour;
    // Two levels are opened so that the inner and the outermost end can be told apart. Three
    // different ways of asking for a repaint follow, and together they must yield one redraw.
    p.C.BeginUpdate();
    p.C.BeginUpdate();
    p.C.Invalidate();
    p.C.Repaint();
    p.C.Perform(CM_INVALIDATE, 0, 0);
    EXPECT_TRUE(p.C.BufferDirty()) << "marked dirty all the same";
    PomperJusqua([] { return false; }, 50);
    EXPECT_EQ(p.C.Dessins(), dessins);
    p.C.EndUpdate();
    EXPECT_EQ(p.C.Dessins(), dessins) << "the inner end repaints nothing";
    EXPECT_EQ(p.FinsMiseAJour, fins);
    p.C.EndUpdate();
    // No events are pumped between EndUpdate and this check, so the redraw has to happen inside
    // the call itself.
    EXPECT_EQ(p.C.Dessins(), dessins + 1) << "the outermost end repaints at once";
    EXPECT_EQ(p.FinsMiseAJour, fins + 1);
    // An unmatched end must neither redraw nor raise OnEndUpdate a second time.
    p.C.EndUpdate();
    EXPECT_EQ(p.C.Dessins(), dessins + 1) << "an extra end does nothing";
    EXPECT_EQ(p.FinsMiseAJour, fins + 1);
}

// Until the buffer has both sides, erasing the background is left to the
// window layer: there is nothing to copy.
TEST(ControleDoubleTampon, UnTamponSansSurfaceLaisseLEffacementAuParent) {
    ControlePret p;
    struct Cas {
        int Largeur, Hauteur;
        LRESULT Resultat;
    };
    // One zero side is enough to refuse: 30x0 and 0x30 answer 0 just as 0x0 does, and 30x20
    // answers 1.
    for (const Cas& c : {Cas{0, 0, 0}, Cas{30, 0, 0}, Cas{0, 30, 0}, Cas{30, 20, 1}}) {
        p.C.DrawBuffer(c.Largeur, c.Hauteur);
        EXPECT_EQ(p.C.Perform(WM_ERASEBKGND, 0, 0), c.Resultat) << c.Largeur << "x" << c.Hauteur;
    }
}

TEST(ControleDoubleTampon, LeTamponEstBorneA65535) {
    TControleJournal c(nullptr);
    // The limit applies per side: 70000 becomes 65535 while the height of 10 is kept. Drawing also
    // clears the dirty mark, even without a parent window.
    c.DrawBuffer(70000, 10);
    EXPECT_EQ(c.Buffer().Width(), 65535);
    EXPECT_EQ(c.Buffer().Height(), 10);
    EXPECT_EQ(c.BufferRect(), (TRect{0, 0, 65535, 10}));
    EXPECT_FALSE(c.BufferDirty());
}

TEST(ControleDoubleTampon, SansAntiAliasingLesPlumesPointilleesFontUnPixel) {
    TControleJournal c(nullptr);
    c.RecreateGraphics();
    c.DrawingCanvas().Pen.Style = psDash;
    c.DrawingCanvas().Pen.Width = 3;
    EXPECT_TRUE(c.UseGDIPlus());
    // The result tells whether the pen was altered: false leaves the width at 3, and true, once
    // printing is set, comes with a width of 1.
    EXPECT_FALSE(c.PreparePen());
    EXPECT_EQ(c.DrawingCanvas().Pen.Width, 3);
    c.SetPrinting(true);
    EXPECT_FALSE(c.UseGDIPlus());
    EXPECT_TRUE(c.PreparePen());
    EXPECT_EQ(c.DrawingCanvas().Pen.Width, 1);
    EXPECT_TRUE(c.PrepareBrush(80));
    EXPECT_EQ(c.DrawingCanvas().Brush.Style, bsFDiagonal) << "a translucent fill is hatched";
}

// A descendant as the charts are written: the anti-aliased surface made
// first, then the inherited sizing, then its drawing.
class TCercle : public TVXDoubleBufferedCtrl {
public:
    using TVXDoubleBufferedCtrl::TVXDoubleBufferedCtrl;
    bool Lisse = false;
    void DrawBuffer(int AWidth, int AHeight) override {
        RecreateGraphics();
        TVXDoubleBufferedCtrl::DrawBuffer(AWidth, AHeight);
        Lisse = UseGDIPlus();
        DrawingCanvas().Brush.Color = clRed;
        DrawingCanvas().Pen.Color = clBlack;
        Ellipse({10, 10, 50, 50}, 0, 53);
    }
};

TEST(ControleDoubleTampon, UnDescendantDessineLisseSurLeTamponRedimensionne) {
    TCercle c(nullptr);
    c.SetColor(clWhite);
    c.DrawBuffer(60, 60);
    EXPECT_TRUE(c.Lisse);
    // (30, 30) is the centre of the ellipse bounded by 10 and 50, and (3, 3) lies outside it, so
    // the two pixels tell the fill from the background.
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(30, 30)), clRed);
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(3, 3)), clWhite);
    c.DrawBuffer(80, 80);  // a new size: the surface still draws on the buffer
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(30, 30)), clRed);
}

// Draws with every kind of the vocabulary: a diagonal line, a solid disc,
// a translucent disc over it, and a dashed pen 3 wide.
class TVocabulaire : public TVXDoubleBufferedCtrl {
public:
    using TVXDoubleBufferedCtrl::TVXDoubleBufferedCtrl;
    bool Lisse = false;
    int LargeurPointilles = 0;
    void DrawBuffer(int AWidth, int AHeight) override {
        RecreateGraphics();
        TVXDoubleBufferedCtrl::DrawBuffer(AWidth, AHeight);
        Lisse = UseGDIPlus();
        TCanvas& canvas = DrawingCanvas();
        canvas.Pen.Color = clBlack;
        canvas.Pen.Style = psSolid;
        canvas.Pen.Width = 1;
        MoveTo(2, 2);
        LineTo(57, 37);
        canvas.Brush.Color = clRed;
        canvas.Brush.Style = bsSolid;
        Ellipse({5, 5, 35, 35}, 0, 53);
        canvas.Brush.Color = clBlue;
        Ellipse({25, 5, 58, 38}, 80, 53);
        canvas.Pen.Style = psDash;
        canvas.Pen.Width = 3;
        MoveTo(2, 38);
        LineTo(57, 38);
        // Read after the dashed line is drawn, because drawing on the plain path may itself narrow
        // the pen set to 3 just above.
        LargeurPointilles = canvas.Pen.Width;
    }
};

// Whether every pixel is one of the colours drawn with (no anti-aliased
// edge, no translucent blend).
bool CouleursPures(const QImage& AImage) {
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            const TColor c = CouleurDepuisQRgb(AImage.pixel(x, y));
            if (c != clWhite && c != clBlack && c != clRed && c != clBlue) return false;
        }
    return true;
}

TEST(ControleDoubleTampon, LaRestrictionDuLisseFaitToutDessinerSurLeCanvasSimple) {
    for (const bool sans : {false, true}) {
        SCOPED_TRACE(sans ? "restricted" : "not restricted");
        // Held in a named local so that the setting lasts for the whole pass; it must be in place
        // before the control draws.
        const auto restriction = tests::ReglageTemporaire(DefinirSansGDIPlus, SansGDIPlus, sans);
        TVocabulaire c(nullptr);
        c.SetColor(clWhite);
        c.DrawBuffer(60, 40);
        EXPECT_EQ(c.Lisse, !sans);
        EXPECT_EQ(CouleursPures(c.Buffer().Image()), sans);
        EXPECT_EQ(c.LargeurPointilles, sans ? 1 : 3) << "dashed pens are 1 wide on the plain path";
        if (sans) {
            // The translucent disc is a diagonal hatch: blue lines on white.
            const QImage& image = c.Buffer().Image();
            // The sampled block, x 42 to 51 and y 12 to 29, is inside the translucent disc and to
            // the right of the solid one, which ends at x 35. The black diagonal passes near (42,
            // 27), so the test asks for some blue and some white rather than exact totals; an
            // unbroken fill would leave no white.
            int bleus = 0, blancs = 0;
            for (int y = 12; y < 30; ++y)
                for (int x = 42; x < 52; ++x) {
                    bleus += CouleurDepuisQRgb(image.pixel(x, y)) == clBlue;
                    blancs += CouleurDepuisQRgb(image.pixel(x, y)) == clWhite;
                }
            EXPECT_GT(bleus, 0);
            EXPECT_GT(blancs, 0);
        }
    }
}

// A recording is output: the plain path, the buffer left as it is, and the
// recording's own resolution for lengths and for the font.
TEST(ControleDoubleTampon, UnEnregistrementSeDessineCommeUneImpression) {
    const auto dpi = tests::ReglageTemporaire(DefinirDpi, DpiDefini, 144);
    TMetafile enregistrement;
    TMetafileCanvas canvas(enregistrement);
    canvas.Font.SetPixelsPerInch(192);
    TVocabulaire c(nullptr);
    c.SetColor(clRed);
    c.DrawBuffer(20, 10);
    EXPECT_FALSE(c.IsMetafileCanvas());
    // Lengths are relative to 96 DPI: 10 x 144 / 96 = 15 here, and 10 x 192 / 96 = 20 once the
    // recording is attached.
    EXPECT_EQ(c.ScaleValue(10), 15) << "the current DPI";
    const int taille = c.Font().Size();

    c.ExternalCanvas = &canvas;
    EXPECT_TRUE(c.IsMetafileCanvas());
    EXPECT_TRUE(c.IsPrinting());
    EXPECT_EQ(c.ScaleValue(10), 20) << "the recording's resolution";
    c.DrawBuffer(40, 30);
    EXPECT_FALSE(c.Lisse) << "printing: the plain canvas";
    EXPECT_EQ(c.Buffer().Width(), 20) << "the buffer keeps its size";
    EXPECT_EQ(c.Buffer().Height(), 10);
    // While recording, BufferRect follows the size passed to DrawBuffer, 40x30, and no longer
    // matches the bitmap, which stays 20x10.
    EXPECT_EQ(c.BufferRect(), (TRect{0, 0, 40, 30}));
    EXPECT_EQ(canvas.Font.PixelsPerInch(), 192);
    EXPECT_EQ(canvas.Font.Size(), taille) << "the text keeps its size in points";
    EXPECT_EQ(c.ScaleValue(10), 20);

    // The recording is ended before it is played back into the bitmap.
    canvas.Terminer();
    TBitmap rejoue(40, 30);
    rejoue.Canvas().Draw(0, 0, enregistrement);
    // (38, 2) is clear of the lines and discs and beyond the 20-pixel width of the buffer, so red
    // there means the background was filled over the requested 40x30 area.
    EXPECT_EQ(rejoue.Canvas().Pixel(38, 2), clRed) << "the background went to the recording";
}

TEST(ControleDoubleTampon, UnAutreCanvasExterieurResteUnDessinALEcran) {
    TBitmap autre(60, 40);
    TVocabulaire c(nullptr);
    // An external canvas alone does not mean output: this one belongs to a bitmap, so smoothing
    // and the current DPI still apply.
    c.ExternalCanvas = &autre.Canvas();
    EXPECT_FALSE(c.IsMetafileCanvas());
    EXPECT_FALSE(c.IsPrinting());
    c.DrawBuffer(60, 40);
    EXPECT_TRUE(c.Lisse);
    EXPECT_EQ(c.Buffer().Width(), 60) << "the buffer is sized all the same";
    EXPECT_EQ(c.ScaleValue(10), VXDPI::ValeurSelonDPI(10));
}

TEST(ControleDoubleTampon, DrawFrameRendLePinceauEtLaPlume) {
    TControleJournal c(nullptr);
    c.DrawBuffer(20, 20);
    TCanvas& canvas = c.DrawingCanvas();
    canvas.Pen.Color = clBlue;
    canvas.Brush.Color = clYellow;
    canvas.Brush.Style = bsSolid;
    // The frame colour differs from both the pen and the brush set above, so a value left behind
    // by DrawFrame would show in the checks that follow. (2, 5) is on the left edge and (5, 5) is
    // inside.
    c.DrawFrame({2, 2, 12, 12}, clRed);
    EXPECT_EQ(canvas.Pen.Color, clBlue);
    EXPECT_EQ(canvas.Brush.Color, clYellow);
    EXPECT_EQ(canvas.Brush.Style, bsSolid);
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(2, 5)), clRed);
    EXPECT_NE(CouleurDepuisQRgb(c.Buffer().Image().pixel(5, 5)), clYellow) << "not filled";
}

}  // namespace
}  // namespace vx
