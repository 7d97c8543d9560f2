#pragma once
// The anti-aliased drawing family: pens and brushes with an alpha channel,
// dash styles, hatch brushes, paths of arcs and lines, drawn on any canvas.
// Colours here are ARGB (alpha in the high byte, then red, green, blue);
// angles are degrees, clockwise on the screen (y grows downwards), from the
// positive x axis.
//
// Pixel placement: lines and rectangle outlines put a whole coordinate on a
// pixel's centre (a 1-pixel line at y = 3 inks row 3 only); every other
// shape (ellipses, arcs, pies, polygons, paths, filled rectangles) puts it
// on a pixel's corner, half a pixel away, so that a filled rectangle covers
// whole pixels.

#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <span>

namespace vx {

class TCanvas;

using TGPColor = std::uint32_t;  // ARGB

constexpr TGPColor MakeColor(std::uint8_t A, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return (static_cast<TGPColor>(A) << 24) | (static_cast<TGPColor>(R) << 16) |
           (static_cast<TGPColor>(G) << 8) | B;
}

enum TGPDashStyle : std::uint8_t {
    DashStyleSolid,
    DashStyleDash,
    DashStyleDot,
    DashStyleDashDot,
    DashStyleDashDotDot
};

struct TGPPen {
    TGPColor Couleur = MakeColor(255, 0, 0, 0);
    float Largeur = 1.0f;
    TGPDashStyle Tirets = DashStyleSolid;
};

// Hatch styles drawn: 0 horizontal, 1 vertical, 2 forward diagonal, 3
// backward diagonal, 4 cross, 5 diagonal cross, 21 dark upward diagonal;
// kHachurePleine (53, past the last style) fills solid in Couleur, as does
// any style not drawn here.
inline constexpr int kHachurePleine = 53;

struct TGPBrush {
    TGPColor Couleur = MakeColor(255, 0, 0, 0);  // the hatch lines, or the fill
    int Hachure = kHachurePleine;
    TGPColor Fond = 0;  // between the hatch lines
};

// A path made of lines and arcs; CloseFigure joins the figure's end to its
// start and begins a new figure.
class TGPGraphicsPath {
public:
    void AddLine(float X1, float Y1, float X2, float Y2);
    void AddArc(float X, float Y, float ALargeur, float AHauteur, float ADebut, float ABalayage);
    void CloseFigure();

    const QPainterPath& Chemin() const { return FChemin; }

private:
    QPainterPath FChemin;
    bool FFigureOuverte = false;
};

class TGPGraphics {
public:
    explicit TGPGraphics(TCanvas& ACanvas) : FCanvas(ACanvas) {}

    void DrawLine(const TGPPen& APlume, float X1, float Y1, float X2, float Y2);
    void DrawLines(const TGPPen& APlume, std::span<const QPointF> APoints);
    void DrawRectangle(const TGPPen& APlume, float X, float Y, float ALargeur, float AHauteur);
    void FillRectangle(const TGPBrush& APinceau, float X, float Y, float ALargeur, float AHauteur);
    void DrawEllipse(const TGPPen& APlume, float X, float Y, float ALargeur, float AHauteur);
    void FillEllipse(const TGPBrush& APinceau, float X, float Y, float ALargeur, float AHauteur);
    void DrawArc(const TGPPen& APlume, float X, float Y, float ALargeur, float AHauteur,
                 float ADebut, float ABalayage);
    void DrawPie(const TGPPen& APlume, float X, float Y, float ALargeur, float AHauteur,
                 float ADebut, float ABalayage);
    void FillPie(const TGPBrush& APinceau, float X, float Y, float ALargeur, float AHauteur,
                 float ADebut, float ABalayage);
    void DrawPolygon(const TGPPen& APlume, std::span<const QPointF> APoints);
    void FillPolygon(const TGPBrush& APinceau, std::span<const QPointF> APoints);
    void DrawPath(const TGPPen& APlume, const TGPGraphicsPath& AChemin);
    void FillPath(const TGPBrush& APinceau, const TGPGraphicsPath& AChemin);

private:
    TCanvas& FCanvas;
};

}  // namespace vx
