#pragma once
// The showcase of the selection dialog (--vitrine-selec): a window,
// designed at 96 DPI, with a button; the dialog opens beside it (MontrerFocus,
// called by the capture), keeping clear of the button, with a two-column
// check list of plannings grouped by site, built by code.

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TVXButton;
class TVXSelec;

class TVitrineSelec : public TForm {
public:
    static constexpr int kLargeur = 640;
    static constexpr int kHauteur = 420;

    explicit TVitrineSelec(TComponent* AOwner);
    ~TVitrineSelec() override;

    void MontrerFocus();
    TVXSelec* Dialogue() const { return FDialogue; }

private:
    TVXButton* FBouton = nullptr;
    TVXSelec* FDialogue = nullptr;
};

}  // namespace vx
