#pragma once
// TVXSkinListe: the list panel that the console's forms and screens place
// for every list. It is TVXCustomSkinListe with its published face: the
// grid's state, the tool buttons, the levels and the events, each under
// the panel's member that docs/ui/grid.md ("Published interface") maps to
// its published name, with its declared default and its value after
// construction. It adds behaviour only where a published name means
// something else than the panel's inherited member of that name.
//
//   auto* liste = new TVXSkinListe(fiche);
//   liste->SetParent(fiche);
//   liste->SetKlxOptions({AvecMultiSelec, AvecCreation});
//   liste->SetAvecBoutonRecherche(true);
//   liste->SetEnabled(false);  // the grid only: the bands stay usable

#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

class TVXSkinListe : public TVXCustomSkinListe {
public:
    // Made as every panel is: 5 x 5 cells with one fixed row and column,
    // both scroll bars, the export button alone, hints shown, no tab stop
    // of its own (the grid inside is one).
    explicit TVXSkinListe(TComponent* AOwner);

    // The published Enabled is the grid's: reading answers True while the
    // panel has no window yet (a form being built reads what it set), and
    // the grid's state after; writing disables the grid alone, so that the
    // tool buttons and scroll bars keep working. TControl's own Enabled
    // stays reachable through the base class.
    bool Enabled() const;
    void SetEnabled(bool AValue);
};

}  // namespace vx
