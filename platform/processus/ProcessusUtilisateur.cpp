#include "platform/processus/ProcessusUtilisateur.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

// The link's target however long it is: the buffer grows until it fits.
bool LireLien(const std::string& ALien, std::string& ACible) {
    for (std::size_t taille = 256;; taille *= 2) {
        std::string tampon(taille, '\0');
        const ssize_t n = ::readlink(ALien.c_str(), tampon.data(), tampon.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < tampon.size()) {
            tampon.resize(static_cast<std::size_t>(n));
            ACible = std::move(tampon);
            return true;
        }
        if (taille > (1u << 20)) return false;
    }
}

bool EstNumero(const char* ANom, std::int32_t& APid) {
    if (!*ANom) return false;
    char* fin = nullptr;
    const long valeur = std::strtol(ANom, &fin, 10);
    if (*fin != '\0' || valeur <= 0 || valeur > 0x7FFFFFFF) return false;
    APid = static_cast<std::int32_t>(valeur);
    return true;
}

}  // namespace

std::vector<ProcessusUtilisateur> ListerProcessusUtilisateur() {
    std::vector<ProcessusUtilisateur> liste;
    struct FermerDossier {
        void operator()(DIR* ADossier) const { ::closedir(ADossier); }
    };
    std::unique_ptr<DIR, FermerDossier> dossier(::opendir("/proc"));
    if (!dossier) return liste;
    const std::int32_t moi = static_cast<std::int32_t>(::getpid());
    const uid_t utilisateur = ::getuid();
    // Every entry is read: no limit on how many processes are seen.
    while (const dirent* entree = ::readdir(dossier.get())) {
        std::int32_t pid = 0;
        if (!EstNumero(entree->d_name, pid) || pid == moi) continue;
        const std::string racine = std::string("/proc/") + entree->d_name;
        struct stat infos {};
        if (::stat(racine.c_str(), &infos) != 0 || infos.st_uid != utilisateur) continue;
        ProcessusUtilisateur p;
        p.Pid = pid;
        if (!LireLien(racine + "/exe", p.Executable)) continue;
        liste.push_back(std::move(p));
    }
    return liste;
}

THandle OuvrirProcessus(std::int32_t APid) {
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, APid, 0));
    if (fd < 0) {
        DefinirDerniereErreur(CodeDepuisErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    return fd;
}

bool SignalerProcessus(THandle AProcessus, int ASignal) {
    if (::syscall(SYS_pidfd_send_signal, static_cast<int>(AProcessus), ASignal, nullptr, 0) != 0) {
        DefinirDerniereErreur(CodeDepuisErrno(errno));
        return false;
    }
    return true;
}

}  // namespace vx::plateforme
