#include "platform/synchronisation/MutexNomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "platform/environnement/DossierExecution.h"
#include "platform/environnement/Environnement.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/hachage/Empreinte.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

namespace {

constexpr char kProduit[] = "velmont";
constexpr char kGlobal[] = "Global\\";
constexpr char kLocal[] = "Local\\";
constexpr char kChiffres[] = "0123456789ABCDEF";

std::mutex gReglage;
std::string gDossierMachine;

// The holds of the calling thread: lock file -> its descriptor and count.
struct Tenue {
    int Descripteur = -1;
    int Compte = 0;
};
thread_local std::map<std::string, Tenue> tTenues;

bool Commence(const std::string& ATexte, const char* APrefixe) {
    return ATexte.rfind(APrefixe, 0) == 0;
}

std::string NomFichier(const std::string& ANom) {
    std::string nom;
    for (const char ch : ANom) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '_' || c == '-') {
            nom.push_back(ch);
        } else {
            nom.push_back('%');
            nom.push_back(kChiffres[c >> 4]);
            nom.push_back(kChiffres[c & 15]);
        }
    }
    // "." and ".." name folders.
    if (nom.empty() || nom == "." || nom == "..") nom.insert(0, "%");
    if (nom.size() <= 200) return nom;
    const auto empreinte = CalculerEmpreinte(AlgorithmeEmpreinte::SHA256, nom.data(), nom.size());
    std::string court = "#";
    for (std::size_t i = 0; i < 16; ++i) {
        court.push_back(kChiffres[empreinte[i] >> 4]);
        court.push_back(kChiffres[empreinte[i] & 15]);
    }
    return court;
}

bool EstDossierReel(const std::string& AChemin) {
    struct stat infos {};
    return ::lstat(AChemin.c_str(), &infos) == 0 && S_ISDIR(infos.st_mode);
}

// The machine's locks folder is shared by every account: each one must be
// able to make the lock file of a name never used before, and none may
// remove or replace another's (the sticky bit, as on /tmp).
constexpr mode_t kDroitsDossierMachine = S_ISVTX | 0777;

enum class EtatDossierMachine {
    Pret,
    // Missing and not to be made by this process: another folder may stand in.
    Introuvable,
    // Something is there that cannot be trusted with locks.
    Refuse
};

// The parents, made where missing with mode 0755 whatever the umask, so
// that every account reaches the folder.
bool PreparerParents(const std::string& ADossier) {
    for (std::size_t p = 1; p < ADossier.size(); ++p) {
        if (ADossier[p] != '/') continue;
        const std::string partie = ADossier.substr(0, p);
        if (EstDossierReel(partie)) continue;
        if (::mkdir(partie.c_str(), 0755) == 0) {
            ::chmod(partie.c_str(), 0755);
        } else if (errno != EEXIST) {
            NoterErrno(errno);
            return false;
        }
    }
    return true;
}

// The folder is checked and corrected through a handle opened without
// following a link, so that what is checked is what gets its rights
// changed. Only a folder owned by root or by this process's user is
// trusted; one made by an older version (0755) is opened to every account
// when this process may change it, and otherwise still serves the accounts
// that can write there.
EtatDossierMachine PreparerDossierMachine(const std::string& ADossier) {
    if (!PreparerParents(ADossier)) return EtatDossierMachine::Introuvable;
    if (::mkdir(ADossier.c_str(), 0700) != 0 && errno != EEXIST) {
        NoterErrno(errno);
        return EtatDossierMachine::Introuvable;
    }
    const DescripteurPossede fd(
        ::open(ADossier.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) {
        // A file or a link where the folder should be.
        if (errno == ENOTDIR || errno == ELOOP)
            DefinirDerniereErreur(ERROR_DIRECTORY);
        else
            NoterErrno(errno);
        return EtatDossierMachine::Refuse;
    }
    struct stat infos {};
    if (::fstat(fd.Valeur(), &infos) != 0) {
        NoterErrno(errno);
        return EtatDossierMachine::Refuse;
    }
    const uid_t moi = ::geteuid();
    if (infos.st_uid != 0 && infos.st_uid != moi) {
        DefinirDerniereErreur(ERROR_ACCESS_DENIED);
        return EtatDossierMachine::Refuse;
    }
    if ((infos.st_mode & 07777) != kDroitsDossierMachine && (moi == 0 || infos.st_uid == moi))
        ::fchmod(fd.Valeur(), kDroitsDossierMachine);
    return EtatDossierMachine::Pret;
}

bool DossierUtilisateur(std::string& ADossier) {
    std::string racine;
    if (!DossierExecutionUtilisateur(kProduit, racine)) return false;
    ADossier = racine + "/verrous";
    return PreparerDossierPrive(ADossier);
}

}  // namespace

std::string DossierVerrousMachine() {
    {
        std::lock_guard garde(gReglage);
        if (!gDossierMachine.empty()) return gDossierMachine;
    }
    std::string valeur;
    if (LireVariable("VELMONT_VERROUS_MACHINE", valeur) && !valeur.empty() && valeur[0] == '/')
        return valeur.back() == '/' ? valeur : valeur + "/";
    return "/run/velmont/verrous/";
}

void DefinirDossierVerrousMachine(const std::string& ADossier) {
    std::lock_guard garde(gReglage);
    gDossierMachine = ADossier;
    if (!gDossierMachine.empty() && gDossierMachine.back() != '/') gDossierMachine += '/';
}

bool CheminVerrouNomme(const std::string& ANom, std::string& AChemin) {
    std::string dossier;
    std::string nom = ANom;
    if (Commence(ANom, kGlobal)) {
        nom = ANom.substr(sizeof kGlobal - 1);
        dossier = DossierVerrousMachine();
        dossier.pop_back();
        switch (PreparerDossierMachine(dossier)) {
            case EtatDossierMachine::Pret:
                break;
            case EtatDossierMachine::Introuvable:
                if (!DossierUtilisateur(dossier)) return false;
                break;
            case EtatDossierMachine::Refuse:
                // Where it was looked for, for the caller's message.
                AChemin = dossier + "/" + NomFichier(nom);
                return false;
        }
    } else {
        if (Commence(ANom, kLocal)) nom = ANom.substr(sizeof kLocal - 1);
        if (!DossierUtilisateur(dossier)) return false;
    }
    AChemin = dossier + "/" + NomFichier(nom);
    return true;
}

int OuvrirFichierVerrou(const std::string& AChemin) {
    // Never blocks on a FIFO put in the name's place, never follows a link.
    constexpr int kOptions = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    for (int essai = 0; essai < 3; ++essai) {
        DescripteurPossede fd(::open(AChemin.c_str(), O_RDWR | O_CREAT | O_EXCL | kOptions, 0666));
        if (fd) {
            // Ours, just made: openable by every account, whatever the umask.
            ::fchmod(fd.Valeur(), 0666);
            return fd.Lacher();
        }
        if (errno != EEXIST) {
            NoterErrno(errno);
            return -1;
        }
        // Another's file is opened as it is, never changed. Reading is
        // enough for a lock.
        fd.Reinitialiser(::open(AChemin.c_str(), O_RDWR | kOptions));
        if (!fd && (errno == EACCES || errno == EROFS))
            fd.Reinitialiser(::open(AChemin.c_str(), O_RDONLY | kOptions));
        if (!fd && errno == ENOENT) continue;  // removed in between: made again
        if (!fd) {
            // ELOOP: a link in the name's place.
            if (errno == ELOOP)
                DefinirDerniereErreur(ERROR_ACCESS_DENIED);
            else
                NoterErrno(errno);
            return -1;
        }
        struct stat infos {};
        if (::fstat(fd.Valeur(), &infos) != 0) {
            NoterErrno(errno);
            return -1;
        }
        if (!S_ISREG(infos.st_mode)) {
            DefinirDerniereErreur(ERROR_ACCESS_DENIED);
            return -1;
        }
        return fd.Lacher();
    }
    NoterErrno(ENOENT);
    return -1;
}

MutexNomme::MutexNomme(std::string ANom) : FNom(std::move(ANom)) {}

bool MutexNomme::PreparerChemin() {
    FChemin.clear();
    FPret = CheminVerrouNomme(FNom, FChemin);
    return FPret;
}

bool MutexNomme::Prendre(std::uint32_t ADelaiMs) {
    if (!FPret && !PreparerChemin()) return false;
    Tenue& tenue = tTenues[FChemin];
    if (tenue.Compte > 0) {
        ++tenue.Compte;
        return true;
    }
    const int fd = OuvrirFichierVerrou(FChemin);
    if (fd < 0) {
        tTenues.erase(FChemin);
        return false;
    }
    const auto echeance = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const int options = ADelaiMs == kAttenteInfinie ? LOCK_EX : LOCK_EX | LOCK_NB;
        if (::flock(fd, options) == 0) break;
        const int erreur = errno;
        if (erreur == EINTR) continue;
        const bool occupe = erreur == EWOULDBLOCK;
        if (!occupe || std::chrono::steady_clock::now() >= echeance) {
            ::close(fd);
            tTenues.erase(FChemin);
            if (occupe)
                DefinirDerniereErreur(ERROR_TIMEOUT);
            else
                NoterErrno(erreur);
            return false;
        }
        std::this_thread::sleep_for(pause);
        if (pause < std::chrono::milliseconds(20)) pause *= 2;
    }
    tenue.Descripteur = fd;
    tenue.Compte = 1;
    return true;
}

void MutexNomme::Rendre() {
    const auto it = tTenues.find(FChemin);
    if (FChemin.empty() || it == tTenues.end()) return;
    if (--it->second.Compte > 0) return;
    // Closing the only descriptor of the open file releases its lock.
    ::close(it->second.Descripteur);
    tTenues.erase(it);
}

bool MutexNomme::EstPrisParCeThread() const {
    const auto it = tTenues.find(FChemin);
    return !FChemin.empty() && it != tTenues.end() && it->second.Compte > 0;
}

}  // namespace vx::plateforme
