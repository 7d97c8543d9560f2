/*
 * Answers questions about volumes by asking the kernel about a path: where its mount begins,
 * whether its root lists anything, whether its file system is a network one, and what number
 * identifies it. The functions share no state and can be called in any order. Failures go to the
 * thread's last error, and the listing goes through a finer errno table so that a missing medium
 * or a damaged disk stays distinguishable.
 */
#include "platform/systeme/Disques.h"

#include <dirent.h>
#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {
namespace {

// Singles out the errno values that tell a volume's condition and leaves the rest to the general
// CodeDepuisErrno. A missing folder and a path running through a non-folder give the same code.
CodeErreur CodeListage(int AErrno) {
    switch (AErrno) {
        case ENOENT:
        case ENOTDIR:
            return ERROR_PATH_NOT_FOUND;
        case ENOMEDIUM:
            return ERROR_NOT_READY;
        case EMEDIUMTYPE:
            return ERROR_UNRECOGNIZED_MEDIA;
        case EUCLEAN:
            return ERROR_DISK_CORRUPT;
        case ENETUNREACH:
        case EHOSTUNREACH:
        case EHOSTDOWN:
            return ERROR_NETWORK_UNREACHABLE;
        case ECONNABORTED:
            return ERROR_CONNECTION_ABORTED;
        default:
            return CodeDepuisErrno(AErrno);
    }
}

// Purely textual: "/mnt/usb" gives "/mnt", while "/mnt" and "/" both give "/". Loops that climb
// with it therefore have to stop at "/" themselves.
std::string Parent(const std::string& AChemin) {
    const std::size_t p = AChemin.find_last_of('/');
    if (p == std::string::npos || p == 0) return "/";
    return AChemin.substr(0, p);
}

std::string SansSeparateursFinaux(std::string AChemin) {
    while (AChemin.size() > 1 && AChemin.back() == '/') AChemin.pop_back();
    return AChemin;
}

}  // namespace

// An empty result means the code is not covered here, not that there was no error:
// ERROR_PATH_NOT_FOUND and ERROR_CONNECTION_ABORTED, which CodeListage can return, have no text in
// this table.
std::u16string TexteErreurVolume(CodeErreur ACode) {
    switch (ACode) {
        case ERROR_NO_MORE_FILES:
            return u"Il n'y a plus de fichier.";
        case ERROR_NOT_READY:
            return u"Le périphérique n'est pas prêt.";
        case ERROR_NOT_DOS_DISK:
            return u"Impossible d'accéder au disque spécifié.";
        case ERROR_HANDLE_DISK_FULL:
            return u"Le disque est plein.";
        case ERROR_NETWORK_UNREACHABLE:
            return u"L'emplacement réseau ne peut pas être atteint.";
        case ERROR_DISK_CORRUPT:
            return u"La structure du disque est endommagée et illisible.";
        case ERROR_UNRECOGNIZED_MEDIA:
            return u"Le support n'est pas reconnu. Il n'est peut-être pas formaté.";
        default:
            return {};
    }
}

bool PointDeMontage(const std::string& AChemin, std::string& APoint) {
    if (AChemin.empty() || AChemin[0] != '/') {
        DefinirDerniereErreur(ERROR_PATH_NOT_FOUND);
        return false;
    }
    // Without this, the first Parent of "/mnt/usb/" would only drop the slash and name the same
    // folder again.
    std::string courant = SansSeparateursFinaux(AChemin);
    struct stat infos {};
    // Any stat failure, not just a missing entry, moves one level up; only a failure on "/" itself
    // is reported.
    while (::stat(courant.c_str(), &infos) != 0) {
        if (courant == "/") {
            NoterErrno(errno);
            return false;
        }
        courant = Parent(courant);
    }
    // Climb while the parent is on the same device (the root is its own parent).
    while (courant != "/") {
        // Crossing to another st_dev marks the mount point. With a volume mounted on "/mnt/usb",
        // "/mnt/usb/a" has the same device as "/mnt/usb", but "/mnt" differs, so the climb stops
        // at "/mnt/usb". An unreadable parent also ends it.
        const std::string parent = Parent(courant);
        struct stat infosParent {};
        if (::stat(parent.c_str(), &infosParent) != 0 || infosParent.st_dev != infos.st_dev) break;
        courant = parent;
    }
    APoint = courant;
    return true;
}

CodeErreur PremiereEntreeDossier(const std::string& ADossier) {
    DIR* d = ::opendir(ADossier.c_str());
    if (!d) {
        const CodeErreur c = CodeListage(errno);
        DefinirDerniereErreur(c);
        return c;
    }
    CodeErreur code = ERROR_NO_MORE_FILES;
    for (;;) {
        // readdir returns null both at the end and on error; only an errno cleared beforehand
        // tells the two apart.
        errno = 0;
        const struct dirent* e = ::readdir(d);
        if (!e) {
            if (errno != 0) code = CodeListage(errno);
            break;
        }
        if (::strcmp(e->d_name, ".") != 0 && ::strcmp(e->d_name, "..") != 0) {
            code = ERROR_SUCCESS;
            break;
        }
    }
    ::closedir(d);
    // Set on every outcome, so success also overwrites an earlier last error with ERROR_SUCCESS.
    DefinirDerniereErreur(code);
    return code;
}

GenreVolume GenreVolumeDe(const std::string& AChemin) {
    struct statfs infos {};
    if (::statfs(AChemin.c_str(), &infos) != 0) {
        NoterErrno(errno);
        return GenreVolume::Absent;
    }
    // The cast to 32 bits lets magic numbers with the top bit set, such as 0xFF534D42, match even
    // where f_type is a signed 32-bit field.
    switch (static_cast<std::uint32_t>(infos.f_type)) {
        case 0x6969:      // NFS
        case 0x517B:      // SMB
        case 0xFF534D42:  // CIFS
        case 0xFE534D42:  // SMB2
        case 0x5346414F:  // AFS
        case 0x00C36400:  // Ceph
        case 0x01021997:  // 9P
        case 0x564C:      // NCP
        case 0x73757245:  // Coda
            return GenreVolume::Distant;
        default:
            return GenreVolume::Local;
    }
}

bool NumeroSerieVolume(const std::string& AChemin, std::uint32_t& ANumero) {
    struct statvfs infos {};
    if (::statvfs(AChemin.c_str(), &infos) != 0) {
        NoterErrno(errno);
        return false;
    }
    const std::uint64_t id = infos.f_fsid;
    // Both halves count: 0x1234567889ABCDEF folds to 0x12345678 ^ 0x89ABCDEF = 0x9B9F9B97.
    // Different identifiers can fold to the same number.
    ANumero = static_cast<std::uint32_t>(id ^ (id >> 32));
    return true;
}

}  // namespace vx::plateforme
