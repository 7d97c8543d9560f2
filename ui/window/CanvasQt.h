#pragma once
// A canvas over a Qt paint device: a bitmap's image, a PDF page, a
// recording. The painter lives as long as the canvas is attached; the
// device must outlive it (Detacher ends the painting first).

#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <memory>

#include "ui/window/Canvas.h"
#include "ui/window/MetriquesParPolice.h"

namespace vx {

class TCanvasQt : public TCanvas {
public:
    TCanvasQt() = default;
    explicit TCanvasQt(QPaintDevice* APeripherique) { Attacher(APeripherique); }
    ~TCanvasQt() override;

    // Starts painting on the device (the canvas's pen, brush and font stay).
    void Attacher(QPaintDevice* APeripherique);
    // Ends painting; the device is then complete.
    void Detacher();
    bool EstAttache() const { return FPeintre.isActive(); }
    QPainter& Peintre() { return FPeintre; }
    // The region a window's paint may change, in the device's coordinates
    // before any move of the painter: every clip rectangle is cut to it, so
    // that a paint handler drawing its whole client changes only the
    // invalidated pixels. Empty: no such limit.
    void DefinirZonePeinture(const QRegion& AZone);
    const QRegion& ZonePeinture() const { return FZone; }

    void Rectangle(const TRect& R) override;
    using TCanvas::Rectangle;
    void RoundRect(const TRect& R, int ALargeurCoin, int AHauteurCoin) override;
    void Ellipse(const TRect& R) override;
    void Pie(const TRect& R, TPoint ADebut, TPoint AFin) override;
    void Arc(const TRect& R, TPoint ADebut, TPoint AFin) override;
    void Polygon(std::span<const TPoint> APoints) override;
    void Polyline(std::span<const TPoint> APoints) override;
    void FillRect(const TRect& R) override;
    void FrameRect(const TRect& R) override;
    void DrawFocusRect(const TRect& R) override;
    void AlphaBlend(const TRect& R, TColor ACouleur, std::uint8_t AAlpha) override;
    using TCanvas::AlphaBlend;
    TColor Pixel(int X, int Y) const override;
    void SetPixel(int X, int Y, TColor ACouleur) override;
    // Kept per font (MetriquesParPolice.h).
    const TMetriquesTexte& MetriquesDe(const TFont& APolice) override;
    static constexpr std::size_t kMetriquesGardees = TMetriquesParPolice::kCapacite;
    std::size_t MetriquesGardees() const { return FMetriques.Nombre(); }
    TRect Surface() const override;
    void DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect* AClip) override;
    void DessinerLigne(TPoint ADebut, TPoint AFin) override;
    void DessinerImage(const TRect& ADest, const QImage& AImage, const TRect& ASource,
                       std::uint8_t AAlpha) override;
    void DessinerEnregistrement(const TRect& ADest, const QPicture& AEnregistrement) override;
    void DessinerCheminLisse(const QPainterPath& AChemin, const TGPPen* APlume,
                             const TGPBrush* APinceau, bool ADemiPixel) override;
    const QImage* Image() const override;

protected:
    void ClipChange() override;

private:
    QPen PlumeQt() const;
    QBrush PinceauQt() const;
    // The arc's start and sweep, in Qt's sixteenths of a degree.
    std::pair<int, int> Angles(const TRect& R, TPoint ADebut, TPoint AFin) const;

    QPaintDevice* FPeripherique = nullptr;
    QPainter FPeintre;
    QRegion FZone;
    TMetriquesParPolice FMetriques;
};

}  // namespace vx
