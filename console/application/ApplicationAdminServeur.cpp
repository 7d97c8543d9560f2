/*
 * Runs the start, the execution and the end of a server administration console. Initialiser builds
 * the services and puts them in the extensions, where PreparerExecution picks them up to create
 * the main window and the first entity. FinExecution takes down the window and what the registry
 * holds, then Terminer removes the services. The derived class steps in twice, through
 * Personnaliser while the services are being built and through CreerPremiereEntite once the window
 * exists. Each service is built after those it receives, so the order of the steps matters.
 */
#include "console/application/ApplicationAdminServeur.h"

#include <QCoreApplication>
#include <charconv>
#include <string>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "application/instances/GestionInstancesApplication.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/rapports/GestionRapportErreur.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "application/services/ParametresServicesNT.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/aide/MonsieurFiche.h"
#include "console/application/RecensementApplicationConsole.h"
#include "console/menus/ConfigClientsHttp.h"
#include "console/principale/FormePrincipaleAdminServeur.h"
#include "console/rapports/GestionRapportErreurAppGraphique.h"
#include "console/verrouillage/VerrouillageAdminAS.h"
#include "foundation/core/Exception.h"
#include "foundation/lignecommande/LigneDeCommande.h"
#include "foundation/services/I_Attente.h"
#include "foundation/text/Utf.h"
#include "http/fabrique/FabriqueTraitementsSessions.h"
#include "http/sessions/SessionsApplication.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "http/thread/RequetesHttpThreadApplication.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/window/systeme/FichesApplication.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

TApplicationAdminServeur::TApplicationAdminServeur(StringView ANom,
                                                   RefPtr<IInformationApplication> AInformation,
                                                   IContexteExecution* AContexteExecution,
                                                   std::vector<std::uint16_t> APortsInterdits,
                                                   RefPtr<IBouclePrincipale> ABoucle)
    : TApplicationCommuneGraphique(ANom, AInformation.get(), AContexteExecution,
                                   std::move(ABoucle)),
      FPortInterdits(std::move(APortsInterdits)) {}

// Defined here, where the main window's header is included: the header only declares that class,
// and the unique_ptr needs the complete type to delete it.
TApplicationAdminServeur::~TApplicationAdminServeur() = default;

void TApplicationAdminServeur::InitialiserPersonnalisationAffichage(
    TypePersonnalisationAffichage& AAffichage) {
    // The whole structure is reset first, so a second call also drops everything a derived class
    // had put in it. FinExecution relies on this.
    AAffichage = TypePersonnalisationAffichage{};
    AAffichage.MessageConfirmationSuppressionServeurSansSWin =
        ChargerChaineRessource(ApplicationAdminServeur_RS_ConfirmationSuppressionSansService);
    AAffichage.MessageConfirmationSuppressionServeurAvecSWin =
        ChargerChaineRessource(ApplicationAdminServeur_RS_ConfirmationSuppressionAvecService);
}

TypeInfosAdministrationADistanceConsole TApplicationAdminServeur::LireAdministrationADistance() {
    TypeInfosAdministrationADistanceConsole infos;
    String adresse, port;
    // The switch and both values are needed together. If one is absent or empty, the command line
    // is ignored without an error and the default structure is returned.
    if (!TLigneDeCommande::ParametrePresent(u"AdminDistance") ||
        !TLigneDeCommande::ValeurParam(u"AdresseServeur", adresse) || adresse.empty() ||
        !TLigneDeCommande::ValeurParam(u"PortServeur", port) || port.empty())
        return infos;
    // A port is a number of 1 to 65535: a larger one would reach another
    // port once cut to 16 bits.
    const std::string texte = Utf16VersUtf8(port);
    // Parsed in a type wider than 16 bits so that the range can be tested: 65536 is read whole and
    // refused, where a cut to 16 bits would give 0. The end pointer must reach the end of the
    // text, which refuses "8080x", and from_chars takes neither a leading space nor, for an
    // unsigned type, a minus sign.
    unsigned long valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || valeur < 1 || valeur > 65535)
        throw Exception(ApplicationAdminServeur_RS_PortServeurIncorrect_S, {port});
    infos.Active_MonoServeur = true;
    infos.AdresseServeur = adresse;
    infos.PortServeur = static_cast<std::uint16_t>(valeur);
    return infos;
}

void TApplicationAdminServeur::Initialiser() {
    // The base goes first: the Get calls below ask for services that this method does not register
    // itself.
    TApplicationCommuneGraphique::Initialiser();
    auto& recensement = RecensementApplicationConsole();
    const auto information = Get<IInformationApplication>();
    const auto dossiers = Get<IDossierSpecial>();
    const auto attente = Get<IAttente>();

    const RefPtr<IPersistanceParametresApplicatif> fichierApplication(
        TPersistanceParametresApplicatif::CreatePourApplication(dossiers.get(), nullptr));
    const RefPtr<IPersistanceParametresApplicatif> fichierCommun(
        TPersistanceParametresApplicatif::CreateDansDossier(dossiers.get(), NDS_AppliVersionnee,
                                                            u"", nullptr));
    const auto fichiers = Get<IListePersistanceParametresApplicatif>();
    fichiers->AjouterPersistance(fichierApplication.get());
    fichiers->AjouterPersistance(fichierCommun.get());
    // Kept as a member so that FichierCommun can give it out until Terminer lets go of it.
    FFichierCommun = fichierCommun;

    // 4 to 8.
    const RefPtr<IGestionTraitementDiffere> traitements(
        Creer<TGestionTraitementDiffere>(GetBouclePrincipale()));
    AjouterExtension<IGestionTraitementDiffere>(traitements.get());
    // The console names its machine in its user agent: the servers' logs
    // then tell which workstation asked.
    const RefPtr<ISessionsClientsHttp> sessions =
        recensement.CreerSessionsClientsHttp
            ? recensement.CreerSessionsClientsHttp(*information, *dossiers)
            : CreerSessionsPourApplication(*information, *dossiers, true);
    AjouterExtension<ISessionsClientsHttp>(sessions.get());
    // Sessions that can show their configuration serve the menu's command.
    if (const RefPtr<IAfficheurConfigClientsHttp> afficheur =
            Supports<IAfficheurConfigClientsHttp>(sessions))
        AjouterExtension<IAfficheurConfigClientsHttp>(afficheur.get());
    // Proxy discovery, tests and searches for the sessions; the requests of
    // the layers below the HTTP client (language module, error reports) go
    // through them too.
    InscrireFabriqueTraitementsSessions();
    InscrireFabriqueRequetesHttpThread();
    // Both the factory and its result may be null; in either case no store is registered, and
    // Terminer still asks for its removal.
    if (recensement.CreerStockageParametresInternet)
        if (const RefPtr<IInterface> stockage = recensement.CreerStockageParametresInternet(*this))
            AjouterExtension(kIID_IStockageParametresInternet, stockage.get());
    // The list receives the settings file, the deferred treatments and the forbidden ports, so it
    // comes after the first two and before the mode is worked out from it.
    const RefPtr<TListeServeursAdministresADistance> liste(
        Creer<TListeServeursAdministresADistance>(fichierApplication, traitements, FPortInterdits));
    AjouterExtension<IListeServeursAdministresADistance>(liste.get());
    AjouterExtension<IMonsieurFiche>(Creer<TMonsieurFiche>());

    // A wrong port raises here, which leaves Initialiser before the registry, the lock and the
    // error reports exist.
    const TypeInfosAdministrationADistanceConsole infosADistance = LireAdministrationADistance();
    // Two separate causes make the console remote: one server named on the command line, or an
    // active stored list. With -AdminDistance and an inactive list, FADistance is true while
    // Personnaliser and CreerPremiereEntite still receive false.
    FADistance = infosADistance.Active_MonoServeur || liste->GetActive();

    if (FADistance && recensement.CreerClientSvcMaj) {
        // One object is registered under two interface identifiers, so Terminer has to remove
        // both. A factory that answers null leaves the console without an update client.
        if (const RefPtr<IClientSvcMajSecondaire> client = recensement.CreerClientSvcMaj(*this)) {
            AjouterExtension<IClientSvcMaj>(client.get());
            AjouterExtension<IClientSvcMajSecondaire>(client.get());
        }
    }

    // Defaults go in before the derived class is called, so a message that Personnaliser leaves
    // alone keeps its general wording.
    InitialiserPersonnalisationAffichage(FPersonnalisationAffichage);
    FPersonnalisationInstanciationServeursAdministres = {};
    Personnaliser(RefPtr<IInterface>(sessions.get()), attente, liste->GetActive(),
                  FPersonnalisationAffichage, FPersonnalisationInstanciationServeursAdministres);
    // Must follow Personnaliser, which chooses the colour set.
    GestionSkin()->SetJeuCouleursIdentite(FPersonnalisationAffichage.JeuxCouleursAffichage);

    const String prefixeTubes = NomTubeSignalementApplication(information.get());
    // The registry takes its instantiator, its maximum and its messages from the two structures as
    // they stand now. A change made to them later would not be passed on by this code.
    const RefPtr<TGestionServeursAdministres> registre(Creer<TGestionServeursAdministres>(
        FPersonnalisationInstanciationServeursAdministres.Instanciateur, prefixeTubes,
        FPersonnalisationInstanciationServeursAdministres.NombreMaximumServeurs,
        FPersonnalisationAffichage.TitreMenuAjoutServeur,
        FPersonnalisationAffichage.MessageConfirmationAjoutServeur,
        FPersonnalisationAffichage.MessageConfirmationSuppressionServeurSansSWin,
        FPersonnalisationAffichage.MessageConfirmationSuppressionServeurAvecSWin, infosADistance,
        RefPtr<IListeServeursAdministresADistance>(liste.get()), traitements, information, attente,
        dossiers));
    AjouterExtension<IGestionServeursAdministres>(registre.get());

    // The slot follows the stored list only: a console started on one
    // remote server shares the local consoles' slot.
    AjouterExtension<IGestionInstancesApplication>(Creer<TGestionInstancesApplication>(
        *information, false, 4, liste->GetActive() ? kModeInstanceDistant : kModeInstanceLocal));

    // The lock needs the registry at construction and the registry needs the lock, so the registry
    // is built first and receives the lock through its setter.
    const RefPtr<TVerrouillageAdminAS> verrou(Creer<TVerrouillageAdminAS>(
        RefPtr<IGestionServeursAdministres>(registre.get()), fichierApplication.get()));
    registre->SetVerrouillageConsole(
        RefPtr<IVerrouillageAdministrationAuthentification>(verrou.get()));
    AjouterExtension<IVerrouillageAdministrationAuthentification>(verrou.get());
    const RefPtr<IGestionRapportErreur> rapports(Creer<TGestionRapportErreurAppGraphique>(
        information, std::vector<TClasseException>{}, std::vector<TClasseException>{}));
    AjouterExtension<IGestionRapportErreur>(rapports.get());
    // What escapes a turn of the loop is reported through it.
    InstallerGestionRapportErreur(rapports);

    // Entries of the census may be empty functions, and calling an empty std::function would
    // throw.
    for (const auto& declarer : recensement.DeclarationsClassesSerialisables)
        if (declarer) declarer();
}

// Default for a console without a first entity: both members stay empty and are passed on as such
// to the registry and the window.
TypePersonnalisationInstanciateurServeurs TApplicationAdminServeur::CreerPremiereEntite(
    RefPtr<IInterface>, RefPtr<IAttente>, bool) {
    return {};
}

void TApplicationAdminServeur::PreparerExecution() {
    TApplicationCommuneGraphique::PreparerExecution();
    const auto information = Get<IInformationApplication>();
    const auto traitements = Get<IGestionTraitementDiffere>();
    const auto sessions = Get<ISessionsClientsHttp>();
    const auto liste = Get<IListeServeursAdministresADistance>();
    const auto monsieurFiche = Get<IMonsieurFiche>();
    const auto registre = Get<IGestionServeursAdministres>();
    const auto instances = Get<IGestionInstancesApplication>();
    const auto verrou = Get<IVerrouillageAdministrationAuthentification>();
    const auto attente = Get<IAttente>();

    String message;
    // Tested before the window is created, so a refused console shows none. FInstanceRefusee lets
    // the caller tell this end from an ordinary one. FinExecution copes with the early return: the
    // window pointer is null and the e-mail flag is still false.
    if (!instances->VerifierInstance(1, message, true)) {
        FInstanceRefusee = true;
        TerminerApplication();
        return;
    }
    // The program's name as the window system shows it.
    if (QCoreApplication::instance())
        QCoreApplication::setApplicationName(QString::fromStdU16String(information->GetLibelle()));

    TypeParametresCreationFormePrincipale parametres;
    parametres.SessionsHttp = RefPtr<IInterface>(sessions.get());
    parametres.Attente = attente;
    parametres.TraitementDiffere = traitements;
    parametres.ListeServeursADistance = liste;
    parametres.Verrouillage = verrou;
    parametres.GestionServeurs = registre;
    parametres.GestionSkin = GestionSkin();
    parametres.InformationApplication = information;
    parametres.MonsieurFiche = monsieurFiche;
    // The form's constructor takes no more than an owner, so its services reach it through this
    // static pointer. It points to a local variable and has to be cleared on every way out, hence
    // the catch block, which clears it and lets the exception go on, and the second reset after a
    // success.
    TFormePrincipaleAdminServeur::DefinirParametresCreation(&parametres);
    try {
        FFormePrincipale = std::make_unique<TFormePrincipaleAdminServeur>(nullptr);
    } catch (...) {
        TFormePrincipaleAdminServeur::DefinirParametresCreation(nullptr);
        throw;
    }
    TFormePrincipaleAdminServeur::DefinirParametresCreation(nullptr);

    // Called once the window exists and before the registry is initialised, because its result
    // feeds both: the entity goes to the registry, the banner's instantiator to the window.
    const TypePersonnalisationInstanciateurServeurs premiere =
        CreerPremiereEntite(RefPtr<IInterface>(sessions.get()), attente, liste->GetActive());
    registre->Initialiser(premiere.EntiteInstanciateurServeurs);
    // The window gets two banner instantiators, the one Personnaliser chose for the administered
    // servers and the one that goes with the first entity.
    FFormePrincipale->Initialiser(
        FADistance, FPersonnalisationAffichage,
        FPersonnalisationInstanciationServeursAdministres.InstanciateurFrameBandeau,
        premiere.InstanciateurFrameBandeau);
    if (const auto& attacher = RecensementApplicationConsole().AttacherGestionnaireEnvoiEMail) {
        attacher(*this);
        // Set after the call, so an attachment that raises is not followed by a detachment in
        // FinExecution.
        FGestionnaireEMailAttache = true;
    }
    // Closing the main window is what ends the application. The handler captures this, and the
    // window cannot outlive it since FFormePrincipale owns the window.
    FFormePrincipale->OnClose = [this](TControl*, TCloseAction&) { TerminerApplication(); };
    FFormePrincipale->Show();
}

void TApplicationAdminServeur::FinExecution() {
    // The flag is cleared after detaching, so a second pass does not detach again.
    if (FGestionnaireEMailAttache) {
        if (const auto& detacher = RecensementApplicationConsole().DetacherGestionnaireEnvoiEMail)
            detacher(*this);
        FGestionnaireEMailAttache = false;
    }
    // The window goes before the registry is emptied, so it is no longer there to show servers
    // that are being removed.
    FFormePrincipale.reset();
    RefPtr<IGestionServeursAdministres> registre;
    // TryGet rather than Get: the end of the execution must also pass when the service was not
    // registered.
    if (TryGet(registre)) registre->Vider();
    // Resetting both structures releases the instantiators they refer to, while the services are
    // still registered.
    InitialiserPersonnalisationAffichage(FPersonnalisationAffichage);
    FPersonnalisationInstanciationServeursAdministres = {};
    RefPtr<IGestionTraitementDiffere> traitements;
    // Waiting treatments are dropped after the window and the servers, and before the base ends
    // its own part.
    if (TryGet(traitements)) traitements->ViderTraitements();
    TApplicationCommuneGraphique::FinExecution();
}

void TApplicationAdminServeur::Terminer() {
    RefPtr<IGestionRapportErreur> rapports;
    // The global handler is uninstalled before its extension goes, so the error path no longer
    // leads to a service being removed. Nothing is uninstalled if Initialiser stopped before
    // registering one.
    if (TryGet(rapports)) InstallerGestionRapportErreur(nullptr);
    SupprimerExtension(IGestionRapportErreur::IID);
    SupprimerExtension(IVerrouillageAdministrationAuthentification::IID);
    SupprimerExtension(IGestionInstancesApplication::IID);
    // The registry and the lock hold each other until the registry is
    // emptied: when phase 2 did not run, nothing else has.
    RefPtr<IGestionServeursAdministres> registre;
    if (TryGet(registre)) registre->Vider();
    // Drops this local reference, which would otherwise keep the registry alive until the end of
    // the method, after the sessions and the treatments are removed.
    registre = nullptr;
    SupprimerExtension(IGestionServeursAdministres::IID);
    SupprimerExtension(kIID_IClientSvcMaj);
    SupprimerExtension(IClientSvcMajSecondaire::IID);
    SupprimerExtension(IMonsieurFiche::IID);
    SupprimerExtension(IListeServeursAdministresADistance::IID);
    SupprimerExtension(kIID_IStockageParametresInternet);
    // Releases the member's reference to the shared settings file, before the base ends.
    FFichierCommun = nullptr;
    // The request maker goes first: no request starts on sessions about to go.
    RetirerFabriqueRequetesHttpThread();
    RetirerFabriqueTraitementsSessions();
    SupprimerExtension(ISessionsClientsHttp::IID);
    SupprimerExtension(IGestionTraitementDiffere::IID);
    // The base comes last, the mirror of Initialiser, where it came first.
    TApplicationCommuneGraphique::Terminer();
}

}  // namespace vx
