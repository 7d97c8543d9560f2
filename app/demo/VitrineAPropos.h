#pragma once
// The showcase of the about box (--vitrine-a-propos): a window, designed
// at 96 DPI, holding two about boxes side by side, set in the showcase
// rather than on their own: an administration program distributed in
// France (no flag) and the same in Belgium (its flag at the banner's top
// right). The focus is on the second box's "Fermer" (MontrerFocus).

#include "foundation/values/Type_PaysDistribution.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TFicheAProposDeOV;
class TWinControl;

class TVitrineAPropos : public TForm {
public:
    static constexpr int kLargeur = 900;
    static constexpr int kHauteur = 440;

    explicit TVitrineAPropos(TComponent* AOwner);
    ~TVitrineAPropos() override;

    void MontrerFocus();

private:
    TFicheAProposDeOV* Construire(TWinControl* AZone, TypePaysDistribution APays);

    TFicheAProposDeOV* FFrance = nullptr;
    TFicheAProposDeOV* FBelgique = nullptr;
};

}  // namespace vx
