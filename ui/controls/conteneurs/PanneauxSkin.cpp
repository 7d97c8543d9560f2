/*
 * Gives the flow and grid panels their bare look and paints them. Both constructors run the same
 * preparation step, and both Paint methods start with the background and end with OnPaint, so that
 * a handler draws over everything else. The grid panel can add a frame round each item, worked out
 * from the layout's current cell rectangles at every painting.
 */
#include "ui/controls/conteneurs/PanneauxSkin.h"

#include <algorithm>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/PreparationSkin.h"

namespace vx {

namespace {

// What both panels set at creation, in this order.
void PreparerPanneau(TCustomPanel* APanneau) {
    VXDPI::PreparerControleSkin(APanneau, StyleElementsAucun);
    VXJeuxCouleurs::InitialiserPoliceStandard(&APanneau->Font());
    APanneau->FontChanged();
    APanneau->SetParentColor(true);
}

// The dashed frame a panel shows while it is designed.
void DessinerCadreConception(TCanvas& ACanvas, const TRect& ARect) {
    ACanvas.Pen.Color = clGrayText;
    ACanvas.Pen.Style = psDash;
    // Rectangle also fills its inside with the brush, so without bsClear the dashes would come
    // with a fill over the background and the item frames.
    ACanvas.Brush.Style = bsClear;
    ACanvas.Rectangle(ARect);
}

// The background; the panels never draw their caption.
void PeindreFond(TCustomControl* APanneau, TCanvas& ACanvas) {
    ACanvas.Brush.Color = APanneau->Color();
    ACanvas.Brush.Style = bsSolid;
    ACanvas.FillRect(APanneau->ClientRect());
}

}  // namespace

// Flow panel.

TVXCustomFlowPanel::TVXCustomFlowPanel(TComponent* AOwner)
    : TVXPanneauHabille<TCustomFlowPanel>(AOwner) {
    PreparerPanneau(this);
}

void TVXCustomFlowPanel::Paint() {
    PeindreFond(this, *Canvas());
    if (EtatContient(csDesigning)) DessinerCadreConception(*Canvas(), ClientRect());
    Declencher(OnPaint, this);
}

// Grid panel.

TVXCustomGridPanel::TVXCustomGridPanel(TComponent* AOwner)
    : TVXPanneauHabille<TCustomGridPanel>(AOwner) {
    SetColor(VXJeuxCouleurs::CouleurFond());
    PreparerPanneau(this);
}

void TVXCustomGridPanel::SetDrawBorders(bool A) {
    FDrawBorders = A;
    Invalidate();
}

TRect TVXCustomGridPanel::RectCadreItem(const TControlItem* AItem) const {
    if (!AItem) return TRect{};
    const int colonnes = static_cast<int>(ColumnCollection.size());
    const int lignes = static_cast<int>(RowCollection.size());
    if (AItem->Column < 0 || AItem->Row < 0 || AItem->Column >= colonnes || AItem->Row >= lignes)
        return TRect{};
    // The test is on the Value set in the collection, not on the computed size, so an automatic
    // column with Value 0 gets no frame either.
    if (ColumnCollection[static_cast<std::size_t>(AItem->Column)].Value == 0 ||
        RowCollection[static_cast<std::size_t>(AItem->Row)].Value == 0)
        return TRect{};
    const TRect premiere = CellRect(AItem->Column, AItem->Row);
    // A span running past the grid stops at its last cell: with 3 columns, Column 1 and ColumnSpan
    // 5 give min(6, 3) - 1 = 2.
    const TRect derniere = CellRect(std::min(AItem->Column + AItem->ColumnSpan, colonnes) - 1,
                                    std::min(AItem->Row + AItem->RowSpan, lignes) - 1);
    TRect r{premiere.Left, premiere.Top, derniere.Right, derniere.Bottom};
    // With cells 0 to 50 and 50 to 100, the first frame ends on pixel 49 and the second now starts
    // there. An empty rectangle is not widened, or its width of 1 would pass the size test in
    // Paint.
    if (AItem->Column > 0 && r.Largeur() > 0) r.Left -= 1;
    if (AItem->Row > 0 && r.Hauteur() > 0) r.Top -= 1;
    return r;
}

void TVXCustomGridPanel::Paint() {
    TCanvas& canvas = *Canvas();
    PeindreFond(this, canvas);
    if (FDrawBorders) {
        // FrameRect draws with the brush, not the pen.
        canvas.Brush.Color = VXJeuxCouleurs::CouleurBordure();
        canvas.Brush.Style = bsSolid;
        for (const auto& item : ControlCollection) {
            const TRect r = RectCadreItem(&item);
            if (r.Largeur() > 0 && r.Hauteur() > 0) canvas.FrameRect(r);
        }
    }
    if (EtatContient(csDesigning)) DessinerCadreConception(canvas, ClientRect());
    Declencher(OnPaint, this);
}

}  // namespace vx
