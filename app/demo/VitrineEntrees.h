#pragma once
// The showcase of the entries (--vitrine-entrees): a window, designed at 96
// DPI, holding a skinned form as the console's screens do, in four zones:
// an in-place entry open over a cell of a grid, the month calendar, the
// date edit with its pop-up calendar open, and the phone-number editor.
// Each zone is built by its own section (VitrineEntrees*.cpp); what a
// section opens for the pictures is done by PreparerCapture, once the
// window is shown, in two steps: the running entry first (the picture of
// the entry, which holds the focus), then the pop-up calendar, which takes
// the focus (the showcase's picture).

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

    // The steps of the pictures.
    enum TEtapeCapture { ecSaisie, ecCalendrier, ecNombreEtapes };

    // Runs what the sections asked for at that step, in the order they asked.
    void PreparerCapture(TEtapeCapture AEtape);
    // For the sections: something to do before the picture of a step.
    void AjouterPreparation(TEtapeCapture AEtape, std::function<void()> APreparation);

private:
    std::vector<std::function<void()>> FPreparations[ecNombreEtapes];
};

// The sections, each laying its controls inside AZone (a panel of about
// 450 × 250 pixels at 96 DPI) and asking for its preparation.
void ConstruireSectionEnPlace(TVitrineEntrees& AVitrine, TWinControl* AZone);
void ConstruireSectionCalendrier(TVitrineEntrees& AVitrine, TWinControl* AZone);
void ConstruireSectionDate(TVitrineEntrees& AVitrine, TWinControl* AZone);
void ConstruireSectionTelephones(TVitrineEntrees& AVitrine, TWinControl* AZone);

}  // namespace vx
