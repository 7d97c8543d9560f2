#pragma once
// The drawing zone: a control without a window whose content is painted by
// code into an off-screen buffer, copied to the screen when its parent
// paints. Its owner paints through OnCustomDraw, which receives the canvas
// and the drawing contexts (selected, dragged, printed, rolled over); the
// zone also gives the drag image of its content.
//
// Painting cycle (double-buffered, the default): Invalidate paints the
// content into the buffer at once (a visible zone that is not loading or
// going), then asks the parent for a paint; Paint copies the buffer,
// painting it first when a change of visibility, colour or font made it
// stale. The buffer follows the control's size, each side held to 65535;
// when it grows, the new strips are filled with the canvas's brush.
//
// Without a buffer, the content is painted on the control's canvas by
// Paint only: outside a paint there is no canvas of the control.
//
// A TVXDrawingZone without OnCustomDraw paints its background, and while
// it is designed a sample of the drawing kit (ExempleConception.h).

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/EnsembleEnum.h"
#include "ui/window/Bitmap.h"
#include "ui/window/ListeImages.h"
#include "ui/window/Plume.h"
#include "ui/window/controles/Controle.h"

namespace vx {

enum TDrawContext : std::uint8_t { dcSelected, dcDrag, dcPrint, dcRollOver };
using TDrawContexts = EnsembleEnum<TDrawContext>;

class TVXDrawingZone;
using TVXCustomDrawEvent =
    std::function<void(TVXDrawingZone* ASender, TCanvas& ACanvas, TDrawContexts AContexts)>;
// Lets the owner give a hint for a point of the zone (client coordinates).
using THintTexteEvent = std::function<void(TControl* ASender, int X, int Y, String& AHint)>;

inline constexpr int kTailleMaxTampon = 65535;

class TVXCustomDrawingZone : public TGraphicControl {
public:
    // Opaque, 65 × 17, the skin font everywhere.
    explicit TVXCustomDrawingZone(TComponent* AOwner);

    // The canvas painting code draws on: the forced one, else the buffer's
    // when double-buffered, else the control's (nullptr outside a paint).
    TCanvas* CanvasDessin();
    bool DoubleBuffer() const { return FDoubleBuffer; }
    void SetDoubleBuffer(bool A);
    // Draws the buffer on the control where it shows (double-buffered only).
    void RecopierTampon();
    int LargeurDessin() const;
    int HauteurDessin() const;
    const TBitmap& Tampon() const { return FTampon; }
    // Whether the buffer holds the current content.
    bool Dessine() const { return FDessine; }
    TDrawContexts DrawContexts() const { return FDrawContexts; }

    // A canvas to draw on instead of the zone's own; not owned.
    TCanvas* CanvasForce = nullptr;
    // Roll-over tracking: dcRollOver while the mouse is over the zone.
    bool SuiviSurvol = false;
    THintTexteEvent OnHintTexte;

    // The drag image: one image of the content drawn with dcDrag; the zone
    // is drawn again without it. The list is the zone's.
    TImageList* GetDragImages();

    void Invalidate() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(TMessage& AMessage) override;

protected:
    void Paint() override;
    virtual void EffacerFond();
    // Paints the content: here the background, and the buffer sized to the control.
    virtual void Dessiner();
    virtual void EntreeSurvol();
    virtual void SortieSurvol();

private:
    void DimensionnerTampon();
    bool EtatPermetDessin() const;

    TPen FPlumeSauvee;
    TBrush FPinceauSauve;
    TBitmap FTampon;
    bool FDoubleBuffer = true;
    bool FDessine = false;
    std::unique_ptr<TImageList> FImagesDrag;
    TDrawContexts FDrawContexts;
};

class TVXDrawingZone : public TVXCustomDrawingZone {
public:
    using TVXCustomDrawingZone::TVXCustomDrawingZone;
    TVXCustomDrawEvent OnCustomDraw;

protected:
    void Dessiner() override;
};

}  // namespace vx
