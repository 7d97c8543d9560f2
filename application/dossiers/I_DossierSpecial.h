#pragma once
// The folders where the program keeps its data: one of three base folders,
// the maker's sub-folder, then by level the product, the application and
// the version, so that the product's programs on one machine find each
// other's files.

#include <cstdint>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/lignecommande/I_ContexteExecution.h"

namespace vx {

// Base folders.
inline constexpr std::uint8_t kBaseDonneesCommunes = 0;
inline constexpr std::uint8_t kBaseDocuments = 1;
inline constexpr std::uint8_t kBaseTemporaire = 2;

// Option bits.
inline constexpr std::uint8_t kDossierCreer = 1;
inline constexpr std::uint8_t kDossierAvecPays = 2;

enum TypeNiveauDossierSpecial : std::uint8_t {
    NDS_Societe,
    NDS_Produit,
    NDS_Application,
    NDS_ApplicationCommun,
    NDS_AppliVersionnee,
};

class IDossierSpecial : public IInterface {
public:
    static constexpr TGUID IID = Guid("{97D44588-E77B-4674-AF7C-41BC63C241CF}");

    // Every folder ends with "/".
    virtual String GetDossier(std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau,
                              std::uint8_t AOptions, StringView ASousDossier) = 0;
    virtual String GetDossierNomme(StringView ANom, std::uint8_t ABase,
                                   TypeNiveauDossierSpecial ANiveau, std::uint8_t AOptions,
                                   StringView ASousDossier) = 0;
    virtual String GetDossierContexte(IContexteExecution* AContexte) = 0;
    virtual String GetDossierApplication() = 0;
    virtual bool SetDossierApplication(StringView AChemin) = 0;

protected:
    ~IDossierSpecial() = default;
};

}  // namespace vx
