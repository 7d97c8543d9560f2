#pragma once
// Replacing a file whole: a reader, or a crash at any moment, finds either
// the old content or the new one under the file's name, never a mix.
//
// The new content is written to a temporary file in the target's own folder
// (same file system, so the rename is atomic), synced to the disk, renamed
// over the target, and the folder is synced so that the rename itself
// survives a power cut. On failure the target is untouched and the
// temporary file removed; the cause is the thread's last error.
//
// Every store of the system that rewrites a file goes through here: the
// registry, the certificate stores, the database files, the settings files.

#include <cstddef>
#include <cstdint>
#include <string>

namespace vx::plateforme {

// The new file's permission bits: AMode, or those of the file it replaces
// (with its owner and group when the process may set them) when there is one.
enum class DroitsRemplacement : std::uint8_t { Imposes, DeLExistant };

// Writes the bytes as the file's new content (a link at AChemin is replaced,
// never followed).
bool EcrireFichierAtomique(const std::string& AChemin, const void* ADonnees, std::size_t ATaille,
                           std::uint32_t AMode,
                           DroitsRemplacement ADroits = DroitsRemplacement::Imposes);

// Replaces AOriginal by ACopie, a complete file the caller wrote beside it:
// the copy takes AOriginal's permission bits (and owner and group when the
// process may), is synced, renamed over AOriginal, and the folder synced.
// On failure AOriginal is untouched and ACopie stays for the caller.
bool RemplacerParCopie(const std::string& ACopie, const std::string& AOriginal);

}  // namespace vx::plateforme
