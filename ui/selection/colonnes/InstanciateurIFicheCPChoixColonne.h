#pragma once
// TInstanciateurFicheCPColonne: the application's maker of column
// choosers, installed at start-up in InstanciateurFicheCPColonneGlobal
// (InstallerFabriquesListes). The dialog it hands out is a
// TFicheCPChoixColonne freed with the last reference to its interface.
//
//   InstanciateurFicheCPColonneGlobal() =
//       RefPtr<IInstanciateurFicheCPColonne>(Creer<TInstanciateurFicheCPColonne>());

#include <span>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/grid/panneau/I_InstanciateurFicheCPColonne.h"
#include "ui/lists/I_UtilitaireAffichageColonne.h"

namespace vx {

class TFicheCPChoixColonne;

class TInstanciateurFicheCPColonne
    : public Implements<TObjetInterfacable, IInstanciateurFicheCPColonne> {
public:
    using Implements::Implements;

    // The list's count, value and option are the dialog's number of
    // cumuls, maximum number of cumuls and "no cumul allowed"; a maximum of
    // 0 (what a plain selection list gives) shows no cumul group.
    RefPtr<IFicheCPColonne> CreerFiche(TCustomForm* AFiche,
                                       TypeParametresFicheCPColonne AParametres) override;

    // The same dialog with one combo per utility that generates columns
    // (TFicheCPChoixColonneDynamique).
    RefPtr<IFicheCPColonne> CreerFicheDynamique(
        TCustomForm* AFiche, TypeParametresFicheCPColonne AParametres,
        std::span<const RefPtr<IUtilitaireAffichageColonneDynamique>> AUtilitaires);

    // The form behind a dialog this factory made; nil for any other.
    static TFicheCPChoixColonne* Fiche(IFicheCPColonne* ADialogue);
};

}  // namespace vx
