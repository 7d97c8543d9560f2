// The console's main window over a registry of the tests' own: the
// installation text when there is nothing to show, the bar's visibility as
// servers come and go, the displayed server removed or going off, the tile
// refreshes queued once, the error page's hint, and pictures of the window
// at 96 and 192 DPI.

#include <gtest/gtest.h>

#include <memory>

#include "application/identite/InformationApplication.h"
#include "console/application/ApplicationAdminServeur.h"
#include "console/principale/FormePrincipaleAdminServeur.h"
#include "console/tests/BarreServeursEssai.h"
#include "console/verrouillage/VerrouillageAdminAS.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Format.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsAdminServeur.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/Dpi.h"

namespace vx::tests {
namespace {

class FormePrincipale : public TestBarreServeurs {
protected:
    FormePrincipale() {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionTraitementDiffere::IID},
            static_cast<IGestionTraitementDiffere*>(Traitements.get()));
        Verrou = Creer<TVerrouillageAdminAS>(RefPtr<IGestionServeursAdministres>(Registre.get()),
                                             nullptr);
    }
    ~FormePrincipale() override {
        Fenetre.reset();
        Registre->Vider();
        Verrou = nullptr;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionTraitementDiffere::IID);
        OptionsAdminServeur().ForcerVisibiliteBarre = false;
    }

    void CreerFenetre(int AMinWidth = 0, int AMinHeight = 0) {
        TypeParametresCreationFormePrincipale parametres;
        parametres.Attente = Attente;
        parametres.TraitementDiffere = RefPtr<IGestionTraitementDiffere>(Traitements);
        parametres.Verrouillage = RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get());
        parametres.GestionServeurs = RefPtr<IGestionServeursAdministres>(Registre.get());
        parametres.InformationApplication = Information;
        TFormePrincipaleAdminServeur::DefinirParametresCreation(&parametres);
        Fenetre = std::make_unique<TFormePrincipaleAdminServeur>(nullptr);
        TFormePrincipaleAdminServeur::DefinirParametresCreation(nullptr);
        TypePersonnalisationAffichage affichage;
        TApplicationAdminServeur::InitialiserPersonnalisationAffichage(affichage);
        affichage.JeuxCouleursAffichage = kJeuxCouleursEssai;
        affichage.CouleurFond = kCouleurFondEssai;
        affichage.MinWidth = AMinWidth;
        affichage.MinHeight = AMinHeight;
        Fenetre->Initialiser(false, affichage, nullptr, nullptr);
    }
    void Afficher(TEntiteAdministrable* AEntite) {
        Fenetre->SurChangementServeurActif(Fenetre->EntiteAffichee(), AEntite, false);
    }
    // Both queues, the main loop's and the idle one's, until they are empty.
    void ExecuterTraitements() {
        for (int passe = 0; passe < 20 && Traitements->ExisteTraitementEnAttente(); ++passe) {
            Traitements->ExecuterUnTraitement(true);
            Traitements->ExecuterUnTraitement(false);
        }
    }

    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    RefPtr<TVerrouillageAdminAS> Verrou;
    std::unique_ptr<TFormePrincipaleAdminServeur> Fenetre;
};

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
    Registre->Ajouter(u"Alpha", Horloge);
    Fenetre->ActualiserTout();
    EXPECT_FALSE(Fenetre->LabelErreur()->Visible());
}

TEST_F(FormePrincipale, LaBarreParaitAvecUnSecondServeurEtElargitLaFenetre) {
    Serveur(u"Alpha");
    CreerFenetre();
    Fenetre->Show();
    EXPECT_FALSE(Fenetre->PanelListeServeurs()->Visible()) << "one server, no instanciator";
    const int largeur = Fenetre->ClientWidth();
    Registre->Ajouter(u"Beta", Horloge);
    ASSERT_TRUE(Fenetre->PanelListeServeurs()->Visible());
    EXPECT_EQ(Fenetre->ClientWidth(), largeur + Fenetre->PanelListeServeurs()->Width());
}

TEST_F(FormePrincipale, UneOptionForceLaBarreAvecUnSeulServeur) {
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
    Registre->Enlever(alpha);
    EXPECT_EQ(Fenetre->EntiteAffichee(), nullptr);
    EXPECT_EQ(Fenetre->FrameBandeau(), nullptr);
    EXPECT_EQ(Fenetre->Caption(), Information->GetLibelleVersion(4, 2));
}

TEST_F(FormePrincipale, UnServeurQuiSArreteMontreLaPageDErreurUneFoisLesSaisiesQuittees) {
    TServeurBarreEssai* alpha = Serveur(u"Alpha");
    alpha->EtatEssai = kEtatServeurEnService;
    // Logged in already: showing it asks for no login.
    alpha->SetAuthentificationNecessaire(false);
    CreerFenetre();
    Fenetre->Show();
    Afficher(alpha);
    EXPECT_FALSE(Fenetre->VisionneuseErreur()->Visible());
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
    ExecuterTraitements();
    Fenetre->Actualiser(alpha->Identifiant());
    Fenetre->Actualiser(beta->Identifiant());
    EXPECT_TRUE(Traitements->ContientTraitement(kIdTraitementDiffActualisationBarre));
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
    EXPECT_EQ(Fenetre->Constraints().MinWidth, 1665);
    EXPECT_EQ(Fenetre->Constraints().MinHeight, 1125);
    Fenetre->SetBounds(0, 0, 800, 600);
    EXPECT_GE(Fenetre->Width(), 1665) << "the window cannot be made smaller";
}

class FormePrincipaleImage : public FormePrincipale, public ::testing::WithParamInterface<int> {};

TEST_P(FormePrincipaleImage, LaFenetreAvecLeRegistreSesServeursEtUnServeurAffiche) {
    const int dpi = GetParam();
    DefinirDpi(dpi);
    Registre->Initialiser(Creer<TEntiteInstanciateurEssai>(u""));
    Registre->Instanciateur->SetNom(u"Serveurs distants");
    TServeurBarreEssai* alpha = Serveur(u"Collège Jean Moulin");
    alpha->EtatEssai = kEtatServeurEnService;
    alpha->SetAuthentificationNecessaire(false);
    Serveur(u"Lycée Victor Hugo")->EtatEssai = kEtatServeurInaccessible;
    CreerFenetre(MulDiv(1110, dpi, 96), MulDiv(750, dpi, 96));
    Fenetre->Show();
    Afficher(alpha);
    Pomper();
    const QImage image = Capturer(
        *Fenetre, (std::string("FormePrincipaleAdminServeur") + std::to_string(dpi)).c_str());
    DefinirDpi(0);
    EXPECT_EQ(image.width(), Fenetre->Width());
    EXPECT_EQ(Fenetre->Width(), MulDiv(1110, dpi, 96)) << "the minimum, scaled once";
    EXPECT_EQ(Fenetre->PanelListeServeurs()->Width(), MulDiv(140, dpi, 96));
    EXPECT_TRUE(Fenetre->PanelListeServeurs()->Visible());
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FormePrincipaleImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
