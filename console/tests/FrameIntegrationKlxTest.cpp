// The "Intégration des KLX" page against the test server's web server:
// the embedded timetables' addresses from the publication's settings, the
// students' row hidden with the rows below moved up, a click sending its
// row's state, a refusal shown and put right by the next refresh.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "console/serveurhttp/espaces/GestionASPublicationEspacesOV.h"
#include "console/serveurhttp/integration/FrameASParametresHttpIntegration.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {
namespace {

class FrameIntegrationKlx : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        TestExtensionsServeurHttp::SetUp();
        if (!Serveur) return;
        Espaces = Creer<TGestionASPublicationEspacesOV>(*Serveur);
        Page.SetBounds(0, 0, 800, 260);
    }
    void TearDown() override { Frame.reset(); }

    // The server's publication settings changed, then both extensions read
    // and the page made over them.
    void Ouvrir(std::function<void(IServiceASPublicationServeurHttp&)> AReglages = {}) {
        if (AReglages) AReglages(*Serveur->GetService<IServiceASPublicationServeurHttp>());
        Publication->Actualiser();
        Espaces->Actualiser();
        Frame.reset(CreerCadre<TFrameASParametresHttpIntegration>(&Page, Serveur.get()));
        Frame->SetParent(&Page);
        Frame->SetAlign(alClient);
        Page.Show();
        QApplication::setActiveWindow(Page.Widget());
    }
    std::string Adresse(int ARangee) const {
        return Utf16VersUtf8(Frame->EditAdresseKlx[ARangee - 1]->Text());
    }
    // A press and release of the left button in the middle of the box.
    static void Cliquer(TWinControl* AControle) {
        IFenetreInscrite* fenetre = TrouverFenetre(AControle->Handle());
        ASSERT_NE(fenetre, nullptr);
        QWidget* w = fenetre->WidgetFenetre();
        const QPoint centre(w->width() / 2, w->height() / 2);
        static std::uint64_t instant = 100000;
        Souris(w, QEvent::MouseButtonPress, centre, instant);
        Souris(w, QEvent::MouseButtonRelease, centre, instant + 10);
        instant += 2000;
    }

    TGestionASPublicationEspacesOV* Espaces = nullptr;  // the entity's
    TForm Page{nullptr};
    std::unique_ptr<TFrameASParametresHttpIntegration> Frame;
};

TEST_F(FrameIntegrationKlx, EnHttpsSansAdressePubliqueLesQuatreAdressesEnLectureSeule) {
    Ouvrir([](IServiceASPublicationServeurHttp& s) {
        s.SetSecurise(true);
        s.SetPortEcoute(443);
    });
    const std::vector<std::string> attendu = {
        "https://NomDeDomaine/klx?genre=ENSEIGNANT&identifiant=\"identifiant\"",
        "https://NomDeDomaine/klx?genre=ETUDIANT&identifiant=\"identifiant\"",
        "https://NomDeDomaine/klx?genre=DIPLOME&identifiant=\"identifiant\"",
        "https://NomDeDomaine/klx?genre=SALLE&identifiant=\"identifiant\""};
    const std::vector<std::string> libelles = {"... pour les enseignants", "... pour les étudiants",
                                               "... pour les promotions", "... pour les salles"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Adresse(i), attendu[i - 1]);
        EXPECT_TRUE(Frame->EditAdresseKlx[i - 1]->ReadOnly());
        EXPECT_TRUE(Frame->EditAdresseKlx[i - 1]->Visible());
        // Nothing embedded on a fresh server: no box checked, no field usable.
        EXPECT_FALSE(Frame->CheckBoxPourLes[i - 1]->Checked());
        EXPECT_FALSE(Frame->EditAdresseKlx[i - 1]->Enabled());
        EXPECT_EQ(Utf16VersUtf8(Frame->CheckBoxPourLes[i - 1]->Caption()), libelles[i - 1]);
        EXPECT_EQ(Frame->CheckBoxPourLes[i - 1]->Tag, i);
    }
    EXPECT_EQ(Utf16VersUtf8(Frame->PanelTitre->Caption()),
              "Intégration des KLX dans un autre site");
}

TEST_F(FrameIntegrationKlx, LePortEtLAdressePubliqueFontLaBase) {
    struct Cas {
        const char* Nom;
        std::function<void(IServiceASPublicationServeurHttp&)> Reglages;
        const char* Rangee1;
    };
    const std::vector<Cas> cas = {
        {"HTTP 8080", [](IServiceASPublicationServeurHttp& s) { s.SetPortEcoute(8080); },
         "http://NomDeDomaine:8080/klx?genre=ENSEIGNANT&identifiant=\"identifiant\""},
        {"public sans /",
         [](IServiceASPublicationServeurHttp& s) {
             s.SetAdressePublique(u"https://edt.exemple.fr");
         },
         "https://edt.exemple.fr/klx?genre=ENSEIGNANT&identifiant=\"identifiant\""},
        {"public avec /",
         [](IServiceASPublicationServeurHttp& s) {
             s.SetAdressePublique(u"https://edt.exemple.fr/ov/");
         },
         "https://edt.exemple.fr/ov/klx?genre=ENSEIGNANT&identifiant=\"identifiant\""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ouvrir(c.Reglages);
        EXPECT_EQ(Adresse(1), c.Rangee1);
    }
}

TEST_F(FrameIntegrationKlx, SansEspaceEtudiantsLesRangeesSuivantesRemontent) {
    Ouvrir();
    EXPECT_EQ(Frame->CheckBoxPourLes[2]->Top(), 102);
    EXPECT_EQ(Frame->EditAdresseKlx[2]->Top(), 100);
    ASSERT_TRUE(Commande({essai::kCommandeEspacesOV, "0", "1", "1"}));
    Espaces->Actualiser();
    Frame->Actualiser();
    EXPECT_FALSE(Frame->CheckBoxPourLes[1]->Visible());
    EXPECT_FALSE(Frame->EditAdresseKlx[1]->Visible());
    EXPECT_EQ(Frame->CheckBoxPourLes[2]->Top(), 72);
    EXPECT_EQ(Frame->EditAdresseKlx[2]->Top(), 70);
    EXPECT_EQ(Frame->CheckBoxPourLes[3]->Top(), 102);
    EXPECT_EQ(Frame->EditAdresseKlx[3]->Top(), 100);
    EXPECT_EQ(Frame->CheckBoxPourLes[0]->Top(), 42);
}

TEST_F(FrameIntegrationKlx, UnClicEnvoieLEtatDeSaRangee) {
    Ouvrir();
    Cliquer(Frame->CheckBoxPourLes[2]);
    EXPECT_TRUE(Frame->CheckBoxPourLes[2]->Checked());
    EXPECT_TRUE(Frame->EditAdresseKlx[2]->Enabled());
    // Only the promotions' flag reached the server.
    Espaces->Actualiser();
    const TypeInfosIntegrerKlx& k = Espaces->InfosIntegrerKlx();
    EXPECT_FALSE(k.IntegrerLesKLXPourLesEnseignants);
    EXPECT_FALSE(k.IntegrerLesKLXPourLesEtudiants);
    EXPECT_TRUE(k.IntegrerLesKLXPourLesDiplomes);
    EXPECT_FALSE(k.IntegrerLesKLXPourLesSalles);
    // And back.
    Cliquer(Frame->CheckBoxPourLes[2]);
    EXPECT_FALSE(Frame->EditAdresseKlx[2]->Enabled());
    Espaces->Actualiser();
    EXPECT_FALSE(Espaces->InfosIntegrerKlx().IntegrerLesKLXPourLesDiplomes);
    EXPECT_TRUE(Vus.Vus().empty());
}

TEST_F(FrameIntegrationKlx, UnRefusSeMontreEtLaCaseRevientAuRafraichissement) {
    Ouvrir();
    ASSERT_TRUE(Refuser("SetIntegrerLesKLXPourLesSalles", "Option non disponible."));
    Cliquer(Frame->CheckBoxPourLes[3]);
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Option non disponible.", "", tmsErreur}}));
    EXPECT_TRUE(Frame->CheckBoxPourLes[3]->Checked()) << "left as clicked";
    Espaces->Actualiser();
    Frame->Actualiser();
    EXPECT_FALSE(Frame->CheckBoxPourLes[3]->Checked());
    EXPECT_FALSE(Frame->EditAdresseKlx[3]->Enabled());
}

}  // namespace
}  // namespace vx::tests
