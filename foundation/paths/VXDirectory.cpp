#include "foundation/paths/VXDirectory.h"

#include <string>
#include <vector>

#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/VXPath.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/systemefichiers/ParcoursDossier.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

using plateforme::GenreEntree;
using plateforme::THandle;

class THandleDossier {
public:
    explicit THandleDossier(THandle AHandle) : FHandle(AHandle) {}
    ~THandleDossier() {
        if (Valide()) plateforme::FermerHandle(FHandle);
    }
    THandleDossier(const THandleDossier&) = delete;
    THandleDossier& operator=(const THandleDossier&) = delete;
    bool Valide() const { return FHandle != plateforme::INVALID_HANDLE_VALUE; }
    THandle Get() const { return FHandle; }

private:
    THandle FHandle;
};

bool ViderDossierOuvert(THandle ADossier, const std::string* AMotif);

// The sub-folder ANom of ADossier, emptied then removed; its removal is
// tried even when emptying failed.
bool SupprimerSousDossier(THandle ADossier, const std::string& ANom) {
    // Read-only folders must still be emptied.
    plateforme::AutoriserProprietaireDans(ADossier, ANom);
    bool ok = false;
    {
        THandleDossier sous(plateforme::OuvrirDossier(ADossier, ANom, false));
        ok = sous.Valide() && ViderDossierOuvert(sous.Get(), nullptr);
    }
    const bool supprime = plateforme::SupprimerEntreeDans(ADossier, ANom, true);
    return ok && supprime;
}

bool ViderDossierOuvert(THandle ADossier, const std::string* AMotif) {
    std::vector<plateforme::EntreeDossier> entrees;
    if (!plateforme::ListerDossierOuvert(ADossier, entrees)) return false;
    for (const auto& e : entrees) {
        if (AMotif && !plateforme::CorrespondMotif(*AMotif, e.Nom)) continue;
        const bool ok = e.Genre == GenreEntree::Dossier
                            ? SupprimerSousDossier(ADossier, e.Nom)
                            : plateforme::SupprimerEntreeDans(ADossier, e.Nom, false);
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool TDirectory::CreateDirectory(StringView APath) {
    try {
        if (APath.empty()) return false;
        const std::string chemin = CheminVersSysteme(APath);
        // Every prefix that ends a name, shortest first; existing ones are kept.
        for (std::size_t i = 1; i <= chemin.size(); ++i) {
            if (i < chemin.size() && chemin[i] != '/') continue;
            const std::string prefixe = chemin.substr(0, i);
            plateforme::InfosEntree infos;
            if (plateforme::LireInfos(prefixe, true, infos)) continue;
            plateforme::CreerDossier(prefixe);
        }
        return Exists(APath);
    } catch (...) {
        return false;
    }
}

bool TDirectory::DeleteContent(StringView APath, StringView AFiltre) {
    // An empty folder name would name the current folder.
    if (APath.empty()) return false;
    const String complet = TPath::Make(APath, AFiltre, true);
    const std::size_t dernier = complet.rfind(kSeparateurChemin);
    const std::string dossier = CheminVersSysteme(StringView(complet).substr(0, dernier + 1));
    const std::string filtre = CheminVersSysteme(StringView(complet).substr(dernier + 1));
    // "*.*" is the filter of every entry, whether its name has a dot or not.
    static const std::string kTout(1, '*');
    const std::string& motif = filtre == "*.*" || filtre.empty() ? kTout : filtre;
    THandleDossier d(plateforme::OuvrirDossier(plateforme::kHandleDossierCourant, dossier, true));
    if (!d.Valide()) return plateforme::DerniereErreur() == plateforme::ERROR_FILE_NOT_FOUND;
    return ViderDossierOuvert(d.Get(), &motif);
}

bool TDirectory::Delete(StringView APath, bool ARecursive) {
    if (APath.empty()) return false;
    // Without its trailing "/", a link names itself and not its target.
    std::string chemin = CheminVersSysteme(APath);
    while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
    plateforme::InfosEntree infos;
    if (plateforme::LireInfos(chemin, false, infos) && infos.Genre == GenreEntree::Lien) {
        if (!Exists(APath)) {
            plateforme::DefinirDerniereErreur(plateforme::ERROR_DIRECTORY);
            return false;
        }
        return plateforme::SupprimerFichier(chemin);
    }
    const bool contenu = !ARecursive || DeleteContent(CheminDepuisSysteme(chemin), u"*.*");
    const bool supprime = plateforme::SupprimerDossierVide(chemin);
    return contenu && supprime;
}

bool TDirectory::Exists(StringView APath) {
    plateforme::InfosEntree infos;
    return !APath.empty() && plateforme::LireInfos(CheminVersSysteme(APath), true, infos) &&
           infos.Genre == GenreEntree::Dossier;
}

}  // namespace vx
