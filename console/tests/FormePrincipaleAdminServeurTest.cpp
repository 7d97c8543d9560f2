// The console's main window over a registry of the tests' own: the
// installation text when there is nothing to show, the bar's visibility as
// servers come and go, the displayed server removed or going off, the tile
// refreshes queued once, the error page's hint and link, the lock taken
// while a dialog is open, the elevation shield, the notification-area icon,
// the server's test exception, and pictures of the window at 96 and 192
// DPI.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "application/identite/InformationApplication.h"
#include "application/instances/GestionInstancesApplication.h"
#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "console/application/ApplicationAdminServeur.h"
#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/assistance/BoutonAssistance.h"
#include "console/assistance/FicheAssistance.h"
#include "console/decouverte/FicheSaisieConnexionClient.h"
#include "console/menus/InstanciateurFrameAdminServeur.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "console/onglets/OngletAS.h"
#include "console/principale/FormePrincipaleAdminServeur.h"
#include "console/serveurs/GestionOptionsDynamiques.h"
#include "console/tests/BarreServeursEssai.h"
#include "console/verrouillage/VerrouillageAdminAS.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Format.h"
#include "platform/processus/Processus.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsAdminServeur.h"
#include "support/options/TableAffOptions.h"
#include "support/options/VXFicParametrageVelmont.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/ReglagesRestaures.h"
#include "transport/messages/ReceptionMessagesInterProcessus.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Dpi.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/menus/IconeNotification.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

// Builds the main window over the registry, clock, loop and treatment queues inherited from
// TestBarreServeurs. Creation is left to CreerFenetre, so a test can first fill the registry, set
// options or choose a remote list; it then calls Show and displays an entity with Afficher. Some
// effects are applied at once and others wait in the queues, and those appear only after
// ExecuterTraitements or a single ExecuterUnTraitement. The window, the lock and the registry
// share the same servers, which is why the teardown order matters.
class FormePrincipale : public TestBarreServeurs {
protected:
    FormePrincipale() {
        // The queues are registered as an extension before the lock and the window are built. The
        // dictionary is given a plain interface pointer, which the destructor withdraws by its
        // IID.
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionTraitementDiffere::IID},
            static_cast<IGestionTraitementDiffere*>(Traitements.get()));
        // One lock per fixture, not per window: a test that creates several windows in turn gives
        // them the same lock over the same registry.
        Verrou = Creer<TVerrouillageAdminAS>(RefPtr<IGestionServeursAdministres>(Registre.get()),
                                             nullptr);
    }
    // The window goes first because it was given the registry, the lock and the queues. The
    // registry is then emptied, the lock released and the extension withdrawn.
    // ForcerVisibiliteBarre outlives the fixture, so it is put back to false for the tests that
    // follow.
    ~FormePrincipale() override {
        Fenetre.reset();
        Registre->Vider();
        Verrou = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
        OptionsAdminServeur().ForcerVisibiliteBarre = false;
    }

    // Zero sizes are the default for tests that ask for no minimum. A null ABandeaux leaves the
    // window without an instanciator of banners; when one is given, it serves for both of the last
    // arguments of Initialiser.
    void CreerFenetre(int AMinWidth = 0, int AMinHeight = 0, bool AAdministrateur = true,
                      RefPtr<IInstanciateurFrameAdminServeur> ABandeaux = nullptr) {
        TypeParametresCreationFormePrincipale parametres;
        parametres.ListeServeursADistance = ListeServeursADistance;
        parametres.Attente = Attente;
        parametres.TraitementDiffere = RefPtr<IGestionTraitementDiffere>(Traitements);
        parametres.Verrouillage = RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get());
        parametres.GestionServeurs = RefPtr<IGestionServeursAdministres>(Registre.get());
        parametres.InformationApplication = Information;
        // The parameters travel through a static setter that receives the address of a local. It
        // is set just before the construction and cleared just after, so no pointer to the local
        // remains once this method returns.
        TFormePrincipaleAdminServeur::DefinirParametresCreation(&parametres);
        Fenetre = std::make_unique<TFormePrincipaleAdminServeur>(nullptr, AAdministrateur);
        TFormePrincipaleAdminServeur::DefinirParametresCreation(nullptr);
        TypePersonnalisationAffichage affichage;
        // The application's own display settings are loaded first, then the values a test depends
        // on replace them. Swapping the two steps would let the application's values overwrite the
        // test's colours, picture and minimum size.
        TApplicationAdminServeur::InitialiserPersonnalisationAffichage(affichage);
        affichage.JeuxCouleursAffichage = kJeuxCouleursEssai;
        affichage.CouleurFond = kCouleurFondEssai;
        affichage.LogoEnteteFicheAssistance = u"AssistanceLogoOV";
        affichage.MinWidth = AMinWidth;
        affichage.MinHeight = AMinHeight;
        Fenetre->Initialiser(false, affichage, ABandeaux, ABandeaux);
    }
    // Plays the change of active server straight on the window, giving the entity now displayed as
    // the previous one. The registry's subscribers are not told, so a test that needs the lock to
    // follow must announce the change through Registre->Abonnes instead. A null AEntite leaves
    // nothing displayed.
    void Afficher(TEntiteAdministrable* AEntite) {
        Fenetre->SurChangementServeurActif(Fenetre->EntiteAffichee(), AEntite, false);
    }
    // Both queues, the main loop's and the idle one's, until they are empty.
    void ExecuterTraitements() {
        // The limit of 20 passes, two calls each, keeps a treatment that queues itself again from
        // looping forever. If work is still waiting after 40 calls the method simply returns, and
        // the caller's checks show it.
        for (int passe = 0; passe < 20 && Traitements->ExisteTraitementEnAttente(); ++passe) {
            Traitements->ExecuterUnTraitement(true);
            Traitements->ExecuterUnTraitement(false);
        }
    }

    // Member initialisers run after the base fixture's constructor, so Boucle already exists here,
    // and before this class's constructor body.
    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    // The tests take the product name and the version label they expect from this object rather
    // than writing them out, so its values can change without touching them.
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    RefPtr<TVerrouillageAdminAS> Verrou;
    // Null unless a derived fixture sets it. CreerFenetre copies it into the creation parameters,
    // so it has to be set before that call.
    RefPtr<IListeServeursAdministresADistance> ListeServeursADistance;
    std::unique_ptr<TFormePrincipaleAdminServeur> Fenetre;
};

// The registry has neither a server nor an instanciator. Show alone leaves the message hidden: it
// takes a refresh to find that there is nothing to display.
TEST_F(FormePrincipale, SansServeurNiInstanciateurLeTexteDInstallationParaitAuRafraichissement) {
    CreerFenetre();
    Fenetre->Show();
    EXPECT_FALSE(Fenetre->LabelErreur()->Visible());
    // What the 10-second refresh runs.
    Fenetre->ServiceActualisation()->Actualiser(true);
    EXPECT_TRUE(Fenetre->LabelErreur()->Visible());
    EXPECT_EQ(Utf16VersUtf8(Fenetre->LabelErreur()->Caption()),
              "Un problème est survenu lors de l'installation.\r\n Veuillez arrêter tous les "
              "services windows " +
                  Utf16VersUtf8(Information->GetNomProduit()) +
                  " avant de relancer l'installation.");
    // One server is enough to give the window something to show, so the next full refresh takes
    // the message down again.
    Registre->Ajouter(u"Alpha", Horloge);
    Fenetre->ActualiserTout();
    EXPECT_FALSE(Fenetre->LabelErreur()->Visible());
}

TEST_F(FormePrincipale, LaBarreParaitAvecUnSecondServeurEtElargitLaFenetre) {
    Serveur(u"Alpha");
    CreerFenetre();
    Fenetre->Show();
    EXPECT_FALSE(Fenetre->PanelListeServeurs()->Visible()) << "one server, no instanciator";
    // Measured while the bar is hidden. The window must grow by exactly the bar's width, so that
    // the page area keeps its size: with a bar of 140, a client width of 1000 would become 1140.
    const int largeur = Fenetre->ClientWidth();
    // Added after the window exists and with no refresh asked for: the bar has to appear from the
    // registry's announcement alone.
    Registre->Ajouter(u"Beta", Horloge);
    ASSERT_TRUE(Fenetre->PanelListeServeurs()->Visible());
    EXPECT_EQ(Fenetre->ClientWidth(), largeur + Fenetre->PanelListeServeurs()->Width());
}

TEST_F(FormePrincipale, UneOptionForceLaBarreAvecUnSeulServeur) {
    // Set before the window is created, so that the first display already takes it into account.
    // The fixture's destructor resets it.
    OptionsAdminServeur().ForcerVisibiliteBarre = true;
    Serveur(u"Alpha");
    CreerFenetre();
    Fenetre->Show();
    EXPECT_TRUE(Fenetre->PanelListeServeurs()->Visible());
}

TEST_F(FormePrincipale, LeServeurAfficheRetireLaisseLaFenetreSansEntiteSousSonTitre) {
    // Alone: no other tile takes its place once it is gone.
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    CreerFenetre();
    Fenetre->Show();
    Afficher(alpha);
    ASSERT_EQ(Fenetre->EntiteAffichee(), alpha);
    // The window was displaying this very entity, so it must let go of it during the removal. The
    // checks that follow need no queue to be run: entity, banner and title are already back to the
    // empty state when Enlever returns.
    Registre->Enlever(alpha);
    EXPECT_EQ(Fenetre->EntiteAffichee(), nullptr);
    EXPECT_EQ(Fenetre->FrameBandeau(), nullptr);
    // With no entity, the title falls back to the application's own version label.
    EXPECT_EQ(Fenetre->Caption(), Information->GetLibelleVersion(4, 2));
}

TEST_F(FormePrincipale, UnServeurQuiSArreteMontreLaPageDErreurUneFoisLesSaisiesQuittees) {
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    // Assigned before the window exists, so this is the starting state. The change under test is
    // the later ChangerEtat, made while the server is displayed.
    alpha->EtatEssai = kEtatServeurEnService;
    // Logged in already: showing it asks for no login.
    alpha->SetAuthentificationNecessaire(false);
    CreerFenetre();
    Fenetre->Show();
    Afficher(alpha);
    EXPECT_FALSE(Fenetre->VisionneuseErreur()->Visible());
    // The server goes from in service to out of reach while displayed. The error page must still
    // be hidden when this call returns and appear only once the queues have run.
    alpha->ChangerEtat(kEtatServeurInaccessible);
    EXPECT_FALSE(Fenetre->VisionneuseErreur()->Visible()) << "the page waits for its treatment";
    ExecuterTraitements();
    EXPECT_TRUE(Fenetre->VisionneuseErreur()->Visible());
}

TEST_F(FormePrincipale, DeuxDemandesDeRafraichissementNAttendentQuUnTraitement) {
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    TServeurBarreEssai* beta = Serveur(u"Beta");
    CreerFenetre();
    Fenetre->Show();
    // Empties what creating and showing the window queued, so that the checks below see only the
    // two requests that follow.
    ExecuterTraitements();
    Fenetre->Actualiser(alpha->Identifiant());
    Fenetre->Actualiser(beta->Identifiant());
    EXPECT_TRUE(Traitements->ContientTraitement(kIdTraitementDiffActualisationBarre));
    // Exactly one treatment is run. Two requests, one run and none left shows that the second
    // joined the first; if each had queued its own, one would still be waiting here.
    Traitements->ExecuterUnTraitement(true);
    EXPECT_FALSE(Traitements->ContientTraitement(kIdTraitementDiffActualisationBarre))
        << "the second request queued nothing";
    // An identifier no server has queues nothing either.
    Fenetre->Actualiser(u"inconnu");
    EXPECT_FALSE(Traitements->ContientTraitement(kIdTraitementDiffActualisationBarre));
}

TEST_F(FormePrincipale, LaBulleDeLaPageDErreurEstLaDerniereErreurDuServeur) {
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    CreerFenetre();
    // The window is never shown here: the hint is worked out from the identifier alone. A server
    // without an error and an identifier no server has get the same fallback text.
    EXPECT_EQ(Utf16VersUtf8(Fenetre->BulleErreurConnexion(alpha->Identifiant())),
              "Aucun message n'est actuellement disponible");
    alpha->SetDerniereErreur(u"Connexion refusée");
    EXPECT_EQ(Utf16VersUtf8(Fenetre->BulleErreurConnexion(alpha->Identifiant())),
              "Connexion refusée");
    EXPECT_EQ(Utf16VersUtf8(Fenetre->BulleErreurConnexion(u"inconnu")),
              "Aucun message n'est actuellement disponible");
}

TEST_F(FormePrincipale, LaTailleMinimaleEstAppliqueeEtDevientLaContrainte) {
    CreerFenetre(1665, 1125);
    Fenetre->Show();
    EXPECT_EQ(Fenetre->Width(), 1665);
    EXPECT_EQ(Fenetre->Height(), 1125);
    // The size reached and the constraint are checked apart: a window merely resized to the
    // minimum would pass the first pair and could still be shrunk afterwards.
    EXPECT_EQ(Fenetre->Constraints().MinWidth, 1665);
    EXPECT_EQ(Fenetre->Constraints().MinHeight, 1125);
    // Asks for 800 by 600, below the minimum in both directions; the constraint must hold the
    // width at 1665 or more.
    Fenetre->SetBounds(0, 0, 800, 600);
    EXPECT_GE(Fenetre->Width(), 1665) << "the window cannot be made smaller";
}

// A page that counts the frames made of it.
class TFabriquePageEssai : public Implements<TObjetInterfacable, IInstanciateurFrameAS> {
public:
    std::unique_ptr<TControl> CreerFrame(TComponent*) override {
        // The count is what tells a page made again from one kept and shown again. The panel
        // belongs to the caller through the returned pointer, and the owner argument is not used.
        ++Faites;
        auto page = std::make_unique<TVXSkinPanel>(nullptr);
        page->SetBounds(0, 0, 300, 200);
        return page;
    }
    int Faites = 0;
};

// A server reached and logged in, with one tab that has a page.
class TServeurAPageEssai : public TServeurBarreEssai {
public:
    using TServeurBarreEssai::TServeurBarreEssai;
    // Each call builds a new collection, but its tab points to the one Fabrique held by the
    // server. The count of pages therefore carries on if the collection is ever built again.
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        auto collection = std::make_unique<TCollectionAffichage>();
        RefPtr<TAffichageAS> page = Creer<TAffichageAS>(collection.get(), u"Infos", this);
        page->Libelle = u"Infos";
        page->Instanciateur = RefPtr<IInstanciateurFrameAS>(Fabrique.get());
        return collection;
    }
    RefPtr<TFabriquePageEssai> Fabrique = Creer<TFabriquePageEssai>();
};

TEST_F(FormePrincipale,
       VerrouillerAvecUnDialogueOuvertLeFermeLibereLaPageEtLaRefaitAuDeverrouillage) {
    // Made by hand because Serveur() returns the plain test server. It needs a name and an
    // identifier of its own, and it goes straight into the registry's list before the window is
    // created.
    RefPtr<TServeurAPageEssai> serveur = Creer<TServeurAPageEssai>(Horloge);
    serveur->SetNom(u"Alpha");
    serveur->SetIdentifiant(u"id-Alpha");
    serveur->EtatEssai = kEtatServeurEnService;
    serveur->SetAuthentificationNecessaire(false);
    Registre->Serveurs.push_back(RefPtr<TServeurBarreEssai>(serveur.get()));
    CreerFenetre();
    Fenetre->Show();
    // Through the registry, as the bar announces it: the lock follows it too.
    Registre->Abonnes->SurChangementServeurActif(nullptr, serveur.get(), false);
    ExecuterTraitements();
    ASSERT_NE(Fenetre->FrameAffichee(), nullptr) << "the tab's page is shown";
    // Displaying the page may have made it more than once, so the count is taken as a starting
    // point instead of being assumed to be 1.
    const int faites = serveur->Fabrique->Faites;

    TForm dialogue(nullptr);
    dialogue.SetBounds(0, 0, 200, 100);
    // The lock is taken from inside the dialog's modal loop, the moment when another window stands
    // in front of the page. Modal returns the dialog's result, and a value other than mrNone shows
    // that the dialog was really ended.
    const TModalResult resultat = Modal(dialogue, [&] { Verrou->Verrouiller(true); });
    EXPECT_FALSE(ResteeOuverte) << "locking closed the dialog";
    EXPECT_NE(resultat, mrNone);
    ASSERT_TRUE(Verrou->EstVerrouille());
    // Locking closes the dialog at once, but the checks on the freed page and the lock picture are
    // made after the queues have run. Unlocking below follows the same order.
    ExecuterTraitements();
    EXPECT_EQ(Fenetre->FrameAffichee(), nullptr) << "the page is freed while locked";
    EXPECT_TRUE(Fenetre->ImageVerrouillage()->Visible());

    Verrou->Verrouiller(false);
    ExecuterTraitements();
    EXPECT_FALSE(Fenetre->ImageVerrouillage()->Visible());
    ASSERT_NE(Fenetre->FrameAffichee(), nullptr) << "the page comes back on unlock";
    EXPECT_EQ(serveur->Fabrique->Faites, faites + 1) << "made again, not kept";
}

class FormePrincipaleListeDistante : public FormePrincipale {
protected:
    // Fills the field that the base fixture leaves null, before any test calls CreerFenetre. One
    // entry is stored under its identifier, and the tests look it up again by that same
    // identifier.
    FormePrincipaleListeDistante() {
        ListeServeursADistance = RefPtr<IListeServeursAdministresADistance>(Liste.get());
        Entree.AdresseServeur = u"127.0.0.1";
        Entree.PortServeur = 8292;
        Entree.Nom = u"Lycée Victor Hugo";
        Liste->AjouterServeur(Entree.Identifiant, Entree);
    }
    // The error page's link to AIdentifiant, as the viewer hands it over,
    // AAction run on the connection dialog once it is up (none: no dialog
    // came up). Whether the viewer was let to navigate.
    bool Cliquer(const String& AIdentifiant,
                 std::function<void(TFicheSaisieConnexionClient&)> AAction) {
        // Reset on each call, so that a second click in the same test does not inherit the answer
        // of the first.
        Vu = false;
        QTimer veille;
        veille.setInterval(10);
        int tours = 0;
        // OnBeforeBrowse does not return while the connection dialog is up, so the dialog has to
        // be driven from a timer that ticks inside its modal loop. The search goes through the
        // living forms and ignores a dialog that is not visible yet.
        QObject::connect(&veille, &QTimer::timeout, [&] {
            for (TCustomForm* f : FormesVivantes()) {
                auto* fiche = dynamic_cast<TFicheSaisieConnexionClient*>(f);
                if (!fiche || !fiche->Visible()) continue;
                // Stopped before the action runs: if the action pumps events, another tick would
                // otherwise run it a second time on the same dialog.
                veille.stop();
                Vu = true;
                AAction(*fiche);
                // Refused entries leave it open: it goes all the same.
                if (fiche->ModalResult() == mrNone) fiche->BtnAnnuler->Click();
                return;
            }
            // With no dialog in sight, the watch stops itself on the 201st tick, about two seconds
            // at 10 ms a tick.
            if (++tours > 200) veille.stop();
        });
        veille.start();
        THtmlInLine lien;
        lien.FURL = AIdentifiant;
        // Starts at true, so a false result can only come from the handler refusing the
        // navigation.
        bool naviguer = true;
        Fenetre->VisionneuseErreur()->OnBeforeBrowse(Fenetre->VisionneuseErreur(), &lien, naviguer);
        return naviguer;
    }

    // The order of these members matters: the settings file lies in Dossier and Liste is built on
    // Persistance. Each is created after what it uses and destroyed before it.
    TDossierTemporaire Dossier;
    RefPtr<TPersistanceParametresApplicatif> Persistance =
        TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier.Chemin() / "Console.xcfg").string()), nullptr, String(u"1"));
    RefPtr<TListeServeursAdministresADistance> Liste = Creer<TListeServeursAdministresADistance>(
        RefPtr<IPersistanceParametresApplicatif>(Persistance.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{21200, 21201});
    TypeServeurAdministreADistance Entree;
    bool Vu = false;
};

TEST_F(FormePrincipaleListeDistante, LeLienDeLaPageDErreurOuvreLaConnexionEtValiderLaReecrit) {
    CreerFenetre();
    Fenetre->Show();
    String hote, port;
    EXPECT_FALSE(Cliquer(Entree.Identifiant, [&](TFicheSaisieConnexionClient& AFiche) {
        // Copied while the dialog is alive, because it has closed by the time the checks run.
        hote = AFiche.EditNomDHote->Text();
        port = AFiche.EditPort->Text();
        AFiche.EditDescription->SetText(u"Lycée Hugo, salle 12");
        AFiche.BtnValider->Click();
    })) << "the viewer never follows the link";
    ASSERT_TRUE(Vu);
    EXPECT_EQ(hote, u"127.0.0.1") << "opened on the entry";
    EXPECT_EQ(port, u"8292");
    EXPECT_EQ(Liste->GetServeur(Entree.Identifiant).Nom, u"Lycée Hugo, salle 12");
    EXPECT_EQ(Liste->GetServeurs().size(), 1u) << "the entry changed in place";
}

TEST_F(FormePrincipaleListeDistante, AnnulerLaConnexionOuUnIdentifiantInconnuNeChangentRien) {
    CreerFenetre();
    Fenetre->Show();
    EXPECT_FALSE(Cliquer(Entree.Identifiant, [](TFicheSaisieConnexionClient& AFiche) {
        // The text is changed before cancelling, so that a cancel that saved the entry anyway
        // would show up in its name.
        AFiche.EditDescription->SetText(u"Autre nom");
        AFiche.BtnAnnuler->Click();
    }));
    ASSERT_TRUE(Vu);
    EXPECT_EQ(Liste->GetServeur(Entree.Identifiant).Nom, Entree.Nom);
    // An entry gone meanwhile: no dialog, no error.
    EXPECT_FALSE(Cliquer(u"{inconnu}",
                         [](TFicheSaisieConnexionClient& AFiche) { AFiche.BtnAnnuler->Click(); }));
    EXPECT_FALSE(Vu);
    EXPECT_EQ(Liste->GetServeurs().size(), 1u);
}

TEST_F(FormePrincipale, LeBouclierMarqueLAjoutDUnServeurPourQuiNEstPasAdministrateur) {
    for (const bool administrateur : {false, true}) {
        CreerFenetre(0, 0, administrateur);
        TMenuItem* ajout = Fenetre->MenuAjoutServeur();
        // An item's ImageIndex is a rank in the image list of the menu that holds it, -1 meaning
        // no picture. The checks go in that order: rank not negative, list present, rank below its
        // count, and only then is the picture read.
        TImageList* images = Fenetre->MenuFichier()->SubMenuImages;
        if (administrateur) {
            EXPECT_EQ(Fenetre->RangImageBouclier(), -1);
            EXPECT_EQ(ajout->ImageIndex, -1);
        } else {
            ASSERT_GE(Fenetre->RangImageBouclier(), 0);
            EXPECT_EQ(ajout->ImageIndex, Fenetre->RangImageBouclier());
            ASSERT_NE(images, nullptr) << "the item's picture comes from its menu's images";
            ASSERT_LT(ajout->ImageIndex, images->Count());
            EXPECT_FALSE(images->Image(ajout->ImageIndex).isNull());
        }
        // Released before the next turn, because the assignment in CreerFenetre builds the new
        // window before destroying the old one, and the two would overlap.
        Fenetre.reset();
    }
}

TEST_F(FormePrincipale, LIconeDeNotificationRameneLaFenetreASaTailleMinimale) {
    // The instance control a second console reaches this one through.
    RefPtr<TGestionInstancesApplication> instances =
        Creer<TGestionInstancesApplication>(*Information, false, 4, u"LOCAL");
    // Registered before any window is created and withdrawn at the end of this test, since the
    // fixture's destructor only withdraws the queues.
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IGestionInstancesApplication::IID},
        static_cast<IGestionInstancesApplication*>(instances.get()));
    struct Cas {
        const char* Quoi;
        std::function<void(TFormePrincipaleAdminServeur&)> Action;
    };
    const Cas cas[] = {
        {"double click",
         [](TFormePrincipaleAdminServeur& F) { F.IconeNotification()->DoubleClic(); }},
        {"Ouvrir ...",
         [](TFormePrincipaleAdminServeur& F) {
             // An ASSERT inside these actions leaves the lambda, not the test: the loop goes on to
             // the checks on the window, which then fail under the name of the case.
             TMenuItem* ouvrir = F.MenuIconeNotification()->Items().Find(u"CmdOuvrir");
             ASSERT_NE(ouvrir, nullptr);
             EXPECT_EQ(Utf16VersUtf8(ouvrir->Caption), "Ouvrir ...");
             ouvrir->Click();
         }},
        {"a second console",
         [](TFormePrincipaleAdminServeur& F) {
             ASSERT_NE(F.MessageMiseAuPremierPlan(), 0u);
             TMessageRecuInterProcessus message;
             message.Message = F.MessageMiseAuPremierPlan();
             // The message carries the session identifier read in this very process, as one sent
             // by a second console of the same session would.
             message.WParam = plateforme::IdentifiantSessionConnexion();
             F.TraiterMessageInterProcessus(message);
         }},
    };
    for (const Cas& c : cas) {
        CreerFenetre(1110, 750);
        Fenetre->Show();
        // Puts the window in the state it has behind its icon: hidden, with the icon shown. It is
        // also asked to be 600 by 400, below the minimum of 1110 by 750, so that coming back must
        // give at least the minimum.
        Fenetre->Hide();
        Fenetre->SetBounds(0, 0, 600, 400);
        Fenetre->IconeNotification()->SetVisible(true);
        c.Action(*Fenetre);
        EXPECT_TRUE(Fenetre->Visible()) << c.Quoi;
        EXPECT_FALSE(Fenetre->IconeNotification()->Visible()) << c.Quoi;
        EXPECT_GE(Fenetre->Width(), 1110) << c.Quoi;
        EXPECT_GE(Fenetre->Height(), 750) << c.Quoi;
        Fenetre.reset();
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionInstancesApplication::IID);
}

TEST_F(FormePrincipale, LExceptionDuServeurNEstOfferteQuAvecUneEntiteEtAttendSonLogin) {
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    alpha->EtatEssai = kEtatServeurEnService;
    // Every login this test meets is refused, without a dialog.
    alpha->AuthentificationSimulee = false;
    CreerFenetre();
    TAction* action = Fenetre->ActionExceptionServeur();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(Utf16VersUtf8(action->GetCaption()), "Déclencher une exception sur le service");
    // The enabled state is worked out by Update, so it is called before each reading; displaying
    // an entity is not assumed to refresh the action.
    action->Update();
    EXPECT_FALSE(action->GetEnabled()) << "no entity displayed";
    Afficher(alpha);
    action->Update();
    EXPECT_TRUE(action->GetEnabled());
    // A login refused: nothing more is asked, nothing escapes.
    const int verifications = alpha->Verifications;
    EXPECT_NO_THROW(action->Execute());
    EXPECT_EQ(alpha->Verifications, verifications + 1);
}

// A server whose dynamic options come from a manager the test counts; the
// manager's edit asks the server for its options service, which this
// server lacks: the refusal shows that the edit ran.
class TServeurOptionsEssai : public TServeurBarreEssai {
public:
    using TServeurBarreEssai::TServeurBarreEssai;
    // Creees counts the managers made and Editions the calls of the callback below. The callback
    // captures this server, so the manager must not outlive it.
    std::shared_ptr<TGestionOptionsDynamiques> CreerGestionOptionsDynamiques() override {
        ++Creees;
        return std::make_shared<TGestionOptionsDynamiques>(
            *this, std::vector<std::unique_ptr<TOptionsWrapper>>{},
            [this](const std::vector<TOptionsWrapper*>&, const String&, std::vector<String>&,
                   std::vector<String>&) {
                ++Editions;
                return false;
            });
    }
    int Creees = 0;
    int Editions = 0;
};

TEST_F(FormePrincipale, LesOptionsDebugDuServeurAttendentUnServeurAccessibleEtSonLogin) {
    struct Cas {
        const char* Quoi;
        std::uint8_t Etat;
        bool Login;
        int Verifications;
        int Creees;
    };
    // Reach is tested before login, and login before the manager is made. A refused login
    // therefore costs one check and makes nothing (1, 0), while a server out of reach is not even
    // asked for its login (0, 0).
    const Cas cas[] = {
        {"accessible, login checked", kEtatServeurEnService, true, 1, 1},
        {"accessible, login refused", kEtatServeurEnService, false, 1, 0},
        {"out of reach", kEtatServeurInaccessible, true, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        RefPtr<TServeurOptionsEssai> serveur = Creer<TServeurOptionsEssai>(Horloge);
        serveur->SetNom(u"Alpha");
        serveur->SetIdentifiant(u"id-Alpha");
        Registre->Serveurs.push_back(RefPtr<TServeurBarreEssai>(serveur.get()));
        serveur->EtatEssai = c.Etat;
        serveur->AuthentificationSimulee = c.Login;
        CreerFenetre();
        TAction* action = Fenetre->ActionOptionsDebugServeur();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(Utf16VersUtf8(action->GetCaption()), "Options debug Serveur");
        EXPECT_TRUE(action->GetVisible()) << "offered on this machine";
        EXPECT_NO_THROW(action->Execute()) << "nothing displayed: nothing done";
        EXPECT_EQ(serveur->Creees, 0);
        Afficher(serveur.get());
        // Displaying the server may check its login too, so the expected count is compared with
        // the difference from here. Creees needs no such starting point: it was just seen to be 0.
        const int verifications = serveur->Verifications;
        if (c.Creees)
            // The edit's failures reach the application's handler.
            EXPECT_THROW(action->Execute(), Exception);
        else
            EXPECT_NO_THROW(action->Execute());
        EXPECT_EQ(serveur->Verifications - verifications, c.Verifications);
        EXPECT_EQ(serveur->Creees, c.Creees);
        EXPECT_EQ(serveur->Editions, 0) << "the server could not give its options";
        Fenetre.reset();
        // Every case uses the same name and identifier, so the previous server has to leave the
        // registry before the next one enters.
        Registre->Vider();
    }
}

// "Options debug AdminServeur" edits live, in a window left open, the
// console's options, the products' common ones and the libraries'.
TEST_F(FormePrincipale, LesOptionsDebugDeLaConsoleSOuvrentSurSesTroisRegistres) {
    CreerFenetre();
    TAction* action = Fenetre->ActionOptionsDebug();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(Utf16VersUtf8(action->GetCaption()), "Options debug AdminServeur");
    // Returns while the options window is still open, since it is not modal; events are pumped
    // before its state is read.
    TVXFicheParametrageVelmont* fiche = Fenetre->OuvrirOptionsDebug();
    ASSERT_NE(fiche, nullptr);
    Pomper();
    EXPECT_TRUE(fiche->Visible());
    EXPECT_EQ(Utf16VersUtf8(fiche->Caption()), "Options dynamiques");
    EXPECT_TRUE(fiche->Immediat()) << "changes apply at once";
    EXPECT_FALSE(fiche->ModeServeur());
    EXPECT_FALSE(fiche->BtnAnnuler->Visible());
    EXPECT_EQ(Utf16VersUtf8(fiche->BtnFermer->Caption()), "Fermer");
    // An option of each registry is listed.
    TTableAffOptions& t = fiche->TableAff();
    std::vector<String> proprietes;
    // Articles are numbered from 1 to NombreArticles inclusive, and those that are not options are
    // passed over. The names are then looked for as part of the property text, not as an exact
    // match.
    for (std::uint32_t n = 1; n <= static_cast<std::uint32_t>(t.NombreArticles()); ++n)
        if (t.EstOption(n)) proprietes.push_back(t.Article(n)->FInfos[colProp]);
    const auto listee = [&](StringView ANom) {
        return std::any_of(proprietes.begin(), proprietes.end(),
                           [&](const String& p) { return p.find(ANom) != String::npos; });
    };
    EXPECT_TRUE(listee(u"EspionStructureVelmont")) << "the libraries'";
    EXPECT_TRUE(listee(u"ClientCASTest")) << "the products' common ones";
    // Closed by its own button while the main window still exists, with the events pumped so that
    // the closing is dealt with before the teardown.
    fiche->BtnFermer->Click();
    Pomper();
}

// "Explorer Options debug Serveur" opens the internal folder of the server
// program, not the console's, making it when the server never ran.
TEST_F(FormePrincipale, LExplorationDesOptionsDebugServeurOuvreLeDossierInterneDuServeur) {
    TDossierTemporaire donnees;
    // Points the machine's data folder at the temporary one for as long as this object lives. It
    // is declared after donnees, so it ends before that folder's object does.
    const auto reglage =
        ReglageTemporaireVers<String>(&DossiersConnus::DefinirDossierDonneesMachine, u"",
                                      Utf8VersUtf16(donnees.Chemin().string()));
    TOuvreurEnregistreur ouvreur;
    CreerFenetre();
    TAction* action = Fenetre->ActionExplorerOptionsDebugServeur();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(Utf16VersUtf8(action->GetCaption()), "Explorer Options debug Serveur");
    EXPECT_TRUE(action->GetVisible()) << "offered on this machine";
    EXPECT_FALSE(Fenetre->ExplorerOptionsDebugServeur()) << "no server program known";
    EXPECT_EQ(ouvreur.Ouverts(), "");

    Registre->CheminExecutableServeur = u"/opt/velmont/bin/Serveur.exe";
    // The folder's name comes from the program's path: the leading slash and the extension are
    // dropped and the other slashes become #. So /opt/velmont/bin/Serveur.exe gives
    // opt#velmont#bin#Serveur.
    const std::string attendu = Utf16VersUtf8(CalculDossierSpecial::DossierDonneesCommunes()) +
                                "Velmont/_Interne/Applications/opt#velmont#bin#Serveur/";
    // Checked before the action runs, because the action creates folders: rfind from position 0
    // returns 0 only if the path starts with the temporary folder. Otherwise the test stops before
    // writing anything elsewhere.
    ASSERT_EQ(attendu.rfind(donnees.Chemin().string(), 0), 0u) << "kept inside the test's folder";
    ASSERT_FALSE(std::filesystem::exists(attendu));
    action->Execute();
    EXPECT_TRUE(std::filesystem::is_directory(attendu)) << "made for the opener";
    EXPECT_EQ(ouvreur.Ouverts(), attendu + "\n");
    // Run again on the folder now there: opened again, as it is.
    EXPECT_TRUE(Fenetre->ExplorerOptionsDebugServeur());
    EXPECT_EQ(ouvreur.Ouverts(), attendu + "\n" + attendu + "\n");
    Registre->CheminExecutableServeur.clear();
}

// The contrast ratio of two colours as screens show them (1 to 21); text
// reads from 4.5 up.
double Contraste(TColor A, TColor B) {
    const auto luminance = [](TColor C) {
        const std::uint32_t v = ColorToRGB(C).Valeur();
        const auto canal = [](std::uint32_t c) {
            const double x = c / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(v & 0xFF) + 0.7152 * canal((v >> 8) & 0xFF) +
               0.0722 * canal((v >> 16) & 0xFF);
    };
    const double a = luminance(A), b = luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(FormePrincipale, LesTextesDesTuilesSeLisentSurLeurFond) {
    // The instanciator has to exist before it can be named, and to be in place before the window
    // is created so that the bar has a tile for it.
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u""));
    Registre->Instanciateur->SetNom(u"Gestion des plannings");
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    Serveur(u"Beta");
    CreerFenetre();
    Fenetre->Show();
    Afficher(alpha);
    Pomper();
    TBarreServeursAdministrables* barre = Fenetre->Barre();
    // The bar stands on the column's colour: the tiles at rest show it.
    EXPECT_EQ(ColorToRGB(barre->Color()), ColorToRGB(Fenetre->PanelListeServeurs()->Color()));
    struct Cas {
        const char* Quoi;
        TCustomControleServeurAdministrable* Tuile;
    };
    const Cas cas[] = {
        {"the instanciator's tile", barre->TuileInstanciateur()},
        {"a server's tile", barre->Tuile(alpha->Identifiant())},
    };
    for (const Cas& c : cas) {
        ASSERT_NE(c.Tuile, nullptr) << c.Quoi;
        for (const bool choisie : {false, true}) {
            // Selecting null takes the selection away, so both looks of a tile are measured. The
            // colours are read after the change, as the background and the text may each depend on
            // it.
            barre->Selectionner(choisie ? c.Tuile : nullptr, false);
            const double contraste =
                Contraste(c.Tuile->Color(), c.Tuile->LabelNom()->Font().Color());
            EXPECT_GE(contraste, 4.5) << c.Quoi << (choisie ? ", selected" : ", at rest");
        }
    }
}

// Banners without a frame: the entity named Assistance offers the support
// actions it holds, every other none.
class TBandeauxAssistanceEssai
    : public Implements<TObjetInterfacable, IInstanciateurFrameAdminServeur> {
public:
    // Returns no frame, which is a valid answer: the window then has a provider but no banner.
    // AFournisseur is an output and is cleared first, so an entity without actions never keeps the
    // provider of the one before. AEntite may be null.
    TVXSkinFrame* CreerFrameBandeau(TComponent*, TMenuItem*, TEntiteAdministrable* AEntite,
                                    TVXSkinData*, TColor, const String& ALogo,
                                    TGestionMenuConfiguration*, std::vector<TypeInfosMenus>&,
                                    RefPtr<IInterface>& AFournisseur) override {
        Logo = ALogo;
        AFournisseur = nullptr;
        if (AEntite && AEntite->Nom() == u"Assistance")
            AFournisseur =
                RefPtr<IInterface>(static_cast<IFournisseurActionsAssistance*>(Fournisseur.get()));
        return nullptr;
    }

    // Held here so that a test can compare the button's provider with this very object.
    RefPtr<TFournisseurActionsAssistanceAdminServeurOV> Fournisseur =
        Creer<TFournisseurActionsAssistanceAdminServeurOV>(nullptr, u"AssistanceLogoOV");
    String Logo;
};

TEST_F(FormePrincipale, LeBoutonAssistanceSuitLeFournisseurDuBandeauAffiche) {
    TServeurBarreEssai* avec = Serveur(u"Assistance");
    TServeurBarreEssai* sans = Serveur(u"Beta");
    RefPtr<TBandeauxAssistanceEssai> bandeaux = Creer<TBandeauxAssistanceEssai>();
    CreerFenetre(0, 0, true, RefPtr<IInstanciateurFrameAdminServeur>(bandeaux.get()));
    TBoutonAssistance* bouton = Fenetre->BoutonAssistance();
    ASSERT_NE(bouton, nullptr);
    ASSERT_EQ(Fenetre->EntiteAffichee(), nullptr);
    EXPECT_EQ(Utf16VersUtf8(bouton->Name()), "BtnAssistanceAdminConnexionSrvEcranPri");
    EXPECT_EQ(Utf16VersUtf8(bouton->Libelle()), "Assistance");
    EXPECT_FALSE(bouton->Visible()) << "no entity, no provider";
    Fenetre->Show();

    struct Cas {
        TServeurBarreEssai* Entite;
        bool Offert;
    };
    // Goes to the entity with actions, away from it and back again, which shows that the button
    // both drops its provider and takes it up anew.
    for (const Cas& c : {Cas{avec, true}, Cas{sans, false}, Cas{avec, true}}) {
        Afficher(c.Entite);
        const std::string quoi = Utf16VersUtf8(c.Entite->Nom());
        EXPECT_EQ(bouton->Visible(), c.Offert) << quoi;
        EXPECT_EQ(bouton->Fournisseur().get(),
                  c.Offert
                      ? static_cast<IFournisseurActionsAssistance*>(bandeaux->Fournisseur.get())
                      : nullptr)
            << quoi;
        // It stays within the strip of buttons, past the lock when shown.
        const int fin = bouton->Left() + bouton->Width();
        if (c.Offert) {
            EXPECT_LE(fin, Fenetre->BoutonVerrou()->Parent()->Width()) << quoi;
            if (Fenetre->BoutonVerrou()->Visible()) {
                EXPECT_GE(bouton->Left(),
                          Fenetre->BoutonVerrou()->Left() + Fenetre->BoutonVerrou()->Width());
            }
        }
    }
    EXPECT_EQ(Utf16VersUtf8(bandeaux->Logo), "AssistanceLogoOV")
        << "the banners get the window's header picture";

    Afficher(nullptr);
    EXPECT_FALSE(bouton->Visible()) << "no entity left";
    EXPECT_EQ(bouton->Fournisseur(), nullptr);
}

TEST_F(FormePrincipale, LeBoutonAssistanceOuvreLaFenetreDAssistanceEtLaLibere) {
    TServeurBarreEssai* avec = Serveur(u"Assistance");
    RefPtr<TBandeauxAssistanceEssai> bandeaux = Creer<TBandeauxAssistanceEssai>();
    CreerFenetre(0, 0, true, RefPtr<IInstanciateurFrameAdminServeur>(bandeaux.get()));
    Fenetre->Show();
    auto fiches = [] {
        std::vector<TFicheAssistance*> trouvees;
        for (TCustomForm* f : FormesVivantes())
            if (auto* fiche = dynamic_cast<TFicheAssistance*>(f)) trouvees.push_back(fiche);
        return trouvees;
    };
    // Without a provider the click opens nothing: a window would be seen
    // (and closed) by the watch below.
    int vues = 0;
    QTimer veille;
    veille.setInterval(10);
    TComponent* proprietaire = nullptr;
    std::size_t reponses = 0;
    // Click blocks while the support window is open modally, so this watch reads what the checks
    // need and closes it from within that loop. The values are copied out because the window is
    // gone when Click returns.
    QObject::connect(&veille, &QTimer::timeout, [&] {
        for (TFicheAssistance* fiche : fiches()) {
            if (!fiche->Visible()) continue;
            ++vues;
            proprietaire = fiche->Owner();
            reponses = fiche->BoutonsReponses().size();
            fiche->BtnFermer->Click();
        }
    });
    veille.start();
    // A button without a provider, placed in the same strip as the real one. The watch is already
    // running, so a window opened by mistake would be counted and closed.
    TBoutonAssistance orphelin(Fenetre->BoutonVerrou()->Parent(), TJeuxCouleurs{}, nullptr);
    orphelin.Click();
    Pomper();
    EXPECT_EQ(vues, 0);

    Afficher(avec);
    Fenetre->BoutonAssistance()->Click();
    veille.stop();
    EXPECT_EQ(vues, 1) << "shown modally once, closed by its button";
    // Fully qualified because the fixture class has the same name and would hide the function that
    // returns the main window.
    EXPECT_EQ(proprietaire, ::vx::FormePrincipale());
    // The five site pages; the forum needs a connected entity.
    EXPECT_EQ(reponses, bandeaux->Fournisseur->GetReponses().size() - 1);
    EXPECT_TRUE(fiches().empty()) << "freed once closed";
}

class FormePrincipaleImage : public FormePrincipale, public ::testing::WithParamInterface<int> {};

TEST_P(FormePrincipaleImage, LaFenetreAvecLeRegistreSesServeursEtUnServeurAffiche) {
    const int dpi = GetParam();
    // Set before the window is created, so that its sizes are worked out at this DPI from the
    // start.
    DefinirDpi(dpi);
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u""));
    Registre->Instanciateur->SetNom(u"Serveurs distants");
    TServeurBarreEssai* alpha = Serveur(u"Collège Jean Moulin");
    alpha->EtatEssai = kEtatServeurEnService;
    alpha->SetAuthentificationNecessaire(false);
    // Out of reach, so that the picture shows tiles in two different states.
    Serveur(u"Lycée Victor Hugo")->EtatEssai = kEtatServeurInaccessible;
    CreerFenetre(MulDiv(1110, dpi, 96), MulDiv(750, dpi, 96));
    Fenetre->Show();
    Afficher(alpha);
    Pomper();
    const QImage image = Capturer(
        *Fenetre, (std::string("FormePrincipaleAdminServeur") + std::to_string(dpi)).c_str());
    // Put back once the picture is taken, so that the setting does not carry over to later tests;
    // the checks below use the local dpi instead.
    DefinirDpi(0);
    EXPECT_EQ(image.width(), Fenetre->Width());
    // At 192 DPI the minimum passed in is already 1110 * 192 / 96 = 2220. The window must take it
    // as it is, since scaling it again would give 4440. The bar, on the other hand, scales its own
    // 140 to 280.
    EXPECT_EQ(Fenetre->Width(), MulDiv(1110, dpi, 96)) << "the minimum, scaled once";
    EXPECT_EQ(Fenetre->PanelListeServeurs()->Width(), MulDiv(140, dpi, 96));
    EXPECT_TRUE(Fenetre->PanelListeServeurs()->Visible());
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FormePrincipaleImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
