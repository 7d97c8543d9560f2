/*
 * Serves the default proxy settings from the machine registry store, keeping the last reading in
 * memory. A read first takes the identity of the store file and answers from the kept reading
 * while that identity is unchanged; otherwise it reads the values again and keeps the outcome,
 * success or error code. A write goes straight to the store and leaves the kept reading alone, so
 * the next read notices the change through the file's identity. Both public functions report
 * failure as False with the thread's last error set.
 */
#include "platform/http/ProxyParDefaut.h"

#include <sys/stat.h>

#include <mutex>
#include <optional>

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/registre/Registre.h"

namespace vx::plateforme {

namespace {

constexpr RacineRegistre kMachine = RacineRegistre::MachineLocale;

bool Echec(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

// A missing value leaves the default; a value of another type is an error.
CodeErreur LireTexte(const char* ANom, std::string& ATexte) {
    ValeurRegistre valeur;
    const CodeErreur code = LireValeurRegistre(kMachine, kClefProxyParDefaut, ANom, valeur);
    if (code == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (code != ERROR_SUCCESS) return code;
    const auto texte = TexteDeValeur(valeur);
    if (!texte) return ERROR_INVALID_DATA;
    ATexte = *texte;
    return ERROR_SUCCESS;
}

CodeErreur LireSansCache(ConfigProxyParDefaut& AConfig) {
    // Filled locally and handed over only at the end: if Proxy reads well but Exceptions has
    // another type, AConfig keeps what it held.
    ConfigProxyParDefaut config;
    ValeurRegistre type;
    CodeErreur code = LireValeurRegistre(kMachine, kClefProxyParDefaut, "TypeAcces", type);
    if (code == ERROR_SUCCESS) {
        const auto nombre = DwordDeValeur(type);
        if (!nombre) return ERROR_INVALID_DATA;
        config.TypeAcces = *nombre;
    } else if (code != ERROR_FILE_NOT_FOUND) {
        return code;
    }
    if ((code = LireTexte("Proxy", config.Proxy)) != ERROR_SUCCESS) return code;
    if ((code = LireTexte("Exceptions", config.Exceptions)) != ERROR_SUCCESS) return code;
    AConfig = std::move(config);
    return ERROR_SUCCESS;
}

// Which store file was read. Writers replace the file by a new one, so a
// change always shows in its identity; an HTTP session asks for the
// settings at every request, and a stat costs far less than a parse.
struct IdentiteStore {
    std::string Chemin;
    bool Present = false;
    dev_t Peripherique = 0;
    ino_t Inode = 0;
    off_t Taille = 0;
    timespec Modification{};
    timespec Changement{};

    static IdentiteStore De(const std::string& AChemin) {
        IdentiteStore id;
        id.Chemin = AChemin;
        struct stat etat {};
        // A file that cannot be examined yields Present false and zeros, so two such results for
        // one path compare equal and that state is cached like any other.
        if (stat(AChemin.c_str(), &etat) != 0) return id;
        id.Present = true;
        id.Peripherique = etat.st_dev;
        id.Inode = etat.st_ino;
        id.Taille = etat.st_size;
        id.Modification = etat.st_mtim;
        id.Changement = etat.st_ctim;
        return id;
    }
    bool operator==(const IdentiteStore& A) const {
        return Chemin == A.Chemin && Present == A.Present && Peripherique == A.Peripherique &&
               Inode == A.Inode && Taille == A.Taille &&
               Modification.tv_sec == A.Modification.tv_sec &&
               Modification.tv_nsec == A.Modification.tv_nsec &&
               Changement.tv_sec == A.Changement.tv_sec &&
               Changement.tv_nsec == A.Changement.tv_nsec;
    }
};

struct LectureGardee {
    IdentiteStore Identite;
    CodeErreur Code = ERROR_SUCCESS;
    ConfigProxyParDefaut Config;
};

// Guards GLecture alone. It is not held while the store is read, so two threads may both read
// after a change, each keeping its own result.
std::mutex GVerrouLecture;
std::optional<LectureGardee> GLecture;

}  // namespace

bool LireConfigProxyParDefaut(ConfigProxyParDefaut& AConfig) {
    const std::string fichier = FichierRegistre(kMachine);
    // Taken before the read, to be compared with the identity after it: values are kept only under
    // an identity that held on both sides.
    const IdentiteStore avant = IdentiteStore::De(fichier);
    {
        std::lock_guard verrou(GVerrouLecture);
        if (GLecture && GLecture->Identite == avant) {
            // A failure is replayed too: an unchanged file with a mistyped value gives the same
            // code without another parse.
            if (GLecture->Code != ERROR_SUCCESS) return Echec(GLecture->Code);
            AConfig = GLecture->Config;
            return true;
        }
    }
    ConfigProxyParDefaut config;
    const CodeErreur code = LireSansCache(config);
    // A store replaced during the read is read again next time.
    if (IdentiteStore::De(fichier) == avant) {
        std::lock_guard verrou(GVerrouLecture);
        GLecture = LectureGardee{avant, code, config};
    }
    if (code != ERROR_SUCCESS) return Echec(code);
    AConfig = std::move(config);
    return true;
}

bool EcrireConfigProxyParDefaut(const ConfigProxyParDefaut& AConfig) {
    for (const auto& [nom, valeur] : {std::pair{"TypeAcces", ValeurDword(AConfig.TypeAcces)},
                                      std::pair{"Proxy", ValeurTexte(AConfig.Proxy)},
                                      std::pair{"Exceptions", ValeurTexte(AConfig.Exceptions)}}) {
        // The values are written one by one and the first failure stops the loop: if Proxy fails,
        // TypeAcces is already written and Exceptions is not attempted.
        const CodeErreur code = EcrireValeurRegistre(kMachine, kClefProxyParDefaut, nom, valeur);
        if (code != ERROR_SUCCESS) return Echec(code);
    }
    return true;
}

}  // namespace vx::plateforme
