/*
 * Wraps the POSIX file calls, turning errno into the platform's last error and a failure return.
 * OuvrirFichier carries most of the logic: it opens, refuses folders, restores blocking mode and
 * takes the lock before any truncation, and a step that fails closes the descriptor. On success
 * the descriptor belongs to the caller, who ends it with FermerFichier. Writes, truncations and
 * syncs first ask the fault hook, which can refuse them with errno set.
 */
#include "platform/fichiers/Fichiers.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/InjectionPannes.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

namespace {

// O_CLOEXEC keeps the descriptor, and the flock lock that lives with it, from passing to a program
// started by exec.
int DrapeauxOuverture(AccesFichier acces, CreationFichier creation) {
    // O_NONBLOCK only for the opening itself: a FIFO must not hang it.
    int drapeaux = O_CLOEXEC | O_NONBLOCK;
    switch (acces) {
        case AccesFichier::Lecture:
            drapeaux |= O_RDONLY;
            break;
        case AccesFichier::Ecriture:
            drapeaux |= O_WRONLY;
            break;
        case AccesFichier::LectureEcriture:
            drapeaux |= O_RDWR;
            break;
    }
    switch (creation) {
        case CreationFichier::OuvrirExistant:
            break;
        // No O_TRUNC: the file is emptied after its lock is taken.
        case CreationFichier::CreerToujours:
            drapeaux |= O_CREAT;
            break;
        case CreationFichier::CreerNouveau:
            drapeaux |= O_CREAT | O_EXCL;
            break;
        case CreationFichier::CreerNouveauPrive:
            drapeaux |= O_CREAT | O_EXCL | O_NOFOLLOW;
            break;
    }
    return drapeaux;
}

int OperationVerrou(PartageFichier partage) {
    switch (partage) {
        case PartageFichier::Exclusif:
        // flock has no mode that keeps out readers alone, so refusing readers takes the same lock
        // as refusing everyone.
        case PartageFichier::RefuserLecture:
            return LOCK_EX;
        case PartageFichier::RefuserEcriture:
            return LOCK_SH;
        case PartageFichier::Tous:
            // Zero tells OuvrirFichier to skip locking altogether.
            return 0;
    }
    return 0;
}

// Closes a descriptor after a failure, keeping the failure's code.
void AbandonnerOuverture(DescripteurPossede& fd, CodeErreur code) {
    // The caller works out the code before this call, since closing may overwrite errno; it is
    // stored last so that the close cannot replace it.
    fd.Reinitialiser();
    DefinirDerniereErreur(code);
}

}  // namespace

DescripteurFichier OuvrirFichier(const std::string& ACheminUtf8, AccesFichier AAcces,
                                 CreationFichier ACreation, PartageFichier APartage) {
    // A zero byte inside the path would cut it short at c_str(): "a", zero, "b" would open "a", a
    // different file from the one named.
    if (ACheminUtf8.empty() || ACheminUtf8.find('\0') != std::string::npos) {
        DefinirDerniereErreur(ACheminUtf8.empty() ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_NAME);
        return kDescripteurInvalide;
    }
    DescripteurPossede fd;
    do {
        // The mode matters only when the file is created, and the process umask still removes bits
        // from it: 0666 under umask 022 gives 0644.
        fd.Reinitialiser(::open(ACheminUtf8.c_str(), DrapeauxOuverture(AAcces, ACreation),
                                ACreation == CreationFichier::CreerNouveauPrive ? 0600 : 0666));
    } while (!fd && errno == EINTR);
    if (!fd) {
        NoterErrno(errno);
        return kDescripteurInvalide;
    }

    struct stat etat {};
    // The descriptor is examined, not the path, so the tests below concern the file actually
    // opened even if the name is replaced meanwhile.
    if (::fstat(fd.Valeur(), &etat) != 0) {
        AbandonnerOuverture(fd, CodeDepuisErrno(errno));
        return kDescripteurInvalide;
    }
    // Linux lets a folder be opened for reading, so open alone does not refuse it.
    if (S_ISDIR(etat.st_mode)) {
        AbandonnerOuverture(fd, ERROR_ACCESS_DENIED);
        return kDescripteurInvalide;
    }
    const int etatDescripteur = ::fcntl(fd.Valeur(), F_GETFL);
    // Only O_NONBLOCK is cleared and the other status flags are kept. Left set, it would make
    // later reads on a FIFO or device fail with EAGAIN instead of waiting.
    if (etatDescripteur < 0 || ::fcntl(fd.Valeur(), F_SETFL, etatDescripteur & ~O_NONBLOCK) != 0) {
        AbandonnerOuverture(fd, CodeDepuisErrno(errno));
        return kDescripteurInvalide;
    }

    if (int operation = OperationVerrou(APartage)) {
        int r;
        do {
            // LOCK_NB makes a conflict return at once as EWOULDBLOCK, reported as a sharing
            // violation; other errors keep their own code.
            r = ::flock(fd.Valeur(), operation | LOCK_NB);
        } while (r != 0 && errno == EINTR);
        if (r != 0) {
            const int e = errno;
            AbandonnerOuverture(fd,
                                e == EWOULDBLOCK ? ERROR_SHARING_VIOLATION : CodeDepuisErrno(e));
            return kDescripteurInvalide;
        }
    }

    const bool vider =
        ACreation == CreationFichier::CreerToujours && S_ISREG(etat.st_mode) && etat.st_size > 0;
    if (vider && (!AvantOperationFichier(OperationFichier::Troncature) ||
                  ::ftruncate(fd.Valeur(), 0) != 0)) {
        AbandonnerOuverture(fd, CodeDepuisErrno(errno));
        return kDescripteurInvalide;
    }
    // Success resets the last error here; the routines below leave it untouched when they succeed,
    // so it has meaning only after a failure.
    DefinirDerniereErreur(ERROR_SUCCESS);
    return fd.Lacher();
}

// Makes one successful read at most, so a pipe, or a file near its end, can give fewer bytes than
// asked. A caller that needs an exact count must loop until it has them or gets 0.
std::int64_t LireFichier(DescripteurFichier AFichier, void* ABuffer, std::size_t ATaille) {
    ssize_t n;
    do {
        n = ::read(AFichier, ABuffer, ATaille);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        NoterErrno(errno);
        return -1;
    }
    return n;
}

std::int64_t EcrireFichier(DescripteurFichier AFichier, const void* ABuffer, std::size_t ATaille) {
    // The hook is asked once for the whole buffer, so a write that takes several system calls
    // counts as one operation.
    if (!AvantEcritureFichier(AFichier, ABuffer, ATaille)) {
        NoterErrno(errno);
        return -1;
    }
    const auto* octets = static_cast<const unsigned char*>(ABuffer);
    std::size_t ecrits = 0;
    while (ecrits < ATaille) {
        // write may take only part of the buffer: if 4 of 10 bytes go first, the next call starts
        // at octets + 4 and asks for 6. After a failure the position stays past the bytes already
        // written, so sending the whole buffer again would repeat them.
        ssize_t n = ::write(AFichier, octets + ecrits, ATaille - ecrits);
        if (n < 0) {
            if (errno == EINTR) continue;
            NoterErrno(errno);
            return -1;
        }
        if (n == 0) {  // nothing taken and no error: the device is full
            DefinirDerniereErreur(ERROR_DISK_FULL);
            return -1;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(ecrits);
}

std::int64_t PositionnerFichier(DescripteurFichier AFichier, std::int64_t ADeplacement,
                                OrigineFichier AOrigine) {
    int origine = SEEK_SET;
    switch (AOrigine) {
        case OrigineFichier::Debut:
            origine = SEEK_SET;
            break;
        case OrigineFichier::Courant:
            origine = SEEK_CUR;
            break;
        case OrigineFichier::Fin:
            origine = SEEK_END;
            break;
    }
    // Moving beyond the end is accepted and does not change the size; a later write there leaves a
    // gap that reads as zeros. Descriptors that cannot seek, such as pipes, fail.
    off_t r = ::lseek(AFichier, static_cast<off_t>(ADeplacement), origine);
    if (r < 0) {
        NoterErrno(errno);
        return -1;
    }
    return r;
}

// Asks fstat rather than seeking to the end, so the current position does not move.
std::int64_t TailleFichier(DescripteurFichier AFichier) {
    struct stat etat {};
    if (::fstat(AFichier, &etat) != 0) {
        NoterErrno(errno);
        return -1;
    }
    return etat.st_size;
}

bool DefinirTailleFichier(DescripteurFichier AFichier, std::int64_t ATaille) {
    // A negative size is refused before the hook, so it is not counted as an operation.
    if (ATaille < 0) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!AvantOperationFichier(OperationFichier::Troncature)) {
        NoterErrno(errno);
        return false;
    }
    int r;
    do {
        r = ::ftruncate(AFichier, static_cast<off_t>(ATaille));
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

// Even after false the descriptor must not be used or closed again: its number may already belong
// to another file.
bool FermerFichier(DescripteurFichier AFichier) {
    // close is not retried on EINTR: the descriptor is released either way.
    if (::close(AFichier) != 0) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

bool SynchroniserFichier(DescripteurFichier AFichier) {
    // Asked before the loop, so retries after EINTR do not count as further operations.
    if (!AvantOperationFichier(OperationFichier::Synchronisation)) {
        NoterErrno(errno);
        return false;
    }
    int r;
    do {
        r = ::fsync(AFichier);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        NoterErrno(errno);
        return false;
    }
    return true;
}

bool SynchroniserDossier(const std::string& ACheminUtf8) {
    // O_DIRECTORY makes the open fail on anything but a folder. Read access is enough, as folders
    // cannot be opened for writing and fsync accepts a read-only descriptor.
    DescripteurPossede dossier(::open(ACheminUtf8.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dossier.Valeur() < 0) {
        NoterErrno(errno);
        return false;
    }
    return SynchroniserFichier(dossier.Valeur());
}

}  // namespace vx::plateforme
