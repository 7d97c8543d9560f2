/*
 * Completes the controller entity with its stored connection settings, the manager behind the
 * connect toggle, and the three tabs shown for it. The constructor makes the store first, then the
 * manager, which works on the store and on the base's module and machine; BasculerConnexion just
 * passes the click to it. The tabs are built on request by CreerCollectionAffichage, and two of
 * them follow the connection status through update callbacks. The users tab gets its content from
 * a factory registered beforehand for the whole program. Destruction detaches the manager before
 * the store goes.
 */
#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"

#include "application/identite/InformationApplicationCommune.h"
#include "console/controleur/cadres/FramePlanningsParametresConnexionControleurOuServeur.h"
#include "console/controleur/plannings/FrameAS_ListePlanningsClients.h"
#include "console/onglets/OngletAS.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/streams/ResourceStream.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "users/connexion/InitialisateurContexteClientsServeurSecondaire.h"
#include "users/droits/QuiUTI.h"

namespace vx {

namespace {

constexpr char16_t kIconeParametresConnexion[] = u"ConsoleParametresConnexion";
constexpr char16_t kIconePlanningReseau[] = u"ConsolePlanningReseau";
constexpr char16_t kIconeUtilisateursReseau[] = u"ConsoleUtilisateursReseau";
// The version numbers the search of the controller compares.
constexpr int kNombreNumerosVersionRechercheControleur = 3;

// A tab of the entity with its caption and icon. A picture not among the
// program's resources leaves the tab without one rather than the entity
// without tabs.
TOngletAS* CreerOnglet(TCollectionAffichage& ACollection, StringView AID, const String& ALibelle,
                       StringView AIcone, TEntiteAdministrable* AEntite) {
    // Passing the collection here is what ties the tab to it; nothing later adds it. The returned
    // pointer only lets the caller finish the setup.
    auto* onglet = Creer<TOngletAS>(&ACollection, AID, AEntite);
    onglet->Libelle = ALibelle;
    // Only EResNotFound is absorbed. Another error leaves the function and interrupts the building
    // of the tabs.
    try {
        onglet->AffecterIcone(AIcone);
    } catch (const EResNotFound&) {
    }
    return onglet;
}

TGestionServeurAdministreClientControleurServeurSecondaire::TFabriqueOngletUtilisateurs&
FabriqueOngletUtilisateurs() {
    // A local static is built at first use, so a registration made during the program's static
    // initialisation still finds it ready. It starts empty, which CreerCollectionAffichage tests
    // for.
    static TGestionServeurAdministreClientControleurServeurSecondaire::TFabriqueOngletUtilisateurs
        fabrique;
    return fabrique;
}

}  // namespace

// There is a single slot: a second registration replaces the first. Collections already built keep
// what they have, so register before the tabs are created.
void TGestionServeurAdministreClientControleurServeurSecondaire::DefinirFabriqueOngletUtilisateurs(
    TFabriqueOngletUtilisateurs AFabrique) {
    FabriqueOngletUtilisateurs() = std::move(AFabrique);
}

// The base's constructor has finished, and has started the machine, before this body runs. Until
// the store and the manager exist, GetLibelleEtatConnexion and BasculerConnexion rely on their
// null tests.
TGestionServeurAdministreClientControleurServeurSecondaire::
    TGestionServeurAdministreClientControleurServeurSecondaire(
        RefPtr<IPersistanceParametresApplicatif> APersistance,
        RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
        RefPtr<IGestionTraitementDiffere> ATraitementDiffere,
        RefPtr<IInformationApplication> AInformationApplication,
        RefPtr<IGestionGlobaleEvenements> AEvenementsGlobaux, String ACheminServeur,
        RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente,
        RefPtr<IGestionInstanciateurParametresServiceNT> AInstanciateurParametresServiceWindows,
        TypeGenreApplicationVelmont AGenreApplicationConsole,
        TypeGenreApplicationVelmont AGenreServeursSecondaires, THorlogeTicks AHorloge)
    : TGestionServeurAdministreClientControleur(
          std::move(APersistance), std::move(AVerrouillage), std::move(ATraitementDiffere),
          std::move(AInformationApplication), std::move(AEvenementsGlobaux),
          std::move(ACheminServeur), std::move(ASessionsHttp), std::move(AAttente), AHorloge) {
    // First, because the connection manager below takes the store's address. It reads Client() and
    // Persistance(), which the base has already set.
    CreerStockageParametres();
    RefPtr<IFabriqueParametresAffichage> fabrique;
    // The display settings are an optional extension: with no factory in the dictionary,
    // FParametresAffichage stays null and the destructor skips it.
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(fabrique) && fabrique)
        FParametresAffichage = fabrique->CreerParametresAffichage(
            this, RefPtr<IGestionBaseUtilisateurs>(BaseUtilisateurs()), Persistance());
    FGenreApplicationConsole = AGenreApplicationConsole;
    FGenreServeursSecondaires = AGenreServeursSecondaires;
    FGestionConnexion = Creer<TGestionConnexionControleurOuServeurServeurSecondaire>(
        FStockageParametres.get(), Module(), RefPtr<IMachineAEtatsClientControleurOV>(Machine()),
        RefPtr<IInformationsMachineAEtats>(Informations()), Horloge());
    // Also optional: without it FParametresServiceWindows stays null, and the list tab's
    // collaborators receive that null.
    if (AInstanciateurParametresServiceWindows)
        FParametresServiceWindows = AInstanciateurParametresServiceWindows->CreerInstanciateur(
            InformationServeur().get(), nullptr, BaseUtilisateurs(), CheminServeur());
}

// Runs before the base's destructor, so the module, the machine and the users base are still alive
// while the objects built on them are released.
TGestionServeurAdministreClientControleurServeurSecondaire::
    ~TGestionServeurAdministreClientControleurServeurSecondaire() {
    // A tab's frame may still hold the manager: it must not reach the
    // store, module or machine once they are gone.
    if (FGestionConnexion) FGestionConnexion->Detacher();
    FGestionConnexion = nullptr;
    // The users list's settings stand on the users base, which the
    // entity's own destructor lets go.
    if (FParametresAffichage) {
        // Guarded so that a failure here neither escapes the destructor nor prevents the store
        // from being freed.
        try {
            FParametresAffichage->LibererParametresListe();
        } catch (...) {
            AbandonnerErreur(
                u"TGestionServeurAdministreClientControleurServeurSecondaire.ParametresAffichage");
        }
        FParametresAffichage = nullptr;
    }
    LibererStockageParametres();
}

// The defaults choose a direct link to the data server and take the controller's port from the
// client. Calling this again would replace the store while the connection manager still has the
// old one's address, so it belongs in the constructor only.
void TGestionServeurAdministreClientControleurServeurSecondaire::CreerStockageParametres() {
    TypeParametresConnexionControleurOuServeur defauts;
    defauts.ConnexionDirecteAuServeur = true;
    defauts.PortTCPControleur = Client()->GetPortInitial();
    defauts.PortTCPServeur = kPortServeurDonneesClientControleur;
    FStockageParametres = std::make_unique<TStockageParametresConnexionControleurOuServeur>(
        Persistance().get(), defauts);
}

void TGestionServeurAdministreClientControleurServeurSecondaire::LibererStockageParametres() {
    FStockageParametres.reset();
}

// Does nothing without a manager, as during construction or once the destructor has let it go.
void TGestionServeurAdministreClientControleurServeurSecondaire::BasculerConnexion() {
    if (FGestionConnexion) FGestionConnexion->BasculerConnexion();
}

// The setting is read at each call, so the wording follows a change from one mode to the other. In
// direct mode, status 4 gives "Connecté au serveur" and status 2 gives "Déconnecté du serveur";
// otherwise the base's texts about the controller are used.
String TGestionServeurAdministreClientControleurServeurSecondaire::GetLibelleEtatConnexion() {
    if (!FStockageParametres || !FStockageParametres->GetParametres().ConnexionDirecteAuServeur)
        return TGestionServeurAdministreClientControleur::GetLibelleEtatConnexion();
    const std::uint8_t etat = GetEtatConnexionControleur();
    return EtatControleurConnecte(etat)
               ? ChargerChaineRessource(ClientControleur_RS_ConnecteAuServeur)
               : ChargerChaineRessource(ClientControleur_RS_DeconnecteDuServeur);
}

// Builds a new collection at each call and hands it to the caller. The tabs and their callbacks
// keep a bare pointer to this entity, so the collection must not be updated after the entity is
// destroyed.
std::unique_ptr<TCollectionAffichage>
TGestionServeurAdministreClientControleurServeurSecondaire::CreerCollectionAffichage() {
    auto collection = std::make_unique<TCollectionAffichage>();
    // This tab has no update callback and is not deactivated below, since the connection must be
    // adjustable before any login. The last two arguments are sets written as bit masks: an
    // enumerator of value 3 would become 1u << 3, that is 8.
    CreerOnglet(*collection, kOngletParametresPublication,
                ChargerChaineRessource(ClientControleur_RS_ParametresDeConnexion),
                kIconeParametresConnexion, this)
        ->Instanciateur =
        Creer<TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur>(
            this, RefPtr<IGestionConnexionPlanningControleurOuServeur>(FGestionConnexion.get()),
            kNombreNumerosVersionRechercheControleur, 1u << PZX_OV, 1u << GAI_Controleur);
    TOngletAS* plannings = CreerOnglet(
        *collection, kOngletListePlannings,
        ChargerChaineRessource(ClientControleur_RS_ListeDesPlannings), kIconePlanningReseau, this);
    plannings->OnMiseAJour = [this](TObject*, TObjetAffichage*, TEtatAffichage& AEtat) {
        MettreAJourOngletListePlannings(AEtat);
    };
    {
        TypeCollaborateursPublication c;
        c.Entite = this;
        c.Base = RefPtr<IGestionBaseUtilisateurs>(BaseUtilisateurs());
        c.ParametresService = FParametresServiceWindows;
        // The contexts are the web servers': their folders follow that
        // identity, not the console's.
        const RefPtr<IInformationApplication> contextes(
            Creer<TInformationApplicationCommuneVelmont>(
                TypeProduitVelmont(4), FGenreServeursSecondaires, true, TypePaysDistribution(0),
                TypeSourceEnvironnement(0)));
        // Receives the address of the live store, not a copy of the settings, so the store has to
        // exist before the tabs are built.
        c.InitialisateurContexte =
            RefPtr<IInitialisateurContexte>(Creer<TInitialisateurContexteClientsServeurSecondaire>(
                FGenreServeursSecondaires, FStockageParametres.get(), contextes.get(),
                GestionSessions().GetAccesseurSessionCourante().get(), CheminServeur()));
        c.Attente = Attente();
        // Two kinds travel together here: the console's own in this field, and the secondary
        // servers' in the context initialiser above. Swapping them would give the contexts the
        // console's identity.
        c.GenreConsole = FGenreApplicationConsole;
        c.AdressePublique = false;
        plannings->Instanciateur = Creer<TInstanciateurFrameListePlanningsClients>(this, c);
    }
    TOngletAS* utilisateurs =
        CreerOnglet(*collection, kOngletUtilisateurs,
                    ChargerChaineRessource(ClientControleur_RS_UtilisateursDuReseau),
                    kIconeUtilisateursReseau, this);
    utilisateurs->OnMiseAJour = [this](TObject*, TObjetAffichage*, TEtatAffichage& AEtat) {
        MettreAJourOngletUtilisateurs(AEtat);
    };
    // If no factory was registered, the tab is still created, but without an instantiator.
    if (const TFabriqueOngletUtilisateurs& fabrique = FabriqueOngletUtilisateurs())
        utilisateurs->Instanciateur = fabrique(*this);
    // Until the first update, a fresh entity is not logged in.
    plannings->SetActif(false);
    utilisateurs->SetActif(false);
    return collection;
}

// The tab stays visible in every state and is usable only in status 4; connected without a login,
// status 3, is not enough. The question is asked afresh at each update, so an update can also be
// what announces a status change.
void TGestionServeurAdministreClientControleurServeurSecondaire::MettreAJourOngletListePlannings(
    TEtatAffichage& AEtat) {
    AEtat.Visible = true;
    AEtat.Actif = GetEtatConnexionControleur() == kEtatControleurLogue;
}

// Starts from the same rule as the list of plannings, then narrows it by the user's rights. Status
// 3 gives inactive; status 4 with a base not yet loaded gives active; status 4 with a loaded base
// gives active only to an administrator.
void TGestionServeurAdministreClientControleurServeurSecondaire::MettreAJourOngletUtilisateurs(
    TEtatAffichage& AEtat) {
    AEtat.Visible = true;
    AEtat.Actif = GetEtatConnexionControleur() == kEtatControleurLogue;
    // The holder always has a base; until the login's download it holds
    // nothing, and the tab's frame then says so itself.
    TBaseXiUTI* base = BaseUtilisateurs() ? BaseUtilisateurs()->GetBaseUTI() : nullptr;
    // Leaves Actif as set above: False when not logged in, True when logged in with no loaded
    // base, where rights are not examined.
    if (!AEtat.Actif || !base || !base->EstBaseChargee()) return;
    RefPtr<ISessionUtilisateur> session = GestionSessions().GetSessionCourante();
    // No session, or an identity that is not a TQuiUTI, gives null here, and the next line then
    // makes the tab inactive.
    auto* qui = session ? dynamic_cast<TQuiUTI*>(session->GetQui()) : nullptr;
    // Either right is enough; the null test comes first because both calls go through qui.
    AEtat.Actif = qui && (qui->EstAdminBasePotentiel() || qui->EstSuperAdministrateur());
}

}  // namespace vx
