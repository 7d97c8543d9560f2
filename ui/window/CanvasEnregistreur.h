#pragma once
// A canvas that draws nothing and records each drawing call, in order, with
// the pen, brush and font colours it was made with: tests of drawing code
// compare the calls instead of pixels. Its text is measured with a font of
// fixed metrics (MetriquesFixes.h), so that positions are exact.
//
// Each call reads as "Nom(a,b,c...)" with its integer arguments, followed
// by ' "text"' (UTF-8) for text. Shapes record their rectangle and points;
// images "Image(dest..., source...)"; the anti-aliased family
// "CheminLisse(box...)" with the path's bounding box rounded outwards.

#include <string>
#include <string_view>
#include <vector>

#include "ui/window/Canvas.h"
#include "ui/window/MetriquesFixes.h"

namespace vx {

struct TAppelCanvas {
    std::string Nom;
    std::vector<int> Valeurs;
    String Texte;
    TColor CouleurPlume;
    TColor CouleurPinceau;
    TColor CouleurPolice;

    std::string EnTexte() const;
};

class TCanvasEnregistreur : public TCanvas {
public:
    explicit TCanvasEnregistreur(TRect ASurface = {0, 0, 1000, 1000}) : FSurface(ASurface) {}

    TMetriquesFixes MetriquesFixes;
    const std::vector<TAppelCanvas>& Appels() const { return FAppels; }
    // The calls of one name ("FillRect", "TextOut"...), in order.
    std::vector<TAppelCanvas> Appels(std::string_view ANom) const;
    // Every call as text, in order.
    std::vector<std::string> Resume() const;
    void Vider() { FAppels.clear(); }

    void Rectangle(const TRect& R) override { NoterRect("Rectangle", R); }
    using TCanvas::Rectangle;
    void RoundRect(const TRect& R, int L, int H) override;
    void Ellipse(const TRect& R) override { NoterRect("Ellipse", R); }
    void Pie(const TRect& R, TPoint ADebut, TPoint AFin) override;
    void Arc(const TRect& R, TPoint ADebut, TPoint AFin) override;
    void Polygon(std::span<const TPoint> APoints) override;
    void Polyline(std::span<const TPoint> APoints) override;
    void FillRect(const TRect& R) override { NoterRect("FillRect", R); }
    void FrameRect(const TRect& R) override { NoterRect("FrameRect", R); }
    void DrawFocusRect(const TRect& R) override { NoterRect("DrawFocusRect", R); }
    void AlphaBlend(const TRect& R, TColor ACouleur, std::uint8_t AAlpha) override;
    using TCanvas::AlphaBlend;
    TColor Pixel(int, int) const override { return clNone; }
    void SetPixel(int X, int Y, TColor ACouleur) override;
    const TMetriquesTexte& MetriquesDe(const TFont&) override { return MetriquesFixes; }
    TRect Surface() const override { return FSurface; }
    void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) override;
    void DessinerLigne(TPoint ADebut, TPoint AFin) override;
    void DessinerImage(const TRect& ADest, const QImage& AImage, const TRect& ASource,
                       std::uint8_t AAlpha) override;
    void DessinerEnregistrement(const TRect& ADest, const QPicture& AEnregistrement) override;
    void DessinerCheminLisse(const QPainterPath& AChemin, const TGPPen* APlume,
                             const TGPBrush* APinceau, bool ADemiPixel) override;

private:
    TAppelCanvas& Noter(std::string ANom, std::vector<int> AValeurs);
    TAppelCanvas& NoterRect(std::string ANom, const TRect& R) {
        return Noter(std::move(ANom), std::vector<int>{R.Left, R.Top, R.Right, R.Bottom});
    }

    TRect FSurface;
    std::vector<TAppelCanvas> FAppels;
};

}  // namespace vx
