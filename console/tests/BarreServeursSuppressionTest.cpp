// "Supprimer" chosen on a server tile against the registry itself: the
// queued removal goes through the server's protected-action road, so a
// locked server that cannot be logged in to removes nothing from its tile.

#include "console/tests/BarreServeursEssai.h"
#include "console/tests/GestionServeursAdministresEssai.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/window/menus/Menus.h"

namespace vx::tests {
namespace {

class BarreServeursSuppression : public TestGestionServeursAdministres {
protected:
    BarreServeursSuppression() {
        Fiche = new TForm(nullptr);
        Fiche->SetBounds(0, 0, 240, 600);
        Barre = new TBarreServeursAdministrables(Fiche, true);
        Barre->SetParent(Fiche);
        Barre->SetBounds(0, 0, 120, 600);
    }
    ~BarreServeursSuppression() override { delete Fiche; }

    // "Supprimer" of the tile's menu clicked (it must be enabled), then the
    // main loop's queue run.
    void ChoisirSupprimer(TControleServeurAdministrable* ATuile) {
        ATuile->ConstruireMenu();
        TMenuItem* supprimer = nullptr;
        TMenuItem& items = ATuile->Menu()->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items.Items(i)->GetAction() == ATuile->ActionSupprimer())
                supprimer = items.Items(i);
        ASSERT_TRUE(supprimer);
        ASSERT_TRUE(supprimer->Visible && supprimer->Enabled);
        supprimer->Click();
        for (int passe = 0; passe < 10 && Traitements->ExisteTraitementEnAttente(); ++passe)
            Traitements->ExecuterUnTraitement(true);
    }

    TInscriptionCacheImages Cache;
    TForm* Fiche = nullptr;
    TBarreServeursAdministrables* Barre = nullptr;
};

TEST_F(BarreServeursSuppression, UnServeurLocalVerrouilleNEstPasSupprime) {
    Enregistrer(Entree("S1"));
    CreerRegistre();
    Registre->Initialiser(nullptr);
    Barre->Initialiser(kJeuxCouleursEssai, kCouleurFondEssai,
                       RefPtr<IGestionServeursAdministres>(Registre.get()),
                       RefPtr<IGestionTraitementDiffere>(Traitements), true, 0);
    TControleServeurAdministrable* tuile = Barre->Tuile(u"S1");
    ASSERT_TRUE(tuile);
    ASSERT_TRUE(Registre->GetServeur(u"S1")->EstLocal());
    Messages->Reponse = kResultatOui;

    // Locked, and no server to log in to: the authentication is refused.
    TGestionServeurAdministreSignale* serveur = Registre->GetServeur(u"S1");
    serveur->SetAuthentificationNecessaire(true);
    ChoisirSupprimer(tuile);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Registre->ServeurExiste(u"S1"));
    EXPECT_EQ(Barre->Tuile(u"S1"), tuile);
    EXPECT_TRUE(Messages->Textes.empty()) << "nothing asked";
    EXPECT_TRUE(Abonne->J.empty());

    // Unlocked, the same choice asks and removes it.
    serveur->SetAuthentificationNecessaire(false);
    ChoisirSupprimer(tuile);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Messages->Textes, std::vector<std::string>{Utf16VersUtf8(kConfirmationSansService)});
    EXPECT_FALSE(Registre->ServeurExiste(u"S1"));
    EXPECT_EQ(Barre->Tuile(u"S1"), nullptr);
    EXPECT_EQ(Abonne->J, std::vector<std::string>{"-S1"});
}

}  // namespace
}  // namespace vx::tests
