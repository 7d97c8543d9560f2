// The messaging profiles' form against the test server's profiles in
// another process: what "Valider" sends, what a cancel does not, the
// refusals and the failures told, the form without editing rights.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "foundation/services/AttenteBouclePrincipale.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "mail/ecrans/FicheGestionProfilsMessagerie.h"
#include "mail/ecrans/tests/EcransCourrielEssai.h"
#include "testing/EvenementsQt.h"
#include "testing/serveur_essai/profils/ServiceProfilsMessagerieEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/window/Fenetres.h"

namespace vx::tests {
namespace {

// Edits messaging profiles in the form and checks which calls reach a profiles service running in
// another process. SetUp connects, fills the server with three profiles and forgets the calls this
// made, so that Appels lists what the form sent. Changes stay in the form's session until
// "Valider" sends them. Gerer plays steps on the form inside its modal session, while Fiche
// creates one that tests drive directly. Profils is used to read the stored result back, and
// Controle to read the calls and to set failures.
class FicheProfilsMessagerie : public TestEcransCourriel, protected essai::TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, essai::TransportEssai::Tube, {});
        // A fatal failure inside Connecter leaves only that function, so without this return the
        // set-up would go on with no connection.
        if (HasFatalFailure()) return;
        Profils = Service<IServiceProfilsMessagerie>();
        Controle = Service<IServiceProfilsMessagerieEssai>();
        ASSERT_TRUE(Profils);
        ASSERT_TRUE(Controle);
        // "Bêta" (b), "alpha" (a), "Gamma" (g): the list shows them by name.
        for (const auto& [id, nom, serveur] :
             {std::tuple<String, String, String>{u"b", u"Bêta", u"smtp.beta.fr"},
              {u"a", u"alpha", u"smtp.alpha.fr"},
              {u"g", u"Gamma", u"smtp.gamma.fr"}}) {
            TypeProfilMessagerie p;
            p.Identifiant = id;
            p.Nom = nom;
            p.ConfigSmtp = kConfigSmtpParDefaut;
            p.ConfigSmtp.InitialiserValeursChiffrees();
            p.ConfigSmtp.NomServeur = serveur;
            Profils->AjouterProfil(p);
        }
        // Has to come last: the three AjouterProfil calls above would otherwise show up in each
        // expected list.
        Controle->OublierAppels();
    }
    // The service references are released before the connection they go through is closed.
    void TearDown() override {
        Profils = nullptr;
        Controle = nullptr;
        Deconnecter();
    }

    // The whole session, the steps run on the shown form.
    void Gerer(bool AModifiable,
               std::vector<std::function<void(TFicheGestionProfilsMessagerie&)>> AEtapes) {
        std::vector<TEtape> etapes;
        for (auto& e : AEtapes)
            etapes.push_back([e] {
                // GererProfils creates the form itself, so a step cannot be given a pointer in
                // advance and finds the visible form by its type.
                auto* f = FormeVisible<TFicheGestionProfilsMessagerie>();
                // Leaves this step only; the remaining steps still run.
                ASSERT_TRUE(f);
                e(*f);
            });
        PasAPas(
            [&] {
                TFicheGestionProfilsMessagerie::GererProfils(Information,
                                                             RefPtr<ISessionsClientsHttp>(),
                                                             Attente, AModifiable, Profils, true);
                // The value serves no purpose: Gerer ignores what PasAPas returns.
                return 0;
            },
            [] { return FormeVisible<TFicheGestionProfilsMessagerie>(); }, std::move(etapes));
        EXPECT_FALSE(ResteeOuverte);
    }
    std::unique_ptr<TFicheGestionProfilsMessagerie> Fiche(bool AModifiable) {
        return std::unique_ptr<TFicheGestionProfilsMessagerie>(
            CreerVXForm<TFicheGestionProfilsMessagerie>(nullptr, Information,
                                                        RefPtr<ISessionsClientsHttp>(), Attente,
                                                        Profils, AModifiable, true));
    }
    // Gives the row number in the list, which starts at 1, while the session's index starts at 0:
    // Gamma is at index 2, so on row 3. An unknown name records a failure and gives 0. Since
    // NommerLigne takes row 0 as a request to create a profile, a wrong name here can add a row
    // instead of renaming one.
    static std::int32_t Ligne(TFicheGestionProfilsMessagerie& F, const String& ANom) {
        for (std::int32_t i = 0; i < F.Session().Nombre(); ++i)
            if (F.Session().Ligne(i).Profil.Nom == ANom) return i + 1;
        ADD_FAILURE() << "no row " << Utf16VersUtf8(ANom);
        return 0;
    }
    std::vector<String> Appels() { return Controle->Appels(); }
    // Asks the server again instead of reading the form, so the names come in the order of the
    // server, Bêta first, and not sorted as in the list.
    std::vector<String> Noms() {
        std::vector<String> r;
        for (const TypeProfilMessagerie& p : Profils->RecupererListe()) r.push_back(p.Nom);
        return r;
    }

    RefPtr<IAttente> Attente{
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()))};
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
    RefPtr<IServiceProfilsMessagerie> Profils;
    RefPtr<IServiceProfilsMessagerieEssai> Controle;
};

// A profile that the server never knew needs neither an addition nor a deletion, so the two
// changes cancel out.
TEST_F(FicheProfilsMessagerie, UnProfilCreePuisSupprimeAvantDeValiderNEnvoieRien) {
    Gerer(true, {[](TFicheGestionProfilsMessagerie& f) {
                     f.NommerLigne(0, u"Delta");
                     // The new row is selected and shown.
                     EXPECT_EQ(f.LigneCourante(), Ligne(f, u"Delta"));
                     EXPECT_TRUE(f.Frame()->Visible());
                     f.SupprimerSelection();
                     // Row 0 means that nothing is selected: the frame is hidden and the panel
                     // shows its prompt instead.
                     EXPECT_EQ(f.LigneCourante(), 0);
                     EXPECT_FALSE(f.Frame()->Visible());
                     EXPECT_EQ(f.PanelParametres->Caption(),
                               u"Sélectionner un profil d'envoi d'e-mails dans la liste");
                 },
                 [](TFicheGestionProfilsMessagerie& f) { f.BtnValider->Click(); }});
    EXPECT_TRUE(Appels().empty());
    EXPECT_TRUE(Messages->Textes.empty());
}

// Makes one change of each kind, a rename, a deletion and a creation, so that a single call sent
// by mistake would show.
TEST_F(FicheProfilsMessagerie, UnFormulaireAnnuleNEnvoieRien) {
    Gerer(true, {[](TFicheGestionProfilsMessagerie& f) {
                     f.NommerLigne(Ligne(f, u"alpha"), u"Alpha 2");
                     f.SelectionnerLigne(Ligne(f, u"Gamma"));
                     f.SupprimerSelection();
                     f.NommerLigne(0, u"Delta");
                 },
                 [](TFicheGestionProfilsMessagerie& f) { f.BtnAnnuler->Click(); }});
    EXPECT_TRUE(Appels().empty());
    EXPECT_EQ(Noms(), (std::vector<String>{u"Bêta", u"alpha", u"Gamma"}));
}

TEST_F(FicheProfilsMessagerie, RenommerSurUnAutreNomEstRefuseEtLeNomReste) {
    auto fiche = Fiche(true);
    // One more fixed row than the form without editing rights has.
    EXPECT_EQ(fiche->ListeProfils->FixedRows(), 2);
    fiche->NommerLigne(Ligne(*fiche, u"Gamma"), u"alpha");
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Un profil d'envoi d'e-mails existe déjà avec ce nom"}));
    EXPECT_EQ(fiche->Session().Ligne(2).Profil.Nom, u"Gamma");
    // A refused name must not leave the row marked as changed, or "Valider" would send it for
    // nothing.
    EXPECT_EQ(fiche->Session().Ligne(2).Statut, SMP_NonModifie);
}

TEST_F(FicheProfilsMessagerie, DesReglagesChangesPuisRemisNeSontPasEnvoyes) {
    // The settings are compared by content, not by whether the user touched them: alpha goes to
    // smtp.autre.fr and back, and its row still counts as unchanged.
    Gerer(true, {[](TFicheGestionProfilsMessagerie& f) {
                     f.SelectionnerLigne(Ligne(f, u"alpha"));
                     EXPECT_EQ(f.Frame()->EditSmtp->Text(), u"smtp.alpha.fr");
                     f.Frame()->EditSmtp->SetText(u"smtp.autre.fr");
                     f.Frame()->EditSmtp->SetText(u"smtp.alpha.fr");
                     // Leaving the row reads the frame.
                     f.SelectionnerLigne(Ligne(f, u"Gamma"));
                     EXPECT_EQ(f.Frame()->EditSmtp->Text(), u"smtp.gamma.fr");
                     EXPECT_EQ(f.Session().Ligne(0).Statut, SMP_NonModifie);
                     // This row is never left, so the new server name is in the frame alone when
                     // "Valider" is clicked.
                     f.Frame()->EditSmtp->SetText(u"smtp.gamma2.fr");
                 },
                 [](TFicheGestionProfilsMessagerie& f) { f.BtnValider->Click(); }});
    // "Valider" read the frame of the row shown.
    EXPECT_EQ(Appels(), (std::vector<String>{u"ModifierProfil g"}));
    for (const TypeProfilMessagerie& p : Profils->RecupererListe())
        if (p.Identifiant == u"g") {
            EXPECT_EQ(p.ConfigSmtp.NomServeur, u"smtp.gamma2.fr");
        }
}

TEST_F(FicheProfilsMessagerie, SansDroitDeModificationLeCadreEstDesactive) {
    auto fiche = Fiche(false);
    EXPECT_EQ(fiche->ListeProfils->FixedRows(), 1);
    EXPECT_FALSE(fiche->PanelParametres->Enabled());
    fiche->SelectionnerLigne(1);
    EXPECT_TRUE(fiche->Frame()->Visible());
    EXPECT_EQ(fiche->Frame()->EditSmtp->Text(), u"smtp.alpha.fr");
    // Called directly, past the disabled controls: both methods have to refuse by themselves,
    // which the three rows and the unchanged name confirm.
    fiche->NommerLigne(1, u"Autre");
    fiche->SupprimerSelection();
    EXPECT_EQ(fiche->Session().Nombre(), 3);
    EXPECT_EQ(fiche->Session().Ligne(0).Profil.Nom, u"alpha");
}

// A refused deletion must not stop the calls that follow, and the failures are told together in
// one message once everything has been tried.
TEST_F(FicheProfilsMessagerie, DeuxSuppressionsEnEchecSontDitesEtLeResteEstEnvoye) {
    // Failures are set by profile identifier, not by name.
    Controle->DefinirEchec(u"a", u"Profil alpha verrouillé");
    Controle->DefinirEchec(u"b", u"Profil bêta verrouillé");
    Gerer(true, {[](TFicheGestionProfilsMessagerie& f) {
                     f.SelectionnerLigne(Ligne(f, u"alpha"));
                     f.SupprimerSelection();
                     f.SelectionnerLigne(Ligne(f, u"Bêta"));
                     f.SupprimerSelection();
                     f.NommerLigne(0, u"Delta");
                     // Creating a row selects it, so the frame shown here belongs to Delta.
                     f.Frame()->EditSmtp->SetText(u"smtp.delta.fr");
                     f.NommerLigne(Ligne(f, u"Gamma"), u"Gamma 2");
                 },
                 [](TFicheGestionProfilsMessagerie& f) { f.BtnValider->Click(); }});
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"2 échec(s)\r\nProfil alpha "
                                                          "verrouillé\r\nProfil bêta verrouillé"}));
    // Refused calls are recorded too. An addition is listed by name, while a deletion or a change
    // is listed by identifier.
    EXPECT_EQ(Appels(), (std::vector<String>{u"SupprimerProfil a", u"SupprimerProfil b",
                                             u"AjouterProfil Delta", u"ModifierProfil g"}));
    // The two profiles whose deletion failed are still on the server.
    EXPECT_EQ(Noms(), (std::vector<String>{u"Bêta", u"alpha", u"Gamma 2", u"Delta"}));
    for (const TypeProfilMessagerie& p : Profils->RecupererListe())
        if (p.Nom == u"Delta") {
            EXPECT_EQ(p.ConfigSmtp.NomServeur, u"smtp.delta.fr");
        }
}

// The name typed in the entry that the list opens over a cell, then Enter.
void TaperDansLaSaisie(const QString& ANom) {
    // Only arms a timer and returns, so it has to be called before the entry is opened; the keys
    // are typed 50 ms later, while events are being processed.
    QTimer::singleShot(50, [ANom] {
        const auto champ = TSingletonGestionSaisies::ControleEnSaisie();
        // With no entry open the chain ends in a null widget, and the assertion below stops before
        // any key is sent.
        IFenetreInscrite* fenetre = champ ? TrouverFenetre(champ->GetHandle()) : nullptr;
        QWidget* w = fenetre ? fenetre->WidgetFenetre() : nullptr;
        ASSERT_NE(w, nullptr) << "no entry open";
        TaperTexte(w, ANom);
        Taper(w, Qt::Key_Return, QStringLiteral("\r"));
    });
}

TEST_F(FicheProfilsMessagerie, LaLigneDeCreationOuvreLaSaisieDuNom) {
    auto fiche = Fiche(true);
    fiche->Show();
    Pomper();
    // The order matters: the typing is planned first, then the creation row opens the entry that
    // receives it.
    TaperDansLaSaisie(QStringLiteral("Delta"));
    fiche->ListeProfils->Grille()->EntrerLigneCreation(0);
    Pomper();
    const std::int32_t ligne = Ligne(*fiche, u"Delta");
    // Ligne gives 0 when the name is missing, and ligne - 1 would then be an invalid index.
    ASSERT_GT(ligne, 0);
    EXPECT_EQ(fiche->Session().Ligne(ligne - 1).Statut, SMP_Cree);
    EXPECT_EQ(fiche->LigneCourante(), ligne);
}

TEST_F(FicheProfilsMessagerie, Capture) {
    auto fiche = Fiche(true);
    // Selects a row first, so that the picture includes the settings frame and not the empty
    // panel.
    fiche->SelectionnerLigne(1);
    fiche->Show();
    Pomper();
    Capturer(*fiche, "FicheGestionProfilsMessagerie");
}

}  // namespace
}  // namespace vx::tests
