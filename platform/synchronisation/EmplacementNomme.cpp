/*
 * Holds a named slot through an exclusive flock on a lock file, the open descriptor being the only
 * record that the slot is held.
 */
#include "platform/synchronisation/EmplacementNomme.h"

#include <sys/file.h>

#include <cerrno>
#include <utility>

#include "platform/erreurs/CodesErreur.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/synchronisation/MutexNomme.h"

namespace vx::plateforme {

EmplacementNomme::EmplacementNomme(std::string ANom) : FNom(std::move(ANom)) {}

bool EmplacementNomme::Prendre() {
    if (EstPris()) return true;
    std::string chemin;
    if (!CheminVerrouNomme(FNom, chemin)) return false;
    const int fd = OuvrirFichierVerrou(chemin);
    if (fd < 0) return false;
    // Takes ownership before flock, so the failure return below does not leak the descriptor.
    DescripteurPossede descripteur(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        DefinirDerniereErreur(errno == EWOULDBLOCK ? ERROR_ALREADY_EXISTS : CodeDepuisErrno(errno));
        return false;
    }
    FDescripteur = std::move(descripteur);
    return true;
}

void EmplacementNomme::Rendre() {
    // Dropping the descriptor releases the lock; the lock file stays in place.
    FDescripteur = DescripteurPossede();
}

}  // namespace vx::plateforme
