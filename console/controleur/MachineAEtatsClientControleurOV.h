#pragma once
// TMachineAEtatsClientControleurOV: the state machine of the console's link
// to the controller (or to a data server reached directly) outside remote
// administration. It decides when the controller client is activated and
// deactivated, when the login dialog shows, when the login is sent and when
// the console is unlocked.
//
// Three sources move it, all on the UI thread:
// - its tick (Executer), an idle service of the main loop, which acts on
//   the current state: 0 deactivates the client and stops the search (to
//   1); 2 checks that a target is known (to 4, else 0); 4 activates the
//   client when an attempt is due, at once for the first of a search and
//   then at least 15 s apart (to 5); 7 waits for the server's peer of the
//   users base (to 0 when it is not there after 15 s), prepares it (to 0
//   when that fails) and, once the entity is shown, opens the login dialog
//   (to 9); 9 goes back to 7 when the entity is hidden; 10 sends the login
//   typed (to 11; back to 7 when there is none, or when it was refused
//   with no reply); 12 finishes the
//   login and unlocks the console (to 13);
// - the client's events once Demarrer subscribed: activation (to 5),
//   connection (to 6), disconnection (to 2, unless a stop is asked);
// - its collaborators, through SetEtat (the module, the login-reply
//   handler, the entity) and the login dialog (OK to 10, Cancel to 0).
//
// Every SetEtat is traced ("Passage de ECC_x à ECC_y", also for the same
// state) and announced to the machine's subscribers. A tick that changed
// the state announces the entity's change to the entity's subscribers and
// answers False, so that the idle services run again at once. The tick does
// nothing before Demarrer, while a skinned message is on screen or inside
// itself.

#include <memory>

#include "console/controleur/I_MachineAEtatsClientControleurOV.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "console/users/GestionVerificationMDPReseau.h"
#include "foundation/time/HorlogeTicks.h"
#include "foundation/traces/TraceSimple.h"
#include "invocation/routage/IInterlocuteur.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/connexion/VxClient.h"
#include "users/login/GestionnairesLoginClient.h"
#include "users/login/InformationsMachineAEtats.h"

namespace vx {

class TDialogueLoginClientControleur;
class TDlgVerificationMDP;
class TGestionVerificationMDPReseau;
class TPiloteMachineAEtatsClientControleurOV;

// The functions of the peer that serves the users base and the login.
inline constexpr std::int32_t kFonctionsLoginClientControleur = 8;
// Attempts of a search: every quarter of a minute, no time limit, no
// doubling of the wait.
inline constexpr double kDelaiTentativesClientControleurMinutes = 0.25;
// How long a ready connection waits for that peer before the search
// stops (ms, on the machine's clock).
inline constexpr std::int64_t kAttentePairClientControleurMs = 15000;

class TMachineAEtatsClientControleurOV
    : public Implements<TObjetInterfacable, IMachineAEtatsClientControleurOV,
                        IGestionVerificationMDPReseau> {
public:
    // Not owned: AEntite and AClient, which the entity owns and keeps past
    // the machine. The state is ECC_DeconnecteDuControleur and the search
    // active; the tick is registered with the application services, and
    // waits for Demarrer. AHorloge times the wait for the server's peer.
    TMachineAEtatsClientControleurOV(
        TGestionServeurAdministre* AEntite, RefPtr<IInterlocuteur> AInterlocuteur,
        TVxClient* AClient, RefPtr<IInformationsMachineAEtats> AInformations,
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IManagerGestionnairesLoginClient> AGestionnaireLogin,
        RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs,
        THorlogeTicks AHorloge = HorlogeTicksSysteme());

    // IMachineAEtatsClientControleurOV
    RefPtr<IInvocateurMultiple> GetAbonnes() override { return FAbonnes.Invocateur(); }
    bool OperationReserveeA() override { return false; }
    bool OperationReserveeB(String& AValeur) override {
        AValeur.clear();
        return false;
    }
    TypeEtatClientControleurOV GetEtat() override { return FEtat; }
    void SetEtat(TypeEtatClientControleurOV AEtat) override;
    void SetRechercheBloquee(bool AValeur) override { FRechercheBloquee = AValeur; }
    bool GetRechercheBloquee() override { return FRechercheBloquee; }
    void Demarrer() override;
    void Arreter() override;
    bool SetPilotageActif(bool AActif) override;

    // IGestionVerificationMDPReseau, the login dialog's calls: the login
    // the entity remembers, editable, the dialog's own caption; OK keeps the
    // login and makes the login information (to ECC_LoginSaisi); Cancel
    // stops (to ECC_SuspendreRecherche).
    void GetInfosConnexion(String& ATitre, TypeLoginChiffre& ALogin,
                           bool& ALoginModifiable) override;
    void VerifierLoginEtMotDePasse(const TypeLoginChiffre& ALogin,
                                   const TypeMotDePasseChiffre& AMotDePasse) override;
    void AbandonnerConnexion() override;

    // The tick: True when the state did not change.
    bool Executer();
    void AfficherDialogueLogin(bool AAfficher, bool AAutoriserSaisie);

    bool EstAbonne() const { return FAbonne; }
    const TypeLoginChiffre& Login() const { return FLogin; }
    // Nil before the dialog was first shown.
    TDlgVerificationMDP* DialogueLogin() const;
    TTraceSimple* Trace() const { return FTrace.get(); }

protected:
    ~TMachineAEtatsClientControleurOV() override;

private:
    void ExecuterEtat();
    void SuspendreRecherche();
    void VerifierCible();
    void TenterConnexion();
    void PreparerConnexion();
    void ControlerSaisieLogin();
    void EnvoyerLogin();
    // Back to ECC_ConnexionPrete, dialog hidden: the tick asks again.
    void RedemanderLogin();
    void FinirLogin();

    void SurChangementActivationTcp(bool AActive);
    void SurConnexionServeur();
    void SurDeconnexionServeur(String ANomCanal);
    void AbonnerClient(bool AAbonner);

    TGestionServeurAdministre* FEntite;
    RefPtr<IInterlocuteur> FInterlocuteur;
    TVxClient* FClient;
    RefPtr<IInformationsMachineAEtats> FInformations;
    RefPtr<IManagerGestionnairesLoginClient> FGestionnaireLogin;
    RefPtr<IGestionBaseUtilisateurs> FBaseUtilisateurs;
    RefPtr<IVerrouillageAdministrationAuthentification> FVerrouillage;
    THorlogeTicks FHorloge;
    // Since when ECC_ConnexionPrete waits for the server's peer.
    std::int64_t FDebutAttentePair = 0;
    TypeEtatClientControleurOV FEtat = ECC_DeconnecteDuControleur;
    bool FRechercheBloquee = false;
    bool FAbonne = false;
    bool FEnCours = false;
    TypeLoginChiffre FLogin;
    std::unique_ptr<TTraceSimple> FTrace;
    TInvocateurMultiple<IAbonneChangementEtatMachineAEtatsClientControleurOV> FAbonnes;
    RefPtr<TPiloteMachineAEtatsClientControleurOV> FPilote;
    RefPtr<TGestionVerificationMDPReseau> FVerification;
    std::unique_ptr<TDialogueLoginClientControleur> FDialogueLogin;
};

}  // namespace vx
