#pragma once
// The showcase of the developer tools of the support (--vitrine-outils-
// support): a window, designed at 96 DPI, holding side by side the
// in-memory table viewer over a small table of pupils (sorted on their
// birth dates, a row selected) and the debug-options editor over two
// registries of the showcase (one option away from its default, in bold).
// Both are set in the showcase rather than on their own; the editor's list
// holds the focus once shown (MontrerFocus, called by the capture).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TXiOverview;
class TVXFicheParametrageVelmont;
class TWinControl;

class TVitrineOutilsSupport : public TForm {
public:
    static constexpr int kLargeur = 1220;
    static constexpr int kHauteur = 460;

    explicit TVitrineOutilsSupport(TComponent* AOwner);
    ~TVitrineOutilsSupport() override;

    void MontrerFocus();

private:
    void ConstruireVisualisateur(TWinControl* AZone);
    void ConstruireOptions(TWinControl* AZone);

    struct TDonnees;
    TDonnees* FDonnees;
    TXiOverview* FVisualisateur = nullptr;
    TVXFicheParametrageVelmont* FOptions = nullptr;
};

}  // namespace vx
