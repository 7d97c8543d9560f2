/*
 * Turns each drawing call into a QPainterPath and passes it to the canvas's DessinerCheminLisse
 * with either a pen or a brush, the other pointer being null. The last argument selects pixel
 * placement: true, for DrawLine, DrawLines and DrawRectangle, puts whole coordinates on pixel
 * centres, and the other shapes pass false. TGPGraphicsPath gathers its pieces beforehand and
 * remembers whether a figure is open, which decides if a new piece is joined to the last one or
 * starts afresh.
 */
#include "ui/window/GraphiquesLisses.h"

#include <QPolygonF>

#include "ui/window/Canvas.h"

namespace vx {

namespace {

// Qt's angles turn the other way.
QPainterPath Part(float X, float Y, float L, float H, float ADebut, float ABalayage, bool APart) {
    QPainterPath chemin;
    const QRectF boite(X, Y, L, H);
    // A pie starts at the centre: arcTo then draws the first radius up to the arc's start, and
    // closeSubpath the second one back. With ADebut 0 and ABalayage 90, Qt receives 0 and -90,
    // which runs from three o'clock down to six o'clock.
    if (APart) {
        chemin.moveTo(boite.center());
        chemin.arcTo(boite, -ADebut, -ABalayage);
        chemin.closeSubpath();
    } else {
        // Moves to the arc's start without drawing; otherwise arcTo would add a line from the
        // path's origin to that point.
        chemin.arcMoveTo(boite, -ADebut);
        chemin.arcTo(boite, -ADebut, -ABalayage);
    }
    return chemin;
}

QPainterPath Polygone(std::span<const QPointF> APoints, bool AFermer) {
    QPainterPath chemin;
    // Needed before APoints[0], which an empty span does not have; the caller then gets an empty
    // path.
    if (APoints.empty()) return chemin;
    chemin.moveTo(APoints[0]);
    for (std::size_t i = 1; i < APoints.size(); ++i) chemin.lineTo(APoints[i]);
    if (AFermer) chemin.closeSubpath();
    return chemin;
}

// L and H are extents, not the far corner. Outlined from X = 0 with L = 10, the edges lie on
// columns 0 and 10, so a one-pixel pen spans eleven columns, while the fill with the same numbers
// covers ten.
QPainterPath Rectangle(float X, float Y, float L, float H) {
    QPainterPath chemin;
    chemin.addRect(X, Y, L, H);
    return chemin;
}

QPainterPath Ellipse(float X, float Y, float L, float H) {
    QPainterPath chemin;
    chemin.addEllipse(X, Y, L, H);
    return chemin;
}

}  // namespace

// Inside an open figure the line's start is reached by a drawn joint, not a jump: (0,0)-(10,0)
// followed by (10,5)-(0,5) also draws the side from (10,0) to (10,5).
void TGPGraphicsPath::AddLine(float X1, float Y1, float X2, float Y2) {
    if (!FFigureOuverte)
        FChemin.moveTo(X1, Y1);
    else
        FChemin.lineTo(X1, Y1);
    FChemin.lineTo(X2, Y2);
    FFigureOuverte = true;
}

void TGPGraphicsPath::AddArc(float X, float Y, float ALargeur, float AHauteur, float ADebut,
                             float ABalayage) {
    const QRectF boite(X, Y, ALargeur, AHauteur);
    if (!FFigureOuverte) FChemin.arcMoveTo(boite, -ADebut);
    // Joined to the figure by a line from its current point, as a path's
    // pieces are.
    FChemin.arcTo(boite, -ADebut, -ABalayage);
    FFigureOuverte = true;
}

// Clearing the flag makes the next AddLine or AddArc begin with a move, so it is not tied to the
// closed figure. Without an open figure the call changes nothing.
void TGPGraphicsPath::CloseFigure() {
    if (FFigureOuverte) FChemin.closeSubpath();
    FFigureOuverte = false;
}

void TGPGraphics::DrawLine(const TGPPen& APlume, float X1, float Y1, float X2, float Y2) {
    QPainterPath chemin;
    chemin.moveTo(X1, Y1);
    chemin.lineTo(X2, Y2);
    FCanvas.DessinerCheminLisse(chemin, &APlume, nullptr, true);
}

// The last point is not joined back to the first. DrawPolygon closes the outline and also uses the
// other placement, so the same points land half a pixel apart in the two calls.
void TGPGraphics::DrawLines(const TGPPen& APlume, std::span<const QPointF> APoints) {
    FCanvas.DessinerCheminLisse(Polygone(APoints, false), &APlume, nullptr, true);
}

void TGPGraphics::DrawRectangle(const TGPPen& APlume, float X, float Y, float L, float H) {
    FCanvas.DessinerCheminLisse(Rectangle(X, Y, L, H), &APlume, nullptr, true);
}

void TGPGraphics::FillRectangle(const TGPBrush& APinceau, float X, float Y, float L, float H) {
    // A filled rectangle covers whole pixels from its corner.
    FCanvas.DessinerCheminLisse(Rectangle(X, Y, L, H), nullptr, &APinceau, false);
}

void TGPGraphics::DrawEllipse(const TGPPen& APlume, float X, float Y, float L, float H) {
    FCanvas.DessinerCheminLisse(Ellipse(X, Y, L, H), &APlume, nullptr, false);
}

void TGPGraphics::FillEllipse(const TGPBrush& APinceau, float X, float Y, float L, float H) {
    FCanvas.DessinerCheminLisse(Ellipse(X, Y, L, H), nullptr, &APinceau, false);
}

// Strokes the curve alone; DrawPie takes the same arguments and adds the two radii.
void TGPGraphics::DrawArc(const TGPPen& APlume, float X, float Y, float L, float H, float ADebut,
                          float ABalayage) {
    FCanvas.DessinerCheminLisse(Part(X, Y, L, H, ADebut, ABalayage, false), &APlume, nullptr,
                                false);
}

void TGPGraphics::DrawPie(const TGPPen& APlume, float X, float Y, float L, float H, float ADebut,
                          float ABalayage) {
    FCanvas.DessinerCheminLisse(Part(X, Y, L, H, ADebut, ABalayage, true), &APlume, nullptr, false);
}

void TGPGraphics::FillPie(const TGPBrush& APinceau, float X, float Y, float L, float H,
                          float ADebut, float ABalayage) {
    FCanvas.DessinerCheminLisse(Part(X, Y, L, H, ADebut, ABalayage, true), nullptr, &APinceau,
                                false);
}

void TGPGraphics::DrawPolygon(const TGPPen& APlume, std::span<const QPointF> APoints) {
    FCanvas.DessinerCheminLisse(Polygone(APoints, true), &APlume, nullptr, false);
}

void TGPGraphics::FillPolygon(const TGPBrush& APinceau, std::span<const QPointF> APoints) {
    FCanvas.DessinerCheminLisse(Polygone(APoints, true), nullptr, &APinceau, false);
}

void TGPGraphics::DrawPath(const TGPPen& APlume, const TGPGraphicsPath& AChemin) {
    FCanvas.DessinerCheminLisse(AChemin.Chemin(), &APlume, nullptr, false);
}

// The path is only read, so one path can be filled and then outlined. It carries Qt's default
// odd-even fill rule, as nothing here sets another.
void TGPGraphics::FillPath(const TGPBrush& APinceau, const TGPGraphicsPath& AChemin) {
    FCanvas.DessinerCheminLisse(AChemin.Chemin(), nullptr, &APinceau, false);
}

}  // namespace vx
