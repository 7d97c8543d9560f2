#pragma once
// The console's model of one web server of the product: a signalled
// server (reached by pipe on this machine, or over TCP) with the
// extensions that read its publication, its HTTP security, its connection
// to the controller and its remote administration; the publication state
// computed from two of them; the publish, connect, delete and service
// actions; and the seven tabs the main window shows.
//
// Extensions of later layers (users base, web spaces, information panels,
// delegations) and the frames of some tabs come through the start-up
// table of RecensementServeurHttp.h, called at their place in the
// constructor, so that the registration order holds whatever is there.
//
// Made with Creer (the tabs come with AfterConstruction). UI thread only.

#include <cstdint>
#include <memory>

#include "console/serveurs/GestionServeurAdministreSignaleOV.h"
#include "foundation/time/HorlogeTicks.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"

namespace vx {

VX_RESOURCESTRING(ServeurHttp_RS_PublierLaBase, u"Publier la base");
VX_RESOURCESTRING(ServeurHttp_RS_ArreterLaPublication, u"Arrêter la publication");
VX_RESOURCESTRING(ServeurHttp_RS_Supprimer, u"Supprimer ORVANNE.net");
VX_RESOURCESTRING(ServeurHttp_RS_SeConnecter, u"Se connecter");
VX_RESOURCESTRING(ServeurHttp_RS_Interrompre, u"Interrompre");
VX_RESOURCESTRING(ServeurHttp_RS_SeDeconnecter, u"Se déconnecter");
VX_RESOURCESTRING(ServeurHttp_RS_InstallerService, u"Installer le service Windows d'ORVANNE.net");
VX_RESOURCESTRING(ServeurHttp_RS_DemarrerService, u"Démarrer le service Windows d'ORVANNE.net");
VX_RESOURCESTRING(ServeurHttp_RS_ArreterService, u"Arrêter le service Windows d'ORVANNE.net");
VX_RESOURCESTRING(ServeurHttp_RS_Indisponible, u"Indisponible");
VX_RESOURCESTRING(ServeurHttp_RS_Publie, u"Publié");
VX_RESOURCESTRING(ServeurHttp_RS_PublicationInconnue_S, u"Cette publication %s n'existe plus.");
VX_RESOURCESTRING(ServeurHttp_RS_ServiceArrete,
                  u"Le service Windows associé à cette publication ORVANNE.net est arrêté, vous "
                  u"devez le redémarrer pour pouvoir le piloter.");
VX_RESOURCESTRING(ServeurHttp_RS_Connecte, u"connecté");

VX_RESOURCESTRING(ServeurHttp_RS_OngletParametresConnexion, u"Paramètres de connexion");
VX_RESOURCESTRING(ServeurHttp_RS_OngletParametresPublication, u"Paramètres de publication");
VX_RESOURCESTRING(ServeurHttp_RS_OngletDeleguerAuthentification, u"Déléguer l'authentification");
VX_RESOURCESTRING(ServeurHttp_RS_OngletParametresSecurite, u"Paramètres de sécurité");
VX_RESOURCESTRING(ServeurHttp_RS_OngletMiseAJour, u"Mise à jour automatique");
VX_RESOURCESTRING(ServeurHttp_RS_OngletJournal, u"Journal des opérations");
VX_RESOURCESTRING(ServeurHttp_RS_OngletAdministrationDistance, u"Administration à distance");

// The tabs' identifiers. The connection settings sit under
// "PARAMETRESPUBLICATION" and the publication settings under
// "PARAMETRESCONNEXION": the product's other programs and the help sheets
// name them so.
inline constexpr char16_t kOngletServeurHttpParametresConnexion[] = u"PARAMETRESPUBLICATION";
inline constexpr char16_t kOngletServeurHttpParametresPublication[] = u"PARAMETRESCONNEXION";
inline constexpr char16_t kOngletServeurHttpDeleguerAuthentification[] =
    u"DELEGUERAUTHENTIFICATION";
inline constexpr char16_t kOngletServeurHttpParametresSecurite[] = u"PARAMETRESSECURITE";
inline constexpr char16_t kOngletServeurHttpMiseAJour[] = u"MISEAJOUR";
inline constexpr char16_t kOngletServeurHttpJournal[] = u"JOURNALADMIN";
inline constexpr char16_t kOngletServeurHttpAdministrationDistance[] = u"ADMINISTRATIONDISTANCE";

// The entity's icons and the tile's diode when nothing runs.
inline constexpr char16_t kIconeServeurHttp[] = u"IconeNet";
inline constexpr char16_t kIconeGrandeServeurHttp[] = u"IconeNet64";
inline constexpr char16_t kDiodeGris[] = u"DiodeGris";

class IGestionServeursAdministres;

// The application's services a web server keeps for its tabs: the first
// two go to the operations journal; the wait, the help sheets and the
// image cache to the delegation tab and its edit windows.
struct TypeServicesServeurHttp {
    RefPtr<IInterface> ServiceJournal;
    RefPtr<IAttente> Attente;
    RefPtr<IMonsieurFiche> MonsieurFiche;
    RefPtr<IGestionCacheImages> CacheImages;
};

class TGestionServeurAdministreServeurHttpOV : public TGestionServeurAdministreSignaleOV {
public:
    // APointDAttache: nil for a server not reached yet. AGuidServeur: the
    // server's GUID text. AAvecContexte, ACreationSuperAdministrateur: as
    // for any signalled server.
    TGestionServeurAdministreServeurHttpOV(
        RefPtr<IInstanciateurPointDAttache> APointDAttache, bool AAvecContexte, String AGuidServeur,
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
        RefPtr<IInformationApplication> AInformationConsole,
        RefPtr<IClientSvcMajSecondaire> AClientSvcMaj, bool ACreationSuperAdministrateur,
        RefPtr<IAttente> AAttente, TypeServicesServeurHttp AServices,
        THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TGestionServeurAdministreServeurHttpOV() override;

    // --- The entity ------------------------------------------------------------------------
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override;
    // The server's label, then " - <user> connecté" when the users base's
    // current session is one of its users.
    String GetLibelleApplication() override;
    // For a local server: the publication the controller forgot (state 1),
    // else the stopped service. For a remote one, the generic page.
    String GetMessageErreurConnexion() override;
    // Nil: the dynamic options' manager is not built (the five wrappers
    // are, OptionsServeurHttp.h).
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override;
    void ActualiserActionConnexion() override;
    // The connection extension's connect-or-disconnect.
    void ExecuterActionConnexion() override;
    // 0 or 1 (service installed) without publication state, 2 in states 1
    // to 5, 3 while the publication runs.
    std::uint8_t GetEtatActivite() override;
    void GetDiodeEtLibelleEtat(String& ADiode, String& ALibelle) override;
    String GetLibelleActionServiceWindows(std::uint8_t AAction) override;
    RefPtr<IParametresServicesNT> GetParametresServiceWindows() override;

    // --- The publication -----------------------------------------------------------------
    // 0..6 (EtatPublicationServeurHttp.h) from the connection and
    // publication extensions; a change is stored, then told to the
    // subscribers (SurChangementEtat) once.
    std::uint8_t GetEtatPublication();
    // "Publier la base" enabled in state 5, "Arrêter la publication" in
    // state 6, else "Publier la base" disabled.
    void ActualiserActionPublication();
    // After the login: publishes in state 5, stops in state 6.
    void ExecuterActionPublication();
    // Stops the running service first (after the login); once no service
    // runs, queues the server's removal from the registry.
    void ExecuterActionSupprimer();
    // The tabs' update handlers: visible, active by the state's masks.
    void ActualiserOngletPublication(TEtatAffichage& AEtat);
    void ActualiserOngletSecurite(TEtatAffichage& AEtat);
    // The server's article among the secondary servers of its users base,
    // 0 without base or article.
    std::uint32_t GetNumeroServeurSecondaire();

    TAction& ActionPublication() const { return *FActionPublication; }
    TAction& ActionSupprimer() const { return *FActionSupprimer; }
    const TypeServicesServeurHttp& Services() const { return FServices; }
    std::uint8_t EtatPublicationMemorise() const { return FEtatPublicationMemorise; }

    // The registry the deletion asks; by default the one of the
    // application's dictionary of extensions (not held: the registry owns
    // its servers).
    void SetRegistreServeurs(IGestionServeursAdministres* ARegistre) { FRegistre = ARegistre; }

private:
    void EnregistrerExtensions();
    IGestionServeursAdministres* RegistreServeurs() const;

    TypeServicesServeurHttp FServices;
    RefPtr<TAction> FActionPublication;
    RefPtr<TAction> FActionSupprimer;
    std::uint8_t FEtatPublicationMemorise = 0;
    IGestionServeursAdministres* FRegistre = nullptr;
};

}  // namespace vx
