/*
 * Deletes what an earlier run left, creates the file privately, then hands its path to the tracer.
 */
#include "mail/controle/TraceFichierPrive.h"

#include <filesystem>
#include <system_error>

#include "foundation/paths/DossierBin.h"
#include "foundation/text/Utf.h"
#include "platform/fichiers/Fichiers.h"

namespace vx {

TypeTraceFichierPrive CreerTraceFichierPrive(StringView ANomFichier) {
    const std::filesystem::path chemin =
        std::filesystem::path(Utf16VersUtf8(VXPath::RepertoireTemporaire())) /
        Utf16VersUtf8(ANomFichier);
    std::error_code erreur;
    // The error_code overload does not throw, and a missing file is no error. A file that resists
    // removal is met by the creation below, which accepts only a new one.
    std::filesystem::remove(chemin, erreur);
    const plateforme::DescripteurFichier fichier = plateforme::OuvrirFichier(
        chemin.string(), plateforme::AccesFichier::Ecriture,
        plateforme::CreationFichier::CreerNouveauPrive, plateforme::PartageFichier::Exclusif);
    TypeTraceFichierPrive r;
    if (fichier == plateforme::kDescripteurInvalide) {
        r.Traceur = std::make_unique<TCustomTraceur>(u"");
        return r;
    }
    // Opened only to create it: the exclusive handle is closed before the tracer gets the same
    // path.
    plateforme::FermerFichier(fichier);
    r.Chemin = Utf8VersUtf16(chemin.string());
    r.Traceur = std::make_unique<TCustomTraceur>(r.Chemin);
    return r;
}

}  // namespace vx
