#pragma once
// The showcase of the drawn controls (--vitrine-dessines): a window,
// designed at 96 DPI, holding a skinned form as the console's screens do,
// in zones: the drawn buttons and images, the drawn check boxes, radio
// buttons, switch and combo box, the drawn zones and group buttons. Each
// zone is built by its own section (VitrineDessines*.cpp), which hosts its
// controls in a double-buffered control of its own; what a section shows
// for the picture (a hovered control, a dropped list) is done by
// PreparerCapture once the window is shown.

#include <functional>
#include <vector>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVitrineDessines : public TForm {
public:
    static constexpr int kLargeur = 960;
    static constexpr int kHauteur = 600;

    explicit TVitrineDessines(TComponent* AOwner);
    ~TVitrineDessines() override;

    // Runs what the sections asked for, in the order they asked.
    void PreparerCapture();
    // For the sections: something to do before the picture.
    void AjouterPreparation(std::function<void()> APreparation);

private:
    std::vector<std::function<void()>> FPreparations;
};

// The sections, each laying its controls inside AZone (a panel of about
// 450 × 250 pixels at 96 DPI) and asking for its preparation.
void ConstruireSectionBoutonsDessines(TVitrineDessines& AVitrine, TWinControl* AZone);
void ConstruireSectionChoixDessines(TVitrineDessines& AVitrine, TWinControl* AZone);
void ConstruireSectionZonesDessinees(TVitrineDessines& AVitrine, TWinControl* AZone);
void ConstruireSectionListeDessinee(TVitrineDessines& AVitrine, TWinControl* AZone);

}  // namespace vx
