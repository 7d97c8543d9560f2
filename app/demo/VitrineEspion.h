#pragma once
// The showcase of the structure spy (--vitrine-espion): a window, designed
// at 96 DPI, holding side by side a small screen whose controls carry the
// spy's marks (a lone alClient child, a panel cut off by its parent, a
// label left to itself in a title bar, a hidden panel) and the spy's tree
// over that screen, the deepest control selected and the tree holding the
// focus once shown (MontrerFocus, called by the capture). The screen
// itself is selected at last, so that the debug panel shows its
// efficiency table (one of its panels is hidden) and the picture it
// publishes, too wide for the panel ("Agrandir pour voir l'image").

#include "support/espion/ParametresF11.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TControl;
class TFicheEspionStructureF11;
class TWinControl;

class TVitrineEspion : public TForm {
public:
    static constexpr int kLargeur = 1500;
    static constexpr int kHauteur = 680;

    explicit TVitrineEspion(TComponent* AOwner);
    ~TVitrineEspion() override;

    void MontrerFocus();

private:
    void ConstruireEcran(TWinControl* AZone);
    void ConstruireEspion(TWinControl* AZone);

    TypeParametresF11 FParams;
    TControl* FEcran = nullptr;
    TControl* FProfond = nullptr;
    TFicheEspionStructureF11* FEspion = nullptr;
};

}  // namespace vx
