/*
 * Watches one folder through an inotify descriptor that waits can poll. Ouvrir translates the
 * filter into an event mask and installs the watch, Vider empties the queue, and Rearmer reports
 * whether the watch can still be used. Vider returns nothing: it records a lost folder or a read
 * error in two fields, which Rearmer turns into a failure and a successful Ouvrir clears.
 */
#include "platform/surveillance/NotificationsDossier.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {

namespace {

// These bits add up to 0x17F; 0x080 is not among them, so Ouvrir refuses a filter that contains
// it.
constexpr std::uint32_t kFiltresConnus =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME | FILE_NOTIFY_CHANGE_ATTRIBUTES |
    FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_LAST_ACCESS |
    FILE_NOTIFY_CHANGE_CREATION | FILE_NOTIFY_CHANGE_SECURITY;

// A rename inside the folder arrives as a pair, IN_MOVED_FROM then IN_MOVED_TO.
constexpr std::uint32_t kNoms = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t kEcriture = IN_MODIFY | IN_CLOSE_WRITE;
// The folder itself going away.
constexpr std::uint32_t kFinDossier = IN_DELETE_SELF | IN_MOVE_SELF;

std::uint32_t MasqueInotify(std::uint32_t AFiltre) {
    // Added whatever the filter, since Vider must learn that the folder has gone. IN_ONLYDIR makes
    // the watch fail on a path that is not a folder.
    std::uint32_t masque = kFinDossier | IN_ONLYDIR;
    if (AFiltre & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME)) masque |= kNoms;
    if (AFiltre & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY))
        masque |= IN_ATTRIB;
    if (AFiltre & FILE_NOTIFY_CHANGE_SIZE) masque |= kEcriture;
    // utimensat (a time set explicitly) reports an attribute change.
    if (AFiltre & FILE_NOTIFY_CHANGE_LAST_WRITE) masque |= kEcriture | IN_ATTRIB;
    if (AFiltre & FILE_NOTIFY_CHANGE_LAST_ACCESS) masque |= IN_ACCESS;
    if (AFiltre & FILE_NOTIFY_CHANGE_CREATION) masque |= IN_CREATE;
    return masque;
}

}  // namespace

NotificationsDossier::~NotificationsDossier() {
    Fermer();
}

bool NotificationsDossier::Ouvrir(const std::string& ADossier, std::uint32_t AFiltre) {
    if (AFiltre == 0 || (AFiltre & ~kFiltresConnus) != 0) {
        DefinirDerniereErreur(ERROR_INVALID_PARAMETER);
        return false;
    }
    // Comes after the filter check, so a bad filter leaves a current watch running, whereas a
    // system failure below leaves the object closed.
    Fermer();
    // IN_NONBLOCK is what lets the read loop in Vider end with EAGAIN instead of blocking once the
    // queue is empty.
    DescripteurPossede fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!fd) {
        NoterErrno(errno);
        return false;
    }
    if (::inotify_add_watch(fd.Valeur(), ADossier.c_str(), MasqueInotify(AFiltre)) < 0) {
        NoterErrno(errno);
        return false;
    }
    FDescripteur = std::move(fd);
    FPerdu = false;
    FErreurLecture = 0;
    return true;
}

void NotificationsDossier::Fermer() {
    FDescripteur.Reinitialiser();
}

void NotificationsDossier::Vider() {
    if (!FDescripteur) return;
    alignas(inotify_event) char tampon[4096];
    for (;;) {
        const ssize_t lus = ::read(FDescripteur.Valeur(), tampon, sizeof tampon);
        if (lus < 0) {
            if (errno == EINTR) continue;
            // EAGAIN only means that the queue is empty. Any other error is kept for Rearmer to
            // report.
            if (errno != EAGAIN) FErreurLecture = CodeDepuisErrno(errno);
            return;
        }
        for (ssize_t pos = 0; pos + static_cast<ssize_t>(sizeof(inotify_event)) <= lus;) {
            const auto* e = reinterpret_cast<const inotify_event*>(tampon + pos);
            // The kernel sends IN_IGNORED and IN_UNMOUNT without their being in the mask.
            if (e->mask & (kFinDossier | IN_IGNORED | IN_UNMOUNT)) FPerdu = true;
            // len counts the padded name after the header and may be 0: a 16-byte header with len
            // 16 moves pos by 32.
            pos += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

// Touches nothing in the kernel, as the inotify watch stays active between waits. A read error is
// reported ahead of a lost folder.
bool NotificationsDossier::Rearmer() {
    if (!FDescripteur) {
        DefinirDerniereErreur(ERROR_INVALID_HANDLE);
        return false;
    }
    if (FErreurLecture != 0) {
        DefinirDerniereErreur(FErreurLecture);
        return false;
    }
    if (FPerdu) {
        DefinirDerniereErreur(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

}  // namespace vx::plateforme
