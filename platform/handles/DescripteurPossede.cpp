/*
 * Closes owned descriptors and keeps errno or turns it into an error code, depending on the
 * caller.
 */
#include "platform/handles/DescripteurPossede.h"

#include <unistd.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

DescripteurPossede& DescripteurPossede::operator=(DescripteurPossede&& AAutre) noexcept {
    if (this != &AAutre) Reinitialiser(AAutre.Lacher());
    return *this;
}

void DescripteurPossede::Reinitialiser(int ADescripteur) noexcept {
    const int ancien = FDescripteur;
    FDescripteur = ADescripteur;
    // Resetting to the number already held closes nothing; otherwise the object would go on
    // holding a closed descriptor.
    if (ancien < 0 || ancien == ADescripteur) return;
    const int errnoAvant = errno;
    ::close(ancien);
    errno = errnoAvant;
}

CodeErreur DescripteurPossede::Fermer() noexcept {
    const int d = Lacher();
    if (d < 0 || ::close(d) == 0) return ERROR_SUCCESS;
    return CodeDepuisErrno(errno);
}

}  // namespace vx::plateforme
