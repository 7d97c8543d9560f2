/*
 * Builds a configuration menu in two stages: the constructor creates the actions and places them
 * in named sectors, and binding a root item renders that structure into it. Actions can therefore
 * be added before or after a root exists, since rendering does nothing without one. When the user
 * picks a command, its handler either works directly or looks up a service in the extension
 * dictionary and passes it the stored sessions. The action list, the root's submenu and the shield
 * picture share one image list owned by the manager, so the root must be released before that list
 * is destroyed.
 */
#include "console/menus/GestionMenuConfiguration.h"

#include "application/langues/ChangementDeLangue.h"
#include "console/dialogues/FicheChoixLangue.h"
#include "console/menus/BouclierElevation.h"
#include "console/menus/ConfigClientsHttp.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/drawing/dpi/ValeursDpi.h"

namespace vx {

namespace {

// The interface type alone selects the entry, because TryGet deduces it from the pointer it fills.
// Failure becomes a null pointer, so callers test the result instead of catching anything.
template <class I>
RefPtr<I> ExtensionOuRien() {
    RefPtr<I> service;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(service))
        return nullptr;
    return service;
}

}  // namespace

// No menu item is made here: rendering waits for SetMenuRacine. A derived constructor can still
// add sectors, bind handlers and set visibilities first.
TGestionMenuConfiguration::TGestionMenuConfiguration(TComponent* AOwner,
                                                     RefPtr<IDossierSpecial> ADossierSpecial,
                                                     RefPtr<IInformationApplication> AInformation,
                                                     RefPtr<IInterface> ASessionsHttp,
                                                     RefPtr<IAttente> AAttente,
                                                     bool AAdministrateur)
    : TComponent(AOwner),
      ActionsMenuConfiguration(Creer<TActionList>()),
      FDossierSpecial(std::move(ADossierSpecial)),
      FInformation(std::move(AInformation)),
      FSessionsHttp(std::move(ASessionsHttp)),
      FAttente(std::move(AAttente)) {
    Action_GestionProfilMessagerie =
        NouvelleAction(GestionMenuConfiguration_RS_GestionProfilMessagerie);
    Action_ConfigClientsHttp = NouvelleAction(GestionMenuConfiguration_RS_ConfigClientsHttp);
    Action_TesterPerformancesConnexion =
        NouvelleAction(GestionMenuConfiguration_RS_TesterPerformancesConnexion);
    Action_MettreAJourFichierVacances =
        NouvelleAction(GestionMenuConfiguration_RS_MettreAJourFichierVacances);
    Action_AdministrerParametresWindows =
        NouvelleAction(GestionMenuConfiguration_RS_AdministrerParametresWindows);
    Action_AccederFichiersConfiguration =
        NouvelleAction(GestionMenuConfiguration_RS_AccederFichiersConfiguration);
    Action_ChoixLangues = NouvelleAction(GestionMenuConfiguration_RS_ChoixLangues);
    Action_APropos = NouvelleAction(GestionMenuConfiguration_RS_APropos);
    Action_AProposDeLaBase = NouvelleAction(GestionMenuConfiguration_RS_AProposDeLaBase);

    // These handlers capture the manager, so an action kept alive elsewhere must not be executed
    // after the manager is gone. The messaging profile action gets its handler from the derived
    // console manager.
    Action_ConfigClientsHttp->OnExecute = [this](TAction*) { ConfigurerClientsHttp(); };
    Action_AdministrerParametresWindows->OnExecute = [this](TAction*) {
        AdministrerParametresWindows();
    };
    Action_AccederFichiersConfiguration->OnExecute = [this](TAction*) {
        AccederFichiersConfiguration();
    };
    Action_ChoixLangues->OnExecute = [](TAction*) { TFicheChoixLangue::Afficher(); };

    // The sectors have to exist before the placements below, which refer to them by name.
    FStructure.AjouterSecteurs(
        kSecteurMenuConfiguration,
        {kSecteurConfigurationVelmont1, kSecteurConfigurationVelmont2, kSecteurConfigurationTuto,
         kSecteurConfigurationConfig, kSecteurConfigurationAdmin, kSecteurAPropos});
    // Rows are applied from top to bottom, so for rows with the same sector and position their
    // order here matters. The raw pointers are only borrowed: the Action_ members hold the
    // references throughout the loop.
    const struct {
        const char16_t* Secteur;
        TAction* Action;
        TypePositionDansSecteur Position;
    } placements[] = {
        {kSecteurConfigurationConfig, Action_GestionProfilMessagerie.get(), auDebut},
        {kSecteurConfigurationConfig, Action_ConfigClientsHttp.get(), aLaFin},
        {kSecteurConfigurationConfig, Action_TesterPerformancesConnexion.get(), aLaFin},
        {kSecteurConfigurationConfig, Action_MettreAJourFichierVacances.get(), aLaFin},
        {kSecteurConfigurationAdmin, Action_AdministrerParametresWindows.get(), aLaSuite},
        {kSecteurConfigurationAdmin, Action_AccederFichiersConfiguration.get(), aLaSuite},
        {kSecteurAPropos, Action_ChoixLangues.get(), aLaFin},
        {kSecteurAPropos, Action_APropos.get(), aLaFin},
        {kSecteurAPropos, Action_AProposDeLaBase.get(), aLaFin},
    };
    for (const auto& p : placements)
        FStructure.AjouterActionMenu(p.Secteur, RefPtr<TAction>(p.Action), p.Position);

    // The list uses the same side as the parameterless ImageBouclierElevation, so the shield
    // enters it at its own size.
    const int cote = VXDPI::HauteurCocheMenu();
    FImages = std::make_unique<TImageList>(cote, cote);
    ActionsMenuConfiguration->Images = FImages.get();
    if (!AAdministrateur) {
        const int rang = FImages->AjouterImage(ImageBouclierElevation());
        // A negative rank means the picture was not added; the action then keeps its default index
        // and shows no shield, rather than pointing at a missing image.
        if (rang >= 0) {
            Action_AdministrerParametresWindows->ImageIndex = rang;
            Action_AdministrerParametresWindows->SetAfficherBouclier(true);
        }
    }
    // The options still have their default value at this point, as their setter can only run after
    // construction. That setter just stores the value, so visibility has to be set separately when
    // the options change.
    Action_AdministrerParametresWindows->SetVisible(!FOptionsConfigAdminWindows.EstVide());
}

TGestionMenuConfiguration::~TGestionMenuConfiguration() {
    // The root keeps no item, and no image of a list that goes with us.
    SetMenuRacine(nullptr);
}

// The action is returned after joining the list, so the list and the Action_ member refer to the
// same object.
RefPtr<TAction> TGestionMenuConfiguration::NouvelleAction(const ChaineRessource& ACaption) {
    RefPtr<TAction> action(Creer<TAction>(ChargerChaineRessource(ACaption)));
    action->Category = kCategorieMenuConfiguration;
    ActionsMenuConfiguration->Ajouter(action);
    return action;
}

// Binding the same root again skips the teardown and simply renders once more. A different root,
// or null, first has the old one stripped of images, action and items, while FMenuRacine still
// keeps it alive.
void TGestionMenuConfiguration::SetMenuRacine(TMenuItem* AMenuRacine) {
    if (FMenuRacine && FMenuRacine.get() != AMenuRacine) {
        // Only our own list is detached; one that other code put on the root stays in place.
        if (FMenuRacine->SubMenuImages == FImages.get()) FMenuRacine->SubMenuImages = nullptr;
        FMenuRacine->SetAction(nullptr);
        FMenuRacine->Clear();
    }
    FMenuRacine = RefPtr<TMenuItem>(AMenuRacine);
    if (!FMenuRacine) return;
    FMenuRacine->SubMenuImages = FImages.get();
    MettreAJourMenu();
}

// A null action is ignored. Any category the action already had is overwritten, so it is grouped
// with the built-in ones.
void TGestionMenuConfiguration::AjouterAction(const String& ASecteur, RefPtr<TAction> AAction,
                                              TypePositionDansSecteur APosition) {
    if (!AAction) return;
    AAction->Category = kCategorieMenuConfiguration;
    ActionsMenuConfiguration->Ajouter(AAction);
    FStructure.AjouterActionMenu(ASecteur, AAction, APosition);
    MettreAJourMenu();
}

void TGestionMenuConfiguration::MettreAJourMenu() {
    if (FMenuRacine) FStructure.MettreAJourMenu(FMenuRacine.get(), kSecteurMenuConfiguration);
}

// The service is looked up on each call, so one registered after the menu was built is still
// found.
void TGestionMenuConfiguration::ConfigurerClientsHttp() {
    const RefPtr<IAfficheurConfigClientsHttp> afficheur =
        ExtensionOuRien<IAfficheurConfigClientsHttp>();
    if (!afficheur) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(GestionMenuConfiguration_RS_ConfigClientsHttpIndisponible));
        return;
    }
    afficheur->AfficherConfigClientsHttp(Owner(), FAttente.get(), FSessionsHttp.get());
}

void TGestionMenuConfiguration::AdministrerParametresWindows() {
    // A locked console must not change the machine's settings: the entity
    // is asked to authenticate first, and a refusal runs nothing.
    if (!AutoriserAdministrationWindows()) return;
    // The lookup comes after the authorisation, so a refused user gets no message about an
    // unavailable launcher.
    const RefPtr<ILanceurConfigAdminWindows> lanceur =
        ExtensionOuRien<ILanceurConfigAdminWindows>();
    if (!lanceur) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(GestionMenuConfiguration_RS_AdminWindowsIndisponible));
        return;
    }
    // Fields not set here keep their defaults: no service action, no silent mode and no change to
    // the system HTTP configuration.
    TypeParamConfigAdminWindows param;
    param.Affichages = FOptionsConfigAdminWindows;
    param.Titre = ChargerChaineRessource(GestionMenuConfiguration_RS_TitreAdminWindows);
    lanceur->LancerConfigAdminWindows(Owner(), param, FSessionsHttp.get());
}

void TGestionMenuConfiguration::AccederFichiersConfiguration() {
    // Without special folders the command ends silently; the error message is kept for a path that
    // could not be shown.
    if (!FDossierSpecial) return;
    const String chemin = FDossierSpecial->GetDossierApplication();
    if (!MontrerFichiersConfiguration(chemin))
        I_MessageSimple::AfficherErreur(
            Format(ChargerChaineRessource(
                       GestionMenuConfiguration_RS_FichiersConfigurationInaccessibles_S),
                   {chemin}));
}

bool MontrerFichiersConfiguration(const String& AChemin) {
    // This test must come first, because calling back() on an empty string is undefined. Past it,
    // "/srv/app/" is opened as a folder, while "/srv/app/conf.ini" goes to the call that shows a
    // file.
    if (AChemin.empty()) return false;
    const std::string chemin = Utf16VersUtf8(AChemin);
    if (chemin.back() == '/') return plateforme::OuvrirAvecBureau(chemin);
    return plateforme::MontrerDansGestionnaireFichiers(chemin);
}

}  // namespace vx
