#include "platform/systemefichiers/ParcoursDossier.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/systemefichiers/LectureDossier.h"

namespace vx::plateforme {

namespace {
struct FermerDir {
    void operator()(DIR* d) const { ::closedir(d); }
};
}  // namespace

const THandle kHandleDossierCourant = AT_FDCWD;

namespace {

bool HandleValide(THandle AHandle) {
    if (AHandle == kHandleDossierCourant || (AHandle >= 0 && AHandle <= INT32_MAX)) return true;
    DefinirDerniereErreur(ERROR_INVALID_HANDLE);
    return false;
}

bool Echec() {
    NoterErrno(errno);
    return false;
}

}  // namespace

THandle OuvrirDossier(THandle ADossier, const std::string& ANom, bool ASuivreLien) {
    if (!HandleValide(ADossier)) return INVALID_HANDLE_VALUE;
    int drapeaux = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    if (!ASuivreLien) drapeaux |= O_NOFOLLOW;
    const int fd = ::openat(static_cast<int>(ADossier), ANom.c_str(), drapeaux);
    if (fd < 0) {
        NoterErrno(errno);
        return INVALID_HANDLE_VALUE;
    }
    return fd;
}

bool ListerDossierOuvert(THandle ADossier, std::vector<EntreeDossier>& AEntrees) {
    if (!HandleValide(ADossier) || ADossier == kHandleDossierCourant) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    // fdopendir takes the handle it is given: walk a copy, the caller keeps its own.
    DescripteurPossede copie(::fcntl(static_cast<int>(ADossier), F_DUPFD_CLOEXEC, 0));
    if (!copie) return Echec();
    std::unique_ptr<DIR, FermerDir> d(::fdopendir(copie.Valeur()));
    if (!d) {
        const int e = errno;
        copie.Reinitialiser();
        NoterErrno(e);
        return false;
    }
    // The stream closes the copy from here on.
    static_cast<void>(copie.Lacher());
    ::rewinddir(d.get());
    if (!LireEntreesDossier(d.get(), AEntrees)) return Echec();
    return true;
}

bool SupprimerEntreeDans(THandle ADossier, const std::string& ANom, bool AEstDossier) {
    if (!HandleValide(ADossier)) return false;
    if (::unlinkat(static_cast<int>(ADossier), ANom.c_str(), AEstDossier ? AT_REMOVEDIR : 0) != 0)
        return Echec();
    return true;
}

bool AutoriserProprietaireDans(THandle ADossier, const std::string& ANom) {
    if (!HandleValide(ADossier)) return false;
    // A path handle opened without following links pins the folder itself;
    // its mode is then changed through /proc, which fchmod cannot do on such
    // a handle. A link swapped in meanwhile is refused by O_NOFOLLOW.
    DescripteurPossede fd(::openat(static_cast<int>(ADossier), ANom.c_str(),
                                   O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
    if (!fd) return Echec();
    struct stat st {};
    bool ok = ::fstat(fd.Valeur(), &st) == 0;
    if (ok && (st.st_mode & S_IRWXU) != S_IRWXU) {
        const std::string chemin = "/proc/self/fd/" + std::to_string(fd.Valeur());
        ok = ::chmod(chemin.c_str(), (st.st_mode & 07777) | S_IRWXU) == 0;
    }
    const int e = errno;
    fd.Reinitialiser();
    if (!ok) NoterErrno(e);
    return ok;
}

}  // namespace vx::plateforme
