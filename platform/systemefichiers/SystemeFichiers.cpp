/*
 * Wraps the POSIX calls on paths and entries so that they return a bool or a handle and leave the
 * reason for a failure in the last error. Most failures pass through Echec, which reads errno and
 * so must run straight after the failed call. Metadata from stat, lstat and fstat goes through
 * Remplir, and both listings, by path here and by handle in ParcoursDossier.cpp, rely on
 * LireEntreesDossier.
 */
#include "platform/systemefichiers/SystemeFichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/InjectionPannes.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/systemefichiers/LectureDossier.h"

namespace vx::plateforme {

namespace {
struct FermerDir {
    void operator()(DIR* d) const { ::closedir(d); }
};
}  // namespace

namespace {

GenreEntree GenreDepuisMode(mode_t AMode) {
    if (S_ISREG(AMode)) return GenreEntree::Fichier;
    if (S_ISDIR(AMode)) return GenreEntree::Dossier;
    if (S_ISLNK(AMode)) return GenreEntree::Lien;
    return GenreEntree::Autre;
}

// Genre comes from the type bits of st_mode, which Mode then drops: 0100644 becomes a Fichier with
// mode 0644.
void Remplir(const struct stat& st, InfosEntree& AInfos) {
    AInfos.Genre = GenreDepuisMode(st.st_mode);
    AInfos.Taille = static_cast<std::int64_t>(st.st_size);
    AInfos.ModificationSecondes = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    AInfos.ModificationNanosecondes = static_cast<std::int32_t>(st.st_mtim.tv_nsec);
    AInfos.Mode = static_cast<std::uint32_t>(st.st_mode & 07777);
    AInfos.Proprietaire = static_cast<std::uint32_t>(st.st_uid);
    AInfos.Inode = static_cast<std::uint64_t>(st.st_ino);
}

bool Echec() {
    NoterErrno(errno);
    return false;
}

}  // namespace

bool LireInfos(const std::string& AChemin, bool ASuivreLiens, InfosEntree& AInfos) {
    struct stat st {};
    const int r = ASuivreLiens ? ::stat(AChemin.c_str(), &st) : ::lstat(AChemin.c_str(), &st);
    if (r != 0) return Echec();
    Remplir(st, AInfos);
    return true;
}

bool LireInfosHandle(THandle AHandle, InfosEntree& AInfos) {
    struct stat st {};
    // Checked before the cast, which could otherwise turn a large handle into some other valid
    // descriptor. kHandleDossierCourant is negative and is refused too.
    if (AHandle < 0 || AHandle > INT32_MAX) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    if (::fstat(static_cast<int>(AHandle), &st) != 0) return Echec();
    Remplir(st, AInfos);
    return true;
}

bool CreerDossier(const std::string& AChemin) {
    // The umask reduces these rights. An entry already there is a failure, even when it is a
    // folder.
    if (::mkdir(AChemin.c_str(), 0777) != 0) return Echec();
    return true;
}

bool SupprimerFichier(const std::string& AChemin) {
    // When AvantOperationFichier returns false, unlink is not attempted and Echec records the
    // errno in place at that moment. Renommer works the same way.
    if (!AvantOperationFichier(OperationFichier::Suppression) || ::unlink(AChemin.c_str()) != 0)
        return Echec();
    return true;
}

bool SupprimerDossierVide(const std::string& AChemin) {
    if (::rmdir(AChemin.c_str()) != 0) return Echec();
    return true;
}

bool Renommer(const std::string& ASource, const std::string& ADestination) {
    // rename replaces an existing destination file in one step, and fails between two file systems
    // rather than copying.
    if (!AvantOperationFichier(OperationFichier::Renommage) ||
        ::rename(ASource.c_str(), ADestination.c_str()) != 0)
        return Echec();
    return true;
}

bool CheminReel(const std::string& AChemin, std::string& AResultat) {
    // realpath allocates its result with malloc, so it is released with free. Every component of
    // the path has to exist.
    std::unique_ptr<char, decltype(&::free)> r(::realpath(AChemin.c_str(), nullptr), &::free);
    if (!r) return Echec();
    AResultat = r.get();
    return true;
}

bool DossierCourant(std::string& AResultat) {
    // A null buffer with size 0 makes the C library allocate one as long as needed.
    std::unique_ptr<char, decltype(&::free)> r(::getcwd(nullptr, 0), &::free);
    if (!r) return Echec();
    AResultat = r.get();
    return true;
}

bool CheminExecutable(std::string& AResultat) {
    std::string tampon(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
    if (n < 0) return Echec();
    // readlink cuts a long target silently, so a completely filled buffer is treated as too long:
    // with a PATH_MAX of 4096, 4095 bytes are accepted and 4096 refused.
    if (static_cast<std::size_t>(n) >= tampon.size()) {
        DefinirDerniereErreur(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    tampon.resize(static_cast<std::size_t>(n));
    AResultat = std::move(tampon);
    return true;
}

THandle CreerFichierNouveau(const std::string& AChemin) {
    const int fd =
        ::open(AChemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        NoterErrno(errno);
        return INVALID_HANDLE_VALUE;
    }
    return fd;
}

bool CorrespondMotif(const std::string& AMotif, const std::string& ANom) {
    // With no flags, "*" also matches a leading dot and "/". A matching error counts as no match.
    return ::fnmatch(AMotif.c_str(), ANom.c_str(), 0) == 0;
}

bool LireEntreesDossier(DIR* ADossier, std::vector<EntreeDossier>& AEntrees) {
    // This descriptor belongs to the stream and must not be closed here. Reading starts at the
    // stream's current position, which is why ListerDossierOuvert rewinds first.
    const int fd = ::dirfd(ADossier);
    std::vector<EntreeDossier> entrees;
    errno = 0;
    while (const dirent* e = ::readdir(ADossier)) {
        const std::string nom = e->d_name;
        if (nom == "." || nom == "..") continue;
        struct stat st {};
        GenreEntree genre = GenreEntree::Autre;
        // An entry that cannot be examined, for instance one removed since readdir returned it,
        // stays in the list as Autre instead of failing the listing.
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            genre = GenreDepuisMode(st.st_mode);
        entrees.push_back({nom, genre});
        // fstatat may have left an errno behind, which the test after the loop would take for a
        // readdir error.
        errno = 0;
    }
    if (errno != 0) return false;
    // Names compare byte by byte, so "B" sorts before "a". AEntrees is replaced only once the
    // whole listing has succeeded.
    std::sort(entrees.begin(), entrees.end(),
              [](const EntreeDossier& a, const EntreeDossier& b) { return a.Nom < b.Nom; });
    AEntrees = std::move(entrees);
    return true;
}

bool ListerDossier(const std::string& AChemin, std::vector<EntreeDossier>& AEntrees) {
    std::unique_ptr<DIR, FermerDir> d(::opendir(AChemin.c_str()));
    // Echec reads errno before d is destroyed, so closedir cannot disturb the reported error.
    if (!d || !LireEntreesDossier(d.get(), AEntrees)) return Echec();
    return true;
}

}  // namespace vx::plateforme
