#pragma once
// A signalled server: a server of the product that the console reaches
// through a peer of its own, over a named pipe (a server on this machine,
// announced by start signalling) or over TCP (a server administered from
// a distance). It owns the connector and the peer, retries the connection
// every 4 seconds, follows the connection events, checks that a remote
// server is compatible with the console, computes the server's state,
// authenticates the administrator (a login token the server hands out to
// a local peer, else the login dialog, at most three failed attempts) and
// offers two actions: stopping the server's application and installing,
// starting or stopping its service.
//
// The connection's side is in GestionServeurAdministreSignale.cpp, the
// authentication's in AuthentificationServeurSignale.cpp.
//
// Made with Creer. UI thread only: connection events reach it through the
// peer's notices, on the main loop.

#include <cstdint>
#include <optional>

#include "application/services/ParametresServicesNT.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "console/serveurs/VerrouillageAdminAS.h"
#include "foundation/lignecommande/I_ContexteExecution.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "transport/chiffrement/I_Chiffreur.h"
#include "updates/client/ClientSvcMaj.h"
#include "users/sessions/Type_Login.h"

namespace vx {

VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_ServiceWindowsAssocie,
                  u"Service Windows associé : %s");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_ArreterApplication,
                  u"Arrêter l'application %s");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_DroitsInsuffisants, u"Droits insuffisants");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_ServeurIncompatible, u"Serveur incompatible");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_Incompatible_SS,
                  u"%s ne peut pas administrer à distance %s.\r\nLes deux applications sont "
                  u"incompatibles.");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_PaysDifferents_SS,
                  u"Les deux applications ne sont pas du même pays de distribution (%s - %s).");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_PlusAutorise,
                  u"Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez "
                  u"réessayer plus tard.");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_ServeurNonAuthentique,
                  u"Ce serveur n'est pas authentique, veuillez contacter votre administrateur.");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_EchecArretService,
                  u"Impossible d'arrêter le service Windows %s.");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_EchecDemarrageService,
                  u"Impossible de démarrer le service Windows %s.");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_EchecCreationService,
                  u"Impossible d'installer le service Windows %s.");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_CreationSuperAdministrateur,
                  u"Création d'un superadministrateur");
VX_RESOURCESTRING(GestionServeurAdministreSignale_RS_ExplicationSuperAdministrateur,
                  u"La mise en service de la base nécessite la création d'au moins un "
                  u"superadministrateur qui aura tous les droits sur la base et ses données.\r\n"
                  u"Merci de renseigner tous les champs ci-dessous afin de créer le premier "
                  u"superadministrateur.");

// Milliseconds between two connection attempts.
inline constexpr std::int64_t kDelaiReconnexionServeur = 4000;
// Failed logins the dialog allows.
inline constexpr int kTentativesAuthentification = 3;
// The main window's action groups of the two actions.
inline constexpr std::int32_t kGroupeActionArretApplication = 40;
inline constexpr std::int32_t kGroupeActionServiceWindows = 41;
// What GetLibelleActionServiceWindows is asked for.
inline constexpr std::uint8_t kActionServiceInstaller = 0;
inline constexpr std::uint8_t kActionServiceDemarrer = 1;
inline constexpr std::uint8_t kActionServiceArreter = 2;
// The peers' functions the connection events tell apart.
inline constexpr std::int32_t kFonctionApplicationServeur = 256;
inline constexpr std::int32_t kFonctionServeurIdentifie = 512;
inline constexpr std::int32_t kFonctionBaseUtilisateurs = 8;
inline constexpr std::int32_t kFonctionAutreServeur = 2;

// Makes the end point of the connection to a server, and tells whether it
// leads to this machine.
class IInstanciateurPointDAttache : public IInterface {
public:
    static constexpr TGUID IID = Guid("{68C680FA-C504-40AF-B5DD-3844A22E9DF0}");
    virtual RefPtr<IPointDAttacheCanauxCommunication> CreerPointDAttache() = 0;
    virtual bool EstLocal() = 0;

protected:
    ~IInstanciateurPointDAttache() = default;
};

class TGestionServeurAdministreSignale;

// Builds a signalled server from an end-point factory and a GUID text
// (the product's web-server entity implements it).
class IInstanciateurGestionServeurAdministre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{97D1E095-4633-4C89-A165-C0C1B1ED540E}");
    virtual RefPtr<TGestionServeurAdministreSignale> CreerGestionServeurAdministre(
        const RefPtr<IInstanciateurPointDAttache>& APointDAttache, const String& AGuidServeur) = 0;

protected:
    ~IInstanciateurGestionServeurAdministre() = default;
};

class TServiceReconnexionServeurAdministre;
class TAbonneInterlocuteurClient;
class TPatienceInterlocuteurAS;
class TAbonneClientSvcMajServeurAdministre;
class TAbonneNotificationsProgression;
class TAbonneAdministrationApplicatifServeur;

class TGestionServeurAdministreSignale : public TGestionServeurAdministre {
public:
    // APointDAttache: nil for a server not reached yet (no end point).
    // AGuidServeur: the server's GUID text (empty for a server reached by
    // TCP), which names its execution context. AClientSvcMaj: the update
    // service's client, kept for a remote server only.
    TGestionServeurAdministreSignale(
        RefPtr<IInstanciateurPointDAttache> APointDAttache, bool AAvecContexte, String AGuidServeur,
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
        RefPtr<IInformationApplication> AInformationConsole,
        RefPtr<IClientSvcMajSecondaire> AClientSvcMaj, bool ACreationSuperAdministrateur,
        String AIcone, String AIconeGrande, TypeGenreApplicationVelmont AGenre,
        RefPtr<IAttente> AAttente, THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TGestionServeurAdministreSignale() override;

    // Runs the first connection attempt, once the entity is whole.
    void AfterConstruction() override;

    // --- Connection (GestionServeurAdministreSignale.cpp) --------------------------
    // Asks the connector's end point to connect, when there is one.
    void Connecter();
    bool EstConnecte() override;
    std::uint8_t GetGenreEntite() override;
    String GetLibelleComplet() override;
    String GetLibelleApplication() override;
    std::uint8_t GetEtat() override;
    bool ServiceRecense(const TGUID& AGuid) override;
    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override;
    RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AAttributs) override;
    // With True and a connected server, the channel to it goes back to the
    // default key as well.
    void SetAuthentificationNecessaire(bool AValeur) override;
    // The server's application is reached over a channel of this machine
    // whose serving process was checked to run as the expected account (the
    // pipe client refuses any other before it sends anything): the only
    // channel over which a login token may count. Never for TCP, loopback
    // included.
    bool PairLocalVerifie() const;

    // The peer's connection events (TAbonneInterlocuteurClient). An
    // incompatible remote server makes SurConnexion raise EAbort
    // "Serveur incompatible".
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion);
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion);
    // The second half of the connection of the server's application, run
    // from the main loop: its proxies fetched, the refresh on, the
    // subscribers told.
    void ActiverConnexion(const RefPtr<IInterlocuteur>& AConnexion);

    // The caption of the service action: AAction is one of
    // kActionService...
    virtual String GetLibelleActionServiceWindows(std::uint8_t AAction) = 0;
    virtual RefPtr<IParametresServicesNT> GetParametresServiceWindows() = 0;

    bool ServiceWindowsInstalle();
    bool ServiceWindowsDemarre();
    // Installs the service of GetParametresServiceWindows and starts it;
    // True when it runs. False without parameters.
    bool CreerServiceWindows();
    // The road of a protected action: the login on a connected server
    // (VerifierAuthentification); a server that is not connected cannot be
    // logged in to, and its own lock (AuthentificationNecessaire) decides
    // alone.
    bool AutoriserActionProtegee();
    void AffecterInformationApplication(RefPtr<IInformationApplication> AInformation);
    void AffecterVersion(const TypeVersion& AVersion, TypePlateforme APlateforme,
                         TypePaysDistribution APaysDistribution);
    // The peer's multicast invoker of INotificationMessagesServeur.
    RefPtr<IInvocateurMultiple> GetNotificationsMessages();
    // The server's notifications reach the console's own peer, to which
    // the server's proxies are bound.
    RefPtr<IInvocateurMultiple> GetInvocateurNotifications(PTypeInfo AType) override;

    // False, and the incompatibility in DerniereErreur, when a remote
    // server cannot be administered by this console.
    bool VerifierCompatibilite(IInformationApplication* AInformationServeur);
    // "... ne peut pas administrer à distance ...", and the countries when
    // they differ.
    String MessageIncompatibilite(IInformationApplication& AInformationServeur);

    // The two actions' handlers.
    void ActualiserArretApplication();
    void ExecuterArretApplication();
    void ActualiserActionServiceWindows();
    void ExecuterActionServiceWindows();

    // --- Authentication (AuthentificationServeurSignale.cpp) -----------------------
    // The road of every protected action: True when the administrator may
    // go on (authenticated now or already).
    bool VerifierAuthentification() override;
    // True when the login dialog is still needed.
    bool SeLoguerParJeton(TypeJetonLogin& AJeton, std::uint32_t& AIdent, bool& ANecessiteCreation);
    // The challenge and response of a login; raises with the reason of a
    // refusal.
    void Authentifier(const String& ALogin, const String& AMotDePasse, TypeJetonLogin& AJeton,
                      std::uint32_t& AIdent, bool& ANecessiteCreation);
    // Deciphers and reads the server's answer, then keys the channel with
    // the secret it holds; raises "Ce serveur n'est pas authentique..."
    // when the answer does not read.
    void VerifierServeurAuthentique(IChiffreur& AChiffreur, const Octets& AReponse,
                                    std::uint32_t& AIdent, bool& ANecessiteCreation);
    // False when cancelled.
    bool CreerSuperAdministrateur(String& ALogin);
    void ReAuthentifier(std::uint32_t& AIdent, bool ANotifier);

    // --- Access ------------------------------------------------------------------------
    const String& GuidServeur() const { return FGuidServeur; }
    void SetGuidServeur(String AValeur) { FGuidServeur = std::move(AValeur); }
    const String& NomServiceWindows() const { return FNomServiceWindows; }
    void SetNomServiceWindows(String AValeur) { FNomServiceWindows = std::move(AValeur); }
    const String& Adresse() const { return FAdresse; }
    void SetAdresse(String AValeur) { FAdresse = std::move(AValeur); }
    const RefPtr<IInterlocuteur>& InterlocuteurDistant() const { return FInterlocuteurDistant; }
    TConnecteurServiceCommunication* Connecteur() const { return FConnecteur.get(); }
    TInterlocuteurServiceCommunication* Interlocuteur() const { return FInterlocuteur.get(); }
    TServiceReconnexionServeurAdministre* ServiceReconnexion() const {
        return FServiceReconnexion.get();
    }
    TAction* ActionArretApplication() const { return FActionArretApplication.get(); }
    TAction* ActionServiceWindows() const { return FActionServiceWindows.get(); }
    const RefPtr<IContexteExecution>& ContexteExecution() const { return FContexteExecution; }

protected:
    // The console lock as the connection events drive it (nil when the
    // console's lock does not offer it).
    RefPtr<IVerrouillageAdminAS> VerrouillageAdminAS() const;

private:
    // --- Connection's state ------------------------------------------------------------
    String FGuidServeur;
    String FNomServiceWindows;
    String FAdresse;
    RefPtr<IContexteExecution> FContexteExecution;
    RefPtr<TServiceReconnexionServeurAdministre> FServiceReconnexion;
    RefPtr<TConnecteurServiceCommunication> FConnecteur;
    RefPtr<TInterlocuteurServiceCommunication> FInterlocuteur;
    RefPtr<TAbonneInterlocuteurClient> FAbonneInterlocuteur;
    RefPtr<IInterlocuteur> FInterlocuteurDistant;
    RefPtr<IClientSvcMajSecondaire> FClientSvcMaj;
    RefPtr<TAction> FActionArretApplication;
    RefPtr<TAction> FActionServiceWindows;
    RefPtr<TPatienceInterlocuteurAS> FPatience;
    RefPtr<TAbonneClientSvcMajServeurAdministre> FAbonneClientSvcMaj;
    RefPtr<TAbonneNotificationsProgression> FAbonneProgression;
    RefPtr<TAbonneAdministrationApplicatifServeur> FAbonneAdministrationApplicatif;
    // ActiverConnexion has run for FInterlocuteurDistant: its proxies were
    // fetched (or failed to be), and its state can be read.
    bool FConnexionActivee = false;

    // --- Authentication's state --------------------------------------------------------
    // Steps of VerifierAuthentification: the token, else the dialog; then
    // the login subscribers and the first super-administrator. True when
    // logged in; ALogin is the login to announce (empty after a token).
    bool SeLoguerOuSaisir(TypeLoginChiffre& ALogin);
    // The login dialog, at most kTentativesAuthentification failed
    // attempts; False when cancelled or out of attempts.
    bool SaisirEtAuthentifier(TypeLoginChiffre& ALogin, TypeJetonLogin& AJeton,
                              std::uint32_t& AIdent, bool& ANecessiteCreation);
    // ReAuthentifier, telling whether the login went through.
    bool ReAuthentifierAvecResultat(std::uint32_t& AIdent, bool ANotifier);
    // A login answered by the server: the token kept, and the proxies asked
    // again, since a logged-in channel is offered more services.
    void ConserverJeton(const TypeJetonLogin& AJeton);
    void NotifierReussiteLogin(const TypeLoginChiffre& ALogin, const TypeJetonLogin& AJeton,
                               std::uint32_t AIdent);
    // The console lock's "always told" lock.
    void ForcerVerrouillage();
    // A service operation that failed: AModele shown with the service's
    // name.
    void SignalerEchecService(const ChaineRessource& AModele);
};

}  // namespace vx
