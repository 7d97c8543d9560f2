#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <vector>

#include "ui/drawing/zones/ControleDoubleTampon.h"
#include "ui/window/fiches/Fiche.h"

namespace vx {
namespace {

using THorloge = std::chrono::steady_clock;

void Pomper() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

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
        C.OnEndUpdate = [this] { ++FinsMiseAJour; };
        C.SetParent(&Forme);
        Forme.Show();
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
    ASSERT_GE(c.Journal.size(), 2u);
    EXPECT_EQ(c.Journal[0].Quoi, u"DrawBuffer");
    EXPECT_EQ(c.Journal[1].Quoi, u"Resized(True)");
    EXPECT_EQ(c.Perform(WM_ERASEBKGND, 0, 0), 1) << "ready: the buffer is copied instead";
}

TEST(ControleDoubleTampon, UneRafaleDeWmSizeDonneUnSeulDessinApresLaDerniere) {
    ControlePret p;
    p.C.Journal.clear();
    THorloge::time_point derniere;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) QThread::msleep(20);
        p.C.Perform(WM_SIZE, 0, MakeLParam(200, 200));
        derniere = THorloge::now();
    }
    ASSERT_TRUE(PomperJusqua([&] { return p.C.Dessins() > 0; }, 5000));
    PomperJusqua([] { return false; }, 150);  // room for a stray second redraw
    ASSERT_EQ(p.C.Journal.size(), 2u);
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
    EXPECT_FALSE(p.C.BufferDirty());
    ASSERT_TRUE(PomperJusqua([&] { return p.C.Dessins() > 0; }, 5000));
    PomperJusqua([] { return false; }, 150);
    ASSERT_EQ(p.C.Journal.size(), 2u);
    EXPECT_EQ(p.C.Journal[0].Quoi, u"Resized(False)");
    EXPECT_EQ(p.C.Buffer().Width(), 210);
}

TEST(ControleDoubleTampon, RienNeSePeintDansUnCrochetDeMiseAJour) {
    ControlePret p;
    const int dessins = p.C.Dessins();
    const int fins = p.FinsMiseAJour;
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
    EXPECT_EQ(p.C.Dessins(), dessins + 1) << "the outermost end repaints at once";
    EXPECT_EQ(p.FinsMiseAJour, fins + 1);
    p.C.EndUpdate();
    EXPECT_EQ(p.C.Dessins(), dessins + 1) << "an extra end does nothing";
    EXPECT_EQ(p.FinsMiseAJour, fins + 1);
}

TEST(ControleDoubleTampon, LeTamponEstBorneA65535) {
    TControleJournal c(nullptr);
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
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(30, 30)), clRed);
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(3, 3)), clWhite);
    c.DrawBuffer(80, 80);  // a new size: the surface still draws on the buffer
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(30, 30)), clRed);
}

TEST(ControleDoubleTampon, DrawFrameRendLePinceauEtLaPlume) {
    TControleJournal c(nullptr);
    c.DrawBuffer(20, 20);
    TCanvas& canvas = c.DrawingCanvas();
    canvas.Pen.Color = clBlue;
    canvas.Brush.Color = clYellow;
    canvas.Brush.Style = bsSolid;
    c.DrawFrame({2, 2, 12, 12}, clRed);
    EXPECT_EQ(canvas.Pen.Color, clBlue);
    EXPECT_EQ(canvas.Brush.Color, clYellow);
    EXPECT_EQ(canvas.Brush.Style, bsSolid);
    EXPECT_EQ(CouleurDepuisQRgb(c.Buffer().Image().pixel(2, 5)), clRed);
    EXPECT_NE(CouleurDepuisQRgb(c.Buffer().Image().pixel(5, 5)), clYellow) << "not filled";
}

}  // namespace
}  // namespace vx
