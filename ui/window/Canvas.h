#pragma once
// TCanvas: a surface the system draws on, with its current pen, brush and
// font, in the platform's device rules:
// - rectangles are [Left, Right) × [Top, Bottom): Rectangle(10,10,20,20)
//   colours pixel (19,19) and not (20,20); LineTo leaves out its end point;
// - Pie and Arc take a bounding rectangle and two points whose directions
//   from the centre start and end the arc, counter-clockwise unless
//   ArcDirection says otherwise;
// - TextOut places the text by TextAlign (top-left by default; TA_BOTTOM,
//   TA_RIGHT, TA_UPDATECP, which draws at the current position and moves
//   it past the text) and turns it by the font's Orientation; the text's
//   cell is filled with the brush first unless the background mode is
//   transparent or the brush is clear;
// - DrawText is the text rule of DispositionTexte.h; all widths are those
//   of Metriques(), in UTF-16 positions.
//
// The kinds: TCanvasQt (a Qt paint device: bitmap, PDF page, recording),
// TCanvasEnregistreur (records the calls, for tests). A canvas whose
// surface cannot be read answers clNone to Pixel.

#include <QImage>
#include <QPainterPath>
#include <QPicture>
#include <memory>
#include <span>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"
#include "ui/window/DispositionTexte.h"
#include "ui/window/MetriquesTexte.h"
#include "ui/window/Plume.h"
#include "ui/window/Police.h"

namespace vx {

enum TArcDirection : std::uint8_t { adCounterClockwise, adClockwise };

struct TGPPen;
struct TGPBrush;
class TGraphic;

class TCanvas {
public:
    virtual ~TCanvas();

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;
    std::uint32_t TextAlign = 0;
    TArcDirection ArcDirection = adCounterClockwise;
    // False: the background of text is left as it is (TRANSPARENT mode).
    bool FondOpaque = true;

    // Shapes.
    void MoveTo(int X, int Y) { PenPos = {X, Y}; }
    void LineTo(int X, int Y);
    void Rectangle(int X1, int Y1, int X2, int Y2) { Rectangle(TRect{X1, Y1, X2, Y2}); }
    virtual void Rectangle(const TRect& R) = 0;
    virtual void RoundRect(const TRect& R, int ALargeurCoin, int AHauteurCoin) = 0;
    virtual void Ellipse(const TRect& R) = 0;
    virtual void Pie(const TRect& R, TPoint ADebut, TPoint AFin) = 0;
    virtual void Arc(const TRect& R, TPoint ADebut, TPoint AFin) = 0;
    virtual void Polygon(std::span<const TPoint> APoints) = 0;
    virtual void Polyline(std::span<const TPoint> APoints) = 0;
    virtual void FillRect(const TRect& R) = 0;
    // A one-pixel frame in the brush's colour.
    virtual void FrameRect(const TRect& R) = 0;
    // A dotted frame that a second call removes (drawn by inverting).
    virtual void DrawFocusRect(const TRect& R) = 0;

    // Text (both end in DessinerTexte, where the text lands).
    void TextOut(int X, int Y, StringView ATexte);
    // TextOut clipped to R.
    void TextRect(const TRect& R, int X, int Y, StringView ATexte);
    // The text's advance and cell height.
    TPoint TextExtent(StringView ATexte) { return {TextWidth(ATexte), TextHeight(ATexte)}; }
    int TextWidth(StringView ATexte) { return Metriques().Largeur(ATexte); }
    int TextHeight(StringView) { return Metriques().Hauteur(); }
    int InterligneInterne() { return Metriques().InterligneInterne(); }
    // The ink of the text drawn at (0, 0) top-left; empty for blanks.
    TRect EncreTexte(StringView ATexte) { return Metriques().Encre(ATexte); }
    // Draws by the DT_ flags; with DT_CALCRECT, only sets ARect. Returns the
    // text's height.
    int DrawText(StringView ATexte, TRect& ARect, std::uint32_t AFlags);
    // The text at (X, Y) over a halo: eight copies one pixel around it in
    // ACouleurHalo, then the text in the font's colour; background left.
    void TextOutHalo(int X, int Y, StringView ATexte, TColor ACouleurHalo);

    // Images. Virtual so that a canvas which only records what is drawn (a
    // list's export canvas) sees the picture object itself.
    virtual void Draw(int X, int Y, const TGraphic& AGraphic);
    virtual void StretchDraw(const TRect& R, const TGraphic& AGraphic);
    // Copies ASource of another canvas's surface (a bitmap's) into ADest.
    void CopyRect(const TRect& ADest, TCanvas& ACanvasSource, const TRect& ASource);

    // Constant-alpha blend (0 transparent, 255 opaque) of a colour over a
    // rectangle, or of a bitmap over one.
    virtual void AlphaBlend(const TRect& R, TColor ACouleur, std::uint8_t AAlpha) = 0;
    virtual void AlphaBlend(const TRect& R, const TGraphic& AGraphic, std::uint8_t AAlpha);

    // Pixels; clNone where the surface cannot be read.
    virtual TColor Pixel(int X, int Y) const = 0;
    virtual void SetPixel(int X, int Y, TColor ACouleur) = 0;

    // State: save and restore the pen, brush, font, position, modes and
    // clip rectangle (nested).
    void SaveDC();
    void RestoreDC();

    // The clip rectangle (the whole surface when none is set).
    TRect ClipRect() const;
    void SetClipRect(const TRect& R);
    void IntersectClipRect(const TRect& R);
    void AnnulerClip();
    // The region being painted (a paint event's); empty = everything.
    void SetRegionPeinture(std::vector<TRect> ARectangles) { FRegion = std::move(ARectangles); }
    // True when some pixel of R is inside the clip rectangle and the region.
    bool RectVisible(const TRect& R) const;

    // The metrics of the current font on this surface.
    const TMetriquesTexte& Metriques() { return MetriquesDe(Font); }
    // The metrics of any font on this surface: a measure in another font
    // need not make it the current one.
    virtual const TMetriquesTexte& MetriquesDe(const TFont& APolice) = 0;
    // The surface's size in pixels.
    virtual TRect Surface() const = 0;

    // The drawing primitives the kinds implement (the shapes above are
    // theirs too). Text: one line, cell top-left at AOrigine, turned by
    // the font's orientation, clipped to AClip when given (besides the
    // canvas's clip).
    virtual void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) = 0;
    virtual void DessinerLigne(TPoint ADebut, TPoint AFin) = 0;
    // An image's ASource part into ADest.
    virtual void DessinerImage(const TRect& ADest, const QImage& AImage, const TRect& ASource,
                               std::uint8_t AAlpha) = 0;
    virtual void DessinerEnregistrement(const TRect& ADest, const QPicture& AEnregistrement) = 0;
    // Anti-aliased family (GraphiquesLisses.h): a path outlined with APlume
    // and filled with APinceau (either may be null), moved by half a pixel
    // when ADemiPixel.
    virtual void DessinerCheminLisse(const QPainterPath& AChemin, const TGPPen* APlume,
                                     const TGPBrush* APinceau, bool ADemiPixel) = 0;
    // The surface as an image, when it is one (bitmaps); null otherwise.
    virtual const QImage* Image() const { return nullptr; }

protected:
    // Applies the clip rectangle to the surface (kinds that clip).
    virtual void ClipChange() {}
    bool AvecClip() const { return FAvecClip; }

private:
    struct TEtat {
        TPen Pen;
        TBrush Brush;
        TFont Font;
        TPoint PenPos;
        std::uint32_t TextAlign;
        TArcDirection ArcDirection;
        bool FondOpaque;
        bool AvecClip;
        TRect Clip;
    };

    void DessinerTexteAvecFond(TPoint AOrigine, StringView ATexte, const TRect* AClip);

    std::vector<TEtat> FEtats;
    std::vector<TRect> FRegion;
    bool FAvecClip = false;
    TRect FClip;
};

}  // namespace vx
