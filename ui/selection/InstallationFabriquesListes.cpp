#include "ui/selection/InstallationFabriquesListes.h"

#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"
#include "ui/selection/colonnes/InstanciateurIFicheCPChoixColonne.h"

namespace vx {

void InstallerFabriquesListes() {
    InstanciateurStatsGlobal() =
        RefPtr<IInstanciateurStatistiquesListe>(Creer<TInstanciateurStatistiquesListe>());
    InstanciateurFicheCPColonneGlobal() =
        RefPtr<IInstanciateurFicheCPColonne>(Creer<TInstanciateurFicheCPColonne>());
}

}  // namespace vx
