// Borders and outlines, painted by each node once the layout has placed
// it: one box for a block, one box per line for an inline that wraps.

#include <algorithm>

#include "ui/html/DrawHTML.h"

namespace vx {

namespace {

// Walks the descendants depth first and adds their rects to ARects; ANode's own are not read. A
// rect with the same Top as the last one kept is merged into it, so {0,0,10,12} then {10,0,30,15}
// give {0,0,30,15}. Left is not widened, so the walk relies on rects of one line coming from left
// to right.
void Rassembler(const THtmlContent& ANode, std::vector<TRect>& ARects) {
    for (const auto& e : ANode.FChildNodes) {
        if (THtmlDocument::TestInLineType(e.get(), {hiBr})) continue;
        for (const TRect& r : e->FRects) {
            if (r.EstVide()) continue;
            if (!ARects.empty() && ARects.back().Top == r.Top) {
                ARects.back().Right = std::max(ARects.back().Right, r.Right);
                ARects.back().Bottom = std::max(ARects.back().Bottom, r.Bottom);
            } else {
                ARects.push_back(r);
            }
        }
        Rassembler(*e, ARects);
    }
}

}  // namespace

void THtmlContent::DrawBorders() {
    std::vector<TRect> rects;
    if (!FDocument || !GetBorderRects(rects)) return;
    THtmlDocument& d = *FDocument;
    const bool bordure = !VXHTMLUtils::PixelsNuls(FBorderPixels);
    for (const TRect& r : rects) {
        // The test sits inside the loop rather than before it, because the outline below needs the
        // same rects even when the borders have no width.
        if (!bordure) continue;
        // When the four sides agree, the top side's colour, width and style stand for all of them
        // and one rectangle is enough.
        if (VXHTMLUtils::BorduresUniformes(FBorderPixels, FBorderColors, FBorderStyles)) {
            const TPlumeHtml plume{FBorderColors[bTop], RealSize(FBorderPixels[bTop]),
                                   FBorderStyles[bTop]};
            if (FBorderRadius != 0)
                d.RoundRectangle(r, FBorderRadius, plume);
            else
                d.Rectangle(r, plume);
            continue;
        }
        // Sides that differ are drawn one by one, without rounding.
        const int g = r.Left;
        const int h = r.Top;
        // The far edges step back one pixel so that the lines fall inside the rect: with Left 0
        // and Right 100 the right side is drawn at x = 99.
        const int dr = r.Right - 1;
        const int b = r.Bottom - 1;
        const auto cote = [&](TypeBorder ACote, TPosHtml A, TPosHtml B) {
            if (FBorderPixels[ACote] == 0) return;
            d.Line(A, B,
                   TPlumeHtml{FBorderColors[ACote], RealSize(FBorderPixels[ACote]),
                              FBorderStyles[ACote]});
        };
        cote(bLeft, {g, h}, {g, b});
        cote(bTop, {g, h}, {dr, h});
        cote(bRight, {dr, b}, {dr, h});
        cote(bBottom, {dr, b}, {g, b});
    }
    const int o = RealSize(FOutlinePixels[bTop]);
    if (FOutlineStyles[bTop] != psClear && o != 0 && FOutlineColors[bTop] != clNone) {
        const TPlumeHtml plume{FOutlineColors[bTop], o, FOutlineStyles[bTop]};
        // The outline is centred on the edge of the box: a width of 4 turns {10,10,50,30} into
        // {8,8,52,32}.
        for (const TRect& r : rects)
            d.Rectangle({r.Left - o / 2, r.Top - o / 2, r.Right + o / 2, r.Bottom + o / 2}, plume);
    }
}

bool THtmlBlock::GetBorderRects(std::vector<TRect>& ARects) const {
    ARects.clear();
    const bool cadreVide = FDrawBorderRect == TRect{};
    if (cadreVide && FRects.empty()) return false;
    // A frame set in FDrawBorderRect wins over the layout's rects. Otherwise tables, rows and
    // cells use their first rect and other blocks their second, so a block yields one rect at
    // most.
    if (!cadreVide) {
        ARects.push_back(FDrawBorderRect);
    } else if (FBlockType == hbTable || FBlockType == hbTr || EstCellule()) {
        ARects.push_back(FRects.front());
    } else {
        if (FRects.size() < 2) return false;
        ARects.push_back(FRects[1]);
    }
    return true;
}

bool THtmlBlock::DrawNodeBorders() {
    // The answer does not depend on painting, so a measure and a painting are told the same thing
    // about the node.
    const bool bordures = HasBorders();
    if (bordures && FDocument && FDocument->IsPainting()) DrawBorders();
    return bordures;
}

void THtmlBlock::DrawBorders() {
    if (FBlockType != hbFieldSet || BorderMaxSize() <= 0) {
        THtmlContent::DrawBorders();
        return;
    }
    if (FRects.size() < 2 || !FDocument || !FDocument->FHote) return;
    IHoteHtml& hote = *FDocument->FHote;
    const bool lisse = FDocument->UseGdiPlus();
    const TRect r1 = FRects[1];
    const int w = std::min(BorderMaxSize(), FDocument->GetSpacingDPI());
    const TPlumeHtml plume{FBorderColors[bTop], w, psSolid};
    const TPlumeHtml fond{FDocument->AutoColorWindow(), w, psSolid};
    const THtmlContent* premier = FChildNodes.empty() ? nullptr : FChildNodes.front().get();
    if (THtmlDocument::TestBlockType(premier, {hbLegend}) && !premier->FRects.empty()) {
        // A frame open where the legend sits.
        const TRect lr = premier->FRects.front();
        // The top edge runs at the legend's mid-height, less the line width: a legend at Top 10,
        // 20 high, with w = 2 gives y = 18.
        const int y = lr.Top + lr.Hauteur() / 2 - w;
        // Six points make five segments, from the left of the legend round the bottom to its
        // right, leaving a gap of w on either side of it.
        const TPosHtml points[] = {{lr.Left - w, y},      {r1.Left, y},  {r1.Left, r1.Bottom},
                                   {r1.Right, r1.Bottom}, {r1.Right, y}, {lr.Right + w, y}};
        for (std::size_t i = 0; i + 1 < std::size(points); ++i)
            hote.Ligne(points[i], points[i + 1], plume, lisse);
        // The bounds stop the line from running backwards when the legend is close to the frame:
        // with r1.Left 0, w 2 and lr.Left 3, it goes from 2 to 2.
        hote.Ligne({r1.Left + w, y + w}, {std::max(lr.Left - w, r1.Left + w), y + w}, fond, lisse);
        hote.Ligne({std::min(lr.Right + w, r1.Right - w), y + w}, {r1.Right - w, y + w}, fond,
                   lisse);
    } else {
        hote.Cadre(r1, FBorderColors[bTop]);
        hote.Ligne({r1.Left + w, r1.Top + w}, {r1.Right - w, r1.Top + w}, fond, lisse);
    }
}

bool THtmlInLine::HasBorders() const {
    switch (FInLineType) {
        case hiSpan:
        case hiA:
        case hiSub:
        case hiSup:
        case hiDel:
        case hiIns:
        case hiMark:
        case hiDfn:
        case hiCode:
        case hiCite:
        case hiVar:
        case hiKbd:
        case hiSamp:
        case hiAddress:
        case hiPre:
        case hiImg:
        case hiOrnafont:
            return THtmlContent::HasBorders();
        default:
            return false;
    }
}

bool THtmlInLine::GetBorderRects(std::vector<TRect>& ARects) const {
    ARects.clear();
    Rassembler(*this, ARects);
    // The inline's own rects serve when its descendants gave none, and FDrawBorderRect comes last,
    // if it has a height.
    if (ARects.empty()) ARects = FRects;
    if (ARects.empty() && FDrawBorderRect.Hauteur() > 0) ARects.push_back(FDrawBorderRect);
    // Half the widest border plus one pixel keeps the line off the content: a border of 3 gives 2,
    // added to the padding on each side.
    const int f = BorderMaxSize() / 2 + 1;
    const int l = FBckUpDrawingRect.Largeur();
    for (TRect& r : ARects) {
        r.Left -= PaddingLeft(l) + f;
        r.Top -= PaddingTop() + f;
        r.Right += PaddingRight(l) + f;
        r.Bottom += PaddingBottom() + f;
    }
    return !ARects.empty();
}

bool THtmlInLine::DrawNodeBorders(TPosHtml& APos, int& AMaxX) {
    if (!HasBorders()) return false;
    if (FDocument && FDocument->IsPainting()) DrawBorders();
    // The two pixels are added when measuring too, so that the text after the border lands at the
    // same place in both walks.
    THtmlDocument::MoveX(APos, APos.X + 2, AMaxX);
    return true;
}

}  // namespace vx
