// The console's entry point. Its start-up (application object, start-up
// modes, main window) is not built yet: the program says so and stops.

#include <cstdio>

#include "platform/memoire/AllocateurMemoire.h"

int main() {
    vx::plateforme::ReglerAllocateurMemoire();
    std::fputs(
        "La console d'administration n'est pas encore disponible : "
        "seules les bibliothèques de base sont construites.\n",
        stdout);
    return 0;
}
