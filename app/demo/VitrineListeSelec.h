#pragma once
// The showcase of the selection lists (--vitrine-liste-selec): a window,
// designed at 96 DPI, holding a skinned form with two sections side by
// side:
// - a check list of meeting rooms under two title rows (the site over both
//   columns, then each column's title) and the creation line: the room's
//   name in a column that takes the width left, its seats in a fixed
//   column; each building a grouping row, a closed room's notice merged
//   over both columns; rooms ticked at first, one mixed (some of its time
//   slots booked), one ticked and locked (booked by the administration);
//   above the grid the sort row "Regrouper par :" with its two choices,
//   under it the selection label with the seats the ticked rooms offer;
// - a plain single-choice list of the week's days, one chosen.
// The check list's grid takes the focus once shown (MontrerFocus, called by
// the capture).

#include "foundation/core/Interface.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class TContenuSelec;
class TListeSelec;
class TWinControl;
class TZoneListeSelecVitrine;

class TVitrineListeSelec : public TForm {
public:
    static constexpr int kLargeur = 760;
    static constexpr int kHauteur = 400;

    explicit TVitrineListeSelec(TComponent* AOwner);
    ~TVitrineListeSelec() override;

    void MontrerFocus();
    TListeSelec* ListeSalles() const { return FListeSalles; }
    TListeSelec* ListeJours() const { return FListeJours; }

private:
    void ConstruireListeSalles(TWinControl* AZone);
    void ConstruireListeJours(TWinControl* AZone);

    TListeSelec* FListeSalles = nullptr;
    TListeSelec* FListeJours = nullptr;
    // The lists never free their contents: the showcase's references do,
    // once the lists are gone.
    RefPtr<TContenuSelec> FContenuSalles;
    RefPtr<TContenuSelec> FContenuJours;
    // The rooms' list's container: it gives the list the width of its zone.
    RefPtr<TZoneListeSelecVitrine> FZoneSalles;
};

}  // namespace vx
