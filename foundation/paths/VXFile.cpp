#include "foundation/paths/VXFile.h"

#include <optional>
#include <vector>

#include "foundation/paths/CheminsPosix.h"
#include "foundation/paths/VXFactoryGUID.h"
#include "foundation/paths/VXPath.h"
#include "foundation/time/VXTickCount.h"
#include "platform/handles/Handle.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

// The entry a path names, its last name possibly a wildcard pattern.
std::optional<plateforme::InfosEntree> PremiereEntree(StringView APath) {
    if (APath.empty()) return std::nullopt;
    const std::string chemin = CheminVersSysteme(APath);
    const std::size_t dernier = chemin.rfind('/');
    const std::string nom = dernier == std::string::npos ? chemin : chemin.substr(dernier + 1);
    plateforme::InfosEntree infos;
    if (nom.find_first_of("*?[") == std::string::npos) {
        if (!plateforme::LireInfos(chemin, true, infos)) return std::nullopt;
        return infos;
    }
    const std::string dossier =
        dernier == std::string::npos ? std::string(".") : chemin.substr(0, dernier + 1);
    std::vector<plateforme::EntreeDossier> entrees;
    if (!plateforme::ListerDossier(dossier, entrees)) return std::nullopt;
    for (const auto& e : entrees) {
        if (!plateforme::CorrespondMotif(nom, e.Nom)) continue;
        const std::string complet = dossier == "." ? e.Nom : dossier + e.Nom;
        // A dangling link still describes itself.
        if (plateforme::LireInfos(complet, true, infos) ||
            plateforme::LireInfos(complet, false, infos))
            return infos;
    }
    return std::nullopt;
}

}  // namespace

std::int64_t TFile::GetSize(StringView APath) {
    const auto infos = PremiereEntree(APath);
    if (!infos || infos->Genre == plateforme::GenreEntree::Dossier) return 0;
    return infos->Taille;
}

TDateTime TFile::LastWriteTime(StringView APath) {
    const auto infos = PremiereEntree(APath);
    if (!infos) return 0;
    // Whole milliseconds, rounded towards the past.
    const std::int64_t ms =
        infos->ModificationSecondes * 1000 + infos->ModificationNanosecondes / 1000000;
    return VXTickCount::HeureSystemeVersDateTime(ms + VXTickCount::kDecalageUnixMs, false);
}

String TFile::ExpandName(StringView APath) {
    if (APath.find(kSeparateurChemin) != StringView::npos) return String(APath);
    return TPath::Make(CheminAbsolu(u"."), APath, false);
}

bool TFile::DroitReelDEcrireDansRepertoire(StringView APathRep) {
    try {
        const String fichier = TPath::Make(APathRep, TVXFactoryGUID::CreateGUID(), true);
        const std::string chemin = CheminVersSysteme(fichier);
        const plateforme::THandle h = plateforme::CreerFichierNouveau(chemin);
        if (h == plateforme::INVALID_HANDLE_VALUE) return false;
        plateforme::FermerHandle(h);
        // A file left behind does not change the answer.
        plateforme::SupprimerFichier(chemin);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace vx
