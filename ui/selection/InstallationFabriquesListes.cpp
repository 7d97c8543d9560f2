#include "ui/selection/InstallationFabriquesListes.h"

#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"

namespace vx {

void InstallerFabriquesListes() {
    InstanciateurStatsGlobal() =
        RefPtr<IInstanciateurStatistiquesListe>(Creer<TInstanciateurStatistiquesListe>());
}

}  // namespace vx
