#pragma once
// Raw pipes: the two ends of an anonymous pipe, owned, for the tests that
// feed a child, wait for its signal or cut a writer short. Each end closes
// when the pair goes, or earlier, one end at a time (Fermer, Reinitialiser),
// so that no test closes a descriptor itself. The ends are close-on-exec
// unless the test asks for other flags; a child that must keep an end
// across exec gets it with dup2, which clears the flag on the copy.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/handles/DescripteurPossede.h"

namespace vx::tests {

struct TubeBrut {
    plateforme::DescripteurPossede Lecture;
    plateforme::DescripteurPossede Ecriture;
};

// 0 with both ends in ATube, or -1 with errno set (ATube then holds none).
// ADrapeaux are pipe2's (O_CLOEXEC, O_NONBLOCK, O_DIRECT).
inline int CreerTubeBrut(TubeBrut& ATube, int ADrapeaux = O_CLOEXEC) {
    int t[2];
    if (::pipe2(t, ADrapeaux) != 0) {
        const int erreur = errno;
        ATube = {};
        errno = erreur;
        return -1;
    }
    ATube.Lecture.Reinitialiser(t[0]);
    ATube.Ecriture.Reinitialiser(t[1]);
    return 0;
}

}  // namespace vx::tests
