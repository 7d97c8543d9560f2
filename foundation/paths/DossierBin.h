#pragma once
// The folder of the program's binaries, with recognition of the
// development layout (X/bin/<configuration>/linux64/), and the user's
// temporary folder.

#include "foundation/core/Types.h"

namespace vx {

// The platform folder of the development layout.
inline constexpr const char16_t* kDossierPlateformeDeveloppement = u"linux64";

struct TypeNomEtPlateformeDossierBin {
    String Nom;            // the binaries folder, with a trailing "/"
    String Plateforme;     // "linux64" in the development layout, empty otherwise
    String Configuration;  // the configuration folder in the development layout, empty otherwise

    // Fills the record from the program's folder, only while Nom is empty.
    void Init(bool AExePrincipal);
    // Fills the record from a binaries folder (with its trailing "/").
    void InitDepuisDossier(StringView ADossier);
};

namespace VXPath {

// The user's temporary folder, with a trailing "/".
String RepertoireTemporaire();

// A copy of the cached record of the main executable (AExePrincipal) or of
// the current module; in this program both are the executable.
TypeNomEtPlateformeDossierBin NomEtPlateformeDossierBin(bool AExePrincipal);
String DossierBin(bool AExePrincipal);
// Nom + ASousDossier + "/", then Plateforme + "/" when there is one.
String DossierBinAnnexe(StringView ASousDossier, bool AExePrincipal);

}  // namespace VXPath
}  // namespace vx
