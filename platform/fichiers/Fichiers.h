#pragma once
// Files opened, read, written, positioned, sized and closed, for the
// system's file streams.
//
// Paths are UTF-8. Every failure returns kDescripteurInvalide, -1 or false
// and leaves the platform error code of the cause as the calling thread's
// last error (DerniereErreur): ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED,
// ERROR_SHARING_VIOLATION...
//
// Sharing: the system opens files with a sharing mode that keeps other
// openers out. Linux has no such mode; it is approached with advisory
// whole-file locks (flock), taken without waiting when the file is opened:
//   - Exclusif and RefuserLecture take the exclusive lock,
//   - RefuserEcriture takes the shared lock,
//   - Tous takes none.
// So an exclusive opener and any locking opener exclude each other, and
// several RefuserEcriture openers (readers) coexist. Opens with Tous, and
// programs that do not lock, are never kept out. The locks belong to the
// open file, so two opens within one process exclude each other as well.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

using DescripteurFichier = int;
inline constexpr DescripteurFichier kDescripteurInvalide = -1;

enum class AccesFichier { Lecture, Ecriture, LectureEcriture };

enum class CreationFichier {
    OuvrirExistant,  // the file must exist
    CreerToujours,   // created, or emptied when it exists
    CreerNouveau,    // created; fails when it exists
    // Created for the user alone (mode 0600); fails when the name exists,
    // even as a link, so a name planted beforehand cannot redirect it.
    CreerNouveauPrive,
};

enum class PartageFichier { Exclusif, RefuserEcriture, RefuserLecture, Tous };

enum class OrigineFichier { Debut, Courant, Fin };

// Opens a regular file (a folder is refused with ERROR_ACCESS_DENIED).
// An existing file is emptied only once its lock is held, so that a file
// another opener holds exclusively is never truncated.
DescripteurFichier OuvrirFichier(const std::string& ACheminUtf8, AccesFichier AAcces,
                                 CreationFichier ACreation, PartageFichier APartage);

// Reads up to ATaille bytes; returns the count read (0 at the end), or -1.
std::int64_t LireFichier(DescripteurFichier AFichier, void* ABuffer, std::size_t ATaille);

// Writes all ATaille bytes; returns ATaille, or -1 (some bytes may have been
// written).
std::int64_t EcrireFichier(DescripteurFichier AFichier, const void* ABuffer, std::size_t ATaille);

// Moves the position; returns the new position from the start, or -1 (a
// position before the start is refused with ERROR_INVALID_PARAMETER).
std::int64_t PositionnerFichier(DescripteurFichier AFichier, std::int64_t ADeplacement,
                                OrigineFichier AOrigine);

// The file's size in bytes, or -1.
std::int64_t TailleFichier(DescripteurFichier AFichier);

// Sets the size: cut, or extended with zero bytes. The position is unchanged.
bool DefinirTailleFichier(DescripteurFichier AFichier, std::int64_t ATaille);

// Closes the file (and releases its lock).
bool FermerFichier(DescripteurFichier AFichier);

// Writes the file's data and size through to the disk (the system's flush
// of a file's buffers).
bool SynchroniserFichier(DescripteurFichier AFichier);

// Makes the names created, renamed or deleted in a folder survive a power
// cut (the folder's own entries through to the disk).
bool SynchroniserDossier(const std::string& ACheminUtf8);

}  // namespace vx::plateforme
