#pragma once
// Security descriptors on files, folders and sockets: an owner, a group and
// the permission bits of the owner, the group and the others.
//
// Who counts for which class of the permission bits:
//   everyone, authenticated and interactive users, the built-in users: all three;
//   the owner's rights, the creator owner, S-1-22-1-<owner's uid>: the owner;
//   the creator group, S-1-22-2-<group's gid>: the group;
//   the network (a local socket or file is never reached by a network
//   logon), the system and the administrators (root passes every check),
//   and any other account: none.
// Each of read, write and execute is decided per class by the first entry
// of the list that names it for that class (allowed or denied), as the
// entries are evaluated in order; a right no entry grants is refused.
// Generic read, FILE_READ_DATA: read; generic write, FILE_WRITE_DATA,
// FILE_APPEND_DATA: write; generic execute, FILE_EXECUTE: execute (search),
// for folders only: data files and sockets are never made executable.
// Generic all gives the three. A null list gives everything to everyone, an
// absent list the owner alone (the creator's default).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/erreurs/CodesErreur.h"
#include "platform/securite/DescripteurSecurite.h"

namespace vx::plateforme {

enum class GenreObjetSecurise : std::uint8_t { Fichier, Dossier };

struct DroitsPosix {
    std::optional<std::uint32_t> Proprietaire;  // the uid the descriptor names as owner
    std::optional<std::uint32_t> Groupe;        // the gid it names as group
    std::uint32_t Mode = 0;                     // 0..0777
};

// The owner, group and mode of an object owned by AUid and AGid.
DroitsPosix DroitsPosixDeDescripteur(const DescripteurSecurite& ADescripteur,
                                     GenreObjetSecurise AGenre, std::uint32_t AUid,
                                     std::uint32_t AGid);

// Gives an existing object (a link is followed) the descriptor's owner,
// group and mode; the set-id and sticky bits are kept. ERROR_SUCCESS or
// the error of the call that failed.
CodeErreur AppliquerDescripteur(const std::string& AChemin,
                                const DescripteurSecurite& ADescripteur);
CodeErreur AppliquerDescripteurHandle(int ADescripteur,
                                      const DescripteurSecurite& ADescripteurSecurite);

// The rights of a file or folder as the owner/group/others model holds them.
struct DroitsFichier {
    std::uint32_t Uid = 0;
    std::uint32_t Gid = 0;
    std::uint32_t Mode = 0;  // 0..07777
    bool Dossier = false;
    // A folder's default list: the rights of others that new entries made
    // in it take (read 4, write 2, execute 1); nothing without one.
    std::optional<std::uint32_t> AutresHerites;
};

CodeErreur LireDroitsFichier(const std::string& AChemin, DroitsFichier& ADroits);

// Sets the rights of others (read 4, write 2, execute 1) on a file or
// folder; with AHeritables, a folder's default list also gives them to the
// entries made in it later (its other entries are kept; made from the
// folder's own bits when it has none). A file system without default lists
// leaves the inheritance out.
CodeErreur DefinirDroitsAutres(const std::string& AChemin, std::uint32_t ADroits, bool AHeritables);

}  // namespace vx::plateforme
