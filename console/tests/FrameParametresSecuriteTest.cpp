// The security tab against the test server's web server: what it shows of
// the HTTP security settings, what each control sends (one command, then
// the entity's full refresh), the address lists' entries typed into their
// real in-place field, and what the page allows while the publication runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <deque>

#include "console/serveurhttp/parametressecurite/FrameParametresSecuriteAS.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "testing/EvenementsQt.h"
#include "testing/OuvreurEnregistreur.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {
namespace {

using Adresses = std::vector<String>;

class FrameSecurite : public TestExtensionsServeurHttp {
protected:
    void SetUp() override {
        TestExtensionsServeurHttp::SetUp();
        if (HasFatalFailure()) return;
        Forme.SetBounds(0, 0, 800, 560);
        Frame = CreerCadre<TFrameParametresSecuriteAS>(&Forme, Serveur.get(), false);
        Frame->SetParent(&Forme);
        Frame->SetBounds(0, 40, 780, 500);
        Forme.Show();
        QApplication::setActiveWindow(Forme.Widget());
        PassagesDemandes();
    }
    void TearDown() override {
        delete Frame;
        Frame = nullptr;
    }

    // The server's settings as the extension reads them now.
    TypeParametresSecuriteHttp Serveur_() {
        Securite->Actualiser();
        return Securite->Parametres();
    }
    void Relire() {
        Securite->Actualiser();
        Frame->Afficher(false);
    }

    // The texts typed, one per entry that opens, each validated by Enter.
    void Taper(std::vector<QString> ATextes) {
        FTextes.assign(ATextes.begin(), ATextes.end());
        FTours = 0;
        QTimer::singleShot(0, [this] { Etape(); });
    }
    void Etape() {
        if (FTextes.empty()) return;
        const auto champ = TSingletonGestionSaisies::ControleEnSaisie();
        IFenetreInscrite* fenetre = champ ? TrouverFenetre(champ->GetHandle()) : nullptr;
        QWidget* w = fenetre ? fenetre->WidgetFenetre() : nullptr;
        if (!w || TSingletonGestionSaisies::EtatSaisie() != esInit) {
            if (++FTours < 500) QTimer::singleShot(5, [this] { Etape(); });
            return;
        }
        const QString texte = FTextes.front();
        FTextes.pop_front();
        tests::TaperTexte(w, texte);
        tests::Taper(w, Qt::Key_Return, QStringLiteral("\r"));
        FTours = 0;
        QTimer::singleShot(0, [this] { Etape(); });
    }
    // An address entered on the creation line of the privileged list.
    void Ajouter(std::vector<QString> ATextes) {
        Taper(std::move(ATextes));
        TVelmontListe& g = *Frame->ListeAdressesPrivilegiees->Grille();
        g.EntrerLigneCreation(0);
    }

    // The passes asked for since the last look, in a fixed order: a full
    // refresh runs both lists, the order between them is not the page's.
    std::vector<std::string> Passes() {
        std::vector<std::string> p = PassagesDemandes();
        std::sort(p.begin(), p.end());
        return p;
    }

    TFrameParametresSecuriteAS* Frame = nullptr;

private:
    std::deque<QString> FTextes;
    int FTours = 0;
};

TEST_F(FrameSecurite, LaPageMontreLesReglagesDuServeur) {
    // The test server's defaults: 30 minutes, suspension off for 5
    // minutes after 3 attempts.
    EXPECT_EQ(Frame->cbbCBDelaiInactivite->Count(), 9);
    EXPECT_EQ(Frame->cbbCBDelaiInactivite->ItemIndex(), 2);
    EXPECT_EQ(Frame->ComboBoxInterdireIP->ItemIndex(), 1);
    EXPECT_EQ(Frame->ComboNbreTentativeAvantSuspension1->ItemIndex(), 1);
    EXPECT_FALSE(Frame->GroupBoxIP->CBChecked());
    EXPECT_FALSE(Frame->ComboBoxInterdireIP->Enabled());
    EXPECT_TRUE(Frame->cbbCBDelaiInactivite->Enabled());
    EXPECT_FALSE(Frame->ButtonIP->Enabled());
    EXPECT_FALSE(Frame->ButtonUtilisateur->Enabled());
    // No accepted address yet: the server finds the filter unusable.
    EXPECT_FALSE(Frame->ChBxAuthentificationEnteteHTTP->Enabled());
    EXPECT_EQ(Frame->ListeAdressesPrivilegiees->FixedRows(), 2);
}

TEST_F(FrameSecurite, ChaqueChangementEnvoieUneCommandePuisUneActualisationComplete) {
    struct Cas {
        const char* Nom;
        std::function<void()> Changer;
        std::function<bool(const TypeParametresSecuriteHttp&)> Attendu;
    };
    const std::vector<Cas> cas = {
        {"session",
         [&] {
             Frame->cbbCBDelaiInactivite->SetItemIndex(8);
             Frame->cbbCBDelaiInactiviteChange();
         },
         [](const auto& p) { return p.DureeExpirationSession == 120; }},
        {"suspension",
         [&] {
             Frame->GroupBoxIP->SetCBCheckedSansEvenement(true);
             Frame->CheckBoxDesactiverQuarantaineIP();
         },
         [](const auto& p) { return p.QuarantaineIPSuspecte; }},
        {"un jour",
         [&] {
             Frame->ComboBoxInterdireIP->SetItemIndex(6);
             Frame->ComboBoxInterdireIPChange();
         },
         [](const auto& p) { return p.DureeQuarantaineIPSuspecte == 6; }},
        {"tentatives",
         [&] {
             Frame->ComboNbreTentativeAvantSuspension1->SetItemIndex(0);
             Frame->ComboNbreTentativeAvantSuspension1Change();
         },
         [](const auto& p) { return p.NombreDeTentativesAvantBlacklistage == 2; }},
        {"filtrage",
         [&] {
             Frame->GroupBoxAdressesAutorisees->SetCBCheckedSansEvenement(true);
             Frame->GroupBoxAdressesAutoriseesCBClick();
         },
         [](const auto& p) { return p.FiltrageAdressesAutorisees; }},
    };
    for (const Cas& c : cas) {
        PassagesDemandes();
        c.Changer();
        EXPECT_EQ(Passes(), (std::vector<std::string>{"chaque", "complet"})) << c.Nom;
        EXPECT_TRUE(c.Attendu(Serveur_())) << c.Nom;
    }
    // The suspension on: its two combo boxes are usable.
    Relire();
    EXPECT_TRUE(Frame->ComboBoxInterdireIP->Enabled());
    EXPECT_EQ(Frame->ComboBoxInterdireIP->ItemIndex(), 6);
}

TEST_F(FrameSecurite, UneAdresseAjouteeEstEcriteSousSaFormeCanonique) {
    Ajouter({QStringLiteral("abc"), QStringLiteral("2001:db8:0:0:0:0:0:1")});
    EXPECT_EQ(Serveur_().ListeIPAdressesPrivilegiees, (Adresses{u"2001:db8::1"}));
    EXPECT_EQ(
        Vus.Vus(),
        (std::vector<MessageVu>{{"Cette adresse IP n'est pas valide !", "", tmsInformation}}));
    Relire();
    EXPECT_EQ(Frame->AdressesPrivilegiees(), (Adresses{u"2001:db8::1"}));

    // Listed already: said, and the entry opens again for another.
    Vus.Oublier();
    Ajouter({QStringLiteral("2001:db8::1"), QStringLiteral("10.0.0.1")});
    EXPECT_EQ(Serveur_().ListeIPAdressesPrivilegiees, (Adresses{u"2001:db8::1", u"10.0.0.1"}));
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{
                             {"Cette adresse IP est déjà dans la liste !", "", tmsInformation}}));
}

TEST_F(FrameSecurite, UnRefusNeMontreQueLeMessageDuServeur) {
    ASSERT_TRUE(Refuser("AjouterIPAdressePrivilegiees", "Adresse réservée au serveur."));
    Ajouter({QStringLiteral("10.0.0.9")});
    EXPECT_TRUE(Serveur_().ListeIPAdressesPrivilegiees.empty());
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Texte, "Adresse réservée au serveur.");
    EXPECT_EQ(Vus.Vus()[0].Type, tmsErreur);
}

TEST_F(FrameSecurite, UneAdresseSelectionneeSeSupprime) {
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.1"));
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.2"));
    Relire();
    ASSERT_EQ(Frame->AdressesPrivilegiees().size(), 2u);
    // The passes pending first: each shows the lists again, without
    // selection.
    PassagesDemandes();
    ASSERT_TRUE(Frame->ListeAdressesPrivilegiees->SelectionnerLigne(1));
    ASSERT_EQ(Frame->ListeAdressesPrivilegiees->GetNombreSelections(), 1);
    Frame->SupprimerAdresseSelectionnee(true);
    EXPECT_EQ(Serveur_().ListeIPAdressesPrivilegiees, (Adresses{u"10.0.0.2"}));
    Relire();
    EXPECT_EQ(Frame->AdressesPrivilegiees(), (Adresses{u"10.0.0.2"}));
    // Nothing selected: nothing removed.
    Frame->SupprimerAdresseSelectionnee(true);
    EXPECT_EQ(Serveur_().ListeIPAdressesPrivilegiees, (Adresses{u"10.0.0.2"}));
}

TEST_F(FrameSecurite, UneSuppressionEstSuivieDUneActualisationComplete) {
    ASSERT_TRUE(Securite->AjouterIPAdresseAutorisee(u"10.0.0.1"));
    ASSERT_TRUE(Securite->AjouterIPAdresseAutorisee(u"10.0.0.2"));
    Relire();
    PassagesDemandes();
    ASSERT_TRUE(Frame->ListeAdressesAutorisees->SelectionnerLigne(2));
    Frame->SupprimerAdresseSelectionnee(false);
    // The passes asked, once run, leave the page showing what the server
    // holds, without anybody reading it again by hand.
    EXPECT_EQ(Passes(), (std::vector<std::string>{"chaque", "complet"}));
    EXPECT_EQ(Frame->AdressesAutorisees(), (Adresses{u"10.0.0.1"}));
    EXPECT_EQ(Frame->ListeAdressesAutorisees->Grille()->RowCount(), 3);
}

TEST_F(FrameSecurite, LeMenuDeLaListeSupprimeLaLigneSelectionnee) {
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.1"));
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"10.0.0.2"));
    Relire();
    PassagesDemandes();
    TVXSkinListe* liste = Frame->ListeAdressesPrivilegiees;
    auto* menu = dynamic_cast<TVXPopupMenu*>(liste->MenuSurgissant());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->OnInitBeforePopup);
    TVXFlatBoutonImage* poubelle = liste->GetBouton(bPoubelle);
    ASSERT_NE(poubelle, nullptr);

    // Nothing selected: an empty menu, the bin off and silent.
    menu->OnInitBeforePopup(menu);
    EXPECT_EQ(menu->Items().Count(), 0);
    EXPECT_FALSE(poubelle->Enabled());
    EXPECT_TRUE(poubelle->Hint.empty());

    // A row clicked: one item, captioned as the bin, that removes it.
    TVelmontListe* g = liste->Grille();
    const TRect r = g->CellRect(0, g->FixedRows(), true);
    const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    Souris(g->Widget(), QEvent::MouseButtonPress, p, 100000);
    Souris(g->Widget(), QEvent::MouseButtonRelease, p, 100010);
    ASSERT_EQ(liste->GetNombreSelections(), 1);
    EXPECT_TRUE(poubelle->Enabled());
    EXPECT_EQ(Utf16VersUtf8(poubelle->Hint), "Supprimer l'adresse IP sélectionnée");
    menu->OnInitBeforePopup(menu);
    ASSERT_EQ(menu->Items().Count(), 1);
    EXPECT_EQ(Utf16VersUtf8(menu->Items().Items(0)->Caption),
              "Supprimer l'adresse IP sélectionnée");
    menu->Items().Items(0)->Click();
    EXPECT_EQ(Passes(), (std::vector<std::string>{"chaque", "complet"}));
    EXPECT_EQ(Frame->AdressesPrivilegiees(), (Adresses{u"10.0.0.2"}));
    // Rebuilt at each opening: the selection went with the row.
    menu->OnInitBeforePopup(menu);
    EXPECT_EQ(menu->Items().Count(), 0);

    // Published: nothing to delete, whatever is selected.
    Frame->Afficher(true);
    menu->OnInitBeforePopup(menu);
    EXPECT_EQ(menu->Items().Count(), 0);
    EXPECT_FALSE(poubelle->Enabled());
}

TEST_F(FrameSecurite, PendantLaPublicationLesListesSontEnLectureSeule) {
    ASSERT_TRUE(Securite->AjouterIPAdresseAutorisee(u"10.0.0.5"));
    Relire();
    // An accepted address: the header authentication may be changed.
    EXPECT_TRUE(Frame->ChBxAuthentificationEnteteHTTP->Enabled());
    Frame->Afficher(true);
    for (TVXSkinListe* l : {Frame->ListeAdressesPrivilegiees, Frame->ListeAdressesAutorisees})
        EXPECT_EQ(l->FixedRows(), 1);
    EXPECT_EQ(Frame->AdressesAutorisees(), (Adresses{u"10.0.0.5"}));
    EXPECT_FALSE(Frame->GroupBoxIP->CheckBox()->Enabled());
    EXPECT_FALSE(Frame->GroupBoxAdressesAutorisees->CheckBox()->Enabled());
    EXPECT_FALSE(Frame->ChBxAuthentificationEnteteHTTP->Enabled());
    EXPECT_TRUE(Frame->cbbCBDelaiInactivite->Enabled());
    EXPECT_TRUE(Frame->ButtonIP->Enabled());
    EXPECT_TRUE(Frame->ButtonUtilisateur->Enabled());
    // Nothing is entered while published.
    EXPECT_FALSE(Frame->EditerAdresse(true, 0));

    // The pages on the server's own port and root.
    TOuvreurEnregistreur ouvreur;
    Frame->ButtonIPClick();
    Frame->ButtonProxyClick();
    const std::string ouverts = ouvreur.Ouverts();
    EXPECT_NE(ouverts.find("localhost"), std::string::npos);
    EXPECT_NE(ouverts.find("/blacklistencoursWebEspaces.html\n"), std::string::npos);
    EXPECT_NE(ouverts.find("/connexionencoursWebEspaces.html\n"), std::string::npos);
}

class FrameSecuriteCapture : public FrameSecurite, public ::testing::WithParamInterface<int> {};

// The page as drawn at 96 and 192 DPI, with addresses in both lists, for
// review under sorties/.
TEST_P(FrameSecuriteCapture, LaPageSeDessineEntiere) {
    ASSERT_TRUE(Securite->AjouterIPAdressePrivilegiee(u"192.168.10.1"));
    ASSERT_TRUE(Securite->AjouterIPAdresseAutorisee(u"2001:db8::1"));
    const int dpi = GetParam();
    delete Frame;
    DefinirDpi(dpi);
    TForm forme(nullptr);
    forme.SetBounds(0, 0, MulDiv(800, dpi, 96), MulDiv(540, dpi, 96));
    Frame = CreerCadre<TFrameParametresSecuriteAS>(&forme, Serveur.get(), false);
    Frame->SetParent(&forme);
    Frame->SetAlign(alClient);
    forme.Show();
    Pomper();
    const QImage image =
        Capturer(forme, (std::string("FrameParametresSecurite") + std::to_string(dpi)).c_str());
    DefinirDpi(0);
    EXPECT_EQ(image.width(), forme.Width());
    EXPECT_EQ(Frame->AdressesPrivilegiees(), (Adresses{u"192.168.10.1"}));
    delete Frame;
    Frame = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Dpi, FrameSecuriteCapture, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::tests
