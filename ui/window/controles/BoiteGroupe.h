#pragma once
// TCustomGroupBox: a frame with a caption on its top line, holding
// controls. Its usable area leaves the caption's line at the top and the
// frame's two pixels on every side, then the padding:
//
//   void TMaBoite::AdjustClientRect(TRect& R) {
//       TCustomGroupBox::AdjustClientRect(R);   // caption line, frame, padding
//       R.Bottom -= 10;                         // room of our own under the content
//   }
//
// Painting: the background in Color, the frame line (interrupted under
// the caption) and the caption in the box's font, from Paint; descendants
// fill before calling it or draw over after.

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(TComponent* AOwner);

    // The height of a line of the box's font ('0'), at its resolution.
    int HauteurLigne() const;
    // The width of ATexte in the box's font.
    int LargeurTexte(StringView ATexte) const;

protected:
    void AdjustClientRect(TRect& ARect) override;
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;
};

class TGroupBox : public TCustomGroupBox {
public:
    using TCustomGroupBox::TCustomGroupBox;
};

}  // namespace vx
