// The console's entry point. Its start-up (application object, start-up
// modes, main window) is not built yet: the program sets up its
// translations, which it cannot start without, gives the image tracer the
// icon font's glyph names, registers its HTTP services, says so and stops.

#include <cstdio>
#include <exception>
#include <memory>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplicationCommune.h"
#include "application/langues/DemarrageTraductions.h"
#include "console/demarrage/ServicesHttpConsole.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "ui/icones/OrnafontCodes.h"
#include "updates/journal/JournalOperations.h"

int main() {
    vx::plateforme::ReglerAllocateurMemoire();
    std::unique_ptr<vx::TServicesHttpConsole> servicesHttp;
    try {
        vx::DemarrerTraductions();
        vx::InscrireNomsGlyphesOrnafont();
        // The common application makes its operations journal with it.
        vx::DefinirFabriqueJournalOperations();
        const vx::RefPtr<vx::IInformationApplication> information(
            vx::Creer<vx::TInformationApplicationCommuneVelmont>(
                vx::PZX_OV, vx::GAI_AdminServeurHttp, true, vx::FRANCE, 0));
        const vx::RefPtr<vx::IDossierSpecial> dossiers(
            vx::Creer<vx::TDossierSpecial>(information.get(), nullptr, nullptr));
        servicesHttp = std::make_unique<vx::TServicesHttpConsole>(*information, *dossiers);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fputs(
        "La console d'administration n'est pas encore disponible : "
        "seules les bibliothèques de base sont construites.\n",
        stdout);
    return 0;
}
