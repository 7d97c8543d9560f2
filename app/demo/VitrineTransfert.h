#pragma once
// The showcase of a transfer list (--vitrine-transfert): a window, designed
// at 96 DPI, holding a skinned form with the choice of a list's printed
// columns. The available columns are on the left, the printed ones on the
// right in their printing order, each with its width beside its name under
// a group caption; every column has a hint. One available column is
// selected and its list holds the focus once shown (MontrerFocus, called
// by the capture).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXSkinTransfert;
class TWinControl;

class TVitrineTransfert : public TForm {
public:
    static constexpr int kLargeur = 640;
    static constexpr int kHauteur = 360;

    explicit TVitrineTransfert(TComponent* AOwner);

    // An available column selected, its list focused.
    void MontrerFocus();
    TVXSkinTransfert* Transfert() const { return FTransfert; }

private:
    void ConstruireTransfert(TWinControl* AZone);

    TVXSkinTransfert* FTransfert = nullptr;
};

}  // namespace vx
