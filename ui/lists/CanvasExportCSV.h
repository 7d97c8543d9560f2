#pragma once
// TCanvasExportCSV: a canvas that draws nothing. The grid paints a cell into
// it to learn what the cell shows in words, without a second description of
// every kind of cell: the canvas records the texts and pictures the cell's
// painter sends and where they land, and, in meCalcInfoCell, builds a cell
// description from them.
//
// Modes (what the grid asks for):
// - meCSV: the texts, trimmed and joined by single blanks (CSV export,
//   copy); nothing is measured;
// - meCalcSize: the area covered by texts and pictures, for the width a
//   column needs (GetWidth);
// - meCalcInfoCell: the texts (escaped once HTML was drawn), the area, and a
//   description (InfoCell): an HTML cell when HTML was drawn, with a PNG
//   element for each resource picture, left of the text when drawn before
//   any text, right of it after;
// - meInfosCell: the texts as in meCSV, for cells collected for statistics.
//
// Measuring: every text is measured on the real canvas given at creation,
// in the font that canvas had then, whatever font a painter sets on this
// one since. The real canvas must outlive this one.
//
// Life: the grid makes one for one operation, calls
// PrepareNextCellExportCSV before each cell, paints the cell, reads
// GetTexte, GetWidth, Graphic or InfoCell, and frees it. A canvas made for
// descriptions serves one cell: InfoCell is kept across cells.

#include <cstdint>

#include "ui/drawing/texte/TypesDessin.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/Canvas.h"

namespace vx {

enum TModeExport : std::uint8_t { meCSV, meCalcSize, meCalcInfoCell, meInfosCell };

class TCanvasExportCSV : public TCanvas {
public:
    // Keeps the paddings and the mode and copies ACanvas's font as the
    // measuring font.
    TCanvasExportCSV(TCanvas& ACanvas, int ACellPadding, int APicPadding, TModeExport AMode);
    ~TCanvasExportCSV() override;

    TModeExport ModeExport() const { return FModeExport; }
    // The last picture drawn in the current cell; null when none. It is the
    // painter's picture (the image caches own them), not a copy.
    const TGraphic* Graphic() const { return FGraphic; }
    const TypeInfosCell& InfoCell() const { return FInfoCell; }
    int CellPadding() const { return FCellPadding; }
    int PicPadding() const { return FPicPadding; }

    // Forgets the current cell's texts, picture and area and gives this
    // canvas's font back the measuring font's attributes.
    void ViderInfos();
    // ViderInfos, then ARect is the next cell's rectangle.
    void PrepareNextCellExportCSV(const TRect& ARect);

    // Records a text drawn at (X, Y); answers its measured size, or (0, 0)
    // when nothing was measured (blank text, meCSV, meInfosCell, or a plain
    // text after HTML in meCalcInfoCell).
    TSize AjouterTexte(int X, int Y, StringView ATexte);
    // meCalcInfoCell only: the cell becomes an HTML cell and the texts are
    // collected as HTML from then on.
    void AjouterHtml(StringView AHtml);
    // The texts collected; in meCalcInfoCell after HTML, marked as HTML
    // with the covered width.
    String GetTexte() const;
    // The width the content needs from the cell's left edge; 0 when nothing
    // was drawn.
    int GetWidth() const;
    // Adds ARect to the area covered in the current cell.
    void UpdateRect(const TRect& ARect);
    // The area covered in the current cell and its leftmost x.
    const TRect& CouvertRect() const { return FRect; }
    int MinOffset() const { return FMinOffset; }

    // The canvas's calls: texts and pictures are recorded, everything else
    // draws nothing.
    void Draw(int X, int Y, const TGraphic& AGraphic) override;
    void StretchDraw(const TRect& R, const TGraphic& AGraphic) override;
    // A picture drawn with an opacity is recorded as any other.
    void AlphaBlend(const TRect& R, const TGraphic& AGraphic, std::uint8_t AAlpha) override;
    void AlphaBlend(const TRect&, TColor, std::uint8_t) override {}

    void Rectangle(const TRect&) override {}
    using TCanvas::Rectangle;
    void RoundRect(const TRect&, int, int) override {}
    void Ellipse(const TRect&) override {}
    void Pie(const TRect&, TPoint, TPoint) override {}
    void Arc(const TRect&, TPoint, TPoint) override {}
    void Polygon(std::span<const TPoint>) override {}
    void Polyline(std::span<const TPoint>) override {}
    void FillRect(const TRect&) override {}
    void FrameRect(const TRect&) override {}
    void DrawFocusRect(const TRect&) override {}
    TColor Pixel(int, int) const override { return clNone; }
    void SetPixel(int, int, TColor) override {}
    // Any font measures as the measuring font on the real canvas.
    const TMetriquesTexte& MetriquesDe(const TFont& APolice) override;
    // Unbounded: nothing a painter draws is left out as outside the surface.
    TRect Surface() const override { return {-kEtendue, -kEtendue, kEtendue, kEtendue}; }
    // Reached by DrawText and the halo text: recorded where the line lands.
    void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) override;
    void DessinerLigne(TPoint, TPoint) override {}
    void DessinerImage(const TRect&, const QImage&, const TRect&, std::uint8_t) override {}
    void DessinerEnregistrement(const TRect&, const QPicture&) override {}
    void DessinerCheminLisse(const QPainterPath&, const TGPPen*, const TGPBrush*, bool) override {}

private:
    static constexpr int kEtendue = 1 << 24;

    TSize Mesurer(StringView ATexte);
    void NoterImage(const TRect& ARect, const TGraphic& AGraphic);

    String FTextes;
    const TGraphic* FGraphic = nullptr;
    TFont FFont;
    TRect FRect;
    int FMinOffset = 0;
    TRect FCellRect;
    TCanvas* FCanvasReel;
    bool FEncodeHtml = false;
    int FCellPadding;
    int FPicPadding;
    TModeExport FModeExport;
    TypeInfosCell FInfoCell;
};

}  // namespace vx
