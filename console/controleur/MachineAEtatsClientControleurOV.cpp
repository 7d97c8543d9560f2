#include "console/controleur/MachineAEtatsClientControleurOV.h"

#include "console/controleur/AbonnementEvenementClient.h"
#include "console/controleur/DialogueLoginClientControleur.h"
#include "console/controleur/GestionVerificationMDPReseau.h"
#include "console/controleur/MessageClientControleur.h"
#include "console/controleur/PiloteMachineAEtatsClientControleurOV.h"
#include "console/controleur/TraceEtatsClientControleur.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/services/ServicesApplication.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/forms/dialogues/PileMessagesEnAttente.h"
#include "users/login/InfosLogin.h"

namespace vx {

TMachineAEtatsClientControleurOV::TMachineAEtatsClientControleurOV(
    TGestionServeurAdministre* AEntite, RefPtr<IInterlocuteur> AInterlocuteur, TVxClient* AClient,
    RefPtr<IInformationsMachineAEtats> AInformations,
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IManagerGestionnairesLoginClient> AGestionnaireLogin,
    RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs, THorlogeTicks AHorloge)
    : FEntite(AEntite),
      FInterlocuteur(std::move(AInterlocuteur)),
      FClient(AClient),
      FInformations(std::move(AInformations)),
      FGestionnaireLogin(std::move(AGestionnaireLogin)),
      FBaseUtilisateurs(std::move(ABaseUtilisateurs)),
      FVerrouillage(std::move(AVerrouillage)),
      FHorloge(std::move(AHorloge)),
      FAbonnes(CreerInvocateurMultiple(
          TypeInfoDe<IAbonneChangementEtatMachineAEtatsClientControleurOV>(), geiAbandonner)) {
    FInformations->SetReconnexionDemandee(true);
    FTrace = OuvrirTraceEtatsClientControleur();
    FVerification =
        Creer<TGestionVerificationMDPReseau>(static_cast<IGestionVerificationMDPReseau*>(this));
    FDialogueLogin = std::make_unique<TDialogueLoginClientControleur>(
        RefPtr<IGestionVerificationMDPReseau>(FVerification.get()));
    FPilote = Creer<TPiloteMachineAEtatsClientControleurOV>([this] { return Executer(); });
    TServicesApplication::Ajouter(FPilote.get(), dsiIdle, psiIndifferent, true);
}

TMachineAEtatsClientControleurOV::~TMachineAEtatsClientControleurOV() {
    TServicesApplication::Enlever(FPilote.get());
    // A subscription left by an owner that never called Arreter would
    // call a machine gone.
    if (FAbonne) AbonnerClient(false);
    FVerification->Detacher();
}

// --- State --------------------------------------------------------------------------------

void TMachineAEtatsClientControleurOV::SetEtat(TypeEtatClientControleurOV AEtat) {
    const TypeEtatClientControleurOV ancien = FEtat;
    FEtat = AEtat;
    if (AEtat == ECC_ConnexionPrete) FDebutAttentePair = FHorloge();
    TracerPassageEtat(FTrace.get(), ancien, AEtat);
    FAbonnes.GetDiffuseur()->SurChangementEtat(ancien, AEtat);
}

bool TMachineAEtatsClientControleurOV::SetPilotageActif(bool AActif) {
    const bool actif = FPilote->EstActif();
    FPilote->SetActif(AActif);
    return actif;
}

// --- Subscription to the client ---------------------------------------------------------

void TMachineAEtatsClientControleurOV::Demarrer() {
    if (FAbonne) return;
    AbonnerClient(true);
    FAbonne = true;
}

void TMachineAEtatsClientControleurOV::Arreter() {
    if (!FAbonne) return;
    AbonnerClient(false);
    FAbonne = false;
}

void TMachineAEtatsClientControleurOV::AbonnerClient(bool AAbonner) {
    TGestionnaireInvocateursMultiples* evenements = FClient->GetGestionnaireEvenements();
    if (!evenements) return;
    using Machine = TMachineAEtatsClientControleurOV;
    AbonnerEvenementClient(
        *evenements,
        TypePtrMethode<TEvenementChangementActivationTcp>::De<&Machine::SurChangementActivationTcp>(
            this),
        AAbonner);
    AbonnerEvenementClient(
        *evenements,
        TypePtrMethode<TEvenementConnexionServeur>::De<&Machine::SurConnexionServeur>(this),
        AAbonner);
    AbonnerEvenementClient(
        *evenements,
        TypePtrMethode<TEvenementDeconnexionServeur>::De<&Machine::SurDeconnexionServeur>(this),
        AAbonner);
}

void TMachineAEtatsClientControleurOV::SurChangementActivationTcp(bool AActive) {
    if (AActive) SetEtat(ECC_EnCoursDeConnexion);
}

void TMachineAEtatsClientControleurOV::SurConnexionServeur() {
    SetEtat(ECC_ConnecteAuControleur);
}

void TMachineAEtatsClientControleurOV::SurDeconnexionServeur(String) {
    if (FEntite->EstAffichee()) TSingletonGestionSaisies::SortirSiEnSaisie(false);
    if (FEtat != ECC_SuspendreRecherche) SetEtat(ECC_DeconnecteDuControleur);
}

// --- The login dialog's calls -------------------------------------------------------------

void TMachineAEtatsClientControleurOV::GetInfosConnexion(String& ATitre, TypeLoginChiffre& ALogin,
                                                         bool& ALoginModifiable) {
    ATitre.clear();
    // A login never typed is the empty one, enciphered: the dialog shows
    // it in clear.
    ALogin = FEntite->LoginSaisi().FValeurChiffree.empty() ? TypeLoginChiffre::Create(u"")
                                                           : FEntite->LoginSaisi();
    ALoginModifiable = true;
}

void TMachineAEtatsClientControleurOV::VerifierLoginEtMotDePasse(
    const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse) {
    FLogin = ALogin;
    RefPtr<IGestionNetBaseUtilisateurs> base =
        Supports<IGestionNetBaseUtilisateurs>(FBaseUtilisateurs);
    RefPtr<TInfosLoginVelmont> infos = Creer<TInfosLoginVelmont>(
        String(), GBD_BasePubliee, String(), ALogin, AMotDePasse, ML_ModeAdministratif, ML_Standard,
        DemandeInvite, DJ_Non, base.get());
    FInformations->SetInfosLogin(
        RefPtr<IInfosLogin>(static_cast<IInfosLoginVelmont*>(infos.get())));
    SetEtat(ECC_LoginSaisi);
}

void TMachineAEtatsClientControleurOV::AbandonnerConnexion() {
    SetEtat(ECC_SuspendreRecherche);
}

TDlgVerificationMDP* TMachineAEtatsClientControleurOV::DialogueLogin() const {
    return FDialogueLogin->Dialogue();
}

void TMachineAEtatsClientControleurOV::AfficherDialogueLogin(bool AAfficher,
                                                             bool AAutoriserSaisie) {
    FDialogueLogin->Afficher(AAfficher, AAutoriserSaisie);
}

// --- The tick -----------------------------------------------------------------------------

bool TMachineAEtatsClientControleurOV::Executer() {
    if (!FAbonne || MessageEnCoursDAffichage() || FEnCours) return true;
    // Held, and declared first so that it goes last: a subscriber told of
    // a change may release the machine, and the flag below is cleared in
    // it on the way out.
    RefPtr<TMachineAEtatsClientControleurOV> garde(this);
    FEnCours = true;
    TGardeSortie sortie([this] { FEnCours = false; });
    const TypeEtatClientControleurOV avant = FEtat;
    ExecuterEtat();
    if (FEtat == avant) return true;
    FEntite->AbonnesGestionServeurAdministre().GetDiffuseur()->SurChangementEtat(
        RefPtr<IGestionServeurAdministre>(static_cast<IGestionServeurAdministre*>(FEntite)));
    return false;
}

void TMachineAEtatsClientControleurOV::ExecuterEtat() {
    switch (FEtat) {
        case ECC_SuspendreRecherche:
            SuspendreRecherche();
            break;
        case ECC_DeconnecteDuControleur:
            VerifierCible();
            break;
        case ECC_ControleurTrouveOuDeconnecteDuServeur:
            TenterConnexion();
            break;
        case ECC_ConnexionPrete:
            PreparerConnexion();
            break;
        case ECC_EnCoursDeSaisieDuLogin:
            ControlerSaisieLogin();
            break;
        case ECC_LoginSaisi:
            EnvoyerLogin();
            break;
        case ECC_Logue:
            FinirLogin();
            break;
        default:
            break;
    }
}

void TMachineAEtatsClientControleurOV::SuspendreRecherche() {
    AfficherDialogueLogin(false, false);
    try {
        FClient->Desactiver(TypeContexteDesactivation{}, true);
    } catch (...) {
        // The state is set below whatever the client says.
        AbandonnerErreur(u"TMachineAEtatsClientControleurOV.SuspendreRecherche");
    }
    FInformations->SetReconnexionDemandee(false);
    SetEtat(ECC_RechercheSuspendue);
}

void TMachineAEtatsClientControleurOV::VerifierCible() {
    AfficherDialogueLogin(false, false);
    if (!FRechercheBloquee && FClient->GetPortDistant() != 0 &&
        !FClient->GetAdresseDistant().empty())
        SetEtat(ECC_ControleurTrouveOuDeconnecteDuServeur);
    else
        SetEtat(ECC_SuspendreRecherche);
}

void TMachineAEtatsClientControleurOV::TenterConnexion() {
    if (!FInformations->TentativeReconnexionDue(kDelaiTentativesClientControleurMinutes, 0, false))
        return;
    FInformations->NoterTentativeReconnexion();
    SetEtat(ECC_EnCoursDeConnexion);
    AfficherDialogueLogin(false, false);
    try {
        FClient->Activer(TypeContexteActivation{}, false);
    } catch (...) {
        // The client's own events report a failed connection.
        AbandonnerErreur(u"TMachineAEtatsClientControleurOV.TenterConnexion");
    }
}

void TMachineAEtatsClientControleurOV::PreparerConnexion() {
    // The server announces its peer just after its host record: until it
    // is there the connection is not ready yet (a lost connection moves
    // the machine on its own). A server that never announces it would
    // hold the console here for good: past the wait, the search stops.
    const RefPtr<IInterlocuteur> distant =
        TrouverInterlocuteurConnecte(FInterlocuteur.get(), kFonctionsLoginClientControleur);
    if (!distant) {
        if (FHorloge() - FDebutAttentePair > kAttentePairClientControleurMs)
            SetEtat(ECC_SuspendreRecherche);
        return;
    }
    try {
        // Once per connection: a new connection brings a new peer.
        if (!distant->ProxiesActifs()) {
            distant->SetContexteSerialisation(RefPtr<IContexteSerialisation>(
                Creer<TContexteSerialisationMemorisationJeton>(RefPtr<IInterface>(
                    static_cast<IMemorisationJetonLogin*>(&FEntite->MemorisationJetonLogin())))));
            distant->ActiverProxies(&FInterlocuteur->GetGestionnaireInvocateursMultiples());
        }
    } catch (...) {
        SetEtat(ECC_SuspendreRecherche);
        return;
    }
    if (!FEntite->EstAffichee()) return;
    SetEtat(ECC_EnCoursDeSaisieDuLogin);
    AfficherDialogueLogin(true, true);
}

void TMachineAEtatsClientControleurOV::ControlerSaisieLogin() {
    if (FEntite->EstAffichee()) return;
    AfficherDialogueLogin(false, false);
    SetEtat(ECC_ConnexionPrete);
}

void TMachineAEtatsClientControleurOV::EnvoyerLogin() {
    const RefPtr<IInfosLogin> infos = FInformations->GetInfosLogin();
    // Nothing to send: waiting for a reply would leave the dialog disabled
    // for good; the login is asked again instead.
    if (!infos) {
        RedemanderLogin();
        return;
    }
    SetEtat(ECC_EnCoursDeLogin);
    AfficherDialogueLogin(true, false);
    infos->SetModeLogin(ML_ModeAdministratif);
    infos->SetStatutDemande(DemandeInvite);
    infos->SetDemandeJeton(DJ_Non);
    try {
        // The outcome comes back through the login-reply handler, before
        // the call returns. A refusal that no reply reached leaves nothing
        // to wait for.
        if (!FGestionnaireLogin->SeLoguer(infos.get()) && FEtat == ECC_EnCoursDeLogin)
            RedemanderLogin();
    } catch (const Exception& E) {
        // A refusal before any answer (the server's temporary lock-out):
        // left to the idle services it would be lost, the dialog staying
        // disabled for good. The administrator reads it and the search
        // stops, as for a refused login.
        SetEtat(ECC_SuspendreRecherche);
        AfficherMessageClientControleur(FEntite, E.Message(), String());
    }
}

void TMachineAEtatsClientControleurOV::RedemanderLogin() {
    AfficherDialogueLogin(false, false);
    SetEtat(ECC_ConnexionPrete);
}

void TMachineAEtatsClientControleurOV::FinirLogin() {
    AfficherDialogueLogin(false, false);
    FEntite->AbonnesEvenementLogin().GetDiffuseur()->SurMemorisationLogin(LoginEnEchange(FLogin));
    FVerrouillage->Verrouiller(false);
    SetEtat(ECC_EnEdition);
}

}  // namespace vx
