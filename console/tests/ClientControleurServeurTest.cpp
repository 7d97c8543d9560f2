// The controller entity against the test server's order layer, over
// loopback, the entity shown with its banner: from the connect action to
// the login dialog, the authentication refused without a login, and the
// link lost while locked.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "console/controleur/entite/FrameBandeauClientControleurOV.h"
#include "console/tests/ClientControleurEssai.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/window/controles/Fiche.h"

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
    bool Demarrer() {
        ServeurEssai.emplace(
            std::vector<std::string>{"--port-ordres", "0", "--hote-version", "2024.1.0.5"});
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
    void Connecter() {
        ASSERT_TRUE(Demarrer());
        Entite->ActionConnexion()->Execute();
        ASSERT_TRUE(Avancer([&] {
            return Entite->Machine()->GetEtat() == ECC_EnCoursDeSaisieDuLogin;
        })) << Entite->Machine()->GetEtat();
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
