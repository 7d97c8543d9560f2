#pragma once
// Whether a program file that another process named may be started: it
// must lie inside a given folder (once every link of its path is
// resolved), be a regular file and not itself a link, belong to root or to
// a given account, and be writable by nobody else (neither its group nor
// the others). Anything else could have been put or changed there by a
// user other than the one trusted to install programs.

#include <cstdint>
#include <string>

namespace vx::plateforme {

enum class RefusExecutable {
    Aucun,
    Introuvable,           // no such file, or not readable
    HorsDossier,           // outside the folder, or a relative path
    Lien,                  // the path names a symbolic link
    PasUnFichierRegulier,  // a folder, a device, a socket...
    Proprietaire,          // neither root nor the account owns it
    Inscriptible,          // its group or the others may write it
};

RefusExecutable VerifierExecutableLancable(const std::string& AChemin, const std::string& ADossier,
                                           std::uint32_t AUidCompte);

}  // namespace vx::plateforme
