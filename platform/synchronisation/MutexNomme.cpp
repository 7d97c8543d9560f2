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

// The folder and its parents, made with mode 0755 where missing.
bool PreparerDossierMachine(const std::string& ADossier) {
    for (std::size_t p = 1; p <= ADossier.size(); ++p) {
        if (p < ADossier.size() && ADossier[p] != '/') continue;
        const std::string partie = ADossier.substr(0, p);
        if (EstDossierReel(partie)) continue;
        if (::mkdir(partie.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return EstDossierReel(ADossier);
}

bool DossierUtilisateur(std::string& ADossier) {
    std::string racine;
    if (!DossierExecutionUtilisateur(kProduit, racine)) return false;
    ADossier = racine + "/verrous";
    return PreparerDossierPrive(ADossier);
}

// Opens (or makes) the lock file: read-only suffices for flock.
int OuvrirVerrou(const std::string& AChemin) {
    int fd = ::open(AChemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(AChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return fd;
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

MutexNomme::MutexNomme(std::string ANom) : FNom(std::move(ANom)) {}

bool MutexNomme::PreparerChemin() {
    return CheminVerrouNomme(FNom, FChemin);
}

bool CheminVerrouNomme(const std::string& ANom, std::string& AChemin) {
    std::string dossier;
    std::string nom = ANom;
    if (Commence(ANom, kGlobal)) {
        nom = ANom.substr(sizeof kGlobal - 1);
        dossier = DossierVerrousMachine();
        dossier.pop_back();
        if (!PreparerDossierMachine(dossier) && !DossierUtilisateur(dossier)) return false;
    } else {
        if (Commence(ANom, kLocal)) nom = ANom.substr(sizeof kLocal - 1);
        if (!DossierUtilisateur(dossier)) return false;
    }
    AChemin = dossier + "/" + NomFichier(nom);
    return true;
}

bool MutexNomme::Prendre(std::uint32_t ADelaiMs) {
    if (FChemin.empty() && !PreparerChemin()) return false;
    Tenue& tenue = tTenues[FChemin];
    if (tenue.Compte > 0) {
        ++tenue.Compte;
        return true;
    }
    const int fd = OuvrirVerrou(FChemin);
    if (fd < 0) {
        NoterErrno(errno);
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
