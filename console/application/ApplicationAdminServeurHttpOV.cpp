/*
 * Completes the general console for one kind of server: it supplies the images, the messages and
 * the objects that create the servers and their banners. Personnaliser is called from within the
 * base Initialiser, so it runs before the rest of this class's own Initialiser.
 * CreerPremiereEntite comes later, during PreparerExecution, when the registry and the lock are
 * registered as well. It chooses between the list of remote servers and the local secondary
 * server. What Initialiser adds, Terminer takes away before handing over to the base.
 */
#include "console/application/ApplicationAdminServeurHttpOV.h"

#include "application/commune/VerificationsDemarrage.h"
#include "application/identite/I_InformationApplication.h"
#include "application/localisation/GestionIcu.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "application/recherche/ParametresRechercheUDP.h"
#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/admindistance/BandeauListeServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/controleur/entite/FrameBandeauClientControleurOV.h"
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "console/controleur/entite/I_AfficheurAProposDeOV.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurhttp/bandeau/InstanciateurFrameBandeauServeurHttpOV.h"
#include "console/serveurhttp/entite/InstanciateurGestionServeurAdministreServeurHttpOV.h"
#include "foundation/services/I_Attente.h"
#include "invocation/multiples/GestionGlobaleEvenements.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/fiches/PositionFenetre.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/window/Dpi.h"
#include "updates/client/ClientSvcMaj.h"
#include "users/serveurs/InstanciateursCommunsApplicationsServeurHttpOV.h"

namespace vx {

// The two ports are stored by the base as forbidden ports, which it passes to the list of remotely
// administered servers. The null argument is the execution context.
TApplicationAdminServeurHttpOV::TApplicationAdminServeurHttpOV(
    RefPtr<IInformationApplication> AInformation, RefPtr<IBouclePrincipale> ABoucle)
    : TApplicationAdminServeur(u"AdminServeurHttpOV", std::move(AInformation), nullptr,
                               {21200, 21201}, std::move(ABoucle)) {}

void TApplicationAdminServeurHttpOV::Initialiser() {
    // Needed first: the base fills the list of settings files and registers the services read
    // below. By the time it returns, Personnaliser has already run.
    TApplicationAdminServeur::Initialiser();
    VerifierIcu(*Get<IGestionIcu>());
    // Skinned windows keep their placement under the key of this program
    // and its major.minor version, so that two versions side by side each
    // come back where the user left them.
    InitialiserRegistre(*Get<IInformationApplication>());
    // The file is looked up in the list that the base has filled, so the search settings share
    // that instance instead of opening another.
    const RefPtr<IPersistanceParametresApplicatif> fichierApplication =
        Get<IListePersistanceParametresApplicatif>()->GetPersistance(NDS_Application);
    AjouterExtension<IParametresRechercheUDP>(Creer<TParametresRechercheUDP>(
        fichierApplication.get(), ParametresRechercheUDPParDefaut()));
    GestionSkin()->SetJeuCouleursIdentite(JeuCouleursIdentite);
}

void TApplicationAdminServeurHttpOV::Terminer() {
    // Undone before the base ends: the search settings were built on a file whose list belongs to
    // the services the base set up.
    SupprimerExtension(IParametresRechercheUDP::IID);
    FinaliserRegistre();
    TApplicationAdminServeur::Terminer();
}

// At this point the treatments, the sessions and the help sheets are registered, but the registry,
// the instance slot and the lock are not, so they cannot be asked for here. The mode is ignored:
// the look and the instantiators are the same for both.
void TApplicationAdminServeurHttpOV::Personnaliser(
    RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente, bool /*AModeDistant*/,
    TypePersonnalisationAffichage& AAffichage,
    TypePersonnalisationInstanciationServeursAdministres& AInstanciation) {
    AAffichage.NomImageProduit = u"IconeLogoOV";
    AAffichage.NomImageVerrouillage = u"AccueilOVNet";
    AAffichage.LogoEnteteFicheAssistance = u"AssistanceLogoOV";
    AAffichage.StrechImageVerrouillage = false;
    AAffichage.NomImageBoutonDemarrer.clear();
    AAffichage.IdentifiantMFicheDemarrer.clear();
    // The base applies this set to the skin as soon as this method returns.
    AAffichage.JeuxCouleursAffichage = JeuCouleursIdentite;
    AAffichage.CouleurFond = VXJeuxCouleurs::CouleurFond();
    AAffichage.MessageConfirmationAjoutServeur =
        ChargerChaineRessource(ApplicationAdminServeurHttpOV_RS_ConfirmationAjout);
    // Replaces the general wording that InitialiserPersonnalisationAffichage put in just before;
    // the registry is then built with these texts.
    AAffichage.MessageConfirmationSuppressionServeurSansSWin =
        ChargerChaineRessource(ApplicationAdminServeurHttpOV_RS_ConfirmationSuppressionSansService);
    AAffichage.MessageConfirmationSuppressionServeurAvecSWin =
        ChargerChaineRessource(ApplicationAdminServeurHttpOV_RS_ConfirmationSuppressionAvecService);
    AAffichage.OptionsAdminConfigSuppl = TypeAffichagesConfigAdminWindows{cawServeurHttp};
    // The minimum sizes are given for 96 DPI and scaled to the current one: 100 units become 150
    // at 144 DPI. They are worked out once, at start-up.
    AAffichage.MinHeight = MulDiv(kHauteurMinimaleConsole, DpiCourant(), 96);
    AAffichage.MinWidth = MulDiv(kLargeurMinimaleConsole, DpiCourant(), 96);
    AAffichage.OcculterModificationLibelles = true;

    TypeServicesInstanciateurServeurHttp services;
    services.TraitementDiffere = Get<IGestionTraitementDiffere>();
    services.InformationConsole = Get<IInformationApplication>();
    // TryGet because the base registers an update client in remote mode alone, and then only if a
    // factory supplies one. Otherwise the member stays empty.
    TryGet(services.ClientSvcMaj);
    services.Attente = AAttente;
    // The journal service is the HTTP sessions object itself, passed under its general interface.
    services.Services.ServiceJournal = ASessionsHttp;
    services.Services.Attente = AAttente;
    services.Services.MonsieurFiche = Get<IMonsieurFiche>();
    services.Services.CacheImages = Get<IGestionCacheImages>();
    AInstanciation.Instanciateur = RefPtr<IInstanciateurGestionServeurAdministre>(
        Creer<TInstanciateurGestionServeurAdministreServeurHttpOV>(std::move(services)));
    AInstanciation.InstanciateurFrameBandeau = RefPtr<IInstanciateurFrameAdminServeur>(
        Creer<TInstanciateurFrameBandeauServeurHttpOV>(ASessionsHttp, AAttente));
    AInstanciation.NombreMaximumServeurs = 0;
}

TypePersonnalisationInstanciateurServeurs TApplicationAdminServeurHttpOV::CreerPremiereEntite(
    RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente, bool AModeDistant) {
    // Starts from the base's result, so whatever the base may set is kept unless it is replaced
    // below.
    TypePersonnalisationInstanciateurServeurs premiere =
        TApplicationAdminServeur::CreerPremiereEntite(ASessionsHttp, AAttente, AModeDistant);
    // Available here because Initialiser has finished; both branches need the lock and the
    // treatments.
    const auto verrou = Get<IVerrouillageAdministrationAuthentification>();
    const auto traitements = Get<IGestionTraitementDiffere>();
    // AModeDistant follows the stored list alone. A console started on a single server by its
    // command line, with that list inactive, therefore takes the local branch below.
    if (AModeDistant) {
        TParametresEntiteListeServeursADistance parametres;
        parametres.Nom =
            ChargerChaineRessource(ApplicationAdminServeurHttpOV_RS_GestionServeursDistants);
        premiere.EntiteInstanciateurServeurs =
            RefPtr<TEntiteAdministrable>(Creer<TEntiteAdministrableListeServeursADistance>(
                verrou, traitements, Get<IListeServeursAdministresADistance>(),
                std::move(parametres)));
        premiere.InstanciateurFrameBandeau = RefPtr<IInstanciateurFrameAdminServeur>(
            Creer<TInstanciateurFrameBandeauListeServeursADistance>(
                [] {
                    // The product's about box, when the support layer gave one.
                    RefPtr<IAfficheurAProposDeOV> apropos;
                    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(
                            apropos))
                        apropos->AfficherAProposDe(nullptr, false, false);
                },
                String()));
        return premiere;
    }
    const auto registre = Get<IGestionServeursAdministres>();
    // In local mode the first entity is the secondary server's client controller. It takes the
    // path of the server's executable from the registry, which PreparerExecution initialises only
    // after this method returns.
    premiere.EntiteInstanciateurServeurs = RefPtr<TEntiteAdministrable>(
        Creer<TGestionServeurAdministreClientControleurServeurSecondaire>(
            Get<IListePersistanceParametresApplicatif>()->GetPersistance(NDS_Application), verrou,
            traitements, Get<IInformationApplication>(), Get<IGestionGlobaleEvenements>(),
            registre->GetCheminExecutableServeur(), ASessionsHttp, AAttente,
            RefPtr<IGestionInstanciateurParametresServiceNT>(
                Creer<TGestionInstanciateurParametresServiceNTServeurHttpOV>()),
            GAI_AdminServeurHttp, GAI_ServeurHttp));
    // The banner must suit the entity chosen with it, so each branch sets the two members
    // together.
    premiere.InstanciateurFrameBandeau = RefPtr<IInstanciateurFrameAdminServeur>(
        Creer<TInstanciateurFrameBandeauClientControleurOV>(ASessionsHttp, AAttente));
    return premiere;
}

}  // namespace vx
