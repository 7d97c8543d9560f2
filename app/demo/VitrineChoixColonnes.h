#pragma once
// The showcase of the column chooser (--vitrine-choix-colonnes): a window,
// designed at 96 DPI, holding the chooser of a pupils' list set in the
// showcase rather than on its own. Two of the shown columns are cumulated
// (the first in bold with its level pictures), one always-visible column
// is red, one column hidden by the screen is grey, and short titles show
// in their own column. At the top, the combo of the grouping levels (the
// dynamic chooser: each level is a column of its own); at the bottom, a
// line the chooser keeps up to date with the shown columns (a decorator).
// A shown column is selected and its list holds the focus once shown
// (MontrerFocus, called by the capture).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFicheCPChoixColonne;
class TWinControl;

class TVitrineChoixColonnes : public TForm {
public:
    static constexpr int kLargeur = 560;
    static constexpr int kHauteur = 600;

    explicit TVitrineChoixColonnes(TComponent* AOwner);

    // The second shown column selected, its list focused.
    void MontrerFocus();
    TFicheCPChoixColonne* Fiche() const { return FFiche; }

private:
    void ConstruireChoix(TWinControl* AZone);

    TFicheCPChoixColonne* FFiche = nullptr;
};

}  // namespace vx
