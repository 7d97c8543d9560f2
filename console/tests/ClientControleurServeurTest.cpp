// The controller entity against the test server's order layer, over
// loopback, the entity shown with its banner: from the connect action to
// the login dialog, the login itself, the authentication refused without a
// login, the user's name in the title once his base came down, and the
// link lost while locked.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#include "console/controleur/entite/FrameBandeauClientControleurOV.h"
#include "console/messages/GestionASMessages.h"
#include "console/tests/ClientControleurEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/window/controles/Fiche.h"
#include "users/affichage/Type_ModeNomEtPrenom.h"
#include "users/droits/QuiUTI.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

class ClientControleurServeur : public ClientControleurEssai {
protected:
    void TearDown() override {
        delete Bandeau;
        Bandeau = nullptr;
        if (Entite) Entite->SetControleOnglets(nullptr);
        Entite = nullptr;
        ServeurEssai.reset();
    }
    // The server of the console's own version, the entity aimed at it
    // through the controller option, shown with its banner.
    bool Demarrer(std::vector<std::string> AOptions = {}) {
        AOptions.insert(AOptions.end(), {"--port-ordres", "0", "--hote-version", "2024.1.0.5"});
        ServeurEssai.emplace(AOptions);
        const auto pret = ServeurEssai->AttendrePret(10s, false);
        if (!pret || !pret->PortOrdres) return false;
        CreerEntite();
        Executer();
        TGestionConnexionControleurOuServeurServeurSecondaire& c = *Entite->GestionConnexion();
        c.SetConnexionDirecteAuServeur(false);
        c.SetAdresseIPControleur(u"127.0.0.1");
        c.SetPortTCPControleur(*pret->PortOrdres);
        Onglets = new TVXControleCollectionAffichage(&Forme);
        Onglets->AffecterCollection(Entite->CollectionAffichage());
        Entite->SetControleOnglets(Onglets);
        std::vector<TypeInfosMenus> menus;
        RefPtr<IInterface> fournisseur;
        Bandeau = dynamic_cast<TFrameBandeauClientControleurOV*>(
            Instanciateur->CreerFrameBandeau(&Forme, nullptr, Entite.get(), nullptr, clWhite,
                                             String(), nullptr, menus, fournisseur));
        return Bandeau != nullptr;
    }
    // The machine ticked and the loop turned until ACondition holds.
    bool Avancer(const std::function<bool()>& ACondition, int ADelaiMs = 10000) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
        while (!ACondition()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            Entite->Machine()->Executer();
            Boucle->TraiterUnTour(nullptr, 10);
        }
        return true;
    }
    // Connected to the server, its login dialog open.
    void Connecter(std::vector<std::string> AOptions = {}) {
        ASSERT_TRUE(Demarrer(std::move(AOptions)));
        Entite->ActionConnexion()->Execute();
        ASSERT_TRUE(Avancer([&] {
            return Entite->Machine()->GetEtat() == ECC_EnCoursDeSaisieDuLogin;
        })) << Entite->Machine()->GetEtat();
    }

    // Connected, then the login typed and validated in the machine's
    // dialog, as the administrator does.
    void Saisir(const char* ALogin, const char* AMotDePasse,
                std::vector<std::string> AOptions = {}) {
        Connecter(std::move(AOptions));
        if (HasFatalFailure()) return;
        TDlgVerificationMDP* dialogue = Entite->Machine()->DialogueLogin();
        ASSERT_NE(dialogue, nullptr);
        TaperTexte(dialogue->PUserName->Widget(), ALogin);
        TaperTexte(dialogue->EditMotDePasse->Widget(), AMotDePasse);
        dialogue->BtnOK->Click();
    }
    // The messages queued for the entity's display, to explain a failure.
    std::string DerniersMessages() const {
        std::string texte;
        if (auto* messages = Entite->GetExtension<TGestionASMessages>())
            for (const TypeMessagesServeur& m : messages->Messages())
                texte += Utf16VersUtf8(m.Titre) + " : " + Utf16VersUtf8(m.Message) + "\n";
        for (const std::string& t : Messages->Textes) texte += t + "\n";
        return texte;
    }
    std::string OngletCourant() const {
        TObjetAffichage* courant = Entite->CollectionAffichage()->ObjetAffichageCourant();
        return courant ? Utf16VersUtf8(courant->ID()) : std::string();
    }

    std::optional<essai::TProcessusServeurEssai> ServeurEssai;
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;  // owned by the form
    RefPtr<TInstanciateurFrameBandeauClientControleurOV> Instanciateur =
        vx::Creer<TInstanciateurFrameBandeauClientControleurOV>(nullptr, nullptr);
    TFrameBandeauClientControleurOV* Bandeau = nullptr;
};

TEST_F(ClientControleurServeur, ConnecteNonLogueLAuthentificationResteRefusee) {
    Connecter();
    EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurConnecte);
    EXPECT_EQ(Utf16VersUtf8(Bandeau->LabelEtat->Caption()), "Connecté au contrôleur");
    Entite->ActionConnexion()->Update();
    EXPECT_EQ(Utf16VersUtf8(Entite->ActionConnexion()->GetCaption()), "Se déconnecter");
    Bandeau->ActionModifierMotDePasse->Update();
    EXPECT_TRUE(Bandeau->ActionModifierMotDePasse->GetVisible());
    Entite->SetAuthentificationNecessaire(true);
    Verrou->Verrou = true;
    Verrou->Demandes.clear();
    EXPECT_FALSE(Entite->VerifierAuthentification());
    EXPECT_TRUE(Verrou->Verrou);
    // The connect action asks the authentication first: nothing is cut.
    Entite->ActionConnexion()->Execute();
    EXPECT_EQ(Entite->GetEtatConnexionControleur(), kEtatControleurConnecte);
}

TEST_F(ClientControleurServeur, LeLoginOuvreLesPlanningsEtLeveLeVerrou) {
    Verrou->Verrou = true;
    Saisir("essai", "Essai-mot-de-passe");
    const std::string avant = OngletCourant();
    Verrou->Demandes.clear();
    ASSERT_TRUE(Avancer([&] {
        return Entite->GetEtatConnexionControleur() == kEtatControleurLogue;
    })) << static_cast<int>(Entite->Machine()->GetEtat())
        << " " << DerniersMessages();
    EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_EnEdition);
    EXPECT_FALSE(Entite->Machine()->DialogueLogin() &&
                 Entite->Machine()->DialogueLogin()->Visible());
    // The banner heard the change: the plannings tab, enabled now, is the
    // current one, and the lock went with the login.
    EXPECT_NE(avant, "LISTEPLANNINGS");
    MettreAJourOnglets();
    EXPECT_TRUE(Onglet(kOngletListePlannings)->Actif());
    EXPECT_EQ(OngletCourant(), "LISTEPLANNINGS");
    EXPECT_FALSE(Verrou->Verrou);
    EXPECT_EQ(Verrou->Demandes, std::vector<bool>{false});
    Bandeau->ActionModifierMotDePasse->Update();
    EXPECT_TRUE(Bandeau->ActionModifierMotDePasse->GetVisible());
    EXPECT_EQ(Utf16VersUtf8(Bandeau->LabelEtat->Caption()), "Connecté au contrôleur");
    // The session is the account's, but the base the server sent holds no
    // record of him: the title stands alone, without a dangling separator.
    RefPtr<ISessionUtilisateur> session = Entite->GestionSessions().GetSessionCourante();
    ASSERT_TRUE(session);
    auto* qui = dynamic_cast<TQuiUTI*>(session->GetQui());
    ASSERT_NE(qui, nullptr);
    EXPECT_NE(qui->GetIdentUtilisateur(), 0u);
    EXPECT_EQ(Utf16VersUtf8(Entite->GetLibelleApplication()),
              Utf16VersUtf8(Entite->InformationApplication()->GetLibelleVersion(0, 2)));
}

// The server serves its accounts' users in the base it sends: the console
// reads the whole base (its enciphered records under the base's secret,
// opened through the server) and names the user in the title.
TEST_F(ClientControleurServeur, ApresLeLoginLeLibelleNommeLUtilisateur) {
    TDossierTemporaire dossier;
    const std::string comptes = (dossier / "comptes.xml").string();
    {
        std::ofstream f(comptes);
        f << "<comptes><utilisateur ident=\"600\" login=\"Durand\" "
             "motdepasse=\"Durand-mot-de-passe\" nom=\"Durand\" prenom=\"Hélène\" "
             "fonctions=\"FU_UtilisateurBase FU_SuperAdministrateur\"/></comptes>";
    }
    Saisir("Durand", "Durand-mot-de-passe",
           {"--comptes", comptes, "--utilisateurs-des-comptes", "1"});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Avancer([&] {
        return Entite->GetEtatConnexionControleur() == kEtatControleurLogue;
    })) << static_cast<int>(Entite->Machine()->GetEtat())
        << " " << DerniersMessages();
    const TXiUtilisateur& table = *Entite->BaseUtilisateurs()->GetBaseUTI()->Utilisateur;
    const std::uint32_t numero = table.GetNumeroDIdent(600);
    ASSERT_NE(numero, 0u) << "the downloaded base lacks the user";
    EXPECT_EQ(table.Contenu(numero)->SecretAuthentification.Login.EnClair(), u"Durand");
    EXPECT_EQ(Utf16VersUtf8(Entite->GetLibelleApplication()),
              Utf16VersUtf8(Entite->InformationApplication()->GetLibelleVersion(0, 2) + u" - " +
                            ConstruireNomEtPrenom(u"Durand", {u"Hélène"}, u"Hélène", u"", 5)));
}

TEST_F(ClientControleurServeur, UneDeconnexionVerrouilleeLeveLeVerrou) {
    Connecter();
    Verrou->Verrou = true;
    Verrou->Demandes.clear();
    ServeurEssai.reset();
    ASSERT_TRUE(Avancer(
        [&] { return Entite->GetEtatConnexionControleur() <= kEtatControleurEnRecherche; }));
    EXPECT_FALSE(Verrou->Verrou);
    EXPECT_EQ(Verrou->Demandes.front(), false);
    Bandeau->ActionModifierMotDePasse->Update();
    EXPECT_FALSE(Bandeau->ActionModifierMotDePasse->GetVisible());
}

}  // namespace
}  // namespace vx::tests
