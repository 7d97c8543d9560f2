#pragma once
// The showcase of the web server's security tab (--vitrine-securite): a
// window, designed at 96 DPI, holding the tab of a web server entity that
// no end point leads to (its settings not read yet: no duration chosen,
// the suspension off, empty lists). The session duration's combo box takes
// the focus once shown (MontrerFocus, called by the capture).

#include <memory>

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameParametresSecuriteAS;

class TVitrineSecurite : public TForm {
public:
    static constexpr int kLargeur = 780;
    static constexpr int kHauteur = 520;

    explicit TVitrineSecurite(TComponent* AOwner);
    ~TVitrineSecurite() override;

    void MontrerFocus();

private:
    struct Donnees;
    std::unique_ptr<Donnees> FDonnees;
    TFrameParametresSecuriteAS* FFrame = nullptr;
};

}  // namespace vx
