// The configuration menu's messaging profiles: the entry of an
// administered server, the form it opens on that server's profiles (the
// test server's, in another process), editable only while the
// administrator's login holds, and what the user reads when the server
// does not offer them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/menus/GestionMenuConfigurationAdminServeur.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ServeurAdministreEssai.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "mail/ecrans/FicheGestionProfilsMessagerie.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/grid/panneau/VXSkinListe.h"

namespace vx::tests {
namespace {

using V = std::vector<std::string>;

constexpr const char* kImpossible = "Cette action n'est pas réalisable pour le moment.";

// An entity that is no server: no profiles to manage.
class TEntiteSimple : public TEntiteAdministrable {
public:
    TEntiteSimple()
        : TEntiteAdministrable(nullptr, Creer<TGestionTraitementDiffere>(), u"Petite", u"Grande") {
        SetEstLocal(true);
    }
    std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() override {
        return std::make_unique<TCollectionAffichage>();
    }
    void SetAuthentificationNecessaire(bool) override {}
    std::uint8_t GetGenreEntite() override { return kGenreServeurLocal; }
    bool EstAccessible() override { return true; }
    String GetMessageErreurConnexion() override { return {}; }
    bool VerifierAuthentification() override { return true; }
};

class MenuProfilsMessagerie : public TestDialogues, protected essai::TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, essai::TransportEssai::Tube, {});
        if (HasFatalFailure()) return;
        Profils = Service<IServiceProfilsMessagerie>();
        ASSERT_TRUE(Profils) << "the test server does not serve the messaging profiles";
        for (const char16_t* nom : {u"Bêta", u"alpha"}) {
            TypeProfilMessagerie p;
            p.Nom = nom;
            p.ConfigSmtp = kConfigSmtpParDefaut;
            p.ConfigSmtp.InitialiserValeursChiffrees();
            p.ConfigSmtp.NomServeur = u"smtp.exemple.fr";
            Profils->AjouterProfil(p);
        }
        Administre->Distant = Distant;
    }
    void TearDown() override {
        Gestion.reset();
        Administre->Distant = nullptr;
        Profils = nullptr;
        Deconnecter();
    }

    TGestionMenuConfigurationAdminServeur& Menu(RefPtr<TEntiteAdministrable> AEntite) {
        Gestion = std::make_unique<TGestionMenuConfigurationAdminServeur>(
            &Fenetre, std::move(AEntite), nullptr, Attente, true);
        Gestion->SetMenuRacine(Racine.get());
        return *Gestion;
    }
    V Visibles() {
        MettreAJourActions(*Racine);
        V r;
        for (int k = 0; k < Racine->Count(); ++k)
            if (Racine->Items(k)->Visible) r.push_back(Utf16VersUtf8(Racine->Items(k)->Caption));
        return r;
    }
    static TFicheGestionProfilsMessagerie* FicheVisible() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* f =
                    dynamic_cast<TFicheGestionProfilsMessagerie*>(TWinControl::ControleDeWidget(w)))
                return f;
        }
        return nullptr;
    }
    // Runs the menu's command; AEtape acts on the form once it shows and
    // must close it. A form never shown leaves Ouvertures at 0; one left
    // open is closed by force and noted in ResteeOuverte.
    void Executer(std::function<void(TFicheGestionProfilsMessagerie&)> AEtape) {
        ResteeOuverte = false;
        auto enCours = std::make_shared<bool>(true);
        auto tours = std::make_shared<int>(0);
        auto guetter = std::make_shared<std::function<void()>>();
        *guetter = [this, enCours, tours, guetter, AEtape] {
            QTimer::singleShot(20, [this, enCours, tours, guetter, AEtape] {
                if (!*enCours) return;
                TFicheGestionProfilsMessagerie* f = FicheVisible();
                if (!f) {
                    if (++*tours < 250) (*guetter)();
                    return;
                }
                ++Ouvertures;
                AEtape(*f);
                QTimer::singleShot(500, [this, enCours] {
                    TFicheGestionProfilsMessagerie* reste = FicheVisible();
                    if (!*enCours || !reste) return;
                    ResteeOuverte = true;
                    if (auto* vx = dynamic_cast<IVXForm*>(reste)) vx->SetFermetureForcee(true);
                    reste->SetModalResult(mrAbort);
                });
            });
        };
        (*guetter)();
        Gestion->Action_GestionProfilMessagerie->Execute();
        *enCours = false;
        *guetter = nullptr;
    }
    std::vector<String> Noms() {
        std::vector<String> r;
        for (const TypeProfilMessagerie& p : Profils->RecupererListe()) r.push_back(p.Nom);
        return r;
    }

    RefPtr<IAttente> Attente{
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))};
    TServeurAdministreEssaiSeul Essai;
    RefPtr<TServeurAdministreEssai> Administre = Essai.Serveur;
    TComponent Fenetre{nullptr};
    RefPtr<TMenuItem> Racine = NouvelElementMenu(u"Configuration");
    std::unique_ptr<TGestionMenuConfigurationAdminServeur> Gestion;
    RefPtr<IServiceProfilsMessagerie> Profils;
    int Ouvertures = 0;
};

TEST_F(MenuProfilsMessagerie, LEntreeSAfficheEnTeteDeSonSecteurPourUnServeurSeulement) {
    Menu(Administre);
    EXPECT_EQ(Utf16VersUtf8(Gestion->Action_GestionProfilMessagerie->GetCaption()),
              "Gérer les profils d'envoi d'e-mails");
    const V serveur = Visibles();
    ASSERT_FALSE(serveur.empty());
    // Its sector comes before "A propos ..."'s, and it is first in it.
    EXPECT_EQ(serveur.front(), "Gérer les profils d'envoi d'e-mails");

    Menu(Creer<TEntiteSimple>());
    for (const std::string& libelle : Visibles())
        EXPECT_NE(libelle, "Gérer les profils d'envoi d'e-mails");
    Menu(nullptr);
    for (const std::string& libelle : Visibles())
        EXPECT_NE(libelle, "Gérer les profils d'envoi d'e-mails");
}

TEST_F(MenuProfilsMessagerie, LeFormulaireMontreLesProfilsDuServeurModifiablesSelonLeLogin) {
    struct Cas {
        bool Authentifie;
        int LignesFixes;
        bool PanneauActif;
    };
    for (const Cas& c : {Cas{true, 2, true}, Cas{false, 1, false}}) {
        SCOPED_TRACE(c.Authentifie ? "login held" : "login refused");
        Administre->Authentifie = c.Authentifie;
        Administre->Verifications = 0;
        Ouvertures = 0;
        Menu(Administre);
        std::vector<String> vus;
        Executer([&](TFicheGestionProfilsMessagerie& f) {
            EXPECT_EQ(f.ListeProfils->FixedRows(), c.LignesFixes);
            EXPECT_EQ(f.PanelParametres->Enabled(), c.PanneauActif);
            for (std::int32_t i = 0; i < f.Session().Nombre(); ++i)
                vus.push_back(f.Session().Ligne(i).Profil.Nom);
            f.BtnAnnuler->Click();
        });
        EXPECT_EQ(Ouvertures, 1);
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(Administre->Verifications, 1);
        EXPECT_EQ(vus, (std::vector<String>{u"alpha", u"Bêta"}));
        EXPECT_TRUE(Messages->Textes.empty());
    }
}

TEST_F(MenuProfilsMessagerie, UnProfilCreeDansLeFormulaireArriveSurLeServeurAffiche) {
    Menu(Administre);
    Executer([](TFicheGestionProfilsMessagerie& f) {
        f.NommerLigne(0, u"Delta");
        f.BtnValider->Click();
    });
    EXPECT_EQ(Ouvertures, 1);
    EXPECT_FALSE(ResteeOuverte);
    const std::vector<String> noms = Noms();
    EXPECT_NE(std::find(noms.begin(), noms.end(), String(u"Delta")), noms.end());
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(MenuProfilsMessagerie, UnServeurSansProfilsDitQueLActionNEstPasRealisable) {
    Administre->Distant = nullptr;  // the server offers no service at all
    Menu(Administre);
    Executer([](TFicheGestionProfilsMessagerie& f) { f.BtnAnnuler->Click(); });
    EXPECT_EQ(Ouvertures, 0);
    EXPECT_EQ(Messages->Textes, (V{kImpossible}));
}

TEST_F(MenuProfilsMessagerie, UneListeQuiNePeutEtreLueDitQueLActionNEstPasRealisable) {
    Menu(Administre);
    // The server is gone: reading its profiles fails.
    Profils = nullptr;
    Deconnecter();
    Executer([](TFicheGestionProfilsMessagerie& f) { f.BtnAnnuler->Click(); });
    EXPECT_EQ(Ouvertures, 0);
    EXPECT_EQ(Messages->Textes, (V{kImpossible}));
}

}  // namespace
}  // namespace vx::tests
