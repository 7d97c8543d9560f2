/*
 * Puts off opening the settings file until Ouvrir is first called, then hands the same persistence
 * object to later callers; Existe can be asked without opening anything.
 */
#include "testing/serveur_essai/serveur/FichierParametresServeurEssai.h"

#include <filesystem>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "foundation/text/Utf.h"

namespace vx::essai {

TFichierParametresServeurEssai::TFichierParametresServeurEssai(const std::string& ADossier)
    : FChemin(ADossier + "/" + kFichierParametresServeurEssai) {}

bool TFichierParametresServeurEssai::Existe() const {
    std::error_code erreur;
    // Once opened, the file counts as existing even if nothing is on disk yet; with the
    // error_code, a failed lookup gives false instead of throwing.
    return FPersistance || std::filesystem::exists(FChemin, erreur);
}

IPersistanceParametresApplicatif& TFichierParametresServeurEssai::Ouvrir() {
    if (!FPersistance)
        FPersistance = RefPtr<IPersistanceParametresApplicatif>(
            TPersistanceParametresApplicatif::CreateFichier(Utf8VersUtf16(FChemin), nullptr,
                                                            String(u"1")));
    return *FPersistance;
}

}  // namespace vx::essai
