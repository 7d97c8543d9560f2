/*
 * Runs its checks in order and returns the first refusal that applies, or Aucun when none does.
 * The path as received is tested for being a link, then it and the folder are both resolved and
 * compared as text. Type, owner and mode are read from the resolved file.
 */
#include "platform/fichiers/ExecutableLancable.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace vx::plateforme {

namespace {

bool CheminReel(const std::string& AChemin, std::string& AReel) {
    // realpath allocates its result with malloc when given a null buffer, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> reel(::realpath(AChemin.c_str(), nullptr),
                                                     &std::free);
    if (!reel) return false;
    AReel = reel.get();
    return true;
}

}  // namespace

RefusExecutable VerifierExecutableLancable(const std::string& AChemin, const std::string& ADossier,
                                           std::uint32_t AUidCompte) {
    if (AChemin.empty() || AChemin[0] != '/' || ADossier.empty())
        return RefusExecutable::HorsDossier;
    struct stat lien {};
    if (::lstat(AChemin.c_str(), &lien) != 0) return RefusExecutable::Introuvable;
    if (S_ISLNK(lien.st_mode)) return RefusExecutable::Lien;
    std::string fichier, dossier;
    if (!CheminReel(AChemin, fichier)) return RefusExecutable::Introuvable;
    if (!CheminReel(ADossier, dossier)) return RefusExecutable::HorsDossier;
    // The slash makes the prefix end on a whole name: with the folder /opt/app, the file
    // /opt/appli/x would otherwise pass as being inside it.
    if (dossier.back() != '/') dossier += '/';
    if (fichier.compare(0, dossier.size(), dossier) != 0) return RefusExecutable::HorsDossier;
    // The file as resolved: what would be started.
    struct stat infos {};
    if (::lstat(fichier.c_str(), &infos) != 0) return RefusExecutable::Introuvable;
    if (!S_ISREG(infos.st_mode)) return RefusExecutable::PasUnFichierRegulier;
    if (infos.st_uid != 0 && infos.st_uid != AUidCompte) return RefusExecutable::Proprietaire;
    if ((infos.st_mode & (S_IWGRP | S_IWOTH)) != 0) return RefusExecutable::Inscriptible;
    return RefusExecutable::Aucun;
}

}  // namespace vx::plateforme
