#pragma once
// TInstanciateurStatistiquesListe: the application's maker of list
// statistics windows, installed at start-up in InstanciateurStatsGlobal
// (a list offers its statistics only once it is set).
//
//   InstanciateurStatsGlobal() = Creer<TInstanciateurStatistiquesListe>(true);

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/lists/I_GenerationStatistiquesListe.h"

namespace vx {

class TComponent;

class TInstanciateurStatistiquesListe
    : public Implements<TObjetInterfacable, IInstanciateurStatistiquesListe> {
public:
    using Implements::Implements;

    // The window is owned by AControle's form, or by the application's main
    // form when AControle is on no form (or is nil).
    RefPtr<IFicheStats> CreerFicheStats(QWidget* AControle,
                                        const RefPtr<IDataSourceListe>& ASource) override;

    // The owner CreerFicheStats gives the window for AControle.
    static TComponent* ProprietaireFiche(QWidget* AControle);
};

}  // namespace vx
