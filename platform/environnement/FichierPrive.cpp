#include "platform/environnement/FichierPrive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

namespace {

// Names tried before giving up: a folder holding that many files of one
// name is not the private folder it should be.
constexpr int kEssais = 100;

bool ToutEcrire(int AFd, std::string_view AOctets) {
    while (!AOctets.empty()) {
        const ssize_t n = ::write(AFd, AOctets.data(), AOctets.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        AOctets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool CreerFichierPrive(const std::string& ADossier, const std::string& ABase,
                       const std::string& AExtension, std::string_view AOctets,
                       std::string& AChemin) {
    AChemin.clear();
    for (int i = 1; i <= kEssais; ++i) {
        const std::string nom =
            ABase + (i == 1 ? std::string() : " (" + std::to_string(i) + ")") + AExtension;
        const std::string chemin = ADossier + "/" + nom;
        // O_EXCL with O_CREAT never follows a link at the name: a planted
        // link is a taken name like any other.
        DescripteurPossede fd(
            ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd) {
            if (errno == EEXIST) continue;
            NoterErrno(errno);
            return false;
        }
        // The umask may only take rights away; the mode is set again so
        // that the file is exactly the user's.
        if (::fchmod(fd.Valeur(), 0600) != 0 || !ToutEcrire(fd.Valeur(), AOctets)) {
            const int erreur = errno;
            ::unlink(chemin.c_str());
            NoterErrno(erreur);
            return false;
        }
        AChemin = chemin;
        return true;
    }
    NoterErrno(EEXIST);
    return false;
}

}  // namespace vx::plateforme
