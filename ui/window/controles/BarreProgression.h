#pragma once
// TProgressBar: a bar that fills from the left as Position goes from Min
// to Max. It paints itself: a sunken frame, the trough, then the filled
// part (PaintBar). A derived class draws over the bar by overriding
// PaintBar and calling the inherited one first:
//
//   void TMaBarre::PaintBar(TCanvas& ACanvas) {
//       TProgressBar::PaintBar(ACanvas);
//       ACanvas.TextOut(2, 2, u"…");
//   }
//
// The position stays inside [Min, Max]; Max below Min is taken as Min (an
// empty range: nothing is filled).

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TProgressBar : public TCustomControl {
public:
    explicit TProgressBar(TComponent* AOwner);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    void SetMin(int AMin);
    void SetMax(int AMax);
    void SetPosition(int APosition);
    // The filled part's colour; clDefault: the selection colour.
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor AColor);
    // The filled part of the client rectangle (empty with an empty range).
    TRect RectangleRempli() const;

protected:
    void Paint() override;
    virtual void PaintBar(TCanvas& ACanvas);

private:
    void Borner();

    int FMin = 0, FMax = 100, FPosition = 0;
    TColor FBarColor = clDefault;
};

}  // namespace vx
