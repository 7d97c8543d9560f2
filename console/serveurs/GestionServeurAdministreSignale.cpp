#include "console/serveurs/GestionServeurAdministreSignale.h"

#include <utility>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/IdentiteProtection.h"
#include "application/identite/InformationApplication.h"
#include "application/services/ServiceControlManager.h"
#include "console/messages/AfficheurMessagesServeurAS.h"
#include "console/serveurs/AbonnesServeurSignale.h"
#include "console/serveurs/ConfigAdminServicesWindows.h"
#include "console/serveurs/GestionASMessagesServeur.h"
#include "database/session/I_MessagesServeur.vxd.h"
#include "foundation/lignecommande/ImplContexteExecution.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Format.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/communication/UtilitaireInterlocuteursDistants.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "serialisation/contexte/ContexteSerialisation.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/droits/Droits.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/sessionutilisateur/I_SessionUtilisateur.h"

namespace vx {

namespace {

// The functions of the peer that carries the server's application and
// its identity.
constexpr std::int32_t kFonctionsIdentifiees =
    kFonctionApplicationServeur | kFonctionServeurIdentifie;
// The invokers the connector's factory makes answer the server's calls
// back and its notifications.
constexpr std::int32_t kFonctionsInvocateurs = 128;
// The functions of the console's own peer.
constexpr std::int32_t kFonctionsConsole = 1024;
// The state of a running service (TServiceControlManager::EtatDuServiceNT).
constexpr std::uint32_t kServiceDemarre = 4;
// The numbers of the versions a remote server and the console must share.
constexpr int kNumerosCompatibilite = 3;
constexpr int kNumerosMemeApplication = 2;
// The permission of IDroitAdministrationServeur that lets an administrator
// stop the server's application or its service.
constexpr std::uint32_t kPermissionArretServeur = 3;

template <class I>
RefPtr<IInvocateurMultiple> InvocateurDe(TInterlocuteurServiceCommunication& APeer) {
    return APeer.GetGestionnaireInvocateursMultiples().GetInvocateurMultiple(TypeInfoDe<I>());
}

}  // namespace

TGestionServeurAdministreSignale::TGestionServeurAdministreSignale(
    RefPtr<IInstanciateurPointDAttache> APointDAttache, bool AAvecContexte, String AGuidServeur,
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
    RefPtr<IInformationApplication> AInformationConsole,
    RefPtr<IClientSvcMajSecondaire> AClientSvcMaj, bool ACreationSuperAdministrateur, String AIcone,
    String AIconeGrande, TypeGenreApplicationVelmont AGenre, RefPtr<IAttente> AAttente,
    THorlogeTicks AHorloge)
    : TGestionServeurAdministre(std::move(AVerrouillage), std::move(ATraitementDiffere),
                                std::move(AInformationConsole), ACreationSuperAdministrateur,
                                std::move(AIcone), std::move(AIconeGrande), AGenre, AAttente,
                                AHorloge),
      FGuidServeur(std::move(AGuidServeur)) {
    FServiceReconnexion = Creer<TServiceReconnexionServeurAdministre>(this, AHorloge);
    TServicesApplication::Ajouter(FServiceReconnexion.get(), dsiIdle, psiIndifferent, true);

    FPatience = Creer<TPatienceInterlocuteurAS>(this);
    RefPtr<IFabriqueInvocateursInterlocuteurs> fabrique(Creer<TFabriqueInvocateursInterlocuteurs>(
        kFonctionsInvocateurs, AAttente, RefPtr<IGestionAttenteMaxInterlocuteur>(FPatience)));

    RefPtr<IPointDAttacheCanauxCommunication> point;
    SetEstLocal(false);
    if (APointDAttache) {
        SetEstLocal(APointDAttache->EstLocal());
        point = APointDAttache->CreerPointDAttache();
    }
    // Only a remote server can be newer than the console's update client.
    if (!EstLocal()) FClientSvcMaj = std::move(AClientSvcMaj);

    FConnecteur = Creer<TConnecteurServiceCommunication>(std::move(point), AAttente, fabrique,
                                                         kVersionTrameCanal);
    FInterlocuteur = Creer<TInterlocuteurServiceCommunication>(
        kFonctionsConsole, RefPtr<IConnecteurServiceCommunication>(FConnecteur.get()), nullptr,
        true, nullptr, nullptr);

    FAbonneInterlocuteur = Creer<TAbonneInterlocuteurClient>(this);
    FInterlocuteur->GetInvocateurAbonnes()->Abonner(
        static_cast<IAbonneInterlocuteur*>(FAbonneInterlocuteur.get()), false);

    if (!FGuidServeur.empty()) {
        FContexteExecution =
            CreerContexteExecution(u"Serveur", AAvecContexte ? 1 : 0, FGuidServeur, false, false);
        SetDossierSpecial(RefPtr<IDossierSpecial>(
            Creer<TDossierSpecial>(InformationServeur().get(), FContexteExecution.get(), nullptr)));
    }
    SetEstSignale(true);

    FAbonneClientSvcMaj = Creer<TAbonneClientSvcMajServeurAdministre>();
    FAbonneProgression = Creer<TAbonneNotificationsProgression>(this);
    FAbonneAdministrationApplicatif = Creer<TAbonneAdministrationApplicatifServeur>(this);
    InvocateurDe<IAbonneClientSvcMaj>(*FInterlocuteur)
        ->Abonner(static_cast<IAbonneClientSvcMaj*>(FAbonneClientSvcMaj.get()), false);
    InvocateurDe<IFabriqueProgressionAsync>(*FInterlocuteur)
        ->Abonner(static_cast<IFabriqueProgressionAsync*>(FAbonneProgression.get()), false);
    InvocateurDe<INotifieurCSAdministrationApplicatifServeur>(*FInterlocuteur)
        ->Abonner(static_cast<INotifieurCSAdministrationApplicatifServeur*>(
                      FAbonneAdministrationApplicatif.get()),
                  false);

    FActionArretApplication = Creer<TAction>();
    FActionArretApplication->GroupIndex = kGroupeActionArretApplication;
    FActionArretApplication->OnUpdate = [this](TAction*) { ActualiserArretApplication(); };
    FActionArretApplication->OnExecute = [this](TAction*) { ExecuterArretApplication(); };
    FActionServiceWindows = Creer<TAction>();
    FActionServiceWindows->GroupIndex = kGroupeActionServiceWindows;
    FActionServiceWindows->OnUpdate = [this](TAction*) { ActualiserActionServiceWindows(); };
    FActionServiceWindows->OnExecute = [this](TAction*) { ExecuterActionServiceWindows(); };

    // Both owned by the entity once made.
    Creer<TGestionASMessagesServeur>(this);
    Creer<TAfficheurMessagesServeurAS>(this);
}

void TGestionServeurAdministreSignale::AfterConstruction() {
    TGestionServeurAdministre::AfterConstruction();
    // Here rather than in the constructor: the connection events the first
    // attempt delivers find the entity whole.
    Connecter();
}

TGestionServeurAdministreSignale::~TGestionServeurAdministreSignale() {
    TServicesApplication::Enlever(FServiceReconnexion.get());
    FPatience->Detacher();
    if (FInterlocuteur) {
        InvocateurDe<IAbonneClientSvcMaj>(*FInterlocuteur)
            ->Desabonner(static_cast<IAbonneClientSvcMaj*>(FAbonneClientSvcMaj.get()));
        InvocateurDe<IFabriqueProgressionAsync>(*FInterlocuteur)
            ->Desabonner(static_cast<IFabriqueProgressionAsync*>(FAbonneProgression.get()));
        InvocateurDe<INotifieurCSAdministrationApplicatifServeur>(*FInterlocuteur)
            ->Desabonner(static_cast<INotifieurCSAdministrationApplicatifServeur*>(
                FAbonneAdministrationApplicatif.get()));
        // Closing the peer brings the disconnection events, which still
        // find the server whole.
        try {
            FInterlocuteur->SetConnecte(false);
        } catch (...) {
            AbandonnerErreur(u"TGestionServeurAdministreSignale.Interlocuteur.SetConnecte");
        }
        FInterlocuteur->GetInvocateurAbonnes()->Desabonner(
            static_cast<IAbonneInterlocuteur*>(FAbonneInterlocuteur.get()));
    }
    for (RefPtr<TAction>* action : {&FActionArretApplication, &FActionServiceWindows}) {
        if (!*action) continue;
        // A list of the main window may still hold the action.
        (*action)->OnUpdate = nullptr;
        (*action)->OnExecute = nullptr;
        if (TActionList* liste = (*action)->GetActionList()) liste->Enlever(action->get());
        *action = nullptr;
    }
}

// --- Connection -------------------------------------------------------------------------

void TGestionServeurAdministreSignale::Connecter() {
    if (!FConnecteur->GetPointDAttache() || FConnecteur->EstActif()) return;
    // Started, not awaited: an address that never answers (a listener that
    // never accepts) must not hold the main loop, nor the other servers'
    // attempts, until the system gives the connection up. A failure comes
    // back as the peer's error (DerniereErreur), and the thread's end lets
    // the next tick try again.
    try {
        FConnecteur->Demarrer();
    } catch (const Exception& E) {
        SetDerniereErreur(E.Message());
    }
}

bool TGestionServeurAdministreSignale::EstConnecte() {
    // The console's own peer is "connected" from its creation: what tells
    // a connection is the server's application reached.
    return FInterlocuteurDistant && FInterlocuteurDistant->EstConnecte();
}

std::uint8_t TGestionServeurAdministreSignale::GetGenreEntite() {
    return EstLocal() ? kGenreServeurLocal : kGenreServeurDistant;
}

String TGestionServeurAdministreSignale::GetLibelleComplet() {
    String libelle = TGestionServeurAdministre::GetLibelleComplet();
    if (!FNomServiceWindows.empty())
        libelle +=
            u"\r\n\r\n" +
            Format(ChargerChaineRessource(GestionServeurAdministreSignale_RS_ServiceWindowsAssocie),
                   {FNomServiceWindows});
    return libelle;
}

String TGestionServeurAdministreSignale::GetLibelleApplication() {
    IInformationApplication* serveur = InformationApplication().get();
    if (!serveur) return {};
    if (EstLocal())
        return InformationConsole()->GetLibelleVersion(0, 2) + serveur->GetLibelleVersion(4, 25);
    return InformationConsole()->GetLibelleVersion(4, 18) + u" / " + FAdresse + u" - " +
           serveur->GetLibelleVersion(4, 18);
}

std::uint8_t TGestionServeurAdministreSignale::GetEtat() {
    std::uint8_t etat;
    // Until ActiverConnexion has fetched the proxies, the server's state
    // cannot be read and whatever reads its services finds none: it is not
    // counted as connected yet, so that the activation is a change of state
    // its subscribers hear.
    if (FInterlocuteurDistant && FConnexionActivee)
        etat = GetEtatActivite();
    else
        etat = ServiceWindowsInstalle() ? kEtatServeurInaccessibleServiceInstalle
                                        : kEtatServeurInaccessible;
    AffecterEtat(etat);
    return etat;
}

bool TGestionServeurAdministreSignale::ServiceRecense(const TGUID& AGuid) {
    return FInterlocuteurDistant && FInterlocuteurDistant->GetListeProxies().ProxyRecense(AGuid);
}

bool TGestionServeurAdministreSignale::TryGetServiceDeGuid(const TGUID& AGuid,
                                                           RefPtr<IInterface>& AService) {
    AService = nullptr;
    return FInterlocuteurDistant &&
           FInterlocuteurDistant->GetListeProxies().TryGetServiceDeGuid(AGuid, AService);
}

RefPtr<IInterlocuteur> TGestionServeurAdministreSignale::GetInterlocuteur(std::int32_t AAttributs) {
    if (!FInterlocuteurDistant) return nullptr;
    if (PartageFonctions(FInterlocuteurDistant->GetFonctions(), AAttributs))
        return FInterlocuteurDistant;
    return TrouverInterlocuteurConnecte(FInterlocuteurDistant.get(), AAttributs);
}

void TGestionServeurAdministreSignale::SetAuthentificationNecessaire(bool AValeur) {
    // The login's secret keyed the channel: it must not outlive the login.
    // The server is told first, under the key both ends still share, so
    // that it drops the secret and the grant too: otherwise it would go on
    // pushing under a key the console no longer reads. A login subscriber
    // that raises does not spare the channel.
    const auto fermerCanal = [this, AValeur] {
        if (!AValeur || !FInterlocuteurDistant) return;
        RefPtr<IServiceASAuthentificationAsync> deconnexion;
        if (TryGetService(deconnexion)) {
            try {
                deconnexion->SeDeloguer();
            } catch (...) {
                AbandonnerErreur(u"TGestionServeurAdministreSignale.SeDeloguer");
            }
        }
        // The server may have gone while it was told: no channel is left.
        if (FInterlocuteurDistant) ChiffrerCanalParDefaut(FInterlocuteurDistant.get());
    };
    try {
        TGestionServeurAdministre::SetAuthentificationNecessaire(AValeur);
    } catch (...) {
        fermerCanal();
        throw;
    }
    fermerCanal();
}

bool TGestionServeurAdministreSignale::PairLocalVerifie() const {
    // A local server is reached only by the pipe client, which refuses a
    // server of another account before anything is sent.
    // Until its proxies are fetched (or when fetching them failed) nothing
    // tells whether it offers a login service: the lack of one means
    // nothing then.
    return EstLocal() && FInterlocuteurDistant != nullptr && FInterlocuteurDistant->ProxiesActifs();
}

bool TGestionServeurAdministreSignale::ServiceWindowsInstalle() {
    return !FNomServiceWindows.empty() &&
           TServiceControlManager::ServiceNTEstInstalle(FNomServiceWindows);
}

bool TGestionServeurAdministreSignale::ServiceWindowsDemarre() {
    return !FNomServiceWindows.empty() &&
           TServiceControlManager::EtatDuServiceNT(FNomServiceWindows) == kServiceDemarre;
}

void TGestionServeurAdministreSignale::AffecterInformationApplication(
    RefPtr<IInformationApplication> AInformation) {
    SetInformationApplication(AInformation);
    if (AInformation)
        FActionArretApplication->SetCaption(
            Format(ChargerChaineRessource(GestionServeurAdministreSignale_RS_ArreterApplication),
                   {AInformation->GetNom()}));
}

void TGestionServeurAdministreSignale::AffecterVersion(const TypeVersion& AVersion,
                                                       TypePlateforme APlateforme,
                                                       TypePaysDistribution APaysDistribution) {
    IInformationApplication& attendu = *InformationServeur();
    AffecterInformationApplication(RefPtr<IInformationApplication>(
        Creer<TInformationApplication>(attendu.GetNom(), attendu.GetProduit(), attendu.GetGenre(),
                                       AVersion, APlateforme, APaysDistribution, 0)));
}

RefPtr<IInvocateurMultiple> TGestionServeurAdministreSignale::GetInvocateurNotifications(
    PTypeInfo AType) {
    return FInterlocuteur->GetGestionnaireInvocateursMultiples().GetInvocateurMultiple(AType);
}

RefPtr<IInvocateurMultiple> TGestionServeurAdministreSignale::GetNotificationsMessages() {
    return InvocateurDe<INotificationMessagesServeur>(*FInterlocuteur);
}

// --- Connection events --------------------------------------------------------------------

void TGestionServeurAdministreSignale::SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    const std::int32_t fonctions = AConnexion->GetFonctions();
    if (!EstLocal() && PartageFonctions(fonctions, kFonctionsIdentifiees)) {
        RefPtr<IInformationApplication> identite =
            LireIdentiteApplication(AConnexion->GetInfoProtection().get());
        if (!VerifierCompatibilite(identite.get()))
            throw EAbort(
                ChargerChaineRessource(GestionServeurAdministreSignale_RS_ServeurIncompatible));
        AffecterInformationApplication(identite);
    }
    RefPtr<IContexteSerialisation> contexte(Creer<TContexteSerialisationMemorisationJeton>(
        RefPtr<IInterface>(static_cast<IMemorisationJetonLogin*>(&MemorisationJetonLogin()))));
    // The functions are bits: a peer may be the server's application and
    // its users database at once, and then hears both.
    if (PartageFonctions(fonctions, kFonctionApplicationServeur)) {
        // A new connection of the server's application while the last is
        // still held: the last is torn down first, or its proxies would stay
        // subscribed and its disconnection, no longer the current one, be
        // ignored. Not through SurDeconnexion: the server would count as
        // open, and its page be shown again, until the lock just below.
        if (FInterlocuteurDistant && FInterlocuteurDistant != AConnexion) {
            const RefPtr<IInterlocuteur> ancien = std::exchange(FInterlocuteurDistant, nullptr);
            FInterlocuteur->GetGestionnaireInvocateursMultiples().DesabonnerProxies(
                ancien->GetGestionnaireInvocateursMultiples());
            AnnulerProgressions();
            ActiverActualisation(false);
            MemorisationJetonLogin().Oublier();
        }
        FConnexionActivee = false;
        AConnexion->SetContexteSerialisation(contexte);
        if (RefPtr<IVerrouillageAdminAS> verrou = VerrouillageAdminAS())
            verrou->DefinirVerrouillageEntite(this, true);
        FInterlocuteurDistant = AConnexion;
        // The peer is told of the connection before its route is in its
        // table: the proxies are fetched from the next turn of the loop.
        BouclePrincipale()->Poster([garde = GetGarde(), AConnexion] {
            if (std::shared_ptr<TEntiteAdministrable> entite = garde.lock())
                static_cast<TGestionServeurAdministreSignale*>(entite.get())
                    ->ActiverConnexion(AConnexion);
        });
    }
    if (PartageFonctions(fonctions, kFonctionBaseUtilisateurs)) {
        AConnexion->SetContexteSerialisation(contexte);
        try {
            AbonnesEvenementLogin().GetDiffuseur()->SurServeurBaseUtilisateursPret();
        } catch (...) {
            AbandonnerErreur(u"TGestionServeurAdministreSignale.SurServeurBaseUtilisateursPret");
        }
    } else if (!PartageFonctions(fonctions, kFonctionApplicationServeur) &&
               PartageFonctions(fonctions, kFonctionAutreServeur)) {
        AConnexion->SetContexteSerialisation(contexte);
    }
}

void TGestionServeurAdministreSignale::ActiverConnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    // Gone meanwhile: its disconnection did the rest.
    if (AConnexion != FInterlocuteurDistant) return;
    try {
        AConnexion->ActiverProxies(&FInterlocuteur->GetGestionnaireInvocateursMultiples());
    } catch (const Exception& E) {
        // The server is reached but offers nothing: it stays as it is, its
        // services missing, and the error page's link says why.
        SetDerniereErreur(E.Message());
    }
    FConnexionActivee = true;
    ActiverActualisation(true);
    ForcerActualisation(true, 0, 0);
    // Tells SurChangementEtat, the state having changed.
    GetEtat();
}

void TGestionServeurAdministreSignale::SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    const std::int32_t fonctions = AConnexion->GetFonctions();
    if (PartageFonctions(fonctions, kFonctionApplicationServeur)) {
        if (AConnexion != FInterlocuteurDistant) return;
        FInterlocuteur->GetGestionnaireInvocateursMultiples().DesabonnerProxies(
            AConnexion->GetGestionnaireInvocateursMultiples());
        AnnulerProgressions();
        ActiverActualisation(false);
        FInterlocuteurDistant = nullptr;
        FConnexionActivee = false;
        if (RefPtr<IVerrouillageAdminAS> verrou = VerrouillageAdminAS())
            verrou->DefinirVerrouillageEntite(this, false);
        // Tells SurChangementEtat, the state having changed.
        GetEtat();
        MemorisationJetonLogin().Oublier();
    } else if (PartageFonctions(fonctions, kFonctionBaseUtilisateurs) &&
               Actualisation()->EstActif()) {
        // The logins it checked are gone: this server locks, and the
        // displayed entity only when it is this one.
        RefPtr<IVerrouillageAdminAS> verrou = VerrouillageAdminAS();
        if (verrou && !verrou->EstEntiteAffichee(this))
            verrou->DefinirVerrouillageEntite(this, true);
        else if (Verrouillage())
            Verrouillage()->Verrouiller(true);
    }
}

RefPtr<IVerrouillageAdminAS> TGestionServeurAdministreSignale::VerrouillageAdminAS() const {
    return Supports<IVerrouillageAdminAS>(Verrouillage());
}

// --- Compatibility ------------------------------------------------------------------------

namespace {

// The countries' names, in the order of TypePaysDistribution.
constexpr const char16_t* kNomsPays[] = {u"France",   u"Italie",    u"Belgique",   u"Suisse",
                                         u"Pays-Bas", u"Allemagne", u"Angleterre", u"Maroc",
                                         u"Canada",   u"Etats-Unis"};

String NomPays(TypePaysDistribution APays) {
    const auto rang = static_cast<std::size_t>(APays);
    return rang < std::size(kNomsPays) ? String(kNomsPays[rang]) : String();
}

}  // namespace

String TGestionServeurAdministreSignale::MessageIncompatibilite(
    IInformationApplication& AInformationServeur) {
    IInformationApplication& console = *InformationConsole();
    String message =
        Format(ChargerChaineRessource(GestionServeurAdministreSignale_RS_Incompatible_SS),
               {console.GetLibelleVersion(4, 2), AInformationServeur.GetLibelleVersion(4, 2)});
    if (console.GetPaysDistribution() != AInformationServeur.GetPaysDistribution())
        message +=
            u"\r\n" +
            Format(ChargerChaineRessource(GestionServeurAdministreSignale_RS_PaysDifferents_SS),
                   {NomPays(console.GetPaysDistribution()),
                    NomPays(AInformationServeur.GetPaysDistribution())});
    return message;
}

bool TGestionServeurAdministreSignale::VerifierCompatibilite(
    IInformationApplication* AInformationServeur) {
    IInformationApplication& attendu = *InformationServeur();
    // A peer that does not say which application it is cannot be told
    // compatible: it is measured against what was expected.
    if (!AInformationServeur) {
        SetDerniereErreur(MessageIncompatibilite(attendu));
        return false;
    }
    if (!EstMemeApplication(AInformationServeur, &attendu, kNumerosMemeApplication)) {
        SetDerniereErreur(MessageIncompatibilite(*AInformationServeur));
        return false;
    }
    const TypeVersion versionServeur = AInformationServeur->GetVersion();
    const TypeVersion serveur(versionServeur, kNumerosCompatibilite);
    const TypeVersion console(attendu.GetVersion(), kNumerosCompatibilite);
    if (TypeVersion::Comparer(console, serveur) > 0) {
        SetDerniereErreur(MessageIncompatibilite(*AInformationServeur));
        return false;
    }
    const bool compatible = console == serveur;
    if (!compatible) {
        // The server is newer: retrying cannot help until the console is
        // updated.
        SetDerniereErreur(MessageIncompatibilite(*AInformationServeur));
        FServiceReconnexion->SetActif(false);
    }
    if (FClientSvcMaj &&
        TypeVersion::Comparer(FClientSvcMaj->GetMeilleureVersion(), versionServeur) < 0) {
        FClientSvcMaj->SetMeilleureVersion(versionServeur);
        if (TraitementDiffere())
            TraitementDiffere()->AjouterTraitement(
                Creer<TTraitementDiffereMiseAJour>(versionServeur, FClientSvcMaj, compatible),
                false);
    }
    return compatible;
}

// --- Actions --------------------------------------------------------------------------------

namespace {

// The current session of the server lets its user stop the server.
bool PeutArreterServeur(TGestionServeurAdministre& AServeur) {
    RefPtr<ISessionUtilisateurComplete> session = SessionCouranteComplete(
        static_cast<IAccesseurLectureSessionCourante*>(&AServeur.SessionCourante()));
    RefPtr<IDroitAdministrationServeur> droit;
    return session && session->TryGetExtension(droit) && droit->AutoriseArretServeur();
}

void AfficherDroitsInsuffisants() {
    I_MessageSimple::AfficherInformation(
        ChargerChaineRessource(GestionServeurAdministreSignale_RS_DroitsInsuffisants), {});
}

}  // namespace

void TGestionServeurAdministreSignale::ActualiserArretApplication() {
    // A server run as a service is stopped through its service.
    FActionArretApplication->SetVisible(EstLocal() && EstConnecte() && !ServiceWindowsDemarre());
    FActionArretApplication->SetEnabled(EstAccessible());
}

void TGestionServeurAdministreSignale::ExecuterArretApplication() {
    if (!AutoriserActionProtegee()) return;
    if (PeutArreterServeur(*this))
        ArreterApplication();
    else
        AfficherDroitsInsuffisants();
}

void TGestionServeurAdministreSignale::ActualiserActionServiceWindows() {
    if (!EstLocal()) {
        FActionServiceWindows->SetVisible(false);
        return;
    }
    if (ServiceWindowsDemarre()) {
        FActionServiceWindows->SetCaption(GetLibelleActionServiceWindows(kActionServiceArreter));
        FActionServiceWindows->SetEnabled(GetEtat() == kEtatServeurArrete);
    } else if (ServiceWindowsInstalle()) {
        FActionServiceWindows->SetCaption(GetLibelleActionServiceWindows(kActionServiceDemarrer));
        FActionServiceWindows->SetEnabled(!EstConnecte());
    } else {
        FActionServiceWindows->SetCaption(GetLibelleActionServiceWindows(kActionServiceInstaller));
    }
}

bool TGestionServeurAdministreSignale::CreerServiceWindows() {
    const RefPtr<IParametresServicesNT> parametres = GetParametresServiceWindows();
    return parametres &&
           ConfigAdminServicesWindows(Attente())->CreerServiceWindows(*parametres, true);
}

bool TGestionServeurAdministreSignale::AutoriserActionProtegee() {
    if (EstConnecte()) return VerifierAuthentification();
    // No server to log in to: this server's own lock decides (the console
    // lock's state is the displayed entity's, which may be another).
    // Locked, the action does nothing.
    return !AuthentificationNecessaire();
}

void TGestionServeurAdministreSignale::SignalerEchecService(const ChaineRessource& AModele) {
    I_MessageSimple::AfficherErreur(Format(ChargerChaineRessource(AModele), {FNomServiceWindows}));
}

void TGestionServeurAdministreSignale::ExecuterActionServiceWindows() {
    RefPtr<IConfigAdminServicesWindows> config = ConfigAdminServicesWindows(Attente());
    if (ServiceWindowsDemarre()) {
        if (AutoriserActionProtegee()) {
            if (!PeutArreterServeur(*this)) {
                AfficherDroitsInsuffisants();
                return;
            }
            ActiverActualisation(false);
            if (Verrouillage()) Verrouillage()->Verrouiller(true);
            if (!config->ArreterServiceWindowsParNom(FNomServiceWindows)) {
                // The refreshes were turned off for a server about to go:
                // it did not go.
                ActiverActualisation(true);
                SignalerEchecService(GestionServeurAdministreSignale_RS_EchecArretService);
            }
        }
        ForcerActualisation(true, 0, 0);
        return;
    }
    // Installing or starting the service runs the server's application
    // with the service's rights: the console must be unlocked for it, as
    // for stopping it.
    if (!AutoriserActionProtegee()) return;
    if (ServiceWindowsInstalle()) {
        if (!config->DemarrerServiceWindowsParNom(FNomServiceWindows))
            SignalerEchecService(GestionServeurAdministreSignale_RS_EchecDemarrageService);
    } else if (RefPtr<IParametresServicesNT> parametres = GetParametresServiceWindows()) {
        if (!config->CreerServiceWindows(*parametres, true))
            SignalerEchecService(GestionServeurAdministreSignale_RS_EchecCreationService);
    }
    ForcerActualisation(true, 0, 0);
}

}  // namespace vx
