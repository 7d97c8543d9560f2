// The controller entity's banner through the real window layer: what it
// shows, the menus it declares, the change of password offered only once
// connected, the lock lifted when the link goes, and the about item bound
// to the product's box.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <utility>
#include <vector>

#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/controleur/entite/FrameBandeauClientControleurOV.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/tests/AfficheurAProposNote.h"
#include "console/tests/ClientControleurEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {
namespace {

class BandeauClientControleur : public ClientControleurEssai {
protected:
    void TearDown() override {
        delete Bandeau;
        Bandeau = nullptr;
        Menu.reset();
    }
    void Construire(bool AAvecMenu = false) {
        CreerEntite();
        Executer();
        if (AAvecMenu)
            Menu = std::make_unique<TGestionMenuConfiguration>(
                nullptr, nullptr, InformationConsoleEssai(), nullptr, nullptr, false);
        RefPtr<IInterface> fournisseur(
            static_cast<IAfficheurAProposDeOV*>(Creer<TAfficheurAProposNote>()));
        TVXSkinFrame* cadre =
            Instanciateur->CreerFrameBandeau(&Forme, nullptr, Entite.get(), nullptr, clWhite,
                                             u"AssistanceLogoOV", Menu.get(), Menus, fournisseur);
        Bandeau = dynamic_cast<TFrameBandeauClientControleurOV*>(cadre);
        ASSERT_NE(Bandeau, nullptr);
        // What came in is replaced by the banner's assistance actions, bound
        // to the entity under the logo given.
        auto* assistance = dynamic_cast<TFournisseurActionsAssistanceAdminServeurOV*>(
            Supports<IFournisseurActionsAssistance>(fournisseur).get());
        ASSERT_NE(assistance, nullptr);
        EXPECT_EQ(Utf16VersUtf8(assistance->GetContexte()), "AssistanceLogoOV");
        EXPECT_EQ(assistance->DonneesCP().InformationApplication, Entite->InformationApplication());
        Bandeau->SetParent(&Forme);
        Bandeau->SetAlign(alClient);
    }
    // What the user reads on the button after the console's refresh pass
    // (nobody else updates the action).
    std::string Bouton() {
        Bandeau->Actualiser();
        return Utf16VersUtf8(Bandeau->BtnAction->Caption());
    }

    TForm Forme{nullptr};
    RefPtr<TInstanciateurFrameBandeauClientControleurOV> Instanciateur =
        Creer<TInstanciateurFrameBandeauClientControleurOV>(nullptr, nullptr);
    std::unique_ptr<TGestionMenuConfiguration> Menu;
    std::vector<TypeInfosMenus> Menus;
    TFrameBandeauClientControleurOV* Bandeau = nullptr;
};

TEST_F(BandeauClientControleur, MontreLEtatEtLeBoutonDeLAction) {
    Construire();
    EXPECT_EQ(Utf16VersUtf8(Bandeau->LabelGestionDesPlannings->Caption()), "Gestion des plannings");
    EXPECT_EQ(Utf16VersUtf8(Bandeau->LabelEtat->Caption()), "Déconnecté du serveur");
    EXPECT_EQ(Bouton(), "Se connecter");

    Entite->GestionConnexion()->SetConnexionDirecteAuServeur(false);
    Bandeau->Actualiser();
    EXPECT_EQ(Utf16VersUtf8(Bandeau->LabelEtat->Caption()), "Déconnecté du contrôleur");

    // The button runs the entity's connect action.
    Bandeau->BtnAction->Click();
    EXPECT_EQ(Entite->Machine()->GetEtat(), ECC_DeconnecteDuControleur);
    EXPECT_EQ(Bouton(), "Interrompre");

    Forme.SetBounds(0, 0, 640, 70);
    Forme.Show();
    Pomper();
    // The button keeps to the right edge whatever width the window gives.
    EXPECT_EQ(Bandeau->BtnAction->Left() + Bandeau->BtnAction->Width(),
              Bandeau->PanelEtat->Width() - 6);
    EXPECT_GT(Bandeau->PanelEtat->Width(), 600);
    const QImage image = Forme.Widget()->grab().toImage();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/BandeauClientControleur.png");
    EXPECT_FALSE(image.isNull());
}

TEST_F(BandeauClientControleur, DeclareLesActionsDuMenuFichier) {
    Construire();
    ASSERT_EQ(Menus.size(), 2u);
    ASSERT_EQ(Menus[0].MenusPeres.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(Menus[0].MenusPeres[0].Caption), "Fichier");
    ASSERT_EQ(Menus[0].Actions.size(), 1u);
    EXPECT_EQ(Menus[0].Actions[0].Action.get(), Entite->ActionConnexion());
    ASSERT_EQ(Menus[1].MenusPeres.size(), 2u);
    EXPECT_EQ(Utf16VersUtf8(Menus[1].MenusPeres[1].Caption), "Utilitaires");
    ASSERT_EQ(Menus[1].Actions.size(), 1u);
    TAction* motDePasse = Menus[1].Actions[0].Action.get();
    EXPECT_EQ(motDePasse, Bandeau->ActionModifierMotDePasse.get());
    EXPECT_EQ(Utf16VersUtf8(motDePasse->GetCaption()), "Modifier le mot de passe...");
    // Not connected: hidden.
    motDePasse->Update();
    EXPECT_FALSE(motDePasse->GetVisible());
}

TEST_F(BandeauClientControleur, SansLienLeVerrouEstLeve) {
    Construire();
    Verrou->Verrou = true;
    Verrou->Demandes.clear();
    // The search starts, then is stopped: both states without a link.
    Entite->ActionConnexion()->Execute();
    Entite->GetEtatConnexionControleur();
    EXPECT_EQ(Verrou->Demandes, (std::vector<bool>{false}));
    EXPECT_FALSE(Verrou->Verrou);
}

TEST_F(BandeauClientControleur, LAProposMontreLaBoiteDuProduit) {
    RefPtr<TAfficheurAProposNote> afficheur = Creer<TAfficheurAProposNote>();
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IAfficheurAProposDeOV::IID}, static_cast<IAfficheurAProposDeOV*>(afficheur.get()));
    Construire(true);
    ASSERT_TRUE(Menu->Action_APropos);
    Menu->Action_APropos->Execute();
    // Not connected: the box says nothing of the controller.
    EXPECT_EQ(afficheur->Appels, (std::vector<std::pair<bool, bool>>{{false, false}}));
    // The console's own identity.
    EXPECT_EQ(afficheur->Informations, (std::vector<IInformationApplication*>{nullptr}));
    ASSERT_TRUE(Menu->Action_AProposDeLaBase);
    EXPECT_FALSE(Menu->Action_AProposDeLaBase->GetVisible());

    // Once the banner has gone, the item no longer reaches it.
    delete Bandeau;
    Bandeau = nullptr;
    Menu->Action_APropos->Execute();
    EXPECT_EQ(afficheur->Appels.size(), 1u);
    TSingletonDictionnaireExtensions::SupprimerExtension(IAfficheurAProposDeOV::IID);
}

}  // namespace
}  // namespace vx::tests
