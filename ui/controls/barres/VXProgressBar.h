#pragma once
// TVXProgressBar: the skinned progress bar, with a text centred over the
// bar: its caption when it has one, else the percentage done ("25%") when
// ShowPerCent is set and the range is not empty, else nothing. The text is
// drawn in the skin font, black over a white shadow one pixel right and
// down, so that it reads over the filled and the empty part alike.

#include "ui/window/controles/BarreProgression.h"

namespace vx {

class TVXProgressBar : public TProgressBar {
public:
    explicit TVXProgressBar(TComponent* AOwner);

    bool ShowPerCent() const { return FShowPerCent; }
    void SetShowPerCent(bool A);
    // The text painted over the bar (empty: none).
    String TexteAffiche() const;

protected:
    void PaintBar(TCanvas& ACanvas) override;
    void Dispatch(TMessage& AMessage) override;

private:
    bool FShowPerCent = true;
};

}  // namespace vx
