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
#include "updates/client/ClientSvcMaj.h"

namespace vx {

class IAttente;
class IPersistanceParametresApplicatif;
class IContexteExecution;
class IInformationApplication;
class TFormePrincipaleAdminServeur;

// %s: the value given.
VX_RESOURCESTRING(ApplicationAdminServeur_RS_PortServeurIncorrect_S,
                  u"Le port du serveur \"%s\" est incorrect : il doit être un nombre de 1 à "
                  u"65535.");

// The GUID of a service whose interface a layer above declares: the
// internet settings store. The update client's primary interface is the
// updates layer's.
inline constexpr TGUID kIID_IStockageParametresInternet =
    Guid("{4A80024A-ABBA-407A-A938-2A403943EBA9}");
inline constexpr TGUID kIID_IClientSvcMaj = IClientSvcMaj::IID;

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
    // The settings file shared by the console's versions ("config.xcfg" of
    // the versioned folder), open from phase 1 to phase 3.
    const RefPtr<IPersistanceParametresApplicatif>& FichierCommun() const { return FFichierCommun; }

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
    RefPtr<IPersistanceParametresApplicatif> FFichierCommun;
    bool FGestionnaireEMailAttache = false;
};

}  // namespace vx
