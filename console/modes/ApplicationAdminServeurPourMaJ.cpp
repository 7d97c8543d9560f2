/*
 * Finds the newest version announced by the remotely administered servers and hands it to the
 * update client, in a run without windows. PreparerExecution opens the connections. A peer's event
 * then travels through the subscriber to its connection, which queues a treatment, and the
 * treatment brings the version to TraiterSignalementVersion. That method takes the connection out
 * of the shared list, so an emptied list means that the answers are in and the decision can be
 * made. The trace, the common settings file and the registered extensions must exist before the
 * connections start. FinExecution drops the pending reports and the connections before Terminer
 * removes those services.
 */
#include "console/modes/ApplicationAdminServeurPourMaJ.h"

#include <algorithm>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/IdentiteProtection.h"
#include "application/identite/InformationApplication.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/I_Attente.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/time/VXTickCount.h"
#include "foundation/traces/TraceSimple.h"
#include "http/sessions/SessionsApplication.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"
#include "invocation/attente/TimeoutInterlocuteur.h"
#include "invocation/communication/ConnecteurServiceCommunication.h"
#include "invocation/communication/InterlocuteurServiceCommunication.h"
#include "invocation/communication/TramesCanal.h"
#include "invocation/invocateurs/FabriqueInvocateursInterlocuteurs.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "transport/canaux/sockets/PointDAttacheSockets.h"
#include "transport/reseau/UtilitairesWinsock.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

namespace {

// How long the server may take to answer one call of the console's peer.
constexpr std::int32_t kDelaiAppelServeurMs = 5000;
// The invokers the connector's factory makes answer the server's calls.
constexpr std::int32_t kFonctionsInvocateurs = 128;
// The functions of the console's own peer.
constexpr std::int32_t kFonctionsConsole = 1024;
// The server's peer that says which application it is: the identified
// server (0x200), or the server's application, which carries the same
// identity (the rule of the console's own connections to its servers).
constexpr std::int32_t kFonctionsServeurIdentifie = 0x200 | 0x100;
// The version numbers a server must share with the console to count.
constexpr int kNumerosMemeApplication = 2;

// Cuts before the last separator of either kind and keeps no trailing one: "/opt/p/5.2/console"
// gives "/opt/p/5.2". A path without a separator gives an empty string, and so does an empty path.
String DossierDe(const String& AChemin) {
    const auto fin = AChemin.find_last_of(u"/\\");
    return fin == String::npos ? String() : AChemin.substr(0, fin);
}

// How often the wait for the client's readiness looks at it again.
constexpr std::uint64_t kPasAttenteClientPretMs = 100;

// Ends the wait for the update client: ready, the deadline passed, or the
// run is ending.
class TConditionAttenteClientPret : public Implements<TObjetInterfacable, IConditionFinDAttente> {
public:
    // AEcheance is a point on the TickCount64 clock, not a duration: the caller adds its delay to
    // the current count.
    TConditionAttenteClientPret(RefPtr<IClientSvcMaj> AClient, std::int64_t AEcheance)
        : FClient(std::move(AClient)), FEcheance(AEcheance) {}
    // The stop flag is latched, so that Arret still answers after the wait has returned. Once it
    // is set, neither the client nor the clock is consulted.
    bool AttenteTerminee(bool AArretEnCours, bool) override {
        FArret = FArret || AArretEnCours;
        return FArret || FClient->EstConnecte() || VXTickCount::TickCount64() >= FEcheance;
    }
    // Tells a wait cut short by the end of the run from one that ended on readiness or on the
    // deadline.
    bool Arret() const { return FArret; }

private:
    RefPtr<IClientSvcMaj> FClient;
    std::int64_t FEcheance;
    bool FArret = false;
};

}  // namespace

// The peer's events, passed on while the connection holds it.
class TAbonneConnexionServeurPourMaJ : public TAbonneInterlocuteurVide {
public:
    // Keeps a plain pointer back to the connection, which holds this subscriber by reference: a
    // counted reference here would make a cycle.
    explicit TAbonneConnexionServeurPourMaJ(TGestionConnexionServeurAdministre* AConnexion)
        : FConnexion(AConnexion) {}
    // The peer may still hold a reference to the subscriber once the connection has let it go.
    // From this call on, its events are dropped instead of reaching a freed connection.
    void Detacher() { FConnexion = nullptr; }
    // The forwarded call can end in LacherInterlocuteur, which detaches this subscriber and drops
    // the connection's reference to it. Nothing here may use FConnexion after the call.
    void SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) override {
        if (FConnexion) FConnexion->SurConnexion(AConnexion);
    }
    // The error's text stops here: the connection reports an empty version whatever the cause.
    void SurErreur(const RefPtr<IInterlocuteur>&, const String&) override {
        if (FConnexion) FConnexion->SurErreur();
    }

private:
    // Not owned, and null once detached.
    TGestionConnexionServeurAdministre* FConnexion;
};

// --- One connection ---------------------------------------------------------------------

TGestionConnexionServeurAdministre::TGestionConnexionServeurAdministre(
    TApplicationAdminServeurPourMaJ* AApplication, std::uint64_t AIdentifiant,
    const TypeServeurAdministreADistance& AServeur,
    RefPtr<IGestionTraitementDiffere> AGestionTraitementDiffere,
    RefPtr<IInformationApplication> AInformationApplication, RefPtr<IAttente> AAttente,
    TypeGenreApplicationVelmont AApplicationCompatible)
    : FApplicationAdminServeurPourMaJ(AApplication),
      FIdentifiant(AIdentifiant),
      FServeurAdministreADistance(AServeur),
      FGestionTraitementDiffere(std::move(AGestionTraitementDiffere)),
      FInformationApplication(std::move(AInformationApplication)),
      FAttente(std::move(AAttente)) {
    // The identity looked for is the console's own name, product, version, platform and country
    // with only the kind of application replaced. NotifierConnexion compares the servers with it.
    IInformationApplication& console = *FInformationApplication;
    FInfoAppServeurCompatible = RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        console.GetNom(), console.GetProduit(), AApplicationCompatible, console.GetVersion(),
        console.GetPlateforme(), console.GetPaysDistribution(), 0));
}

// The subscriber goes first, so that the events the closing may raise no longer reach an object
// being destroyed. The two closing steps have their own try blocks: a failure of the first does
// not skip the second, and neither exception leaves the destructor, which would end the program.
TGestionConnexionServeurAdministre::~TGestionConnexionServeurAdministre() {
    LacherInterlocuteur();
    if (FConnecteur) {
        try {
            FConnecteur->Activer(false);
        } catch (const Exception&) {
            AbandonnerErreur(u"TGestionConnexionServeurAdministre.Connecteur.Activer");
        }
    }
    if (FInterlocuteurLocal) {
        try {
            FInterlocuteurLocal->SetConnecte(false);
        } catch (const Exception&) {
            AbandonnerErreur(u"TGestionConnexionServeurAdministre.Interlocuteur.SetConnecte");
        }
    }
}

// Any exception of the steps below becomes a false result with its message kept. What was already
// built stays in the fields, and the destructor closes it.
bool TGestionConnexionServeurAdministre::Demarrer() {
    try {
        // Only IPv4 stream addresses are asked for, in keeping with PremiereAdresseIpv4 below,
        // which takes one of them.
        const TypeTableauAdressesWinsock adresses = UtilitairesWinsock::ResoudreNom(
            FServeurAdministreADistance.AdresseServeur,
            IntToStr(FServeurAdministreADistance.PortServeur), 0, AF_INET, SOCK_STREAM, 0);
        RefPtr<IPointDAttacheCanauxCommunication> point(
            Creer<TPointDAttacheClientSocket>(UtilitairesWinsock::PremiereAdresseIpv4(adresses)));
        RefPtr<IFabriqueInvocateursInterlocuteurs> fabrique(
            Creer<TFabriqueInvocateursInterlocuteurs>(
                kFonctionsInvocateurs, FAttente,
                RefPtr<IGestionAttenteMaxInterlocuteur>(
                    Creer<TTimeoutInterlocuteur>(kDelaiAppelServeurMs))));
        // The connector is made before the local peer, which receives it, and stays in a field
        // because the destructor has to deactivate it.
        FConnecteur = Creer<TConnecteurServiceCommunication>(std::move(point), FAttente, fabrique,
                                                             kVersionTrameCanal);
        FInterlocuteurLocal = Creer<TInterlocuteurServiceCommunication>(
            kFonctionsConsole, RefPtr<IConnecteurServiceCommunication>(FConnecteur.get()), nullptr,
            true, nullptr, nullptr);
        // Subscribed before the connector starts: an answer or a refusal that came at once would
        // otherwise find nobody listening, and the application would wait for a report that never
        // comes.
        FAbonneInterlocuteur = Creer<TAbonneConnexionServeurPourMaJ>(this);
        FInterlocuteurLocal->GetInvocateurAbonnes()->Abonner(
            static_cast<IAbonneInterlocuteur*>(FAbonneInterlocuteur.get()), false);
        // Started, not awaited: a refusal comes back as the peer's error.
        FConnecteur->Demarrer();
        return true;
    } catch (const Exception& e) {
        FDerniereErreur = e.Message();
        // The caller frees this object soon after a false result, so the subscriber's pointer to
        // it is cut here already.
        LacherInterlocuteur();
        return false;
    }
}

// A null or unrelated peer returns without reporting, which leaves the connection's single report
// available for the identified server that may follow.
void TGestionConnexionServeurAdministre::SurConnexion(const RefPtr<IInterlocuteur>& AConnexion) {
    // The other peers the server declares say nothing of its version.
    if (!AConnexion || !PartageFonctions(AConnexion->GetFonctions(), kFonctionsServeurIdentifie))
        return;
    // May be null when the peer gives no identity; NotifierConnexion accepts that. The local
    // reference keeps the identity alive during the call.
    const RefPtr<IInformationApplication> serveur =
        LireIdentiteApplication(AConnexion->GetInfoProtection().get());
    NotifierConnexion(serveur.get());
}

void TGestionConnexionServeurAdministre::SurErreur() {
    NotifierErreur();
}

// With two numbers compared, a console in 5.2 takes the version of a server in 5.2.9, while a
// server in 5.3 is reported with an empty version. The empty report still has to be sent, because
// the application counts the answers.
void TGestionConnexionServeurAdministre::NotifierConnexion(
    IInformationApplication* AInformationServeur) {
    // A peer that does not say which application it is counts as another.
    if (AInformationServeur &&
        EstMemeApplication(AInformationServeur, FInfoAppServeurCompatible.get(),
                           kNumerosMemeApplication))
        Signaler(AInformationServeur->GetVersion());
    else
        Signaler(TypeVersion{});
}

// A server that cannot be reached must report too: without it the connection would stay in the
// list and the decision would never be made.
void TGestionConnexionServeurAdministre::NotifierErreur() {
    Signaler(TypeVersion{});
}

void TGestionConnexionServeurAdministre::Signaler(const TypeVersion& AVersion) {
    // One report per connection: an error after the version, or a second
    // identified peer, changes nothing.
    if (FSignale) return;
    // Set before anything else is called, so that an event raised during the steps below finds the
    // report already made.
    FSignale = true;
    // The treatment is queued rather than run here because it frees this connection, and the call
    // comes from inside an event of the connection's own peer. It carries the identifier and not a
    // pointer, so it can outlive the connection.
    FGestionTraitementDiffere->AjouterTraitement(
        Creer<TTraitementDiffereSignalementVersion>(FApplicationAdminServeurPourMaJ, AVersion,
                                                    FIdentifiant),
        true);
    // Only the subscription ends here. The peer and its connector stay until the report erases the
    // connection.
    LacherInterlocuteur();
}

// Called after a report, after a failed start and from the destructor; a null subscriber makes the
// later calls do nothing. Detaching comes before unsubscribing, so that an event raised in between
// is already ignored.
void TGestionConnexionServeurAdministre::LacherInterlocuteur() {
    if (!FAbonneInterlocuteur) return;
    FAbonneInterlocuteur->Detacher();
    if (FInterlocuteurLocal)
        FInterlocuteurLocal->GetInvocateurAbonnes()->Desabonner(
            static_cast<IAbonneInterlocuteur*>(FAbonneInterlocuteur.get()));
    FAbonneInterlocuteur = nullptr;
}

// --- The report -------------------------------------------------------------------------

TTraitementDiffereSignalementVersion::TTraitementDiffereSignalementVersion(
    TApplicationAdminServeurPourMaJ* AApplication, TypeVersion AVersion, std::uint64_t AConnexion)
    : FApplication(AApplication), FVersion(std::move(AVersion)), FConnexion(AConnexion) {}

// The call erases the connection that made this report. The version and the identifier passed on
// are the treatment's own copies, so they stay valid throughout.
void TTraitementDiffereSignalementVersion::Executer() {
    FApplication->TraiterSignalementVersion(FConnexion, FVersion);
}

// --- The application --------------------------------------------------------------------

TApplicationAdminServeurPourMaJ::TApplicationAdminServeurPourMaJ(
    RefPtr<IInformationApplication> AInformationApplication,
    TypeGenreApplicationVelmont AApplicationCompatible, RefPtr<IBouclePrincipale> ABoucle,
    TypeReglagesLiaisonSvcMaj AReglagesLiaison)
    : TApplicationVelmontVcl(u"MiseAJour", AInformationApplication.get(), nullptr,
                             std::move(ABoucle)),
      FApplicationCompatible(AApplicationCompatible),
      FVersionActuelle(AInformationApplication ? AInformationApplication->GetVersion()
                                               : TypeVersion{}),
      FReglagesLiaison(std::move(AReglagesLiaison)),
      FInformationApplication(std::move(AInformationApplication)) {}

// Frees the connections while the other members, which their treatments and traces refer to, still
// exist. After a run that went through FinExecution the list is already empty.
TApplicationAdminServeurPourMaJ::~TApplicationAdminServeurPourMaJ() {
    FListeConnexionServeurAdministre.clear();
}

void TApplicationAdminServeurPourMaJ::Tracer(const String& ATexte) {
    TTraceSimple::Tracer(FTrace.get(), ATexte, 1);
}

// The order counts: the trace must exist before the first line is written, the common file before
// the update client, and the deferred-treatment manager before the list of servers that receives
// it.
void TApplicationAdminServeurPourMaJ::Initialiser() {
    TApplicationVelmontVcl::Initialiser();
    const auto information = Get<IInformationApplication>();
    const auto dossiers = Get<IDossierSpecial>();
    const auto fichiers = Get<IListePersistanceParametresApplicatif>();

    // Kept in a field because CreerClientSvcMaj passes it to the update client. The application's
    // own file below is only needed in this method, for the settings list and the list of servers.
    FFichierCommun = RefPtr<IPersistanceParametresApplicatif>(
        TPersistanceParametresApplicatif::CreateDansDossier(dossiers.get(), NDS_AppliVersionnee,
                                                            u"", nullptr));
    const RefPtr<IPersistanceParametresApplicatif> fichierApplication(
        TPersistanceParametresApplicatif::CreatePourApplication(dossiers.get(), nullptr));
    fichiers->AjouterPersistance(FFichierCommun.get());
    fichiers->AjouterPersistance(fichierApplication.get());

    const String dossierDonnees = dossiers->GetDossierApplication();
    FTrace = std::make_unique<TTraceSimple>(kNomTraceMaJ, dossierDonnees + kFichierTraceMaJ, true,
                                            1, false);
    // Switched on before the launch line is written, so that this line is part of the trace.
    if (TLigneDeCommande::ParametrePresent(kSwitchTracesMaJ)) FTrace->Activer(1);
    TTraceSimple::FormatterEtTracer(
        FTrace.get(), ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_Lancement_SS),
        {information->GetLibelleVersion(4, 0), dossierDonnees}, 1);

    const RefPtr<ISessionsClientsHttp> sessions =
        CreerSessionsPourApplication(*information, *dossiers, true);
    AjouterExtension<ISessionsClientsHttp>(sessions.get());

    CreerClientSvcMaj();

    // The manager works on the application's main loop. The list of servers and the connections
    // use this same one, so the version reports run on that loop.
    const RefPtr<IGestionTraitementDiffere> traitements(
        Creer<TGestionTraitementDiffere>(GetBouclePrincipale()));
    AjouterExtension<IGestionTraitementDiffere>(traitements.get());
    AjouterExtension<IListeServeursAdministresADistance>(Creer<TListeServeursAdministresADistance>(
        fichierApplication, traitements, std::vector<std::uint16_t>{}));
}

void TApplicationAdminServeurPourMaJ::CreerClientSvcMaj() {
    const TypeProcessusClientSvcMaj processus = ProcessusCourantSvcMaj();
    // The versions of the product are installed side by side: one the
    // service names lies beside the running one's folder.
    TypeConfianceSvcMaj confiance;
    // Goes up two levels from the executable: "/opt/p/5.2/console" gives "/opt/p/5.2", then
    // "/opt/p", the folder that holds the versions side by side.
    confiance.DossierInstallation = DossierDe(DossierDe(processus.NomExecutable));
    // Taken from the same settings that give the link below, so the account expected and the pipe
    // used belong together.
    confiance.UidCompteService = FReglagesLiaison.UidCompteService;
    const RefPtr<TClientBasNiveauSvcMaj> basNiveau = Creer<TClientBasNiveauSvcMaj>(
        Get<IInformationApplication>(), FFichierCommun, ParamClientSvcMajParDefaut(), processus,
        confiance, nullptr, TypeVersion{});
    // A download takes as long as it takes: the service's calls are not
    // bounded, as in the console, where their wait cannot be interrupted.
    LierClientSvcMaj(*basNiveau, Get<IAttente>(), nullptr, FReglagesLiaison);
    const RefPtr<IClientSvcMajSecondaire> client(Creer<TClientSvcMajNonGraphiqueSecondaire>(
        RefPtr<IClientBasNiveauSvcMaj>(basNiveau.get())));
    // Both identifiers lead to the same object: the readiness that AttendreClientPret watches
    // through one interface is that of the client that ProposerMeilleureVersion calls through the
    // other.
    AjouterExtensions({IClientSvcMaj::IID, IClientSvcMajSecondaire::IID}, client.get());
}

// The update client starts before the connections, which lets the service's greeting arrive while
// the servers are still answering.
void TApplicationAdminServeurPourMaJ::PreparerExecution() {
    TApplicationVelmontVcl::PreparerExecution();
    Get<IClientSvcMaj>()->Demarrer();
    for (const TypeServeurAdministreADistance& serveur :
         Get<IListeServeursAdministresADistance>()->GetServeurs())
        DemarrerConnexion(serveur);
    // Also covers a list of servers where no connection could be started: no report will come, so
    // nothing else would end the run.
    if (FListeConnexionServeurAdministre.empty()) TerminerApplication();
}

void TApplicationAdminServeurPourMaJ::DemarrerConnexion(
    const TypeServeurAdministreADistance& AServeur) {
    TTraceSimple::FormatterEtTracer(
        FTrace.get(),
        ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_DemarrageConnexion_SS),
        {AServeur.AdresseServeur, IntToStr(AServeur.PortServeur)}, 1);
    Tracer(ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_LancementMiseAJour));
    // Identifiers start at 1 and are not reused during the run, even when a start fails, so a late
    // report cannot be taken for that of another connection.
    auto connexion = std::make_unique<TGestionConnexionServeurAdministre>(
        this, ++FDerniereConnexion, AServeur, Get<IGestionTraitementDiffere>(),
        Get<IInformationApplication>(), Get<IAttente>(), FApplicationCompatible);
    if (connexion->Demarrer()) {
        // Only started connections enter the list, whose size is therefore the number of reports
        // awaited. They are held by pointer because their subscribers keep their address, which
        // must not change when the vector grows.
        FListeConnexionServeurAdministre.push_back(std::move(connexion));
        return;
    }
    // Left out: the trace says why (a name that does not resolve...).
    TTraceSimple::FormatterEtTracer(
        FTrace.get(), ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_Exception_S),
        {connexion->DerniereErreur()}, 1);
}

void TApplicationAdminServeurPourMaJ::TraiterSignalementVersion(std::uint64_t AConnexion,
                                                                const TypeVersion& AVersion) {
    auto& liste = FListeConnexionServeurAdministre;
    const auto trouvee = std::find_if(liste.begin(), liste.end(), [AConnexion](const auto& c) {
        return c->Identifiant() == AConnexion;
    });
    if (trouvee == liste.end()) return;
    // A copy, since the erase below frees the connection that owns the original, and the server is
    // still needed if its version is kept.
    const TypeServeurAdministreADistance serveur = (*trouvee)->Serveur();
    TTraceSimple::FormatterEtTracer(
        FTrace.get(),
        ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_ReceptionVersion_SSS),
        {AVersion.EnChaine(u"."), serveur.AdresseServeur, IntToStr(serveur.PortServeur)}, 1);
    // Closes the server's peer and lowers the count of awaited reports before that count is tested
    // below. The iterator is not usable afterwards.
    liste.erase(trouvee);
    // A special version (fourth number above 127) never takes the place of
    // an ordinary one.
    if (AVersion > FMeilleureVersion &&
        (FMeilleureVersion.EstVersionSpeciale() || !AVersion.EstVersionSpeciale())) {
        FMeilleureVersion = AVersion;
        FServeurMeilleureVersion = serveur;
    }
    // Nothing is decided before the last report, since a later server may announce a higher
    // version.
    if (!liste.empty()) return;
    // A version equal to the running one ends the run as well, and so does a best version left
    // empty because no server counted.
    if (!(FMeilleureVersion > FVersionActuelle)) {
        TerminerApplication();
        return;
    }
    if (!AttendreClientPret()) {
        TerminerApplication();
        return;
    }
    ProposerMeilleureVersion();
}

// Called from a report, on the main loop. A client that is already ready costs no wait.
bool TApplicationAdminServeurPourMaJ::AttendreClientPret() {
    const RefPtr<IClientSvcMaj> client = Get<IClientSvcMaj>();
    if (client->EstConnecte()) return true;
    // The delay becomes a deadline here. With the default 10000 ms and a step of 100 ms, the
    // client is looked at about a hundred times before the wait gives up.
    RefPtr<TConditionAttenteClientPret> condition = Creer<TConditionAttenteClientPret>(
        client, VXTickCount::TickCount64() + static_cast<std::int64_t>(FDelaiAttenteClientPret));
    Get<IAttente>()->Attendre(condition.get(), kPasAttenteClientPretMs);
    // Tested before the readiness: when the run is ending, an update is not proposed even if the
    // client has just become ready. This case leaves no trace line, unlike the timeout.
    if (condition->Arret() || GetBouclePrincipale()->EstTermine()) return false;
    // The wait may have ended on the deadline just as the client became ready, so its state is
    // asked again instead of being deduced from the time.
    if (client->EstConnecte()) return true;
    TTraceSimple::FormatterEtTracer(
        FTrace.get(), ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_ClientNonPret_SS),
        {FMeilleureVersion.EnChaine(u"."), UIntToStr(FDelaiAttenteClientPret)}, 1);
    return false;
}

// The chosen version and its server are traced before the proposal, because an accepted one leads
// to the program being stopped.
void TApplicationAdminServeurPourMaJ::ProposerMeilleureVersion() {
    TTraceSimple::FormatterEtTracer(
        FTrace.get(),
        ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_MeilleureVersion_SSS),
        {FMeilleureVersion.EnChaine(u"."), FServeurMeilleureVersion.AdresseServeur,
         IntToStr(FServeurMeilleureVersion.PortServeur)},
        1);
    // A refusal and an exception both end the run here, as no other report is left to do it. After
    // an accepted proposal the main loop goes on until the service stops the program.
    try {
        // The silent client, started in update mode, downloads the version
        // when the service does not hold it and has it installed; the
        // service then stops the program.
        if (!Get<IClientSvcMajSecondaire>()->ProposerMiseAJourVersVersion(FMeilleureVersion, true,
                                                                          true))
            TerminerApplication();
    } catch (const Exception& e) {
        // The end is requested before the trace is written, so it does not depend on the trace
        // succeeding.
        TerminerApplication();
        TTraceSimple::FormatterEtTracer(
            FTrace.get(), ChargerChaineRessource(ApplicationAdminServeurPourMaJ_RS_Exception_S),
            {e.Message()}, 1);
    }
}

// Pending reports hold a plain pointer to the application, so they are discarded first. Freeing
// the connections afterwards queues no new ones, as their destructor begins by detaching the
// subscriber.
void TApplicationAdminServeurPourMaJ::FinExecution() {
    RefPtr<IGestionTraitementDiffere> traitements;
    // The manager is looked up with TryGet because the phase can end without one having been
    // registered.
    if (TryGet(traitements)) traitements->ViderTraitements();
    // The peers close while the loop they post to is still there.
    FListeConnexionServeurAdministre.clear();
    TApplicationVelmontVcl::FinExecution();
}

// The list of servers leaves before the manager it was built with, and the common file is let go
// after the update client that received it. The trace closes last, just before the base class ends
// its own phase.
void TApplicationAdminServeurPourMaJ::Terminer() {
    SupprimerExtension(IClientSvcMaj::IID);
    SupprimerExtension(ISessionsClientsHttp::IID);
    SupprimerExtension(IListeServeursAdministresADistance::IID);
    SupprimerExtension(IGestionTraitementDiffere::IID);
    FFichierCommun = nullptr;
    FTrace.reset();
    TApplicationVelmontVcl::Terminer();
}

}  // namespace vx
