// The panel's side of the statistics: the statistics object of its
// spreadsheet mode.

#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

RefPtr<IDataSourceListe> TVXCustomSkinListe::SourceStatistiques() {
    if (!FSourceStatistiques) FSourceStatistiques = Creer<TGenStatsObjectListe>(FGrille);
    return RefPtr<IDataSourceListe>(FSourceStatistiques.get());
}

}  // namespace vx
