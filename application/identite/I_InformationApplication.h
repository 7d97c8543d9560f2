#pragma once
// What the running program knows of itself: product, kind, name and
// display texts, version, platform, distribution country and deployment
// environment. Its texts name objects shared with the product's other
// programs (mutexes, folders, pipes), so they are part of the interface
// with them.

#include <cstdint>

#include "application/identite/GenreApplicationVelmont.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "foundation/values/Type_ProduitVelmont.h"
#include "serialisation/versions/InfosVersionExecutable.h"

namespace vx {

// Deployment environment: 0 production, 1 staging, 2 development.
using TypeEnvironnementDeploiement = std::uint8_t;
// Where the environment comes from: 0 nowhere (always production), 1 the
// user's registry, 2 the variable "VX_ENVIRONNEMENT".
using TypeSourceEnvironnement = std::uint8_t;

// Options of the versioned labels (GetLibelleVersion...).
inline constexpr std::uint8_t kLibelleSansNom = 1;
inline constexpr std::uint8_t kLibelleAvecGenre = 2;
inline constexpr std::uint8_t kLibelleAvecPlateforme = 16;

class IInformationApplication : public IInterface {
public:
    static constexpr TGUID IID = Guid("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");

    virtual TypeVersion GetVersion() = 0;
    virtual String GetNomProduit() = 0;
    virtual String GetLibelle() = 0;
    virtual String GetNomEtAnnee() = 0;
    virtual String GetNom() = 0;
    virtual String GetCodeGenre() = 0;
    virtual TypePaysDistribution GetPaysDistribution() = 0;
    // The version year of the major number; the event log's source name
    // ("Millesime") is this text.
    virtual String GetTexteAnnee() = 0;
    virtual TypeProduitVelmont GetProduit() = 0;
    virtual TypePlateforme GetPlateforme() = 0;
    virtual TypeGenreApplicationVelmont GetGenre() = 0;
    virtual bool GetInstallationIncorrecte() = 0;
    virtual TypeEnvironnementDeploiement GetEnvironnement() = 0;
    virtual void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) = 0;
    // The versioned label of the program's own version ("Administration
    // ORVANNE.net 2024.1.0.5" for 3 numbers and kLibelleAvecGenre); callers
    // that say "GetTitreApplication" mean this.
    virtual String GetLibelleVersion(std::uint32_t ANombreNumeros, std::uint8_t AOptions) = 0;
    virtual String GetLibelleDeVersion(const TypeVersion& AVersion, std::uint32_t ANombreNumeros,
                                       std::uint8_t AOptions) = 0;
    virtual String GetLibelleProduitVersion(const TypeVersion& AVersion,
                                            std::uint32_t ANombreNumeros, std::uint8_t AOptions,
                                            TypeProduitVelmont AProduit,
                                            TypeGenreApplicationVelmont AGenre) = 0;
    virtual std::uint32_t GetAnneePlus(TypeProduitVelmont AProduit, std::uint32_t AMajeure,
                                       std::uint32_t AAjout) = 0;
    virtual std::uint32_t GetAnneeVersion(std::uint32_t AMajeure) = 0;
    virtual String GetTexteAnneeVersion(std::uint32_t AMajeure) = 0;
    virtual bool GetEnvironnementModifiable() = 0;

protected:
    ~IInformationApplication() = default;
};

}  // namespace vx
