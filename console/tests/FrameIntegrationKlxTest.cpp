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
#include "console/tests/PageServeurHttpEssai.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {
namespace {

// Each row's box and address field sit in zero-based arrays, while Adresse and the boxes' Tag use
// row numbers from 1: the promotions' row is number 3 and index 2.
class FrameIntegrationKlx : public TestPageServeurHttpDe<TFrameASParametresHttpIntegration> {
protected:
    void SetUp() override {
        TestPageServeurHttpDe::SetUp();
        // The fixture's own setup may leave no server. Returning here only skips the sizing of the
        // page.
        if (!Serveur) return;
        Page.SetBounds(0, 0, 800, 260);
    }
    // Takes a row number from 1 to 4, since 0 would index before the array. The text comes back as
    // UTF-8, to be compared with plain literals.
    std::string Adresse(int ARangee) const {
        return Utf16VersUtf8(Cadre->EditAdresseKlx[ARangee - 1]->Text());
    }
};

TEST_F(FrameIntegrationKlx, EnHttpsSansAdressePubliqueLesQuatreAdressesEnLectureSeule) {
    // 443 is the default port of https, so the expected addresses carry no port. With no public
    // address set, NomDeDomaine takes the host's place.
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
    // The loop counts rows, not indexes: Tag and the trace take i, the arrays i - 1.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Adresse(i), attendu[i - 1]);
        EXPECT_TRUE(Cadre->EditAdresseKlx[i - 1]->ReadOnly());
        EXPECT_TRUE(Cadre->EditAdresseKlx[i - 1]->Visible());
        // Nothing embedded on a fresh server: no box checked, no field usable.
        EXPECT_FALSE(Cadre->CheckBoxPourLes[i - 1]->Checked());
        EXPECT_FALSE(Cadre->EditAdresseKlx[i - 1]->Enabled());
        EXPECT_EQ(Utf16VersUtf8(Cadre->CheckBoxPourLes[i - 1]->Caption()), libelles[i - 1]);
        EXPECT_EQ(Cadre->CheckBoxPourLes[i - 1]->Tag, i);
    }
    EXPECT_EQ(Utf16VersUtf8(Cadre->PanelTitre->Caption()),
              "Intégration des KLX dans un autre site");
}

TEST_F(FrameIntegrationKlx, LePortEtLAdressePubliqueFontLaBase) {
    struct Cas {
        const char* Nom;
        ReglagesPublicationEssai Reglages;
        const char* Rangee1;
    };
    // The first case shows a port other than the default one being written out. In the other two
    // the public address replaces the whole base, with exactly one slash before klx: it is added
    // after exemple.fr and not doubled after /ov/.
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
    // The page is opened again for each case within one fixture, so the trace name tells which
    // settings gave a wrong address.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ouvrir(c.Reglages);
        EXPECT_EQ(Adresse(1), c.Rangee1);
    }
}

TEST_F(FrameIntegrationKlx, SansEspaceEtudiantsLesRangeesSuivantesRemontent) {
    Ouvrir();
    EXPECT_EQ(Cadre->CheckBoxPourLes[2]->Top(), 102);
    EXPECT_EQ(Cadre->EditAdresseKlx[2]->Top(), 100);
    // The command changes the spaces on the server behind the open page, hence the two refreshes
    // that follow: first Espaces, then the page that displays them.
    ASSERT_TRUE(Commande({essai::kCommandeEspacesOV, "0", "1", "1"}));
    Espaces->Actualiser();
    Cadre->Actualiser();
    EXPECT_FALSE(Cadre->CheckBoxPourLes[1]->Visible());
    EXPECT_FALSE(Cadre->EditAdresseKlx[1]->Visible());
    // Rows are 30 pixels apart, a field standing 2 pixels above its box. Row 3 goes from 102 to 72
    // and row 4 takes the 102 that row 3 left, while row 1 stays at 42.
    EXPECT_EQ(Cadre->CheckBoxPourLes[2]->Top(), 72);
    EXPECT_EQ(Cadre->EditAdresseKlx[2]->Top(), 70);
    EXPECT_EQ(Cadre->CheckBoxPourLes[3]->Top(), 102);
    EXPECT_EQ(Cadre->EditAdresseKlx[3]->Top(), 100);
    EXPECT_EQ(Cadre->CheckBoxPourLes[0]->Top(), 42);
}

TEST_F(FrameIntegrationKlx, UnClicEnvoieLEtatDeSaRangee) {
    Ouvrir();
    Cliquer(Cadre->CheckBoxPourLes[2]);
    EXPECT_TRUE(Cadre->CheckBoxPourLes[2]->Checked());
    // The field follows its box at once, with no refresh of the page in between.
    EXPECT_TRUE(Cadre->EditAdresseKlx[2]->Enabled());
    // Only the promotions' flag reached the server.
    Espaces->Actualiser();
    // This reference is used only until the next Espaces->Actualiser; the last check asks for the
    // infos again.
    const TypeInfosIntegrerKlx& k = Espaces->InfosIntegrerKlx();
    EXPECT_FALSE(k.IntegrerLesKLXPourLesEnseignants);
    EXPECT_FALSE(k.IntegrerLesKLXPourLesEtudiants);
    EXPECT_TRUE(k.IntegrerLesKLXPourLesDiplomes);
    EXPECT_FALSE(k.IntegrerLesKLXPourLesSalles);
    // And back.
    Cliquer(Cadre->CheckBoxPourLes[2]);
    EXPECT_FALSE(Cadre->EditAdresseKlx[2]->Enabled());
    Espaces->Actualiser();
    EXPECT_FALSE(Espaces->InfosIntegrerKlx().IntegrerLesKLXPourLesDiplomes);
    EXPECT_TRUE(Vus.Vus().empty());
}

TEST_F(FrameIntegrationKlx, UnRefusSeMontreEtLaCaseRevientAuRafraichissement) {
    Ouvrir();
    // The refusal is armed by method name before the click. If it were not accepted, the click
    // would go through and the test would prove nothing, hence the ASSERT.
    ASSERT_TRUE(Refuser("SetIntegrerLesKLXPourLesSalles", "Option non disponible."));
    Cliquer(Cadre->CheckBoxPourLes[3]);
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Option non disponible.", "", tmsErreur}}));
    EXPECT_TRUE(Cadre->CheckBoxPourLes[3]->Checked()) << "left as clicked";
    // The server never took the value, so reading it again unchecks the box, and the field is
    // disabled with it.
    Espaces->Actualiser();
    Cadre->Actualiser();
    EXPECT_FALSE(Cadre->CheckBoxPourLes[3]->Checked());
    EXPECT_FALSE(Cadre->EditAdresseKlx[3]->Enabled());
}

}  // namespace
}  // namespace vx::tests
