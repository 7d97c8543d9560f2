#pragma once
// The showcase of the list print panel (--vitrine-impression-liste): a
// window, designed at 96 DPI, holding two print panels of a pupils' list.
// On the left the page layout tab, the printer output and the column
// organiser under it (five printed columns over 190 mm, the page's end
// marked and the rest hatched); on the right the printed columns' tab with
// its transfer list and the PDF output. A combo of the left panel holds the
// focus once shown (MontrerFocus, called by the capture).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXSkinImprimanteListeDesign;
class TWinControl;

class TVitrineImpressionListe : public TForm {
public:
    static constexpr int kLargeur = 1360;
    static constexpr int kHauteur = 760;

    explicit TVitrineImpressionListe(TComponent* AOwner);

    void MontrerFocus();

private:
    TVXSkinImprimanteListeDesign* Construire(TWinControl* AZone, bool AContenu);

    TVXSkinImprimanteListeDesign* FMiseEnPage = nullptr;
    TVXSkinImprimanteListeDesign* FContenu = nullptr;
};

}  // namespace vx
