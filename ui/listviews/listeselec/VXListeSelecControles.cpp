// What the selection list does with the controls drawn in its cells: the
// lazily created ones released, the drawn ones emptied for a new content.

#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::PurgerControlesParesseux() {
    if (!Visible()) return;
    FControlesParesseux.Clear();
    if (FContenu) FContenu->ApresPurgeControlesParesseux(this);
}

void TListeSelec::ReinitialiserAffichage() {
    ViderZonesCliquables();
    ListeChoix->GetLibelleSelection()->SetAutomatique(true);
    ListeChoix->GetLibelleExtraction()->SetAutomatique(true);
    ListeChoix->SupprimerDrawControls();
}

}  // namespace vx
