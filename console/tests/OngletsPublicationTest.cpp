// The web server's publication tabs over the test server's web server:
// the pages in their order with the first one active, every page made,
// and a refresh that leaves every page alone while an in-place entry is
// open anywhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/integration/FrameASParametresHttpIntegration.h"
#include "console/serveurhttp/onglets/FicheASOngletsPublication.h"
#include "console/serveurhttp/panneaux/FrameASAdressesPanneauxLumineux.h"
#include "console/serveurhttp/parametrespublication/FrameParametresPublication.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/tests/AdressesPublicationEssai.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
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
    EXPECT_EQ(Onglets->FramePanneauxLumineux()->Parent(),
              static_cast<TWinControl*>(Onglets->PanelPanneauxLumineux));
    EXPECT_EQ(Onglets->FrameIntegration()->Parent(),
              static_cast<TWinControl*>(Onglets->PanelIntegrationSite));
    // The displays were asked of the server as the page was made.
    EXPECT_EQ(Onglets->FramePanneauxLumineux()->Liste->GetNbLignes(), 5);
}

TEST_F(OngletsPublication, UnRafraichissementPendantUneSaisieNeChangeAucunePage) {
    auto* publication = Http->GetExtension<TGestionASPublicationServeurHttp>();
    ASSERT_NE(publication, nullptr);
    const std::string avant = AdresseEnseignants();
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
    EXPECT_EQ(Onglets->FramePanneauxLumineux()->Liste->GetNbLignes(), 5);
    EXPECT_TRUE(Vus.Vus().empty());

    TSingletonGestionSaisies::DefinirTestEnSaisie(nullptr);
    Onglets->Actualiser();
    EXPECT_EQ(AdresseEnseignants(),
              "http://NomDeDomaine:8080/klx?genre=ENSEIGNANT&identifiant=\"identifiant\"");
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Affichages indisponibles.", "", tmsErreur}}));
}

}  // namespace
}  // namespace vx::tests
