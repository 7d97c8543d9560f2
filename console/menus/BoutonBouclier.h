#pragma once
// A skinned push button that can show the elevation shield before its
// caption, for a command that needs administrator rights. With the shield
// the button is wider by the shield and the space around it, and keeps its
// right edge as its caption changes (the banner's buttons stand at the
// right of their panel). A button given a fixed width (AutoSize off) keeps
// it; the shield then sits just before the centred caption.

#include <QImage>

#include "ui/controls/boutons/VXButton.h"

namespace vx {

class TBoutonBouclier : public TVXButton {
public:
    // The shield's side and the space after it, at 96 DPI.
    static constexpr int kCoteBouclier = 16;
    static constexpr int kEcartBouclier = 4;
    // From the left edge to the shield: a skinned button's caption margin.
    static constexpr int kMargeBouclier = 15;

    explicit TBoutonBouclier(TComponent* AOwner);

    bool Bouclier() const { return FBouclier; }
    void SetBouclier(bool AValeur);

    void ChangeScale(int AM, int AD) override;
    // Where the shield is drawn, in the button's pixels; empty without it.
    TRect ZoneBouclier();

protected:
    void Paint() override;
    void Dispatch(TMessage& AMessage) override;

private:
    // The caption measured again (the button's own size), then widened for
    // the shield.
    void Ajuster();
    // What the shield adds to the measured width, in the button's pixels.
    int Supplement() const;

    bool FBouclier = false;
    bool FAjustement = false;  // in Ajuster: the size changes are ours
    QImage FImageBouclier;     // at the side last drawn
};

}  // namespace vx
