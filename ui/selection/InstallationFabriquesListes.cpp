#include "ui/selection/InstallationFabriquesListes.h"

#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"
#include "ui/selection/colonnes/InstanciateurIFicheCPChoixColonne.h"
#include "ui/selection/debughtml/InstanciateurHtmlDebug.h"

namespace vx {

void InstallerFabriquesListes() {
    InstanciateurStatsGlobal() =
        RefPtr<IInstanciateurStatistiquesListe>(Creer<TInstanciateurStatistiquesListe>());
    InstanciateurFicheCPColonneGlobal() =
        RefPtr<IInstanciateurFicheCPColonne>(Creer<TInstanciateurFicheCPColonne>());
    // The HTML viewer's developer menu opens its tools through these.
    InscrireOutilsDebugHtml();
}

}  // namespace vx
