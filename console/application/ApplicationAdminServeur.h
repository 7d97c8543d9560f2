#pragma once
// TApplicationAdminServeur: the application class of a console that
// administers the product's servers. Phase 1 opens the console's two
// settings files, registers its services in the extensions dictionary
// (deferred treatments, HTTP sessions, internet settings, the list of
// remotely administered servers, help sheets, the update client in remote
// mode, the registry of servers, the instance slot, the lock and the error
// reports) and lets the derived console personalise its look and its
// servers; phase 2 refuses a second console of the same mode, creates the
// main window and the first entity; phase 3 removes the services in the
// reverse order.
//
// The command line names one remote server with
//   -AdminDistance -AdresseServeur <address> -PortServeur <1..65535>

#include <memory>
#include <vector>

#include "console/application/ApplicationCommuneGraphique.h"
#include "console/principale/PersonnalisationConsole.h"
#include "console/registre/GestionServeursAdministres.h"

namespace vx {

class IAttente;
class IContexteExecution;
class IInformationApplication;
class TFormePrincipaleAdminServeur;

// %s: the value given.
VX_RESOURCESTRING(ApplicationAdminServeur_RS_PortServeurIncorrect_S,
                  u"Le port du serveur \"%s\" est incorrect : il doit être un nombre de 1 à "
                  u"65535.");

// The GUIDs of two services whose interfaces their own layers declare: the
// internet settings store and the update client's primary interface.
inline constexpr TGUID kIID_IStockageParametresInternet =
    Guid("{4A80024A-ABBA-407A-A938-2A403943EBA9}");
inline constexpr TGUID kIID_IClientSvcMaj = Guid("{58DA1C67-183D-4814-A268-A8C518F3A919}");

// The instance slots of a local and of a remote-administration console.
inline constexpr const char16_t* kModeInstanceLocal = u"LOCAL";
inline constexpr const char16_t* kModeInstanceDistant = u"DISTANT";

class TApplicationAdminServeur : public TApplicationCommuneGraphique {
public:
    TApplicationAdminServeur(StringView ANom, RefPtr<IInformationApplication> AInformation,
                             IContexteExecution* AContexteExecution,
                             std::vector<std::uint16_t> APortsInterdits,
                             RefPtr<IBouclePrincipale> ABoucle = nullptr);
    ~TApplicationAdminServeur() override;

    static void InitialiserPersonnalisationAffichage(TypePersonnalisationAffichage& AAffichage);

    // The command line's single remote server, read in phase 1. Raises for a
    // port outside 1-65535 or not a number.
    static TypeInfosAdministrationADistanceConsole LireAdministrationADistance();

    bool GetADistance() const { return FADistance; }
    const std::vector<std::uint16_t>& GetPortsInterdits() const { return FPortInterdits; }
    const TypePersonnalisationAffichage& PersonnalisationAffichage() const {
        return FPersonnalisationAffichage;
    }
    TFormePrincipaleAdminServeur* FormePrincipale() const { return FFormePrincipale.get(); }
    // Whether phase 2 stopped because another console of the mode runs.
    bool InstanceRefusee() const { return FInstanceRefusee; }

protected:
    void Initialiser() override;
    void Terminer() override;
    void PreparerExecution() override;
    void FinExecution() override;

    virtual void Personnaliser(
        RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente, bool AModeDistant,
        TypePersonnalisationAffichage& AAffichage,
        TypePersonnalisationInstanciationServeursAdministres& AInstanciation) = 0;
    virtual TypePersonnalisationInstanciateurServeurs CreerPremiereEntite(
        RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente, bool AModeDistant);

private:
    std::vector<std::uint16_t> FPortInterdits;
    TypePersonnalisationAffichage FPersonnalisationAffichage;
    TypePersonnalisationInstanciationServeursAdministres
        FPersonnalisationInstanciationServeursAdministres;
    std::unique_ptr<TFormePrincipaleAdminServeur> FFormePrincipale;
    bool FADistance = false;
    bool FInstanceRefusee = false;
    bool FGestionnaireEMailAttache = false;
};

}  // namespace vx
