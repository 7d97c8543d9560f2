#pragma once
// Change notifications of one folder (not of its sub-folders), over
// inotify. The object is signalled while changes of the kinds asked for
// are waiting; Vider takes them, Rearmer makes it ready for the next ones
// (and fails once the folder has gone).
//
// The kinds are the FILE_NOTIFY_CHANGE_* bits of the system's notification
// filter; each becomes the inotify events that stand for it:
//   FILE_NAME, DIR_NAME  created, deleted, moved in or out
//   ATTRIBUTES, SECURITY attributes (mode, owner, times set explicitly)
//   SIZE                 content written
//   LAST_WRITE           content written, or times set explicitly
//   LAST_ACCESS          read
//   CREATION             created
// Deleting or moving the watched folder away ends the notifications: the
// next Rearmer fails.

#include <cstdint>
#include <string>

#include "platform/erreurs/CodesErreur.h"
#include "platform/handles/DescripteurPossede.h"
#include "platform/synchronisation/Attente.h"

namespace vx::plateforme {

inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_FILE_NAME = 0x001;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_DIR_NAME = 0x002;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_ATTRIBUTES = 0x004;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_SIZE = 0x008;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_LAST_WRITE = 0x010;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_LAST_ACCESS = 0x020;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_CREATION = 0x040;
inline constexpr std::uint32_t FILE_NOTIFY_CHANGE_SECURITY = 0x100;

class NotificationsDossier final : public ObjetAttendable {
public:
    NotificationsDossier() = default;
    ~NotificationsDossier();
    NotificationsDossier(const NotificationsDossier&) = delete;
    NotificationsDossier& operator=(const NotificationsDossier&) = delete;

    // Starts watching the folder. False, with the last error set:
    // ERROR_INVALID_PARAMETER for an empty filter or unknown bits,
    // ERROR_FILE_NOT_FOUND for a missing folder, ERROR_PATH_NOT_FOUND for
    // a path that is not a folder, the system's code otherwise.
    bool Ouvrir(const std::string& ADossier, std::uint32_t AFiltre);
    bool EstOuvert() const { return FDescripteur.EstOuvert(); }
    void Fermer();

    // Takes the changes waiting now; later ones signal the object again.
    // A wait that reported the object is followed by Vider, then Rearmer.
    void Vider();
    // Ready for the next change. False, with the last error
    // ERROR_PATH_NOT_FOUND, once Vider has seen the folder deleted or moved
    // away; the system's code when the notifications could not be read.
    // Changes made since Vider stay waiting for the next wait.
    bool Rearmer();

    THandle Descripteur() const override { return FDescripteur.Valeur(); }
    bool Prendre() override { return true; }

private:
    DescripteurPossede FDescripteur;
    bool FPerdu = false;
    // The system's code when reading the notifications failed; 0 when none.
    CodeErreur FErreurLecture = 0;
};

}  // namespace vx::plateforme
