#pragma once
// The showcase of the web server's "Panneaux lumineux" page
// (--vitrine-panneaux-lumineux): a window, designed at 96 DPI, holding the
// page over a server of the showcase that answers the displays' service
// itself (four displays, one not published; nothing else read: the base is
// "http://NomDeDomaine/"). The list takes the focus once shown
// (MontrerFocus, called by the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameASAdressesPanneauxLumineux;

class TVitrinePanneauxLumineux : public TForm {
public:
    static constexpr int kLargeur = 820;
    static constexpr int kHauteur = 260;

    explicit TVitrinePanneauxLumineux(TComponent* AOwner);
    ~TVitrinePanneauxLumineux() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameASAdressesPanneauxLumineux* FFrame = nullptr;
};

}  // namespace vx
