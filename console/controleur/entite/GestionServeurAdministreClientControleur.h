#pragma once
// The controller entity: the administered server that stands for the
// product's controller, or for a data server reached directly. It owns the
// controller client, the peer over it, the client module, the state
// machine that drives the link, a local copy of the users database
// received at login, and the login managers; its connection status
// (GetEtatConnexionControleur) is derived from the client and the machine
// each time it is asked, and announced when it changes.
//
// The settings store and the connect toggle are the derived form's
// (GestionServeurAdministreClientControleurServeurSecondaire.h).
//
// Made with Creer. UI thread only.

#include <cstdint>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "console/controleur/GestionReponseLoginClientControleur.h"
#include "console/controleur/MachineAEtatsClientControleurOV.h"
#include "console/controleur/ModuleClientControleurOV.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/objects/Possede.h"
#include "invocation/abonnes/AbonneurInterlocuteur.h"
#include "invocation/abonnes/GestionNotificationsDeconnexion.h"
#include "invocation/multiples/GestionGlobaleEvenements.h"
#include "invocation/reseau/InterlocuteurReseau.h"
#include "users/connexion/VxClient.h"
#include "users/droits/GestionDroitsFonctionnelsAdmin.h"
#include "users/instanciation/GestionBaseUtilisateurs.h"
#include "users/login/GestionnairesLoginClient.h"
#include "users/login/InformationsMachineAEtats.h"
#include "users/serveurs/I_InstanciateurParametresServiceNT.h"

namespace vx {

VX_RESOURCESTRING(ClientControleur_RS_GestionDesPlannings, u"Gestion des plannings");
VX_RESOURCESTRING(ClientControleur_RS_SeConnecter, u"Se connecter");
VX_RESOURCESTRING(ClientControleur_RS_Interrompre, u"Interrompre");
VX_RESOURCESTRING(ClientControleur_RS_SeDeconnecter, u"Se déconnecter");
VX_RESOURCESTRING(ClientControleur_RS_ConnecteAuControleur, u"Connecté au contrôleur");
VX_RESOURCESTRING(ClientControleur_RS_DeconnecteDuControleur, u"Déconnecté du contrôleur");
VX_RESOURCESTRING(ClientControleur_RS_ConnecteAuServeur, u"Connecté au serveur");
VX_RESOURCESTRING(ClientControleur_RS_DeconnecteDuServeur, u"Déconnecté du serveur");

// What GetEtatConnexionControleur answers.
inline constexpr std::uint8_t kEtatControleurSansInterlocuteur = 0;
inline constexpr std::uint8_t kEtatControleurDeconnecte = 1;
inline constexpr std::uint8_t kEtatControleurEnRecherche = 2;  // searching or connecting
inline constexpr std::uint8_t kEtatControleurConnecte = 3;     // not logged in yet
inline constexpr std::uint8_t kEtatControleurLogue = 4;
// Connected, logged in or not.
inline constexpr bool EtatControleurConnecte(std::uint8_t AEtat) {
    return AEtat == kEtatControleurConnecte || AEtat == kEtatControleurLogue;
}

// The controller client's first remote port.
inline constexpr std::uint16_t kPortInitialClientControleur = 21200;
// The peer's attributes, and its invokers' flags.
inline constexpr std::int32_t kAttributsInterlocuteurClientControleur = 84;
inline constexpr std::int32_t kFlagsInvocateursClientControleur = 8196;
// The functions of the controller's peer whose loss ends the link.
inline constexpr std::int32_t kFonctionsInterlocuteurControleur = 8;

class TGestionServeurAdministreClientControleur : public TGestionServeurAdministre {
public:
    // APersistance: the console's settings file. AEvenementsGlobaux: handed
    // to the users base. ASessionsHttp: the application's HTTP-client
    // sessions, kept for the screens. AHorloge: the ticks of the machine,
    // the module and the connection manager.
    TGestionServeurAdministreClientControleur(
        RefPtr<IPersistanceParametresApplicatif> APersistance,
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
        RefPtr<IInformationApplication> AInformationApplication,
        RefPtr<IGestionGlobaleEvenements> AEvenementsGlobaux, String ACheminServeur,
        RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente,
        THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TGestionServeurAdministreClientControleur() override;

    // TEntiteAdministrable / TGestionServeurAdministre
    void SetAuthentificationNecessaire(bool AValeur) override;
    bool EstConnecte() override;
    std::uint8_t GetGenreEntite() override { return 1; }
    String GetLibelleApplication() override;
    // True without authentication needed. Needed: False, and the login is
    // left to the state machine (its dialog once connected); the lock is
    // kept.
    bool VerifierAuthentification() override;
    bool VerrouillagePossible() override;
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        return nullptr;
    }
    void InitialiserSessions() override;
    void ActualiserActionConnexion() override;
    void ExecuterActionConnexion() override;
    std::uint8_t GetEtat() override { return kEtatServeurArrete; }
    bool ServiceRecense(const TGUID&) override { return false; }
    bool TryGetServiceDeGuid(const TGUID&, RefPtr<IInterface>& AService) override {
        AService = nullptr;
        return false;
    }
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AAttributs) override;

    // 0 no peer, 1 idle, 2 searching or connecting, 3 connected, 4 logged
    // in; a change is announced to the entity's subscribers.
    std::uint8_t GetEtatConnexionControleur();
    // The record number of the module's data server in the users
    // database's data-servers table; 0 when unknown.
    std::uint32_t GetNumeroServeurDonnees();
    virtual String GetLibelleEtatConnexion();
    virtual void BasculerConnexion() = 0;

    TVxClient* Client() const { return FClient.get(); }
    TModuleClientControleurOV* Module() const { return FModule.get(); }
    TMachineAEtatsClientControleurOV* Machine() const { return FMachine.get(); }
    IInformationsMachineAEtats* Informations() const { return FInformations.get(); }
    TInterlocuteurReseau* Interlocuteur() const { return FInterlocuteur.get(); }
    TGestionBaseUtilisateurs* BaseUtilisateurs() const { return FBaseUtilisateurs.get(); }
    TGestionDroitsFonctionnelsAdmin* DroitsFonctionnels() const {
        return FDroitsFonctionnels.get();
    }
    TManagerGestionnairesLoginClient* GestionnaireLogin() const { return FGestionnaireLogin.get(); }
    const RefPtr<IPersistanceParametresApplicatif>& Persistance() const { return FPersistance; }
    const String& CheminServeur() const { return FCheminServeur; }
    const RefPtr<IInterface>& SessionsHttp() const { return FSessionsHttp; }
    const RefPtr<IInstanciateurParametresServiceNT>& ParametresServiceWindows() const {
        return FParametresServiceWindows;
    }
    TypeGenreApplicationVelmont GenreApplicationConsole() const { return FGenreApplicationConsole; }
    TypeGenreApplicationVelmont GenreServeursSecondaires() const {
        return FGenreServeursSecondaires;
    }

    class TAbonneInterlocuteurClient;
    class TAbonneEvenementLogin;

protected:
    // The derived form's settings store: its constructor makes it (the
    // base's constructor cannot reach a derived override) and its
    // destructor frees it.
    virtual void CreerStockageParametres() = 0;
    virtual void LibererStockageParametres() = 0;

    const THorlogeTicks& Horloge() const { return FHorloge; }
    TypeGenreApplicationVelmont FGenreApplicationConsole = TypeGenreApplicationVelmont(0);
    TypeGenreApplicationVelmont FGenreServeursSecondaires = TypeGenreApplicationVelmont(0);
    // Set by the derived form: the Windows-service parameters of the
    // secondary servers (nil in the entity itself).
    RefPtr<IInstanciateurParametresServiceNT> FParametresServiceWindows;

private:
    THorlogeTicks FHorloge;
    String FCheminServeur;
    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    RefPtr<IInterface> FSessionsHttp;
    RefPtr<TInformationsMachineAEtats> FInformations;
    RefPtr<TGestionBaseUtilisateurs> FBaseUtilisateurs;
    RefPtr<TGestionDroitsFonctionnelsAdmin> FDroitsFonctionnels;
    RefPtr<TAbonneEvenementLogin> FAbonneLogin;
    RefPtr<TVxClient> FClient;
    Possede<TModuleClientControleurOV> FModule;
    RefPtr<TMachineAEtatsClientControleurOV> FMachine;
    RefPtr<TManagerGestionnairesLoginClient> FGestionnaireLogin;
    RefPtr<TGestionReponseLoginClientControleur> FReponseLogin;
    RefPtr<TInterlocuteurReseau> FInterlocuteur;
    std::unique_ptr<TGestionNotificationsDeconnexion> FNotificationsDeconnexion;
    RefPtr<TAbonneInterlocuteurClient> FAbonneInterlocuteur;
    RefPtr<TAbonneurInterlocuteur> FAbonneurInterlocuteur;
    std::uint8_t FEtatConnexion = 0;
    bool FConstruit = false;
};

}  // namespace vx
