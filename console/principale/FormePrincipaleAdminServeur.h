#pragma once
// TFormePrincipaleAdminServeur: the console's main window. On the left the
// bar of administered servers; on the right the displayed entity: its
// banner over the menu strip, its column of tabs and, under the tabs, the
// page of the current tab, the connection-error page while the entity
// cannot be reached, or the lock picture while the console is locked. It
// follows the registry of servers and switches the displayed entity when
// the registry announces another active one. Display changes, server
// switches, tile refreshes and the update when a server goes off are
// deferred treatments; everything runs on the UI thread.
//
// The application hands the window its services before making it:
//   TFormePrincipaleAdminServeur::DefinirParametresCreation(&parametres);
//   fenetre = std::make_unique<TFormePrincipaleAdminServeur>(nullptr);
//   TFormePrincipaleAdminServeur::DefinirParametresCreation(nullptr);
//   registre->Initialiser(premiereEntite);
//   fenetre->Initialiser(...);

#include <functional>
#include <memory>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/identite/I_InformationApplication.h"
#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/menus/InfosMenus.h"
#include "console/principale/PersonnalisationConsole.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/securite/SecuriteProcessus.h"
#include "foundation/services/I_Attente.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/forms/principale/FenetrePrincipaleCommune.h"
#include "ui/forms/skin/GestionSkin.h"

namespace vx {

class TBarreServeursAdministrables;
class TBoutonAssistance;
class TEntiteAdministrable;
class TGestionMenuConfigurationAdminServeur;
class TGestionServeurAdministreSignale;
class TImageLogo;
class TMenuItem;
class TMenusDeclares;
class TObjetAffichage;
class TPopupMenu;
class TTrayIcon;
class TVXFicheParametrageVelmont;
class TActionMenuVelmont;
class TAction;
class TToolBar;
class TVXControleCollectionAffichageAS;
class TVXFlatBoutonImage;
class TVXHTMLViewer;
class TVXLabel;
class TVXScrollBox;
class TVXSkinFrame;
class TVXSkinPanel;

// %s: the product's name.
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_ProblemeInstallation_S,
                  u"Un problème est survenu lors de l'installation.\r\n Veuillez arrêter tous les "
                  u"services windows %s avant de relancer l'installation.");
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_AucunMessage,
                  u"Aucun message n'est actuellement disponible");
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Fichier, u"Fichier");
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Configuration, u"Configuration");
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Ouvrir, u"Ouvrir ...");
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_Quitter, u"Quitter");
VX_RESOURCESTRING(FormePrincipaleAdminServeur_RS_ExceptionTest,
                  u"Exception de test du rapport d'erreur (MenuVelmont)");

// The name under which at most one tile refresh waits at a time.
inline constexpr const char16_t* kIdTraitementDiffActualisationBarre =
    u"IdTraitementDiffActualisationBarre";
// The main window's refresh period, in seconds.
inline constexpr std::uint32_t kPeriodeActualisationFenetre = 10;

struct TypeParametresCreationFormePrincipale {
    RefPtr<IInterface> SessionsHttp;
    RefPtr<IAttente> Attente;
    RefPtr<IGestionTraitementDiffere> TraitementDiffere;
    RefPtr<IListeServeursAdministresADistance> ListeServeursADistance;
    RefPtr<IVerrouillageAdministrationAuthentification> Verrouillage;
    RefPtr<IGestionServeursAdministres> GestionServeurs;
    RefPtr<IGestionSkin> GestionSkin;
    RefPtr<IInformationApplication> InformationApplication;
    RefPtr<IMonsieurFiche> MonsieurFiche;
};

class TFormePrincipaleAdminServeur : public TVXFenetrePrincipaleCommune {
public:
    // Kept for the next window made on this thread; nullptr clears them.
    static void DefinirParametresCreation(const TypeParametresCreationFormePrincipale* AParametres);

    // A user who is no administrator sees the elevation shield on "Ajouter
    // un serveur": adding a local server goes through the elevated helper.
    explicit TFormePrincipaleAdminServeur(TComponent* AOwner,
                                          bool AAdministrateur = EstMembreAdministrateurs());
    ~TFormePrincipaleAdminServeur() override;

    void Initialiser(bool AADistance, const TypePersonnalisationAffichage& AAffichage,
                     RefPtr<IInstanciateurFrameAdminServeur> AInstanciateurBandeauServeurs,
                     RefPtr<IInstanciateurFrameAdminServeur> AInstanciateurBandeauPremiereEntite);

    // The registry's notices.
    void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion);
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion);
    void SurChangementServeurActif(TEntiteAdministrable* AAncienneGestion,
                                   TEntiteAdministrable* ANouvelleGestion, bool ADeverrouiller);
    // The displayed server's notices.
    void SurChangementEtat(TGestionServeurAdministreSignale* AGestion);
    void SurModificationLibelles(TGestionServeurAdministreSignale* AGestion);
    // The instanciator entity's requests.
    void BasculerVers(const String& AIdentifiantUnique);
    void Actualiser(const String& AIdentifiantUnique);
    // Every 10 s: the installation text when there is nothing to show,
    // then each server's tile.
    void ActualiserTout();
    // The lock changed (the deferred part when an entry or dialogs had to
    // close first).
    void SurChangementVerrouillage(bool AVerrouille);
    void AppliquerVerrouillage();

    // The page of AObjet (nil: none, the error page when the entity cannot
    // be reached).
    void AfficherObjetAffichage(TObjetAffichage* AObjet);
    void MettreAJourEtatEntite(TEntiteAdministrable* AEntite);
    void MettreAJourVisibiliteBarre(bool ASuppressionEnCours);
    void AppliquerTailleMinimale();

    // The error page's link: opens the connection dialog on the remote
    // list's entry of that identifier and writes it back on OK. Never
    // navigates.
    void OuvrirConnexionDepuisPageErreur(const String& AIdentifiant);
    // The hint over the error page's block: that server's last error.
    String BulleErreurConnexion(const String& AIdentifiant);

    // Back from the notification area (its double click, "Ouvrir ...", or
    // a second console asking this one to the front while the icon shows):
    // the icon goes, the window shows again at least at its minimum size.
    void RestaurerDepuisZoneNotification();
    // Asks the displayed server, once its login is checked, to raise its
    // test exception (its error report is the server's business; nothing
    // comes back here).
    void DeclencherExceptionServeur();
    // Edits the displayed server's dynamic options when it can be reached
    // and its login is checked; the edit's failures are not caught.
    void EditerOptionsDynamiquesServeur();
    // Opens, in the desktop's file manager, the internal folder of the
    // server program this machine administers, created when missing (the
    // server makes it only once it has run). False when no server program
    // is known or the folder cannot be opened.
    bool ExplorerOptionsDebugServeur();
    // Opens that window (which frees itself and its registries when closed)
    // and answers it.
    TVXFicheParametrageVelmont* OuvrirOptionsDebug();

    // What the window shows, for its users and tests.
    TEntiteAdministrable* EntiteAffichee() const { return FEntiteAffichee; }
    TBarreServeursAdministrables* Barre() const { return FBarre; }
    TVXSkinPanel* PanelListeServeurs() const { return FPanelListeServeurs; }
    TVXLabel* LabelErreur() const { return FLabelErreur; }
    TVXHTMLViewer* VisionneuseErreur() const { return FVXHtmlViewer; }
    TVXControleCollectionAffichageAS* ControleAffichage() const { return FControleAffichage; }
    TVXSkinFrame* FrameBandeau() const { return FFrameBandeau; }
    TControl* FrameAffichee() const { return FFrameAffichee.get(); }
    TImageLogo* ImageVerrouillage() const { return FImageVerrouillage; }
    TVXFlatBoutonImage* BoutonVerrou() const { return FBtnVerrou; }
    // Shown only while the displayed entity's banner offers assistance.
    TBoutonAssistance* BoutonAssistance() const { return FBtnAssistance; }
    TMenuItem* MenuPrincipal() const { return FMainMenu.get(); }
    TMenuItem* MenuConfiguration() const { return FCmdConfiguration.get(); }
    TMenuItem* MenuFichier() const { return FCmdFichier.get(); }
    TMenuItem* MenuAjoutServeur() const { return FAjouterunserveur.get(); }
    // The shield's place in the "Fichier" menu's images, -1 when none.
    int RangImageBouclier() const { return FRangImageBouclier; }
    TTrayIcon* IconeNotification() const { return FTrayIcon.get(); }
    TPopupMenu* MenuIconeNotification() const { return FPopupMenuTrayIcon.get(); }
    TAction* ActionExceptionServeur() const;
    // "Options debug Serveur": the displayed server's dynamic options;
    // offered outside remote administration only.
    TAction* ActionOptionsDebugServeur() const;
    TAction* ActionExplorerOptionsDebugServeur() const;
    // "Options debug AdminServeur": the console's own options, the products'
    // common ones and the libraries', edited live in a modeless window.
    TAction* ActionOptionsDebug() const;
    const TSizeConstraints& TailleMinimale() const { return FTailleMinimale; }
    // The service that refreshes the window every 10 s.
    TServiceVelmontActualisation* ServiceActualisation() const {
        return FServiceActualisation.get();
    }

protected:
    void DoShow() override;
    bool CloseQuery() override;
    void TraitementPeriodique() override;
    void Resize() override;
    void RestaurerFenetre() override;

private:
    class TAbonnes;
    void CreerDisposition();
    void CreerMenus(bool AAdministrateur);
    void CreerIconeNotification();
    void OuvrirMenu(TMenuItem* AItem, int AIndexBouton);
    void SortirEntite();
    void MettreAJourTitre();
    void MettreAJourBoutonVerrou();
    void AfficherImageVerrouillage(bool AMasquer);
    void DisposerPanelBoutons();
    void LibererFrameAffichee();
    TGestionServeurAdministreSignale* ServeurDIdentifiant(const String& AIdentifiant);

    TypeParametresCreationFormePrincipale FServices;
    RefPtr<TAbonnes> FAbonnes;
    TEntiteAdministrable* FEntiteAffichee = nullptr;
    std::unique_ptr<TGestionMenuConfigurationAdminServeur> FGestionMenuConfiguration;
    RefPtr<TServiceVelmontActualisation> FServiceActualisation;
    TEntiteAdministrable* FEntiteAbonnee = nullptr;  // the instanciator entity
    TJeuxCouleurs FJeuxCouleurs;
    TColor FCouleurFond = TColor(0);
    bool FOcculterModificationLibelles = false;
    bool FADistance = false;
    String FLogoEnteteFicheAssistance;
    String FIdentifiantMFicheDemarrer;
    TSizeConstraints FTailleMinimale;
    RefPtr<IInstanciateurFrameAdminServeur> FInstanciateurBandeauServeurs;
    RefPtr<IInstanciateurFrameAdminServeur> FInstanciateurBandeauPremiereEntite;
    TypeAffichagesConfigAdminWindows FOptionsConfigAdminWindows;
    bool FEnConstructionAffichage = false;
    std::shared_ptr<bool> FVivante = std::make_shared<bool>(true);

    TVXSkinPanel* FPanelListeServeurs = nullptr;
    TVXSkinPanel* FPanelServeurActif = nullptr;
    TVXSkinPanel* FPanelBandeauServeur = nullptr;
    TImageLogo* FImageBandeau = nullptr;
    TToolBar* FMainToolBar = nullptr;
    TVXSkinPanel* FPanelBoutons = nullptr;
    TImageLogo* FImageDrapeau = nullptr;
    TVXFlatBoutonImage* FBtnVerrou = nullptr;
    TBoutonAssistance* FBtnAssistance = nullptr;
    TVXSkinPanel* FPanelPilotageServeur = nullptr;
    TVXSkinPanel* FPanelBarreNavigation = nullptr;
    TImageLogo* FImageProduit = nullptr;
    TVXScrollBox* FScrollBoxContainer = nullptr;
    TVXSkinPanel* FSkinPanelArrondi = nullptr;
    TVXLabel* FLabelErreur = nullptr;
    TVXHTMLViewer* FVXHtmlViewer = nullptr;
    TImageLogo* FImageVerrouillage = nullptr;
    TVXFlatBoutonImage* FBoutonDemarrer = nullptr;
    TBarreServeursAdministrables* FBarre = nullptr;
    TVXControleCollectionAffichageAS* FControleAffichage = nullptr;
    TVXSkinFrame* FFrameBandeau = nullptr;
    std::unique_ptr<TControl> FFrameAffichee;
    int FLargeurFrame = 0;
    int FHauteurFrame = 0;

    RefPtr<TMenuItem> FMainMenu;
    RefPtr<TMenuItem> FCmdFichier;
    RefPtr<TMenuItem> FAjouterunserveur;
    RefPtr<TMenuItem> FN3;
    RefPtr<TMenuItem> FCmdConfiguration;
    RefPtr<TMenuItem> FMenuVelmont1;
    RefPtr<TActionMenuVelmont> FCmdDeclenchementExceptionServeur;
    RefPtr<TActionMenuVelmont> FCmdOptionsdebug;
    RefPtr<TActionMenuVelmont> FCmdOptionsDebugServeur;
    RefPtr<TActionMenuVelmont> FExplorerOptionsdebugServeur;
    int FRangImageBouclier = -1;
    std::unique_ptr<TTrayIcon> FTrayIcon;
    RefPtr<TPopupMenu> FPopupMenuTrayIcon;
    std::unique_ptr<TMenusDeclares> FMenusDeclares;
    // The top-level menus the strip shows, by button.
    std::vector<TMenuItem*> FItemsBarre;
};

}  // namespace vx
