// The web server's publication tabs over the test server's web server:
// the pages in their order with the first one active, every page made,
// and a refresh that leaves every page alone while an in-place entry is
// open anywhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/adressesconnexion/FrameAS_ParametresAdresseConnexion.h"
#include "console/serveurhttp/integration/FrameASParametresHttpIntegration.h"
#include "console/serveurhttp/onglets/FicheASOngletsPublication.h"
#include "console/serveurhttp/panneaux/FrameASAdressesPanneauxLumineux.h"
#include "console/serveurhttp/panneaux/GestionASPanneauxLumineux.h"
#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/tests/AdressesPublicationEssai.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/window/controles/Onglets.h"

namespace vx::tests {
namespace {

class OngletsPublication : public TestAdressesPublication {
protected:
    void SetUp() override {
        // Before the entity is made: its spaces and displays extensions.
        InscrireOngletsPublication();
        TestAdressesPublication::SetUp();
        if (HasFatalFailure()) return;
        Page.SetBounds(0, 0, 900, 600);
        RefPtr<IInstanciateurFrameAS> instanciateur =
            RecensementServeurHttp::CreerCadre(CadreServeurHttp::ParametresPublication, *Http);
        ASSERT_NE(instanciateur, nullptr);
        std::unique_ptr<TControl> cadre = instanciateur->CreerFrame(&Page);
        Onglets.reset(dynamic_cast<TFicheASOngletsPublication*>(cadre.release()));
        ASSERT_NE(Onglets, nullptr);
        Onglets->SetParent(&Page);
    }
    void TearDown() override {
        TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
        Onglets.reset();
        TestAdressesPublication::TearDown();
    }
    std::string AdresseEnseignants() const {
        return Utf16VersUtf8(Onglets->FrameIntegration()->EditAdresseKlx[0]->Text());
    }
    std::string ConnexionEnseignants() const {
        return Utf16VersUtf8(Onglets->FrameAdressesConnexion()
                                 ->Rangees[TFrameAS_ParametresAdresseConnexion::rEnseignants]
                                 .Adresse->Caption());
    }

    TForm Page{nullptr};
    std::unique_ptr<TFicheASOngletsPublication> Onglets;
};

TEST_F(OngletsPublication, QuatrePagesLaPremiereActive) {
    std::vector<std::string> titres;
    for (TTabSheet* p : {Onglets->TabSheetParametresPublication, Onglets->TabSheetAdressesConnexion,
                         Onglets->TabSheetPanneauxLumineux, Onglets->TabSheetIntegrationSite}) {
        EXPECT_EQ(p->PageControl(), Onglets->pgcPublication);
        titres.push_back(Utf16VersUtf8(p->Caption()));
    }
    EXPECT_EQ(titres,
              (std::vector<std::string>{"Adresses de publication", "Connexion des internautes",
                                        "Panneaux lumineux", "Intégration des KLX"}));
    EXPECT_EQ(Onglets->pgcPublication->ActivePageIndex(), 0);
    EXPECT_EQ(Onglets->FrameParametresPublication()->Parent(),
              static_cast<TWinControl*>(Onglets->PanelParametresPublication));
    EXPECT_EQ(Onglets->FrameAdressesConnexion()->Parent(),
              static_cast<TWinControl*>(Onglets->PanelAdressesConnexion));
    EXPECT_EQ(Onglets->FramePanneauxLumineux()->Parent(),
              static_cast<TWinControl*>(Onglets->PanelPanneauxLumineux));
    EXPECT_FALSE(Onglets->LabelErreurPanneaux->Visible());
    EXPECT_EQ(Onglets->FrameIntegration()->Parent(),
              static_cast<TWinControl*>(Onglets->PanelIntegrationSite));
    // The displays were asked of the server as the page was made.
    EXPECT_EQ(Onglets->FramePanneauxLumineux()->Liste->GetNbLignes(), 5);
}

TEST_F(OngletsPublication, UnRafraichissementPendantUneSaisieNeChangeAucunePage) {
    auto* publication = Http->GetExtension<TGestionASPublicationServeurHttp>();
    ASSERT_NE(publication, nullptr);
    const std::string avant = AdresseEnseignants();
    const std::string connexionAvant = ConnexionEnseignants();
    Http->GetService<IServiceASPublicationServeurHttp>()->SetPortEcoute(8080);
    // Read whatever the entity's publication state (the web server's own
    // extension reads only once it is reported connected).
    publication->TGestionASPublicationServeurHttp::Actualiser();
    // Armed: the displays' page would meet it if it asked the server.
    ASSERT_TRUE(Refuser("IServiceASPanneauxLumineux.GetInfos", "Affichages indisponibles."));
    Vus.Oublier();

    TSingletonGestionSaisies::DefinirTestEnSaisie([] { return true; });
    Onglets->Actualiser();
    EXPECT_EQ(AdresseEnseignants(), avant);
    EXPECT_EQ(ConnexionEnseignants(), connexionAvant);
    EXPECT_EQ(Onglets->FramePanneauxLumineux()->Liste->GetNbLignes(), 5);
    EXPECT_TRUE(Vus.Vus().empty());

    TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
    Onglets->Actualiser();
    EXPECT_EQ(AdresseEnseignants(),
              "http://NomDeDomaine:8080/klx?genre=ENSEIGNANT&identifiant=\"identifiant\"");
    // The spaces not read (the entity is not shown): the bare base.
    EXPECT_EQ(ConnexionEnseignants(), " http://NomDeDomaine:8080/");
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Affichages indisponibles.", "", tmsErreur}}));
}

// A server out of reach: the displays cannot be asked for; the tab opens
// all the same, the displays' page showing why it is empty.
class OngletsPublicationSansServeur : public TestServeurHttpEntite {
protected:
    void SetUp() override {
        InscrireOngletsPublication();
        CreerEntiteLocaleSansServeur();
    }
    void TearDown() override { Onglets.reset(); }

    TForm Page{nullptr};
    std::unique_ptr<TFicheASOngletsPublication> Onglets;
    TMessagesTitresEmpiles Vus;
};

TEST_F(OngletsPublicationSansServeur, LaPageDesAffichagesMontreLEchecEtLOngletSOuvre) {
    auto* panneaux = Http->GetExtension<TGestionASPanneauxLumineux>();
    ASSERT_NE(panneaux, nullptr);
    std::string attendu;
    try {
        panneaux->GetInfos();
    } catch (const Exception& e) {
        attendu = Utf16VersUtf8(e.Message());
    }
    ASSERT_FALSE(attendu.empty()) << "the displays were read from no server";

    RefPtr<IInstanciateurFrameAS> instanciateur =
        RecensementServeurHttp::CreerCadre(CadreServeurHttp::ParametresPublication, *Http);
    ASSERT_NE(instanciateur, nullptr);
    std::unique_ptr<TControl> cadre;
    ASSERT_NO_THROW(cadre = instanciateur->CreerFrame(&Page));
    Onglets.reset(dynamic_cast<TFicheASOngletsPublication*>(cadre.release()));
    ASSERT_NE(Onglets, nullptr);
    EXPECT_EQ(Onglets->FramePanneauxLumineux(), nullptr);
    EXPECT_TRUE(Onglets->LabelErreurPanneaux->Visible());
    EXPECT_EQ(Utf16VersUtf8(Onglets->LabelErreurPanneaux->Caption()), attendu);
    EXPECT_NE(Onglets->FrameAdressesConnexion(), nullptr);
    EXPECT_NE(Onglets->FrameIntegration(), nullptr);
    EXPECT_EQ(Onglets->pgcPublication->ActivePageIndex(), 0);
    // A refresh tries again, and fails the same way, in the page.
    ASSERT_NO_THROW(Onglets->Actualiser());
    EXPECT_TRUE(Onglets->LabelErreurPanneaux->Visible());
}

}  // namespace
}  // namespace vx::tests
