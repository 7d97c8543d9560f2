#include "serialisation/options/EnvironnementOptions.h"

#include <string>

#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/text/Utf.h"
#include "platform/fichiers/Fichiers.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx::EnvironnementOptions {

namespace {

// Everything here is used from the main thread only.
String& DossierRetenu() {
    static String dossier;
    return dossier;
}
std::optional<bool>& AvecParametresImpose() {
    static std::optional<bool> v;
    return v;
}
std::optional<bool>& SensiblesImpose() {
    static std::optional<bool> v;
    return v;
}

String AvecSeparateurFinal(StringView ADossier) {
    String r(ADossier);
    if (!r.empty() && r.back() != u'/') r += u'/';
    return r;
}

// The arguments of the running program, as the kernel keeps them: each one
// ended by a NUL, the program's own name first.
bool LireParametresProgramme() {
    using namespace plateforme;
    const DescripteurFichier f =
        OuvrirFichier("/proc/self/cmdline", AccesFichier::Lecture, CreationFichier::OuvrirExistant,
                      PartageFichier::Tous);
    if (f == kDescripteurInvalide) return false;
    std::string texte;
    char tampon[4096];
    for (;;) {
        const std::int64_t lu = LireFichier(f, tampon, sizeof tampon);
        if (lu <= 0) break;
        texte.append(tampon, static_cast<std::size_t>(lu));
    }
    FermerFichier(f);
    const std::size_t finNom = texte.find('\0');
    return finNom != std::string::npos && finNom + 1 < texte.size();
}

}  // namespace

String DossierOptions() {
    String& d = DossierRetenu();
    if (d.empty()) d = AvecSeparateurFinal(CalculDossierSpecial::DossierInterneApplication());
    return d;
}

void DefinirDossierOptions(StringView ADossier) {
    DossierRetenu() = AvecSeparateurFinal(ADossier);
}

bool ProgrammeAvecParametres() {
    if (AvecParametresImpose()) return *AvecParametresImpose();
    static const bool avecParametres = LireParametresProgramme();
    return avecParametres;
}

void DefinirProgrammeAvecParametres(std::optional<bool> AValeur) {
    AvecParametresImpose() = AValeur;
}

bool OptionsSensiblesAutorisees() {
    if (SensiblesImpose()) return *SensiblesImpose();
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void DefinirOptionsSensiblesAutorisees(std::optional<bool> AValeur) {
    SensiblesImpose() = AValeur;
}

bool EmplacementReserveAdministrateurs(StringView AFichier) {
    using namespace plateforme;
    constexpr std::uint32_t kAdministrateur = 0;
    constexpr std::uint32_t kEcritureAutres = 0022;
    constexpr std::uint32_t kCollant = 01000;
    std::string chemin;
    if (!CheminReel(Utf16VersUtf8(AFichier), chemin)) return false;
    InfosEntree infos;
    if (!LireInfos(chemin, false, infos) || infos.Genre != GenreEntree::Fichier) return false;
    if (infos.Proprietaire != kAdministrateur || (infos.Mode & kEcritureAutres) != 0) return false;
    // Each folder above: owned by an administrator and closed to the
    // others' writes, or sticky (nobody but the owner of an entry can
    // remove or rename it, and the entry below is checked in its turn).
    while (chemin.size() > 1) {
        const std::size_t p = chemin.find_last_of('/');
        chemin.erase(p == 0 ? 1 : p);
        if (!LireInfos(chemin, false, infos) || infos.Genre != GenreEntree::Dossier) return false;
        if (infos.Proprietaire != kAdministrateur) return false;
        if ((infos.Mode & kEcritureAutres) != 0 && (infos.Mode & kCollant) == 0) return false;
    }
    return true;
}

}  // namespace vx::EnvironnementOptions
