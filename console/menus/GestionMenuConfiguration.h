#pragma once
// The "Configuration" menu of the main window: one action list (every
// action in category "Assistance"), a menu structure of named sectors, and
// the root item the structure renders into.
//
// The sectors, in order, under "SecteurMenuConfiguration":
// "SecteurConfigurationVelmont1", "SecteurConfigurationVelmont2",
// "SecteurConfigurationTuto", "SecteurConfigurationConfig",
// "SecteurConfigurationAdmin" and "SecteurAPropos". Banner factories add
// actions of their own through AjouterAction, and bind "A propos ..."
// (Action_APropos has no handler of its own).
//
// The commands that open windows of higher layers (the HTTP client
// configuration, the Windows-administration run) reach them through
// interfaces found in the dictionary of extensions (ConfigClientsHttp.h,
// ConfigAdminWindows.h); with none registered the user is told the command
// is not available here.
//
//   auto* gestion = new TGestionMenuConfigurationAdminServeur(this, entite, sessions, attente);
//   gestion->SetOptionsConfigAdminWindows({cawServeurHttp, cawServices});
//   gestion->SetMenuRacine(MenuConfiguration.get());
//
// The owner frees the manager (a component). The manager keeps the root
// alive while bound to it: a window that holds the root as a member drops
// it before the components it owns go, and the manager still empties it
// then. On the UI thread only.

#include <memory>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "console/menus/ConfigAdminWindows.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/services/I_Attente.h"
#include "ui/window/ListeImages.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/controles/Composant.h"
#include "ui/window/menus/StructureMenu.h"

namespace vx {

VX_RESOURCESTRING(GestionMenuConfiguration_RS_GestionProfilMessagerie,
                  u"Gérer les profils d'envoi d'e-mails");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_ConfigClientsHttp, u"Configuration HTTP...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_TesterPerformancesConnexion,
                  u"Diagnostiquer la connexion réseau ...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_MettreAJourFichierVacances,
                  u"Mettre à jour le fichier vacances");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_AdministrerParametresWindows,
                  u"Administration des paramètres Windows ...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_AccederFichiersConfiguration,
                  u"Accéder aux fichiers de configuration de l'application ...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_ChoixLangues, u"Langues ...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_APropos, u"A propos ...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_AProposDeLaBase, u"A propos de la base ...");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_TitreAdminWindows,
                  u"Administration des paramètres Windows");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_ConfigClientsHttpIndisponible,
                  u"La configuration HTTP n'est pas disponible dans cette application.");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_FichiersConfigurationInaccessibles_S,
                  u"Les fichiers de configuration de l'application n'ont pas pu être affichés "
                  u"(%s).");
VX_RESOURCESTRING(GestionMenuConfiguration_RS_AdminWindowsIndisponible,
                  u"L'administration des paramètres Windows n'est pas disponible dans cette "
                  u"application.");

inline constexpr const char16_t* kCategorieMenuConfiguration = u"Assistance";
inline constexpr const char16_t* kSecteurMenuConfiguration = u"SecteurMenuConfiguration";
inline constexpr const char16_t* kSecteurConfigurationVelmont1 = u"SecteurConfigurationVelmont1";
inline constexpr const char16_t* kSecteurConfigurationVelmont2 = u"SecteurConfigurationVelmont2";
inline constexpr const char16_t* kSecteurConfigurationTuto = u"SecteurConfigurationTuto";
inline constexpr const char16_t* kSecteurConfigurationConfig = u"SecteurConfigurationConfig";
inline constexpr const char16_t* kSecteurConfigurationAdmin = u"SecteurConfigurationAdmin";
inline constexpr const char16_t* kSecteurAPropos = u"SecteurAPropos";

class TGestionMenuConfiguration : public TComponent {
public:
    // ADossierSpecial, AInformation: the displayed entity's special folders
    // and application identity (either may be nullptr). ASessionsHttp: the
    // application's HTTP client sessions, handed on as they are.
    // AAdministrateur: the user has administrator rights (no shield then).
    TGestionMenuConfiguration(TComponent* AOwner, RefPtr<IDossierSpecial> ADossierSpecial,
                              RefPtr<IInformationApplication> AInformation,
                              RefPtr<IInterface> ASessionsHttp, RefPtr<IAttente> AAttente,
                              bool AAdministrateur);
    ~TGestionMenuConfiguration() override;

    // Binds the manager to its root item, gives it the actions' images and
    // fills it; nullptr unbinds it (the former root is emptied).
    void SetMenuRacine(TMenuItem* AMenuRacine);
    TMenuItem* MenuRacine() const { return FMenuRacine.get(); }
    // The action joins the list and the sector at that position; the menu
    // is rebuilt. An unknown sector leaves the action out of the menu.
    void AjouterAction(const String& ASecteur, RefPtr<TAction> AAction,
                       TypePositionDansSecteur APosition);
    void MettreAJourMenu();

    const TypeAffichagesConfigAdminWindows& OptionsConfigAdminWindows() const {
        return FOptionsConfigAdminWindows;
    }
    void SetOptionsConfigAdminWindows(TypeAffichagesConfigAdminWindows AOptions) {
        FOptionsConfigAdminWindows = AOptions;
    }
    TStructureMenu& Structure() { return FStructure; }
    TImageList* Images() const { return FImages.get(); }

    RefPtr<TActionList> ActionsMenuConfiguration;
    RefPtr<TAction> Action_GestionProfilMessagerie;
    RefPtr<TAction> Action_ConfigClientsHttp;
    RefPtr<TAction> Action_TesterPerformancesConnexion;
    RefPtr<TAction> Action_MettreAJourFichierVacances;
    RefPtr<TAction> Action_AdministrerParametresWindows;
    RefPtr<TAction> Action_AccederFichiersConfiguration;
    RefPtr<TAction> Action_ChoixLangues;
    RefPtr<TAction> Action_APropos;
    RefPtr<TAction> Action_AProposDeLaBase;

    bool ProfilsMessagerieAutorises = false;
    bool InformationsBaseAutorisees = false;

protected:
    // Whether the Windows-administration run may start now: the console
    // asks the displayed entity's authentication first.
    virtual bool AutoriserAdministrationWindows() { return true; }

    const RefPtr<IDossierSpecial>& DossierSpecial() const { return FDossierSpecial; }
    const RefPtr<IInterface>& SessionsHttp() const { return FSessionsHttp; }
    const RefPtr<IAttente>& Attente() const { return FAttente; }

private:
    RefPtr<TAction> NouvelleAction(const ChaineRessource& ACaption);
    void ConfigurerClientsHttp();
    void AdministrerParametresWindows();
    void AccederFichiersConfiguration();

    TStructureMenu FStructure;
    RefPtr<TMenuItem> FMenuRacine;
    std::unique_ptr<TImageList> FImages;
    RefPtr<IDossierSpecial> FDossierSpecial;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<IInterface> FSessionsHttp;
    RefPtr<IAttente> FAttente;
    TypeAffichagesConfigAdminWindows FOptionsConfigAdminWindows;
};

// Opens the folder in the file manager, or, for a path that names a file
// (no "/" at its end), shows the file selected there. False when neither
// could be done (the configuration command then tells the user).
bool MontrerFichiersConfiguration(const String& AChemin);

}  // namespace vx
