#include "platform/registre/Registre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <utility>

#include "platform/environnement/Environnement.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/handles/DescripteurPossede.h"

namespace vx::plateforme {

namespace {

constexpr const char* kFichier = "registre.txt";
constexpr const char* kVerrou = "registre.verrou";
// A store is a few kilobytes; anything far beyond is not one.
constexpr std::int64_t kTailleMax = 64LL * 1024 * 1024;

std::mutex gVerrouReglages;
std::string gDossiers[2];

std::string AvecBarre(std::string ADossier) {
    if (!ADossier.empty() && ADossier.back() != '/') ADossier += '/';
    return ADossier;
}

std::string DossierParDefaut(RacineRegistre ARacine) {
    std::string valeur;
    if (ARacine == RacineRegistre::MachineLocale) {
        if (LireVariable("VELMONT_REGISTRE_MACHINE", valeur) && !valeur.empty() && valeur[0] == '/')
            return AvecBarre(valeur);
        return "/var/lib/velmont/registre/";
    }
    if (LireVariable("VELMONT_REGISTRE_UTILISATEUR", valeur) && !valeur.empty() && valeur[0] == '/')
        return AvecBarre(valeur);
    if (LireVariable("XDG_CONFIG_HOME", valeur) && !valeur.empty() && valeur[0] == '/')
        return AvecBarre(valeur) + "velmont/registre/";
    const std::string personnel = DossierPersonnel();
    if (personnel.empty()) return {};
    return AvecBarre(personnel) + ".config/velmont/registre/";
}

// The store as the file holds it; a missing file is an empty store.
CodeErreur Charger(RacineRegistre ARacine, MagasinRegistre& AMagasin) {
    const std::string nom = FichierRegistre(ARacine);
    if (nom.empty()) return ERROR_PATH_NOT_FOUND;
    DescripteurPossede f(::open(nom.c_str(), O_RDONLY | O_CLOEXEC));
    if (f.Valeur() < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            AMagasin = MagasinRegistre();
            return ERROR_SUCCESS;
        }
        return CodeDepuisErrno(errno);
    }
    struct stat infos {};
    if (::fstat(f.Valeur(), &infos) != 0) return CodeDepuisErrno(errno);
    if (!S_ISREG(infos.st_mode) || infos.st_size > kTailleMax) return ERROR_INVALID_DATA;
    std::string texte;
    char tampon[16384];
    for (;;) {
        const ssize_t n = ::read(f.Valeur(), tampon, sizeof tampon);
        if (n < 0) {
            if (errno == EINTR) continue;
            return CodeDepuisErrno(errno);
        }
        if (n == 0) break;
        texte.append(tampon, static_cast<std::size_t>(n));
        if (static_cast<std::int64_t>(texte.size()) > kTailleMax) return ERROR_INVALID_DATA;
    }
    return AMagasin.Lire(texte) ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

CodeErreur CreerDossiers(const std::string& ADossier, mode_t AMode) {
    for (std::size_t p = 1; p <= ADossier.size(); ++p) {
        if (p != ADossier.size() && ADossier[p] != '/') continue;
        const std::string partie = ADossier.substr(0, p);
        if (::mkdir(partie.c_str(), AMode) != 0 && errno != EEXIST) return CodeDepuisErrno(errno);
    }
    struct stat infos {};
    if (::stat(ADossier.c_str(), &infos) != 0) return CodeDepuisErrno(errno);
    return S_ISDIR(infos.st_mode) ? ERROR_SUCCESS : ERROR_PATH_NOT_FOUND;
}

// Replaces the store file with the text, whole (EcritureAtomique.h).
CodeErreur Remplacer(RacineRegistre ARacine, const std::string& ADossier,
                     const std::string& ATexte) {
    const mode_t mode = ARacine == RacineRegistre::MachineLocale ? 0644 : 0600;
    if (!EcrireFichierAtomique(ADossier + kFichier, ATexte.data(), ATexte.size(), mode))
        return DerniereErreur();
    return ERROR_SUCCESS;
}

// Runs AChangement on the store under the writers' lock and saves the store
// when it reports a change.
CodeErreur Modifier(RacineRegistre ARacine,
                    const std::function<CodeErreur(MagasinRegistre&, bool& AChange)>& AChangement) {
    const std::string dossier = DossierRegistre(ARacine);
    if (dossier.empty()) return ERROR_PATH_NOT_FOUND;
    const bool machine = ARacine == RacineRegistre::MachineLocale;
    if (const CodeErreur c = CreerDossiers(dossier, machine ? 0755 : 0700); c != ERROR_SUCCESS)
        return c;
    const std::string verrou = dossier + kVerrou;
    DescripteurPossede v(
        ::open(verrou.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, machine ? 0644 : 0600));
    if (v.Valeur() < 0) return CodeDepuisErrno(errno);
    while (::flock(v.Valeur(), LOCK_EX) != 0)
        if (errno != EINTR) return CodeDepuisErrno(errno);
    MagasinRegistre magasin;
    if (const CodeErreur c = Charger(ARacine, magasin); c != ERROR_SUCCESS) return c;
    bool change = false;
    if (const CodeErreur c = AChangement(magasin, change); c != ERROR_SUCCESS) return c;
    return change ? Remplacer(ARacine, dossier, magasin.Texte()) : ERROR_SUCCESS;
}

}  // namespace

std::string DossierRegistre(RacineRegistre ARacine) {
    {
        std::lock_guard verrou(gVerrouReglages);
        const std::string& d = gDossiers[static_cast<int>(ARacine)];
        if (!d.empty()) return d;
    }
    return DossierParDefaut(ARacine);
}

void DefinirDossierRegistre(RacineRegistre ARacine, const std::string& ADossier) {
    std::lock_guard verrou(gVerrouReglages);
    gDossiers[static_cast<int>(ARacine)] = AvecBarre(ADossier);
}

std::string FichierRegistre(RacineRegistre ARacine) {
    const std::string dossier = DossierRegistre(ARacine);
    return dossier.empty() ? std::string() : dossier + kFichier;
}

CodeErreur OuvrirClefRegistre(RacineRegistre ARacine, const std::string& AChemin) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin) return ERROR_INVALID_PARAMETER;
    MagasinRegistre magasin;
    if (const CodeErreur c = Charger(ARacine, magasin); c != ERROR_SUCCESS) return c;
    return magasin.Existe(*chemin) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

CodeErreur LireValeurRegistre(RacineRegistre ARacine, const std::string& AChemin,
                              const std::string& ANom, ValeurRegistre& AValeur) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin) return ERROR_INVALID_PARAMETER;
    MagasinRegistre magasin;
    if (const CodeErreur c = Charger(ARacine, magasin); c != ERROR_SUCCESS) return c;
    const ClefRegistre* clef = magasin.Trouver(*chemin);
    const ValeurRegistre* valeur = clef ? MagasinRegistre::TrouverValeur(*clef, ANom) : nullptr;
    if (!valeur) return ERROR_FILE_NOT_FOUND;
    AValeur = *valeur;
    return ERROR_SUCCESS;
}

CodeErreur ListerClefRegistre(RacineRegistre ARacine, const std::string& AChemin,
                              std::vector<std::string>& AValeurs,
                              std::vector<std::string>& ASousClefs) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin) return ERROR_INVALID_PARAMETER;
    MagasinRegistre magasin;
    if (const CodeErreur c = Charger(ARacine, magasin); c != ERROR_SUCCESS) return c;
    if (!magasin.Existe(*chemin)) return ERROR_FILE_NOT_FOUND;
    AValeurs.clear();
    if (const ClefRegistre* clef = magasin.Trouver(*chemin))
        for (const auto& v : clef->Valeurs) AValeurs.push_back(v.Nom);
    ASousClefs = magasin.SousClefs(*chemin);
    return ERROR_SUCCESS;
}

CodeErreur CreerClefRegistre(RacineRegistre ARacine, const std::string& AChemin) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin) return ERROR_INVALID_PARAMETER;
    // Opening an existing key writes nothing, so a reader of the machine
    // store may open its keys "for creation" without the right to write.
    MagasinRegistre magasin;
    if (Charger(ARacine, magasin) == ERROR_SUCCESS && magasin.Existe(*chemin)) return ERROR_SUCCESS;
    return Modifier(ARacine, [&](MagasinRegistre& m, bool& change) {
        change = !m.Existe(*chemin);
        if (change) m.Creer(*chemin);
        return ERROR_SUCCESS;
    });
}

CodeErreur EcrireValeurRegistre(RacineRegistre ARacine, const std::string& AChemin,
                                const std::string& ANom, const ValeurRegistre& AValeur) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin || !MagasinRegistre::NomValide(ANom)) return ERROR_INVALID_PARAMETER;
    return Modifier(ARacine, [&](MagasinRegistre& m, bool& change) {
        m.Ecrire(*chemin, ANom, AValeur);
        change = true;
        return ERROR_SUCCESS;
    });
}

CodeErreur SupprimerValeurRegistre(RacineRegistre ARacine, const std::string& AChemin,
                                   const std::string& ANom) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin) return ERROR_INVALID_PARAMETER;
    return Modifier(ARacine, [&](MagasinRegistre& m, bool& change) {
        change = m.Supprimer(*chemin, ANom);
        return change ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

CodeErreur SupprimerClefRegistre(RacineRegistre ARacine, const std::string& AChemin) {
    const auto chemin = MagasinRegistre::NormaliserChemin(AChemin);
    if (!chemin) return ERROR_INVALID_PARAMETER;
    return Modifier(ARacine, [&](MagasinRegistre& m, bool& change) {
        change = m.SupprimerClef(*chemin);
        return change ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

}  // namespace vx::plateforme
