/*
 * Checks how the container controls place and paint themselves: a splitter and a separator line
 * that hold their own thickness, then a flow panel and a grid panel that lay out their children.
 * The tests put the controls under a parent or give them fixed bounds, change a property or send a
 * window message through Perform, then compare the resulting bounds. Where colours matter,
 * PeindreSurface has to draw before pixels are read from ImageSurface. Enfant supplies the
 * children for the flow and grid tests.
 */
#include <gtest/gtest.h>

#include <QCursor>

#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/conteneurs/Separateurs.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// The alignment picks which dimension is the thickness: the height for alTop, the width for
// alLeft. That dimension becomes 8 whatever was set before (3 here), while the other one and the
// resize cursor follow the orientation.
TEST(Splitter, LEpaisseurSuitLAlignement) {
    TPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    TVXSplitter haut(nullptr), gauche(nullptr);
    haut.SetParent(&parent);
    haut.SetBounds(0, 0, 300, 3);
    haut.SetAlign(alTop);
    EXPECT_EQ(haut.Height(), 8);
    EXPECT_EQ(haut.Width(), 300);
    EXPECT_EQ(haut.Cursor, crVSplit);
    gauche.SetParent(&parent);
    gauche.SetAlign(alLeft);
    EXPECT_EQ(gauche.Width(), 8);
    EXPECT_EQ(gauche.Cursor, crHSplit);
    gauche.SetWidth(20);
    EXPECT_EQ(gauche.Width(), 8) << "the thickness never changes by hand either";
}

// The drag is the distance from the point pressed: 44 - 4 = 40, so the neighbour goes from 100 to
// 140 during the move itself, before the button is released. The move to -200 asks for a negative
// width, which stops at MinSize.
TEST(Splitter, GlisserRedimensionneLeVoisinAussitot) {
    TPanel parent(nullptr), gauche(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    gauche.SetParent(&parent);
    gauche.SetWidth(100);
    gauche.SetAlign(alLeft);
    TVXSplitter s(nullptr);
    s.SetParent(&parent);
    s.SetLeft(150);  // aligned after the panel
    s.SetAlign(alLeft);
    // Fatal on failure, because the widths expected below are counted from this starting position.
    ASSERT_EQ(s.Left(), 100);
    s.Perform(WM_LBUTTONDOWN, 0, MakeLParam(4, 50));
    s.Perform(WM_MOUSEMOVE, 0, MakeLParam(44, 50));
    EXPECT_EQ(gauche.Width(), 140);
    EXPECT_EQ(s.Left(), 140);
    s.Perform(WM_MOUSEMOVE, 0, MakeLParam(-200, 50));
    EXPECT_EQ(gauche.Width(), s.MinSize) << "never below MinSize";
    s.Perform(WM_LBUTTONUP, 0, MakeLParam(-200, 50));
}

// The grip is dark while the pointer is over the splitter; entering and
// leaving repaint it.
TEST(Splitter, LaPoigneeFonceSousLaSouris) {
    TForm forme(nullptr);
    forme.SetBounds(0, 0, 300, 200);
    TVXSplitter s(nullptr);
    s.SetParent(&forme);
    s.SetAlign(alLeft);
    forme.Show();
    tests::Pomper();
    const TPoint origine = s.ClientOrigin();
    // Reads the painted surface rather than the property, so a colour that changes without a
    // repaint is caught too. The column 3 pixels in from the splitter's left edge crosses the
    // grip.
    auto pixelPoignee = [&] {
        return CouleurDepuisQRgb(forme.ImageSurface().pixel(s.Left() + 3, 50));
    };
    // The real pointer is moved as well as the message sent, here and below, so that the position
    // and the enter or leave notification agree.
    QCursor::setPos(origine.X + 100, origine.Y + 50);
    forme.PeindreSurface();
    EXPECT_EQ(s.CouleurPoignee(), VXJeuxCouleurs::CouleurBordure());
    // The border colour goes through ColorToRGB because a pixel holds a plain RGB value.
    EXPECT_EQ(pixelPoignee(), ColorToRGB(VXJeuxCouleurs::CouleurBordure()));
    QCursor::setPos(origine.X + 4, origine.Y + 50);
    s.Perform(CM_MOUSEENTER, 0, 0);
    forme.PeindreSurface();
    EXPECT_EQ(s.CouleurPoignee(), CouleursNeutres[8]);
    EXPECT_EQ(pixelPoignee(), CouleursNeutres[8]);
    QCursor::setPos(origine.X + 100, origine.Y + 50);
    s.Perform(CM_MOUSELEAVE, 0, 0);
    forme.PeindreSurface();
    EXPECT_EQ(pixelPoignee(), ColorToRGB(VXJeuxCouleurs::CouleurBordure()));
    EXPECT_EQ(CouleurDepuisQRgb(forme.ImageSurface().pixel(s.Left() + 4, 50)), clWhite);
}

// The thickness is the width when vertical and the height when horizontal. Setting it to 10 or 30
// leaves it at 2, and changing the orientation moves the rule to the other dimension.
TEST(LineSep, LEpaisseurRevientADeux) {
    TPanel parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    TVXLineSep ligne(nullptr);
    ligne.SetParent(&parent);
    ligne.SetVertical(true);
    EXPECT_EQ(ligne.Shape(), bsLeftLine);
    EXPECT_EQ(ligne.Width(), 2);
    ligne.SetWidth(10);
    EXPECT_EQ(ligne.Width(), 2);
    // Stretched by its anchors when the parent widens: still 2 wide.
    ligne.SetAnchors(akLeft | akTop | akRight);
    // Anchored left and right, a control normally grows with its parent, here by 100 pixels. The
    // fixed thickness has to win over that stretch.
    parent.SetWidth(400);
    EXPECT_EQ(ligne.Width(), 2);
    ligne.SetVertical(false);
    EXPECT_EQ(ligne.Shape(), bsTopLine);
    EXPECT_EQ(ligne.Height(), 2);
    ligne.SetHeight(30);
    EXPECT_EQ(ligne.Height(), 2);
}

// A child of a fixed size.
TPanel* Enfant(TWinControl& AParent, int ALargeur, int AHauteur) {
    // The bounds are set before the parent, so the container already knows the final size when it
    // takes the child in.
    auto* p = new TPanel(nullptr);
    p->SetBounds(0, 0, ALargeur, AHauteur);
    p->SetParent(&AParent);
    return p;
}

// A child that no longer fits starts a new line, offset by the tallest child of the line before.
// In 120 pixels, 50 + 50 fit and a third 50 does not, so the third goes to y = 30. From the bottom
// up, children of one line share their bottom edge: 80..100 beside 70..100. Going down, 20 + 30 +
// 20 = 70 fits in the height of 100, so nothing wraps.
TEST(FlowPanel, LesEnfantsSeSuiventEtPassentALaLigne) {
    struct Cas {
        TFlowStyle Style;
        TRect Premier, Deuxieme, Troisieme;
    };
    const Cas cas[] = {
        {fsLeftRightTopBottom, {0, 0, 50, 20}, {50, 0, 100, 30}, {0, 30, 50, 50}},
        {fsRightLeftTopBottom, {70, 0, 120, 20}, {20, 0, 70, 30}, {70, 30, 120, 50}},
        {fsLeftRightBottomTop, {0, 80, 50, 100}, {50, 70, 100, 100}, {0, 50, 50, 70}},
        {fsTopBottomLeftRight, {0, 0, 50, 20}, {0, 20, 50, 50}, {0, 50, 50, 70}},
    };
    for (const auto& c : cas) {
        TVXFlowPanel flux(nullptr);
        flux.SetBounds(0, 0, 120, 100);
        flux.SetFlowStyle(c.Style);
        TPanel* a = Enfant(flux, 50, 20);
        TPanel* b = Enfant(flux, 50, 30);
        TPanel* d = Enfant(flux, 50, 20);
        EXPECT_EQ(a->BoundsRect(), c.Premier) << int(c.Style);
        EXPECT_EQ(b->BoundsRect(), c.Deuxieme) << int(c.Style);
        EXPECT_EQ(d->BoundsRect(), c.Troisieme) << int(c.Style);
    }
}

TEST(GridPanel, LesCellulesSePartagentLEspace) {
    TVXGridPanel grille(nullptr);
    grille.SetBounds(0, 0, 200, 100);
    grille.ColumnCollection = {{ssAbsolute, 40}, {ssPercent, 25}, {ssPercent, 75}};
    grille.RowCollection = {{ssPercent, 50}, {ssPercent, 50}};
    // The collections are assigned directly, so the cells are recomputed here before they are
    // read.
    grille.Realign();
    EXPECT_EQ(grille.CellRect(0, 0), (TRect{0, 0, 40, 50}));
    // Absolute sizes are taken first and the percentages share what remains: 200 - 40 = 160, of
    // which 25 % is 40 and 75 % is 120. The columns therefore start at 0, 40 and 80.
    EXPECT_EQ(grille.CellRect(1, 0), (TRect{40, 0, 80, 50}));
    EXPECT_EQ(grille.CellRect(2, 1), (TRect{80, 50, 200, 100}));

    // Children take the free cells row by row; alClient fills its cell,
    // the default anchors keep the top-left corner.
    TPanel* a = Enfant(grille, 10, 10);
    TPanel* b = Enfant(grille, 10, 10);
    b->SetAlign(alClient);
    EXPECT_EQ(a->BoundsRect(), (TRect{0, 0, 10, 10}));
    EXPECT_EQ(b->BoundsRect(), (TRect{40, 0, 80, 50}));
    // Fatal on failure, since the item is dereferenced next.
    ASSERT_NE(grille.ItemDe(b), nullptr);
    EXPECT_EQ(grille.ItemDe(b)->Column, 1);
}

TEST(GridPanel, CadresDesCellules) {
    TVXGridPanel grille(nullptr);
    grille.SetBounds(0, 0, 300, 100);
    grille.ColumnCollection = {{ssPercent, 50}, {ssPercent, 0}, {ssPercent, 50}};
    grille.RowCollection = {{ssAbsolute, 40}, {ssAbsolute, 60}};
    TPanel* a = Enfant(grille, 10, 10);
    TPanel* b = Enfant(grille, 10, 10);
    TPanel* d = Enfant(grille, 10, 10);
    // Replaces the automatic placement. The numbers are column, row, column span and row span, so
    // the last child covers the whole second row.
    grille.ControlCollection = {{a, 0, 0, 1, 1}, {b, 1, 0, 1, 1}, {d, 0, 1, 3, 1}};
    grille.Realign();
    EXPECT_EQ(grille.RectCadreItem(grille.ItemDe(a)), (TRect{0, 0, 150, 40}));
    EXPECT_EQ(grille.RectCadreItem(grille.ItemDe(b)), TRect{}) << "a column of Value 0";
    // The second row starts at 40, but the frame starts at 39, on the last pixel line of the frame
    // above (0..40, bottom excluded). Neighbouring frames thus share one line instead of drawing
    // two.
    EXPECT_EQ(grille.RectCadreItem(grille.ItemDe(d)), (TRect{0, 39, 300, 100}))
        << "one frame over the spanned columns, sharing the line above";
    EXPECT_EQ(grille.RectCadreItem(nullptr), TRect{});

    // Painted: the border colour on the frames, the background elsewhere.
    grille.SetDrawBorders(true);
    grille.HandleNeeded();
    grille.PeindreSurface();
    const QImage& image = grille.ImageSurface();
    const QRgb bordure = CouleurVersQRgb(VXJeuxCouleurs::CouleurBordure());
    const QRgb fond = CouleurVersQRgb(grille.Color());
    // The mask drops the alpha byte, so only the colour is compared. Right edges are excluded,
    // which puts the right line of the 0..150 frame at x = 149.
    EXPECT_EQ(image.pixel(0, 20) & 0xFFFFFF, bordure & 0xFFFFFF);
    EXPECT_EQ(image.pixel(149, 20) & 0xFFFFFF, bordure & 0xFFFFFF);
    EXPECT_EQ(image.pixel(200, 39) & 0xFFFFFF, bordure & 0xFFFFFF) << "the spanning frame's top";
    EXPECT_EQ(image.pixel(200, 20) & 0xFFFFFF, fond & 0xFFFFFF)
        << "a cell without item has no frame";
}

}  // namespace
}  // namespace vx
