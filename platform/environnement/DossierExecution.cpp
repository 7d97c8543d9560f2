#include "platform/environnement/DossierExecution.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/environnement/Environnement.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

bool PreparerDossierPrive(const std::string& ADossier) {
    if (::mkdir(ADossier.c_str(), 0700) != 0 && errno != EEXIST) {
        NoterErrno(errno);
        return false;
    }
    // Through a handle opened without following a link, so that what is
    // checked is what gets its rights changed.
    const DescripteurPossede fd(
        ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        NoterErrno(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd.Valeur(), &st) == 0;
    if (!ok) {
        NoterErrno(errno);
    } else if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        DefinirDerniereErreur(ERROR_ACCESS_DENIED);
        ok = false;
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd.Valeur(), 0700) != 0) {
        NoterErrno(errno);
        ok = false;
    }
    return ok;
}

bool DossierExecutionDepuis(const std::string& AXdgRuntimeDir, const std::string& ABase,
                            const std::string& ANomProduit, std::string& ADossier) {
    std::string dossier;
    struct stat st {};
    if (!AXdgRuntimeDir.empty() && AXdgRuntimeDir[0] == '/' &&
        ::stat(AXdgRuntimeDir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        dossier = AXdgRuntimeDir;
        while (!dossier.empty() && dossier.back() == '/') dossier.pop_back();
        dossier += "/" + ANomProduit;
    } else {
        dossier = ABase + "/" + ANomProduit + "-" + std::to_string(::geteuid());
    }
    if (!PreparerDossierPrive(dossier)) return false;
    ADossier = dossier;
    return true;
}

bool DossierExecutionUtilisateur(const std::string& ANomProduit, std::string& ADossier) {
    std::string xdg;
    LireVariable("XDG_RUNTIME_DIR", xdg);
    return DossierExecutionDepuis(xdg, "/tmp", ANomProduit, ADossier);
}

}  // namespace vx::plateforme
