/*
 * Reads the kernel's identity through uname and the distribution's name from the os-release text.
 * NomDistribution only finds and loads the file; NomDistributionDepuisTexte does the parsing, so
 * it can be run on any text.
 */
#include "platform/systeme/InfoSysteme.h"

#include <errno.h>
#include <sys/utsname.h>

#include <fstream>
#include <sstream>

#include "platform/erreurs/ErreurSysteme.h"

namespace vx::plateforme {
namespace {

// A value of os-release: shell-like, possibly quoted with " or ', with
// backslash escapes inside double quotes.
std::string ValeurOsRelease(const std::string& ABrute) {
    // The length test keeps a lone quote from serving as both opening and closing one; unmatched
    // quotes are left in the value.
    if (ABrute.size() >= 2 && (ABrute.front() == '"' || ABrute.front() == '\'') &&
        ABrute.back() == ABrute.front()) {
        const char guillemet = ABrute.front();
        std::string v;
        for (std::size_t i = 1; i + 1 < ABrute.size(); ++i) {
            // The bound keeps an escape from swallowing the closing quote: in "a\" the backslash
            // is the last inner character, so it is kept as it is. Inside single quotes a
            // backslash is an ordinary character.
            if (guillemet == '"' && ABrute[i] == '\\' && i + 2 < ABrute.size()) ++i;
            v += ABrute[i];
        }
        return v;
    }
    return ABrute;
}

}  // namespace

bool LireIdentiteNoyau(IdentiteNoyau& AIdentite) {
    struct utsname u {};
    if (::uname(&u) != 0) {
        NoterErrno(errno);
        return false;
    }
    AIdentite.Systeme = u.sysname;
    AIdentite.Version = u.release;
    AIdentite.Machine = u.machine;
    return true;
}

// The key must match exactly from the start of the line, so a commented "#NAME=" is ignored. When
// a key is repeated the last one wins, and an empty PRETTY_NAME falls back to NAME.
std::string NomDistributionDepuisTexte(const std::string& ATexte) {
    std::string joli, nom;
    std::istringstream lignes(ATexte);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        const std::size_t egal = ligne.find('=');
        if (egal == std::string::npos) continue;
        const std::string cle = ligne.substr(0, egal);
        if (cle == "PRETTY_NAME")
            joli = ValeurOsRelease(ligne.substr(egal + 1));
        else if (cle == "NAME")
            nom = ValeurOsRelease(ligne.substr(egal + 1));
    }
    return joli.empty() ? nom : joli;
}

std::string NomDistribution() {
    // The first file that opens decides, even if it yields no name; the second is tried only when
    // the first cannot be opened.
    for (const char* chemin : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream f(chemin);
        if (!f) continue;
        std::ostringstream texte;
        texte << f.rdbuf();
        return NomDistributionDepuisTexte(texte.str());
    }
    return {};
}

}  // namespace vx::plateforme
