#pragma once
// The Windows-administration run as the configuration menu asks for it:
// the request record and the launcher that carries it out. The launcher
// lives above the console's screens (the Windows-administration tools): it
// registers itself in the dictionary of extensions at start-up, and the
// menu reaches it only through ILanceurConfigAdminWindows.

#include <cstdint>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/types/Ensemble.h"

namespace vx {

class TComponent;

enum TypeAffichageConfigAdminWindows : std::uint8_t {
    cawServeurHttp,  // the HTTP reservation and certificate pages
    cawServices,     // the services page
};
using TypeAffichagesConfigAdminWindows =
    TEnsemble<TypeAffichageConfigAdminWindows, cawServeurHttp, cawServices>;

enum TypeGenreActionServiceWindows : std::uint8_t {
    GASW_Aucune,
    GASW_Creation,
    GASW_CreationDemarrage,
    GASW_Suppression,
    GASW_SuppressionServicesWindowsVelmont,
    GASW_Demarrage,
    GASW_Arret,
};

// The service to act on.
struct TypeParamGestionServiceWindows {
    TypeGenreActionServiceWindows Action = GASW_Aucune;
    String NomApplication;
    String Identifiant;
    String Titre;
    String Description;
    String Executable;
    String LigneDeCommande;
    String CritereTitre;
    std::vector<String> Dependances;
};

// What the run shows and does.
struct TypeParamConfigAdminWindows {
    bool ModeSilencieux = false;
    bool SansMessageReussite = false;
    TypeAffichagesConfigAdminWindows Affichages;
    String Titre;
    bool SignalementSvcMiseAJour = false;
    String DossierConfig;
    bool ChangerConfigHttpSysteme = false;
    String UrlAReserver;
    String FiltreReservations;
    String HotePourLiaisonSni;
    TypeParamGestionServiceWindows ServiceWindows;
};

class ILanceurConfigAdminWindows : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B6B8EBC5-BD9D-4B25-9925-792EC516C025}");

    // Runs the Windows-administration window for the request, over
    // AProprietaire; ASessionsHttp: the application's HTTP client sessions,
    // or nullptr.
    virtual void LancerConfigAdminWindows(TComponent* AProprietaire,
                                          const TypeParamConfigAdminWindows& AParam,
                                          IInterface* ASessionsHttp) = 0;

protected:
    ~ILanceurConfigAdminWindows() = default;
};

}  // namespace vx
