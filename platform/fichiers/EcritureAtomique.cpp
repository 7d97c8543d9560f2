/*
 * Puts new bytes or a ready copy under a file's name through one common end: sync, close, rename,
 * folder sync. EcrireFichierAtomique creates and fills the copy itself, while RemplacerParCopie
 * receives it from the caller. Failures leave their cause in errno, which the two public functions
 * hand to NoterErrno, so a call that may change errno must not come between unless the value is
 * saved first.
 */
#include "platform/fichiers/EcritureAtomique.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/fichiers/InjectionPannes.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

namespace {

// For example "a.cfg" gives ".", "/a.cfg" gives "/" and "/x/a.cfg" gives "/x".
std::string DossierDe(const std::string& AChemin) {
    const std::size_t p = AChemin.rfind('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return AChemin.substr(0, p);
}

bool EcrireTout(int AFd, const char* ADonnees, std::size_t ATaille) {
    if (!AvantEcritureFichier(AFd, ADonnees, ATaille)) return false;
    while (ATaille > 0) {
        const ssize_t n = ::write(AFd, ADonnees, ATaille);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 does not set errno, and the caller reads errno for the cause.
            if (n == 0) errno = EIO;
            return false;
        }
        ADonnees += n;
        ATaille -= static_cast<std::size_t>(n);
    }
    return true;
}

// The copy takes the original's rights: its owner and group when the
// process may give them (root), its permission bits always.
bool PrendreDroits(int AFd, const struct stat& AOrigine) {
    // Ownership goes first: changing the owner can clear the set-user-ID and set-group-ID bits,
    // which fchmod then puts back.
    if (::geteuid() == 0 && ::fchown(AFd, AOrigine.st_uid, AOrigine.st_gid) != 0) return false;
    return ::fchmod(AFd, AOrigine.st_mode & 07777) == 0;
}

// The last step, common to both forms: the synced copy takes the name.
bool Renommer(const std::string& ACopie, const std::string& ACible) {
    if (!AvantOperationFichier(OperationFichier::Renommage) ||
        ::rename(ACopie.c_str(), ACible.c_str()) != 0)
        return false;
    // Does not affect the result: once the rename is done, the target already holds the new file.
    SynchroniserDossier(DossierDe(ACible));
    return true;
}

}  // namespace

bool EcrireFichierAtomique(const std::string& AChemin, const void* ADonnees, std::size_t ATaille,
                           std::uint32_t AMode, DroitsRemplacement ADroits) {
    // mkostemp replaces the X characters in place, so modele then holds the real path for the
    // rename and the unlink.
    std::string modele = AChemin + ".XXXXXX";
    DescripteurPossede f(::mkostemp(modele.data(), O_CLOEXEC));
    if (f.Valeur() < 0) {
        NoterErrno(errno);
        return false;
    }
    struct stat origine {};
    const bool deLExistant =
        ADroits == DroitsRemplacement::DeLExistant && ::stat(AChemin.c_str(), &origine) == 0;
    bool ok = deLExistant ? PrendreDroits(f.Valeur(), origine)
                          : ::fchmod(f.Valeur(), static_cast<mode_t>(AMode & 07777)) == 0;
    ok = ok && EcrireTout(f.Valeur(), static_cast<const char*>(ADonnees), ATaille) &&
         SynchroniserFichier(f.Valeur());
    // Saved at once, because Fermer and unlink may overwrite errno.
    int erreur = errno;
    // Closed before the rename, so that the file is whole under its name.
    if (f.Fermer() != 0 && ok) {
        ok = false;
        erreur = EIO;
    }
    if (ok && Renommer(modele, AChemin)) return true;
    if (ok) erreur = errno;
    if (AvantOperationFichier(OperationFichier::Suppression)) ::unlink(modele.c_str());
    NoterErrno(erreur);
    return false;
}

bool RemplacerParCopie(const std::string& ACopie, const std::string& AOriginal) {
    struct stat origine {};
    if (::stat(AOriginal.c_str(), &origine) != 0) return NoterErrno(errno), false;
    // O_NOFOLLOW makes a link at ACopie fail with ELOOP, so the rights of the file it points to
    // are not changed.
    DescripteurPossede f(::open(ACopie.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!f) return NoterErrno(errno), false;
    if (!PrendreDroits(f.Valeur(), origine) || !SynchroniserFichier(f.Valeur()))
        return NoterErrno(errno), false;
    f.Reinitialiser();
    if (!Renommer(ACopie, AOriginal)) return NoterErrno(errno), false;
    return true;
}

}  // namespace vx::plateforme
