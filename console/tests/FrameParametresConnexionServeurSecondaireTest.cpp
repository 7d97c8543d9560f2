// A secondary server's connection-settings tab against the test server,
// over the real remote-invocation layer: the server's own address and port
// shown, an entry typed in place that changes the server's setting (read
// back from the server) and comes back on screen with the hurried refresh,
// the defaults, the tab disabled while the server is connected or looking
// for the controller, a change the server refuses, and its pictures.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/traitements/GestionTraitementDiffere.h"
#include "console/connexion/FrameParametresConnexionServeurSecondaireOV.h"
#include "console/connexion/GestionASConnexionServeur.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/tests/ServeurAdministreDistantEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/serveur/ConnexionServeurSecondaireEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/controls/tests/SaisieEnPlaceEssai.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Dpi.h"

namespace vx::tests {
namespace {

// A web server's publication state, never asked by the tab.
class TConsultationPublicationEssai
    : public Implements<TObjetInterfacable, IConsultationEtatPublicationClient> {
public:
    bool EstPublie() override { return false; }
};

class CadreParametresConnexionServeurSecondaire
    : public TestServeurAdministreDistantDe<SaisieEnPlaceEssai> {
protected:
    void SetUp() override {
        ConnecterServeurAdministre({"--controle", CheminControle()});
        if (HasFatalFailure()) return;
        Connexion = Service<IServiceASConnexionServeurSecondaireOV>();
        ASSERT_TRUE(Connexion) << "the test server does not serve the secondary connection";
        Forme->SetBounds(0, 0, 600, 300);
    }
    void TearDown() override {
        delete Cadre;
        Cadre = nullptr;
        Connexion = nullptr;
        TestServeurAdministreDistantDe::TearDown();
    }

    essai::TControleServeurEssai Controle() const {
        return essai::TControleServeurEssai(CheminControle());
    }
    // The server's connection state set by its control socket.
    void EtatServeur(const char* AActif, const char* ARecherche, const char* AConnecte) {
        const std::optional<std::string> r =
            Controle().Envoyer({essai::kCommandeEtatConnexion, AActif, ARecherche, AConnecte});
        ASSERT_TRUE(r && *r == "OK");
    }

    // The tab as the main window builds it, in AParent (the fixture's form
    // when nil).
    TFrameParametresConnexionServeurSecondaireOV& Ouvrir(TWinControl* AParent = nullptr) {
        RefPtr<TInstanciateurFrameOVParametresConnexionServeurSecondaireOV> instanciateur =
            Creer<TInstanciateurFrameOVParametresConnexionServeurSecondaireOV>(
                Serveur.get(), RefPtr<IConsultationEtatPublicationClient>(Publication.get()));
        Cadre = dynamic_cast<TFrameParametresConnexionServeurSecondaireOV*>(
            instanciateur->CreerFrame(nullptr).release());
        EXPECT_NE(Cadre, nullptr);
        Cadre->SetParent(AParent ? AParent : Forme.get());
        Cadre->SetAlign(alClient);
        Pomper();
        return *Cadre;
    }
    // AAction run once an in-place entry runs. The setters wait for the
    // server in loops of their own, where a step queued for the next turn
    // would run before the entry it is for has opened: this one waits.
    void QuandSaisieOuverte(std::function<void()> AAction, int AEssais = 300) {
        QTimer::singleShot(10, Contexte.get(), [this, AAction, AEssais] {
            if (!TSingletonGestionSaisies::EstEnSaisie() ||
                TSingletonGestionSaisies::EtatSaisie() != esInit || !Champ()) {
                if (AEssais > 0) return QuandSaisieOuverte(AAction, AEssais - 1);
                ADD_FAILURE() << "no entry opened";
                return;
            }
            AAction();
        });
    }
    // ATexte typed over the entry's text and validated; then ASuite.
    void TaperEtValider(const char* ATexte, std::function<void()> ASuite = {}) {
        QuandSaisieOuverte([this, ATexte, ASuite] {
            Champ()->SelectAll();
            TaperTexte(QString::fromUtf8(ATexte));
            Touche(Qt::Key_Return);
            if (ASuite) ASuite();
        });
    }
    // The address then the port typed in place.
    void Saisir(const char* AAdresse, const char* APort) {
        TaperEtValider(AAdresse, [this, APort] { TaperEtValider(APort); });
        Cadre->CadreServeur->EditAdresseIP->Click();
    }
    // The forced refreshes due once the clock has moved by AMs.
    void Avancer(std::int64_t AMs) {
        Horloge += AMs;
        while (!Traitements->ExecuterUnTraitement(false)) {
        }
    }
    std::string Adresse() const {
        return Utf16VersUtf8(Cadre->CadreServeur->EditAdresseIP->Caption());
    }
    std::string Port() const { return Utf16VersUtf8(Cadre->CadreServeur->EditPortTCP->Caption()); }

    RefPtr<IServiceASConnexionServeurSecondaireOV> Connexion;
    RefPtr<TConsultationPublicationEssai> Publication = Creer<TConsultationPublicationEssai>();
    TFrameParametresConnexionServeurSecondaireOV* Cadre = nullptr;
    // The waits for an entry go with the test.
    std::unique_ptr<QObject> Contexte = std::make_unique<QObject>();
};

TEST_F(CadreParametresConnexionServeurSecondaire, MontreLAdresseEtLePortDuServeur) {
    Connexion->SetAdresseIP(u"controleur.lycee");
    Connexion->SetPortTCP(21300);
    TFrameParametresConnexionServeurSecondaireOV& c = Ouvrir();
    EXPECT_EQ(Adresse(), "controleur.lycee");
    EXPECT_EQ(Port(), "21300");
    EXPECT_EQ(Utf16VersUtf8(c.PanelTitre->Caption()), "Paramètres de connexion");
    EXPECT_EQ(Utf16VersUtf8(c.LabelConnexionServeur->Caption()), "Connexion directe au serveur");
    EXPECT_TRUE(c.LabelConnexionServeur->Font().Style().Contient(fsBold));
    EXPECT_EQ(Utf16VersUtf8(c.BtnDefaut->Caption()), "Valeurs par défaut");
    EXPECT_EQ(Utf16VersUtf8(c.CadreServeur->LabelAdresseIP->Caption()),
              "Adresse IP ou nom de domaine");
    EXPECT_FALSE(c.CadreServeur->BtnRechercheUDP->Visible());
    EXPECT_FALSE(c.TabStop);
    // The extension is the entity's, registered under its own class.
    EXPECT_NE(Serveur->GetExtension<TGestionASInformationsConnexionServeurSecondaireOV>(), nullptr);
    EXPECT_EQ(c.ConsultationPublication().get(), Publication.get());
    EXPECT_TRUE(c.CadreServeur->EditAdresseIP->Enabled());
    EXPECT_FALSE(c.JaugeRechercheControleur->Visible());
    // The connect button runs the entity's own connect action.
    c.BtnConnecter->Click();
    EXPECT_EQ(Serveur->ActionsExecutees, 1);
}

TEST_F(CadreParametresConnexionServeurSecondaire, UneSaisieChangeLeReglageDuServeur) {
    TFrameParametresConnexionServeurSecondaireOV& c = Ouvrir();
    Saisir("controleur.lycee", "21300");
    const TypeParametresConnexion p = Connexion->GetParametresConnexion();
    EXPECT_EQ(p.AdresseIp, u"controleur.lycee");
    EXPECT_EQ(p.PortTcp, 21300);
    EXPECT_TRUE(c.BtnConnecter->Focused());

    // Another console puts the server's defaults back meanwhile: the
    // hurried refresh shows the server's settings, not the ones typed.
    Connexion->InitialiserParametres();
    Avancer(400);
    EXPECT_EQ(Adresse(), Utf16VersUtf8(essai::kAdresseControleurParDefautEssai));
    EXPECT_EQ(Port(), std::to_string(essai::kPortControleurParDefautEssai));
}

TEST_F(CadreParametresConnexionServeurSecondaire, LesValeursParDefautSontCellesDuServeur) {
    Connexion->SetAdresseIP(u"controleur.lycee");
    Connexion->SetPortTCP(21300);
    TFrameParametresConnexionServeurSecondaireOV& c = Ouvrir();
    c.BtnDefaut->Click();
    const TypeParametresConnexion p = Connexion->GetParametresConnexion();
    EXPECT_EQ(p.AdresseIp, essai::kAdresseControleurParDefautEssai);
    EXPECT_EQ(p.PortTcp, essai::kPortControleurParDefautEssai);
    Avancer(400);
    EXPECT_EQ(Adresse(), Utf16VersUtf8(essai::kAdresseControleurParDefautEssai));
}

TEST_F(CadreParametresConnexionServeurSecondaire,
       RienNeChangeTantQueLeServeurEstConnecteOuCherche) {
    TFrameParametresConnexionServeurSecondaireOV& c = Ouvrir();
    Forme->Show();
    struct Cas {
        const char* Recherche;
        const char* Connecte;
        bool Jauge;
        bool Libre;
    } const cas[] = {
        {"1", "0", true, false},
        {"1", "1", true, false},
        {"0", "1", false, false},
        {"0", "0", false, true},
    };
    for (const Cas& e : cas) {
        SCOPED_TRACE(std::string(e.Recherche) + e.Connecte);
        EtatServeur("1", e.Recherche, e.Connecte);
        // A full pass of the entity, as its refresh service does.
        Serveur->Actualisation()->Actualiser(true);
        Pomper();
        EXPECT_EQ(c.JaugeRechercheControleur->Visible(), e.Jauge);
        EXPECT_EQ(c.JaugeRechercheControleur->EnPause(), !e.Jauge);
        EXPECT_EQ(c.CadreServeur->EditAdresseIP->Enabled(), e.Libre);
        EXPECT_EQ(c.CadreServeur->EditPortTCP->Enabled(), e.Libre);
        EXPECT_EQ(c.BtnDefaut->Enabled(), e.Libre);
        // What the server uses shows all the same.
        EXPECT_EQ(Adresse(), Utf16VersUtf8(essai::kAdresseControleurParDefautEssai));
    }
}

TEST_F(CadreParametresConnexionServeurSecondaire, UnReglageRefuseNeResteNiAfficheNiTu) {
    TFrameParametresConnexionServeurSecondaireOV& c = Ouvrir();
    // No pass of the entity during the entry: the refusal is for the tab's
    // own call.
    Serveur->ActiverActualisation(false);
    ASSERT_TRUE(Controle().FaireEchouerProchainAppel(u"Adresse refusée par le serveur"));
    TaperEtValider("autre.controleur");
    EXPECT_THROW(c.CadreServeur->EditAdresseIP->Click(), Exception);
    EXPECT_EQ(Adresse(), Utf16VersUtf8(essai::kAdresseControleurParDefautEssai));
    EXPECT_EQ(Connexion->GetParametresConnexion().AdresseIp,
              essai::kAdresseControleurParDefautEssai);
}

// The tab while the server looks for its controller, at both resolutions;
// saved for review.
class CadreParametresConnexionServeurSecondaireImage
    : public CadreParametresConnexionServeurSecondaire,
      public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Regler(&DefinirDpi, &DpiDefini, GetParam());
        CadreParametresConnexionServeurSecondaire::SetUp();
    }
};

TEST_P(CadreParametresConnexionServeurSecondaireImage, LOngletSeDessineEnEntier) {
    Connexion->SetAdresseIP(u"controleur.lycee-des-acacias.fr");
    EtatServeur("1", "1", "0");
    TForm fiche(nullptr);
    fiche.SetBounds(0, 0, 600, 300);
    TFrameParametresConnexionServeurSecondaireOV& c = Ouvrir(&fiche);
    fiche.Show();
    QApplication::setActiveWindow(fiche.Widget());
    Pomper();
    c.BtnConnecter->SetFocus();
    ASSERT_TRUE(c.JaugeRechercheControleur->Visible());
    // A few steps of the gauge drawn before the picture.
    ASSERT_NE(c.JaugeRechercheControleur->ThreadAnimation(), nullptr);
    EXPECT_TRUE(c.JaugeRechercheControleur->ThreadAnimation()->AttendreNombrePas(20, 2000));
    Pomper();
    const QImage image = fiche.Widget()->grab().toImage();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/ParametresConnexionServeurSecondaire" +
               QString::number(GetParam()) + ".png");
    ASSERT_FALSE(image.isNull());
    delete Cadre;
    Cadre = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Dpi, CadreParametresConnexionServeurSecondaireImage,
                         ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
