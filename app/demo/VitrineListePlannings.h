#pragma once
// The showcase of the controller's "Liste des plannings" tab
// (--vitrine-liste-plannings): a window, designed at 96 DPI, holding the
// tab's frame over an in-memory users base of three plannings and their
// publications, for a user who administers two of them. The list takes
// the focus on its stopped publication once shown (MontrerFocus, called by
// the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameAS_ListePlanningsClients;

class TVitrineListePlannings : public TForm {
public:
    static constexpr int kLargeur = 560;
    static constexpr int kHauteur = 320;

    explicit TVitrineListePlannings(TComponent* AOwner);
    ~TVitrineListePlannings() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameAS_ListePlanningsClients* FFrame = nullptr;
};

}  // namespace vx
