#pragma once
// An administered server: the entity of a server that the console
// administers through remote calls. On top of the entity it keeps the
// server's state and how it is shown (icon and text), the connection-error
// page, the memory of the administrator's login (enciphered), the user
// sessions of the console on that server, the subscribers to the server's
// events, the progress windows the server asked for, the connect action of
// the main window, and the lookup of the server's remote services by
// interface GUID, which every screen of a server uses.
//
// How the server is reached, connected and authenticated is the business of
// the derived classes: the state (GetEtat), the services (ServiceRecense,
// TryGetServiceDeGuid), the peer (GetInterlocuteur), the sessions' makers
// (InitialiserSessions) and the connect action's handlers stay abstract.
//
// Made with Creer. UI thread only; subscribers are called synchronously, in
// subscription order.

#include <cstdint>
#include <map>
#include <memory>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "console/entites/EntiteAdministrable.h"
#include "console/serveurs/AbonnesGestionServeurAdministre.vxd.h"
#include "console/serveurs/I_GestionServeurAdministre.h"
#include "foundation/progression/IProgression.h"
#include "foundation/services/I_Attente.h"
#include "invocation/routage/IInterlocuteur.h"
#include "serialisation/versions/Version.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "ui/window/actions/Actions.h"
#include "users/login/InfosLogin.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"
#include "users/sessionutilisateur/NotifieursSession.h"

namespace vx {

VX_RESOURCESTRING(GestionServeurAdministre_RS_Eteint, u"Eteint");
VX_RESOURCESTRING(GestionServeurAdministre_RS_Inaccessible, u"Inaccessible");
VX_RESOURCESTRING(GestionServeurAdministre_RS_Arrete, u"Arrêté");
VX_RESOURCESTRING(GestionServeurAdministre_RS_EnService, u"En service");
VX_RESOURCESTRING(GestionServeurAdministre_RS_ServiceWindowsArrete,
                  u"Le service Windows associé à ce serveur est arrêté, vous devez le redémarrer "
                  u"pour pouvoir piloter votre serveur");
VX_RESOURCESTRING(GestionServeurAdministre_RS_ServeurInaccessible, u"Le serveur est inaccessible.");
// Seven lines: the heading, four checks, the connection settings (the
// link's text) and the link to the last error.
VX_RESOURCESTRING(GestionServeurAdministre_RS_VeuillezVerifier,
                  u"Veuillez vérifier :\r\nque le serveur est démarré,\r\nque le serveur est "
                  u"administrable à distance,\r\nque votre adresse IP est autorisée sur le "
                  u"serveur,\r\nque cet applicatif est compatible avec le serveur,\r\nles "
                  u"paramètres de connexion\r\nVoir la dernière erreur");

// The states GetEtat answers (room for 8; 4 to 7 are never produced).
inline constexpr std::uint8_t kEtatServeurInaccessible = 0;
inline constexpr std::uint8_t kEtatServeurInaccessibleServiceInstalle = 1;
inline constexpr std::uint8_t kEtatServeurArrete = 2;
inline constexpr std::uint8_t kEtatServeurEnService = 3;

// The icons of the states shown.
inline constexpr char16_t kDiodeRouge[] = u"DiodeRouge";
inline constexpr char16_t kDiodeVerte[] = u"DiodeVerte";

// The identifier, in the error page, of the element that shows the last
// error when clicked.
inline constexpr char16_t kIdErreurConnexion[] = u"IDErreurConnexion";

// The main window's action group of the connect action.
inline constexpr std::int32_t kGroupeActionConnexion = 42;

// The longest wait, in ms, of ArreterApplication before it stops the
// server's application.
inline constexpr std::int64_t kAttenteArretApplication = 2000;

class TGestionActualisationMoteurAffichage;

class TGestionServeurAdministre
    : public Implements<TEntiteAdministrable, IGestionServeurAdministre> {
public:
    using Ancetre = Implements<TEntiteAdministrable, IGestionServeurAdministre>;

    // AInformationConsole: the console's identity; the server's expected
    // identity is the same with the kind AGenre. AHorloge: the ticks of the
    // entity's delays and of ArreterApplication's wait.
    TGestionServeurAdministre(RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
                              RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
                              RefPtr<IInformationApplication> AInformationConsole,
                              bool ACreationSuperAdministrateur, String AIcone, String AIconeGrande,
                              TypeGenreApplicationVelmont AGenre, RefPtr<IAttente> AAttente,
                              THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TGestionServeurAdministre() override;

    void AfterConstruction() override;

    // IGestionServeurAdministre
    RefPtr<IInvocateurMultiple> GetAbonnesGestionServeurAdministre() override {
        return FAbonnesGestionServeurAdministre.Invocateur();
    }
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override = 0;

    // Registers the sessions' identity makers and fillers with
    // GestionSessions.
    virtual void InitialiserSessions() = 0;
    // OnUpdate and OnExecute of ActionConnexion.
    virtual void ActualiserActionConnexion() = 0;
    virtual void ExecuterActionConnexion() = 0;
    // The state while the server is reachable.
    virtual std::uint8_t GetEtatActivite() { return kEtatServeurArrete; }
    // The state now (kEtatServeur...); a derived class stores it with
    // AffecterEtat.
    virtual std::uint8_t GetEtat() = 0;
    // The icon name and text of the state (both empty for a state
    // without them).
    virtual void GetDiodeEtLibelleEtat(String& ADiode, String& ALibelle);
    // The server offers that service.
    virtual bool ServiceRecense(const TGUID& AGuid) = 0;
    // False, never an exception, when the server does not offer it.
    virtual bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) = 0;
    // The peer to call for the functions of AAttributs.
    virtual RefPtr<IInterlocuteur> GetInterlocuteur(std::int32_t AAttributs) = 0;
    // Where the server's notifications of interface AType are heard: the
    // invoker of the peer they are delivered to (by default that of
    // GetInterlocuteur(0); nil without a peer).
    virtual RefPtr<IInvocateurMultiple> GetInvocateurNotifications(PTypeInfo AType);

    // TEntiteAdministrable
    // With True, the login is dropped as well: the login subscribers hear
    // SurDeLogin(True), the login token, the sessions and the memorised
    // login and password are forgotten.
    void SetAuthentificationNecessaire(bool AValeur) override;
    bool EstAccessible() override { return !EstInaccessible(); }
    // HTML for a remote server, plain text for a local one.
    String GetMessageErreurConnexion() override;

    bool EstInaccessible() { return GetEtat() < kEtatServeurArrete; }

    // Raises "Service non recensé %s" (EProxyNonRecense_GraveNePasIgnorer)
    // for a service the server does not offer.
    RefPtr<IInterface> GetServiceDeGuid(const TGUID& AGuid);
    template <Interface I>
    RefPtr<I> GetService() {
        RefPtr<I> service = Supports<I>(GetServiceDeGuid(I::IID));
        if (!service) LeverServiceNonRecense(I::IID);
        return service;
    }
    template <Interface I>
    bool TryGetService(RefPtr<I>& AService) {
        RefPtr<IInterface> service;
        AService = TryGetServiceDeGuid(I::IID, service) ? Supports<I>(service) : nullptr;
        return AService != nullptr;
    }

    // Stores both and tells SurModificationLibelles when one of them
    // changed.
    void AffecterLibelles(const String& ANom, const String& ADescription);
    // The labels dialog, then the entered labels sent to the server. A
    // failure of the call is shown in an error box; nothing changes here.
    void ModifierLibelles();
    // Stops the server's application and locks the console; swallows every
    // failure.
    void ArreterApplication();
    // Makes a tab current when there is none yet: that of AIdentifiant, or
    // the first visible one when it is hidden.
    void ActiverOnglet(const String& AIdentifiant);

    // Progress windows the server asked for, by its GUID for them.
    void AjouterProgression(const TGUID& AGuid, RefPtr<IProgression> AProgression);
    void EnleverProgression(const TGUID& AGuid);
    bool TryGetProgression(const TGUID& AGuid, RefPtr<IProgression>& AProgression) const;
    // One of them is shown.
    bool ProgressionEnCours() const;
    // Hides them all.
    void AnnulerProgressions();

    // Both kept enciphered.
    void MemoriserLogin(const String& ALogin, const String& AMotDePasse);
    // When both a login and a password are kept: both in clear, forgotten,
    // True. Otherwise empty texts, False, and what is kept stays.
    bool ExtraireLoginMemorise(String& ALogin, String& AMotDePasse);
    // A login, a password is kept.
    bool EstLoginMemorise() const { return !FLoginMemorise.FValeurChiffree.empty(); }
    bool EstMotDePasseMemorise() const { return !FMotDePasseMemorise.FValeurChiffree.empty(); }

    const RefPtr<IInformationApplication>& InformationConsole() const {
        return FInformationConsole;
    }
    const RefPtr<IInformationApplication>& InformationServeur() const {
        return FInformationServeur;
    }
    const TypeVersion& VersionConsole() const { return FVersionConsole; }
    const RefPtr<IAttente>& Attente() const { return FAttente; }
    bool EstAdministrateurWindows() const { return FEstAdministrateurWindows; }
    bool CreationSuperAdministrateurPossible() const {
        return FCreationSuperAdministrateurPossible;
    }
    bool EstSignale() const { return FEstSignale; }
    const String& DerniereErreur() const { return FDerniereErreur; }
    void SetDerniereErreur(String AValeur) { FDerniereErreur = std::move(AValeur); }
    const String& CheminExecutable() const { return FCheminExecutable; }
    void SetCheminExecutable(String AValeur) { FCheminExecutable = std::move(AValeur); }
    const TypeLoginChiffre& LoginSaisi() const { return FLoginSaisi; }
    void SetLoginSaisi(TypeLoginChiffre AValeur) { FLoginSaisi = std::move(AValeur); }
    std::uint8_t Etat() const { return FEtat; }
    TMemorisationJetonLogin& MemorisationJetonLogin() const { return *FMemorisationJetonLogin; }
    TGestionSessionCourante& SessionCourante() const { return *FSessionCourante; }
    TNotifieurChangementSession& NotifieurChangementSession() const {
        return *FNotifieurChangementSession;
    }
    TNotifieurEventImpactantSession& NotifieurEventImpactantSession() const {
        return *FNotifieurEventImpactantSession;
    }
    TGestionSessionsUtilisateurs& GestionSessions() const { return *FGestionSessions; }
    const TInvocateurMultiple<IAbonneGestionServeurAdministre>& AbonnesGestionServeurAdministre()
        const {
        return FAbonnesGestionServeurAdministre;
    }
    const TInvocateurMultiple<IAbonneEvenementLoginServeurAdministre>& AbonnesEvenementLogin()
        const {
        return FAbonnesEvenementLogin;
    }
    TAction* ActionConnexion() const { return FActionConnexion.get(); }

protected:
    // Stores the state and tells SurChangementEtat when it changed.
    void AffecterEtat(std::uint8_t AEtat);
    void SetEstSignale(bool AValeur) { FEstSignale = AValeur; }

private:
    [[noreturn]] static void LeverServiceNonRecense(const TGUID& AGuid);

    RefPtr<IInformationApplication> FInformationConsole;
    bool FCreationSuperAdministrateurPossible;
    TypeLoginChiffre FLoginSaisi;
    bool FEstSignale = false;
    String FCheminExecutable;
    String FDerniereErreur;
    RefPtr<IAttente> FAttente;
    bool FEstAdministrateurWindows = false;
    RefPtr<TMemorisationJetonLogin> FMemorisationJetonLogin;
    RefPtr<TGestionSessionCourante> FSessionCourante;
    RefPtr<TNotifieurChangementSession> FNotifieurChangementSession;
    RefPtr<TNotifieurEventImpactantSession> FNotifieurEventImpactantSession;
    RefPtr<TGestionSessionsUtilisateurs> FGestionSessions;
    TInvocateurMultiple<IAbonneGestionServeurAdministre> FAbonnesGestionServeurAdministre;
    TInvocateurMultiple<IAbonneEvenementLoginServeurAdministre> FAbonnesEvenementLogin;
    TypeVersion FVersionConsole;
    RefPtr<IInformationApplication> FInformationServeur;
    TypeLoginChiffre FLoginMemorise;
    TypeMotDePasseChiffre FMotDePasseMemorise;
    std::uint8_t FEtat = 0;
    std::map<TGUID, RefPtr<IProgression>> FProgressions;
    RefPtr<TAction> FActionConnexion;
    // Registered as the extension of its class (not owned there).
    RefPtr<TGestionActualisationMoteurAffichage> FActualisationMoteur;
};

// Met, and then for good, as soon as it is asked while the application
// stops, or the deferred-treatments manager has a treatment waiting, or
// more than kAttenteArretApplication ms have passed since it was made:
// what ArreterApplication waits for, so that what the console had queued
// runs before the server's application stops.
class TConditionAttenteTraitementDiffere
    : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    TConditionAttenteTraitementDiffere(RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
                                       THorlogeTicks AHorloge);
    bool AttenteTerminee(bool AArretEnCours, bool AAuRepos) override;

private:
    RefPtr<IGestionTraitementDiffere> FTraitementDiffere;
    THorlogeTicks FHorloge;
    std::int64_t FDebut;
    bool FAtteinte = false;
};

// Asks a server for the administrator's login once the main window can
// show it: queued by the main window, it does something only when, as it
// runs, the server is still there, needs authentication and is shown, and
// the application's main window is not minimised.
class TTraitementDiffereDeverrouillerGestionServeurAdministre
    : public TTraitementDiffereAbonneEntiteAdministrable {
public:
    explicit TTraitementDiffereDeverrouillerGestionServeurAdministre(
        TGestionServeurAdministre* AServeur);

protected:
    void ExecuterSurEntite(TEntiteAdministrable& AEntite) override;
};

// The extension of a server that keeps its tabs in step while it is shown:
// at each refresh pass the tab collection is updated, and the tab control
// rebuilds its tabs when something changed.
class TGestionActualisationMoteurAffichage : public Implements<TObjetInterfacable, IActualisable> {
    VX_CLASSE(TGestionActualisationMoteurAffichage, TObjetInterfacable)

public:
    explicit TGestionActualisationMoteurAffichage(TEntiteAdministrable* AEntite)
        : FEntite(AEntite) {}
    void Actualiser() override;

private:
    // The owner: the extension goes with it.
    TEntiteAdministrable* FEntite;
};

}  // namespace vx
