#pragma once
// The showcase of the entries (--vitrine-entrees): a window, designed at 96
// DPI, holding a skinned form as the console's screens do, in four zones:
// an in-place entry open over a cell of a grid, the month calendar, the
// date edit with its pop-up calendar open, and the phone-number editor.
// Each zone is built by its own section (VitrineEntrees*.cpp); what a
// section opens for the picture (a running entry, the pop-up) is done by
// PreparerCapture, once the window is shown.

#include <functional>
#include <vector>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVitrineEntrees : public TForm {
public:
    static constexpr int kLargeur = 960;
    static constexpr int kHauteur = 600;

    explicit TVitrineEntrees(TComponent* AOwner);
    ~TVitrineEntrees() override;

    // Runs what the sections asked for, in the order they asked.
    void PreparerCapture();
    // For the sections: something to do before the picture is taken.
    void AjouterPreparation(std::function<void()> APreparation);

private:
    std::vector<std::function<void()>> FPreparations;
};

// The sections, each laying its controls inside AZone (a panel of about
// 450 × 250 pixels at 96 DPI) and asking for its preparation.
void ConstruireSectionEnPlace(TVitrineEntrees& AVitrine, TWinControl* AZone);
void ConstruireSectionCalendrier(TVitrineEntrees& AVitrine, TWinControl* AZone);
void ConstruireSectionDate(TVitrineEntrees& AVitrine, TWinControl* AZone);
void ConstruireSectionTelephones(TVitrineEntrees& AVitrine, TWinControl* AZone);

}  // namespace vx
