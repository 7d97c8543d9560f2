#include "platform/synchronisation/EmplacementNomme.h"

#include <fcntl.h>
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
    int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Another account's slot file: reading is enough to lock it.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        DefinirDerniereErreur(ERROR_ACCESS_DENIED);
        return false;
    }
    DescripteurPossede descripteur(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        DefinirDerniereErreur(errno == EWOULDBLOCK ? ERROR_ALREADY_EXISTS : CodeDepuisErrno(errno));
        return false;
    }
    FDescripteur = std::move(descripteur);
    return true;
}

void EmplacementNomme::Rendre() {
    FDescripteur = DescripteurPossede();
}

}  // namespace vx::plateforme
