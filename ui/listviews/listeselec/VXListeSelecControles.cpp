// What the selection list does with the controls drawn in its cells: the
// lazily created ones released, the drawn ones emptied for a new content.

#include <utility>

#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::PurgerControlesParesseux() {
    if (!Visible()) return;
    LibererControlesParesseux();
    if (FContenu) FContenu->ApresPurgeControlesParesseux(this);
}

void TListeSelec::InscrireControleParesseux(TObject* AControle) {
    if (AControle) FControlesParesseux.Append(AControle);
}

void TListeSelec::LibererControlesParesseux() {
    // Taken out of the list first: a control's destructor may ask the list
    // again.
    TypeListe<TObject*> controles;
    std::swap(controles, FControlesParesseux);
    for (std::int32_t i = 0; i < controles.Count(); ++i) delete controles[i];
}

void TListeSelec::ReinitialiserAffichage() {
    ViderZonesCliquables();
    ListeChoix->GetLibelleSelection()->SetAutomatique(true);
    ListeChoix->GetLibelleExtraction()->SetAutomatique(true);
    ListeChoix->SupprimerDrawControls();
}

}  // namespace vx
