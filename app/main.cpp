// The console's entry point. Its start-up (application object, start-up
// modes, main window) is not built yet: the program sets up its
// translations, which it cannot start without, gives the image tracer the
// icon font's glyph names, says so and stops.

#include <cstdio>
#include <exception>

#include "application/langues/DemarrageTraductions.h"
#include "platform/memoire/AllocateurMemoire.h"
#include "ui/icones/OrnafontCodes.h"
#include "updates/journal/JournalOperations.h"

int main() {
    vx::plateforme::ReglerAllocateurMemoire();
    try {
        vx::DemarrerTraductions();
        vx::InscrireNomsGlyphesOrnafont();
        // The common application makes its operations journal with it.
        vx::DefinirFabriqueJournalOperations();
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
