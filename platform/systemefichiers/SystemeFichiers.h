#pragma once
// The file-system calls the system needs, on POSIX. Paths are UTF-8 bytes
// as the kernel takes them; failures return false (or an invalid handle)
// and leave the error code in the calling thread's last error.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/handles/Handle.h"

namespace vx::plateforme {

enum class GenreEntree : std::uint8_t { Fichier, Dossier, Lien, Autre };

struct InfosEntree {
    GenreEntree Genre = GenreEntree::Autre;
    std::int64_t Taille = 0;
    // Last modification, UTC, since 1970-01-01.
    std::int64_t ModificationSecondes = 0;
    std::int32_t ModificationNanosecondes = 0;
    std::uint32_t Mode = 0;          // permission bits
    std::uint32_t Proprietaire = 0;  // the owner's user id
    // The file's number on its file system: a file replaced whole (written
    // beside and renamed) has a new one, even within the clock's grain.
    std::uint64_t Inode = 0;
};

struct EntreeDossier {
    std::string Nom;
    GenreEntree Genre = GenreEntree::Autre;  // of the entry itself, a link is a link
};

// stat (links followed) or lstat (a link describes itself).
bool LireInfos(const std::string& AChemin, bool ASuivreLiens, InfosEntree& AInfos);
// fstat of an open handle.
bool LireInfosHandle(THandle AHandle, InfosEntree& AInfos);

// One folder, its parent must exist (mode 0777 less the umask).
bool CreerDossier(const std::string& AChemin);
// Removes a file, or a link itself (never its target).
bool SupprimerFichier(const std::string& AChemin);
// Removes an empty folder.
bool SupprimerDossierVide(const std::string& AChemin);
bool Renommer(const std::string& ASource, const std::string& ADestination);

// The absolute path with every link, "." and ".." resolved; the path must exist.
bool CheminReel(const std::string& AChemin, std::string& AResultat);
bool DossierCourant(std::string& AResultat);
// The absolute path of the running program.
bool CheminExecutable(std::string& AResultat);

// Creates a file that must not exist yet, for writing (a link in its place
// is not followed, and counts as existing). Returns its handle, or
// INVALID_HANDLE_VALUE.
THandle CreerFichierNouveau(const std::string& AChemin);

// Shell wildcard match of one name ("*", "?", "[...]"); a leading dot is an
// ordinary character.
bool CorrespondMotif(const std::string& AMotif, const std::string& ANom);

// The entries of a folder without "." and "..", sorted by name (bytes).
bool ListerDossier(const std::string& AChemin, std::vector<EntreeDossier>& AEntrees);

}  // namespace vx::plateforme
