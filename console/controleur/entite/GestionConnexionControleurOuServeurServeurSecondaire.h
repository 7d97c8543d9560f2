#pragma once
// The controller entity's connection manager: reads and writes the stored
// connection settings, applies them to the controller client (address,
// port and the kind of application expected), and turns the state
// machine's state into the connection state the settings tabs show. Its
// toggle starts a search, or stops the one under way.

#include <cstdint>

#include "console/controleur/I_MachineAEtatsClientControleurOV.h"
#include "console/controleur/ModuleClientControleurOV.h"
#include "console/controleur/entite/I_GestionConnexionServeur.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/time/HorlogeTicks.h"
#include "users/connexion/StockageParametresConnexionControleurOuServeur.h"
#include "users/login/InformationsMachineAEtats.h"

namespace vx {

VX_RESOURCESTRING(GestionConnexionControleurOuServeur_RS_AdresseBlacklistee,
                  u"Votre adresse IP est actuellement blacklistée.\r\nVeuillez patienter ...");

class TGestionConnexionControleurOuServeurServeurSecondaire
    : public Implements<TObjetInterfacable, IGestionConnexionPlanningControleurOuServeur> {
public:
    // The store and the module are not owned (the entity owns both and
    // outlives this manager's use). The settings are applied at once.
    TGestionConnexionControleurOuServeurServeurSecondaire(
        TStockageParametresConnexionControleurOuServeur* AStockage,
        TModuleClientControleurOV* AModule, RefPtr<IMachineAEtatsClientControleurOV> AMachine,
        RefPtr<IInformationsMachineAEtats> AInformations,
        THorlogeTicks AHorloge = HorlogeTicksSysteme());

    // IGestionConnexionServeur
    std::uint8_t GetEtatConnexion() override;
    std::uint16_t GetPortTCP() override;
    void SetPortTCP(std::uint16_t AValeur) override;
    String GetAdresseIP() override;
    void SetAdresseIP(const String& AValeur) override;
    void InitialiserParametres() override;
    void BasculerConnexion() override;

    // IGestionConnexionPlanningControleurOuServeur
    String GetAdresseIPControleur() override;
    void SetAdresseIPControleur(const String& AValeur) override;
    std::uint16_t GetPortTCPControleur() override;
    void SetPortTCPControleur(std::uint16_t AValeur) override;
    bool GetConnexionDirecteAuServeur() override;
    void SetConnexionDirecteAuServeur(bool AValeur) override;

    // The stored target and expected kind given to the client and module.
    void Appliquer();

    // Lets the entity's destructor cut the links before it frees what they
    // point to: a tab may still hold the manager.
    void Detacher();

private:
    const TypeParametresConnexionControleurOuServeur& Parametres() const {
        return FStockage->GetParametres();
    }

    TStockageParametresConnexionControleurOuServeur* FStockage;
    TModuleClientControleurOV* FModule;
    RefPtr<IMachineAEtatsClientControleurOV> FMachine;
    RefPtr<IInformationsMachineAEtats> FInformations;
    THorlogeTicks FHorloge;
};

}  // namespace vx
