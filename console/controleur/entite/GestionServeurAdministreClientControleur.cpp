/*
 * Assembles the client side of one controller link, reports its status and takes it apart again.
 * The constructor chains the parts so that each receives those built before it: client, peer,
 * module, users base, login managers, then the state machine, which is started last. The
 * destructor works through them in stages, stopping the machine before it lets go of what the
 * machine was given. In between, the connect action, the captions and the lock test all go through
 * GetEtatConnexionControleur, which remembers its last answer in FEtatConnexion and tells
 * subscribers when a new one differs.
 */
#include "console/controleur/entite/GestionServeurAdministreClientControleur.h"

#include "console/controleur/entite/AbonnesClientControleur.h"
#include "console/messages/AfficheurMessagesServeurAS.h"
#include "console/messages/GestionASMessages.h"
#include "foundation/core/Exception.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "users/droits/QuiUTI.h"
#include "users/instanciation/InstanciateurBaseUTI.h"
#include "users/login/GestionnaireLoginClientVelmont.h"
#include "users/sessions/ConnexionServiceChiffrementAsymInterlocuteur.h"
#include "users/sessionutilisateur/RemplisseursSession.h"

namespace vx {

namespace {
constexpr char16_t kIconeConsoleChoixPlanning[] = u"IconeConsoleChoixPlanning";
constexpr char16_t kIconeConsoleChoixPlanning64[] = u"IconeConsoleChoixPlanning64";
// The users base's options, as the console's client copy has them.
constexpr std::uint8_t kOptionsBaseUtilisateursConsole = 2;
// The way a user's name is shown after the application's title.
constexpr std::uint8_t kModeLibelleUtilisateur = 5;
}  // namespace

// The base is initialised before the members, so AHorloge is passed to it first and only then
// moved into FHorloge. In the body the moved parameters are spent: use FHorloge, FPersistance and
// FSessionsHttp, or base accessors such as Attente() and Verrouillage().
TGestionServeurAdministreClientControleur::TGestionServeurAdministreClientControleur(
    RefPtr<IPersistanceParametresApplicatif> APersistance,
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
    RefPtr<IInformationApplication> AInformationApplication,
    RefPtr<IGestionGlobaleEvenements> AEvenementsGlobaux, String ACheminServeur,
    RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente, THorlogeTicks AHorloge)
    : TGestionServeurAdministre(std::move(AVerrouillage), std::move(ATraitementDiffere),
                                AInformationApplication, false, kIconeConsoleChoixPlanning,
                                kIconeConsoleChoixPlanning64, GAI_Controleur, AAttente, AHorloge),
      FHorloge(std::move(AHorloge)),
      FPersistance(std::move(APersistance)),
      FSessionsHttp(std::move(ASessionsHttp)) {
    SetNom(ChargerChaineRessource(ClientControleur_RS_GestionDesPlannings));

    // The client comes first because the peer's connector, the module, the login collaborators and
    // the machine are all handed this same object.
    FClient = Creer<TVxClient>(InformationConsole(), nullptr);
    FClient->SetPortDistant(kPortInitialClientControleur);
    FClient->SetKeepAlive(true);

    FInterlocuteur = Creer<TInterlocuteurReseau>(
        kAttributsInterlocuteurClientControleur,
        RefPtr<IConnecteurReseau>(Creer<TConnecteurReseau>(
            RefPtr<ICommuniquantReseau>(FClient.get()),
            RefPtr<IFabriqueInvocateursInterlocuteurs>(Creer<TFabriqueInvocateursInterlocuteurs>(
                kFlagsInvocateursClientControleur, Attente(),
                RefPtr<IGestionAttenteMaxInterlocuteur>(Creer<TTimeoutInterlocuteur>()))))),
        nullptr, false, nullptr, nullptr);
    FAbonneurInterlocuteur =
        Creer<TAbonneurInterlocuteur>(RefPtr<IInterlocuteur>(FInterlocuteur.get()));

    // The module and the machine need each other. The module is built now, without a machine,
    // because the login collaborators below use it; SetMachine closes the loop once the machine
    // exists.
    FModule = CreerPossede<TModuleClientControleurOV>(InformationConsole(), this, FClient.get(),
                                                      FHorloge);

    // Kept in a field because the destructor must pass the same subscriber, through the same
    // IAbonneInterlocuteur cast, to Desabonner.
    FAbonneInterlocuteur = Creer<TAbonneInterlocuteurClient>(this);
    FInterlocuteur->GetInvocateurAbonnes()->Abonner(
        static_cast<IAbonneInterlocuteur*>(FAbonneInterlocuteur.get()), false);

    // One provider over the peer serves the encryption, the users base's instantiator and the
    // login manager, so all three reach the same peer.
    RefPtr<IFournisseurInterlocuteur> fournisseur =
        Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(FInterlocuteur.get()));
    PGestionChiffrementAsym chiffrement(CreerGestionChiffrementAsymClient(fournisseur));
    RefPtr<IInstanciateurBase> instanciateur(Creer<TInstanciateurBaseUTIOVClient>(
        nullptr, nullptr, GestionSessions().GetAccesseurSessionCourante(),
        RefPtr<INotifieurEventImpactantSession>(&NotifieurEventImpactantSession()), chiffrement,
        kOptionsBaseUtilisateursConsole, fournisseur, kMasqueInterlocuteurClientControleur));
    // AEvenementsGlobaux may be null: the users base is then given a null event manager.
    FBaseUtilisateurs = Creer<TGestionBaseUtilisateurs>(
        InformationConsole(), instanciateur,
        AEvenementsGlobaux ? &AEvenementsGlobaux->GetGestionnaire() : nullptr, nullptr, nullptr,
        String(), false);
    // The login reads the server's users database into this pair: a holder
    // without one has nowhere to put it.
    FBaseUtilisateurs->CreerBase();
    FDroitsFonctionnels = Creer<TGestionDroitsFonctionnelsAdmin>(
        RefPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get()));

    FGestionnaireLogin = Creer<TManagerGestionnairesLoginClient>();
    {
        TypeCollaborateursLoginClient c;
        c.InformationApplication = InformationConsole();
        c.ModuleClient = RefPtr<IGestionDeconnexionApplicatif>(FModule->Deconnexion());
        c.Client = RefPtr<TVxClientServeur>(FClient.get());
        c.Sessions = RefPtr<IGestionSessionsUtilisateursComplete>(&GestionSessions());
        TModuleClientControleurOV* module = FModule.get();
        // The ident is read from the module at each call, not copied here, so the login sees the
        // value current at that moment. The lambda holds a bare pointer to the module; the
        // destructor lets go of FGestionnaireLogin before it resets FModule.
        c.IdentServeurDonnees = [module] { return module->GetIdentServeurDonnees(); };
        c.MemorisationJeton = RefPtr<IMemorisationJetonLogin>(&MemorisationJetonLogin());
        c.GestionBase = FBaseUtilisateurs.get();
        c.FournisseurInterlocuteur = fournisseur;
        FGestionnaireLogin->AjouterGestionnaire(
            IInfosLoginVelmont::IID,
            RefPtr<IGestionnaireLoginClient>(
                Creer<TGestionnaireLoginClientVelmont>(std::move(c), nullptr, false)));
    }

    // Shared with the machine: GetEtatConnexionControleur reads here whether a reconnection is
    // under way while the client itself is inactive.
    FInformations = Creer<TInformationsMachineAEtats>(false, FHorloge);
    FMachine = Creer<TMachineAEtatsClientControleurOV>(
        this, RefPtr<IInterlocuteur>(FInterlocuteur.get()), FClient.get(),
        RefPtr<IInformationsMachineAEtats>(FInformations.get()), Verrouillage(),
        RefPtr<IManagerGestionnairesLoginClient>(FGestionnaireLogin.get()),
        RefPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get()), FHorloge);
    FModule->SetMachine(RefPtr<IMachineAEtatsClientControleurOV>(FMachine.get()));
    FReponseLogin = Creer<TGestionReponseLoginClientControleur>(
        RefPtr<IManagerGestionnairesLoginClient>(FGestionnaireLogin.get()),
        RefPtr<IMachineAEtatsClientControleurOV>(FMachine.get()), this);

    // Copied before the next line moves the parameter away. In the opposite order CheminServeur()
    // could no longer be relied on to return the path.
    FCheminServeur = ACheminServeur;
    SetCheminExecutable(std::move(ACheminServeur));
    FAbonneLogin = Creer<TAbonneEvenementLogin>(this);
    AbonnesEvenementLogin().Abonner(FAbonneLogin.get());

    auto* messages = Creer<TGestionASMessages>(this);
    (void)messages;
    Creer<TAfficheurMessagesServeurAS>(this);

    // Needs both the peer and the module's Deconnexion(), so it can only be made after them.
    FNotificationsDeconnexion = std::make_unique<TGestionNotificationsDeconnexion>(
        RefPtr<IInterlocuteur>(FInterlocuteur.get()),
        RefPtr<INotifCSDeconnexion>(FModule->Deconnexion()), kFonctionsInterlocuteurControleur);

    // Last on purpose: from here the machine may act on the peer, the client and the login
    // managers, so all of them must already be wired.
    FMachine->Demarrer();
}

// Three steps have a try block of their own, so an error in one is passed to AbandonnerErreur
// under a distinct name and the teardown goes on. An exception leaving a destructor would end the
// program.
TGestionServeurAdministreClientControleur::~TGestionServeurAdministreClientControleur() {
    FAbonneurInterlocuteur = nullptr;
    try {
        MemorisationJetonLogin().Oublier();
        GestionSessions().Vider();
    } catch (...) {
        AbandonnerErreur(u"TGestionServeurAdministreClientControleur.Destroy");
    }
    // Destroyed before the peer is closed just below, so that this deliberate closing is not
    // handled as a lost link.
    FNotificationsDeconnexion.reset();
    try {
        FInterlocuteur->SetConnecte(false);
    } catch (...) {
        AbandonnerErreur(u"TGestionServeurAdministreClientControleur.Interlocuteur.SetConnecte");
    }
    // The subscriber stays registered while SetConnecte(false) runs above, and is removed only
    // afterwards.
    FInterlocuteur->GetInvocateurAbonnes()->Desabonner(
        static_cast<IAbonneInterlocuteur*>(FAbonneInterlocuteur.get()));
    FMachine->Arreter();
    AbonnesEvenementLogin().Desabonner(FAbonneLogin.get());
    // Users go before what they use: the login reply holder was given both the managers and the
    // machine, and the machine was given the managers. Once FMachine is null, EstConnecte answers
    // False and GetEtatConnexionControleur answers 0.
    FReponseLogin = nullptr;
    FMachine = nullptr;
    FDroitsFonctionnels = nullptr;
    FGestionnaireLogin = nullptr;
    FModule.reset();
    try {
        FClient->SetActif(false);
    } catch (...) {
        AbandonnerErreur(u"TGestionServeurAdministreClientControleur.Client.SetActif");
    }
}

// Moves a live link between two stages when the requirement changes. Turned on while the machine
// is in ECC_EnEdition, it sends it back to ECC_ConnecteAuControleur; turned off in that state, it
// advances it to ECC_ConnexionPrete. Other states are left alone. The range test depends on the
// order of the enumerators, here and in EstConnecte.
void TGestionServeurAdministreClientControleur::SetAuthentificationNecessaire(bool AValeur) {
    TGestionServeurAdministre::SetAuthentificationNecessaire(AValeur);
    // Without a machine only the base's flag changes.
    if (!FMachine) return;
    const TypeEtatClientControleurOV etat = FMachine->GetEtat();
    if (AValeur && etat >= ECC_ConnexionPrete && etat <= ECC_EnEdition)
        FMachine->SetEtat(ECC_ConnecteAuControleur);
    else if (!AValeur && etat == ECC_ConnecteAuControleur)
        FMachine->SetEtat(ECC_ConnexionPrete);
}

// Judged from the machine's state alone, without asking the client, so it can differ from the
// answer of GetEtatConnexionControleur. It announces nothing.
bool TGestionServeurAdministreClientControleur::EstConnecte() {
    if (!FMachine) return false;
    const TypeEtatClientControleurOV etat = FMachine->GetEtat();
    return etat >= ECC_ConnexionPrete && etat <= ECC_EnEdition;
}

// The user's name is added only if there is a current session, a users base and a TQuiUTI identity
// with a nonzero ident; if one is missing, the title is the version label by itself.
String TGestionServeurAdministreClientControleur::GetLibelleApplication() {
    String libelle = InformationApplication()->GetLibelleVersion(0, 2);
    RefPtr<ISessionUtilisateur> session = GestionSessions().GetSessionCourante();
    if (session && FBaseUtilisateurs && FBaseUtilisateurs->GetBaseUTI()) {
        if (auto* qui = dynamic_cast<TQuiUTI*>(session->GetQui());
            qui && qui->GetIdentUtilisateur() != 0) {
            // A user the base holds no record of has no name to show: the
            // title then stands alone rather than ending on " - ".
            const String nom = qui->GetLibelle(kModeLibelleUtilisateur);
            if (!nom.empty()) libelle += u" - " + nom;
        }
    }
    return libelle;
}

bool TGestionServeurAdministreClientControleur::VerifierAuthentification() {
    if (!AuthentificationNecessaire()) return true;
    // A lock is lifted only by the login itself, which the state machine
    // asks for once connected: answering True here would run the protected
    // action without any login.
    return false;
}

// The status is read before the base's test, so a change is noticed and announced even when the
// base answers False.
bool TGestionServeurAdministreClientControleur::VerrouillagePossible() {
    const std::uint8_t etat = GetEtatConnexionControleur();
    return TGestionServeurAdministre::VerrouillagePossible() && EtatControleurConnecte(etat);
}

void TGestionServeurAdministreClientControleur::InitialiserSessions() {
    // Called by the base's AfterConstruction, once the users base exists.
    RefPtr<IGestionBaseUtilisateurs> base(FBaseUtilisateurs.get());
    GestionSessions().AjouterInstanciateurQui(Creer<TInstanciateurQuiAdministratifASUTI>(base));
    GestionSessions().AjouterRemplisseurSession(
        Creer<TRemplisseurSessionAdministratifASUTIOV>(base));
}

// The caption names what the next click will do: status 2 offers to interrupt, 3 and 4 to
// disconnect, 0 and 1 to connect.
void TGestionServeurAdministreClientControleur::ActualiserActionConnexion() {
    TAction* action = ActionConnexion();
    if (!action) return;
    switch (GetEtatConnexionControleur()) {
        case kEtatControleurEnRecherche:
            action->SetCaption(ChargerChaineRessource(ClientControleur_RS_Interrompre));
            break;
        case kEtatControleurConnecte:
        case kEtatControleurLogue:
            action->SetCaption(ChargerChaineRessource(ClientControleur_RS_SeDeconnecter));
            break;
        default:
            action->SetCaption(ChargerChaineRessource(ClientControleur_RS_SeConnecter));
            break;
    }
    // Enabled in every state, searching included, since the same action is what interrupts a
    // search.
    action->SetEnabled(true);
}

// Authentication is consulted only in status 3, connected but not logged in. There, if it is
// required, the click does nothing; in statuses 0, 1, 2 and 4 the toggle runs at once.
void TGestionServeurAdministreClientControleur::ExecuterActionConnexion() {
    if (GetEtatConnexionControleur() != kEtatControleurConnecte || VerifierAuthentification())
        BasculerConnexion();
}

// Callers must be ready for a null result, which is what they get when there is no peer.
RefPtr<IInterlocuteur> TGestionServeurAdministreClientControleur::GetInterlocuteur(
    std::int32_t AAttributs) {
    if (!FInterlocuteur) return nullptr;
    return TrouverInterlocuteurConnecte(FInterlocuteur.get(), AAttributs);
}

// An active client gives 2 until it is connected, then 4 if the machine is in ECC_EnEdition and 3
// otherwise. An inactive client still gives 2 while a reconnection is active, so the wait between
// two attempts does not show as idle; without one it gives 1. FInformations needs no null test,
// being made just before the machine.
std::uint8_t TGestionServeurAdministreClientControleur::GetEtatConnexionControleur() {
    std::uint8_t etat;
    if (!FInterlocuteur || !FClient || !FMachine)
        etat = kEtatControleurSansInterlocuteur;
    else if (FClient->EstActif()) {
        if (!FClient->EstConnecte())
            etat = kEtatControleurEnRecherche;
        else
            etat = FMachine->GetEtat() == ECC_EnEdition ? kEtatControleurLogue
                                                        : kEtatControleurConnecte;
    } else
        etat = FInformations->EstReconnexionActive() ? kEtatControleurEnRecherche
                                                     : kEtatControleurDeconnecte;
    if (etat != FEtatConnexion) {
        // Stored before the broadcast: a subscriber that asks for the status again from its
        // handler finds it equal and starts no second announcement. With the other order it would
        // recurse. As the field starts at 0, a first answer of 1 is already a change.
        FEtatConnexion = etat;
        AbonnesGestionServeurAdministre().GetDiffuseur()->SurChangementEtat(
            RefPtr<IGestionServeurAdministre>(this));
    }
    return etat;
}

// Each link of the chain is tested, so a module without a data server ident, or a base without its
// data-servers table, gives 0 instead of a null access.
std::uint32_t TGestionServeurAdministreClientControleur::GetNumeroServeurDonnees() {
    if (!FModule || FModule->GetIdentServeurDonnees() == 0 || !FBaseUtilisateurs) return 0;
    TBaseXiUTI* base = FBaseUtilisateurs->GetBaseUTI();
    if (!base || !base->ServeurDonnees) return 0;
    return base->ServeurDonnees->GetNumeroDIdent(FModule->GetIdentServeurDonnees());
}

// Only statuses 3 and 4 read as connected; a search in progress shows the disconnected text.
// Asking for the label can itself announce a change, through GetEtatConnexionControleur.
String TGestionServeurAdministreClientControleur::GetLibelleEtatConnexion() {
    const std::uint8_t etat = GetEtatConnexionControleur();
    return EtatControleurConnecte(etat)
               ? ChargerChaineRessource(ClientControleur_RS_ConnecteAuControleur)
               : ChargerChaineRessource(ClientControleur_RS_DeconnecteDuControleur);
}

}  // namespace vx
