// What the start-up installs for the lists.

#include <gtest/gtest.h>

#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"
#include "ui/selection/InstallationFabriquesListes.h"
#include "ui/selection/colonnes/InstanciateurIFicheCPChoixColonne.h"

namespace vx {
namespace {

// Empties the two global factories, runs the start-up's installation and checks the class of what
// it put in each, then puts the former ones back for the tests that follow.
TEST(InstallationFabriquesListes,
     LaFenetreDeStatistiquesEtLeChoixDesColonnesDeviennentDisponibles) {
    const RefPtr<IInstanciateurStatistiquesListe> avant = InstanciateurStatsGlobal();
    const RefPtr<IInstanciateurFicheCPColonne> choixAvant = InstanciateurFicheCPColonneGlobal();
    InstanciateurStatsGlobal() = nullptr;
    InstanciateurFicheCPColonneGlobal().reset();
    InstallerFabriquesListes();
    // The cast gives null both for a missing factory and for one of another class, so either case
    // fails.
    EXPECT_NE(dynamic_cast<TInstanciateurStatistiquesListe*>(InstanciateurStatsGlobal().get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<TInstanciateurFicheCPColonne*>(InstanciateurFicheCPColonneGlobal().get()),
        nullptr);
    InstanciateurStatsGlobal() = avant;
    InstanciateurFicheCPColonneGlobal() = choixAvant;
}

}  // namespace
}  // namespace vx
