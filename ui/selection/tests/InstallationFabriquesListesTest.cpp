// What the start-up installs for the lists.

#include <gtest/gtest.h>

#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"
#include "ui/selection/InstallationFabriquesListes.h"

namespace vx {
namespace {

TEST(InstallationFabriquesListes, LaFenetreDeStatistiquesDevientDisponible) {
    const RefPtr<IInstanciateurStatistiquesListe> avant = InstanciateurStatsGlobal();
    InstanciateurStatsGlobal() = nullptr;
    InstallerFabriquesListes();
    EXPECT_NE(dynamic_cast<TInstanciateurStatistiquesListe*>(InstanciateurStatsGlobal().get()),
              nullptr);
    InstanciateurStatsGlobal() = avant;
}

}  // namespace
}  // namespace vx
