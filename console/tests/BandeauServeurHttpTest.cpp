// The web server's banner over an entity that no end point leads to and
// that has no Windows service: what it shows, where its buttons stand, the
// "Fichier" menu it declares, the about item it binds and lets go, what
// its factory refuses, and what it leaves of the entity when it goes.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "console/assistance/ActionsAssistanceAdminServeur.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/tests/AfficheurAProposNote.h"
#include "console/tests/BandeauServeurHttpEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx::tests {
namespace {

class BandeauServeurHttp : public TestBandeauServeurHttp {
protected:
    void SetUp() override {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IAfficheurAProposDeOV::IID}, static_cast<IAfficheurAProposDeOV*>(Afficheur.get()));
    }
    void TearDown() override {
        Liberer();
        TSingletonDictionnaireExtensions::SupprimerExtension(IAfficheurAProposDeOV::IID);
    }
    void AvecMenuConfiguration() {
        MenuConfiguration = std::make_unique<TGestionMenuConfiguration>(
            nullptr, nullptr, InformationConsoleEssai(), nullptr, nullptr, false);
        Menu = MenuConfiguration.get();
    }

    RefPtr<TAfficheurAProposNote> Afficheur = Creer<TAfficheurAProposNote>();
    std::unique_ptr<TGestionMenuConfiguration> MenuConfiguration;
};

TEST_F(BandeauServeurHttp, SansServiceNiPair) {
    // A server of this machine whose pipe nobody serves.
    CreerEntite(RefPtr<IInstanciateurPointDAttache>(Creer<TInstanciateurPointDAttacheTubeNomme>(
        u"BandeauServeurHttpAbsent", Dossier.Chemin().string())));
    MettreAJourActions();
    ASSERT_EQ(Entite->GetEtatPublication(), 0);
    ASSERT_FALSE(Entite->ServiceWindowsInstalle());
    EXPECT_EQ(Texte(Bandeau->LabelEtat), "Web indisponible");
    EXPECT_FALSE(Bandeau->ImageDiode->Visible());
    EXPECT_EQ(Texte(Bandeau->LabelNomBase), "Aucun service windows associé");
    EXPECT_EQ(Texte(Bandeau->LabelEtatConnexionServeur), "");
    ASSERT_EQ(Bandeau->ActionBouton(), &Entite->ActionSupprimer());
    EXPECT_EQ(Utf16VersUtf8(Bandeau->BtnAction->Caption()), "Supprimer ORVANNE.net");
    // Without an installed service, deleting needs no rights.
    EXPECT_FALSE(Bandeau->BtnAction->Bouclier());
    EXPECT_TRUE(Bandeau->BtnActnServiceWindows->Visible());
    EXPECT_EQ(Bandeau->ActionBoutonServiceWindows(), Entite->ActionServiceWindows());
    EXPECT_EQ(Utf16VersUtf8(Bandeau->BtnActnServiceWindows->Caption()),
              "Installer le service Windows d'ORVANNE.net");
    EXPECT_EQ(Bandeau->BtnActnServiceWindows->Bouclier(), !Entite->EstAdministrateurWindows());

    // The fonts and the separator's colour.
    EXPECT_EQ(Bandeau->LabelEtat->Font().Size(), 18);
    EXPECT_EQ(Bandeau->LabelNomBase->Font().Size(), 14);
    EXPECT_EQ(Bandeau->LabelEtatConnexionServeur->Font().Size(), 14);
    EXPECT_TRUE(Bandeau->LabelNomBase->Font().Style().Contient(fsBold));

    const QImage image = Photographier("BandeauServeurHttp-0");
    EXPECT_FALSE(image.isNull());
    const int droite = Bandeau->PanelEtat->Width() - Echelle(6);
    EXPECT_EQ(Bandeau->BtnAction->Left() + Bandeau->BtnAction->Width(), droite);
    EXPECT_EQ(Bandeau->BtnActnServiceWindows->Left() + Bandeau->BtnActnServiceWindows->Width(),
              droite);
    // The service button under the main one.
    EXPECT_GE(Bandeau->BtnActnServiceWindows->Top(),
              Bandeau->BtnAction->Top() + Bandeau->BtnAction->Height());

    // A wider window: the buttons follow the panel's right edge.
    Forme.SetBounds(0, 0, Echelle(900), Forme.Height());
    Pomper();
    Bandeau->PanelEtatPostResize();
    EXPECT_EQ(Bandeau->BtnAction->Left(),
              Bandeau->PanelEtat->Width() - Bandeau->BtnAction->Width() - Echelle(6));
}

TEST_F(BandeauServeurHttp, LeBouclierElargitLeBoutonParLaGauche) {
    CreerEntite(nullptr);
    MettreAJourActions();
    Photographier("BandeauServeurHttp-sans-bouclier");
    TBoutonBouclier* bouton = Bandeau->BtnAction;
    bouton->SetBouclier(false);
    const int droite = bouton->Left() + bouton->Width();
    const int largeur = bouton->Width();
    bouton->SetBouclier(true);
    EXPECT_GT(bouton->Width(), largeur);
    EXPECT_EQ(bouton->Left() + bouton->Width(), droite);
    Pomper();
    EXPECT_FALSE(Capturer(Forme, "BandeauServeurHttp-bouclier").isNull());
    // A new caption is measured again with the shield's room.
    bouton->SetCaption(bouton->Caption() + u" maintenant");
    const int avecBouclier = bouton->Width();
    bouton->SetBouclier(false);
    EXPECT_EQ(avecBouclier - bouton->Width(),
              2 * Echelle(TBoutonBouclier::kCoteBouclier + TBoutonBouclier::kEcartBouclier));
    EXPECT_EQ(bouton->Left() + bouton->Width(), droite);
}

TEST_F(BandeauServeurHttp, DeclareLeMenuFichier) {
    CreerEntite(nullptr);
    ASSERT_EQ(Menus.size(), 1u);
    ASSERT_EQ(Menus[0].MenusPeres.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(Menus[0].MenusPeres[0].Caption), "Fichier");
    EXPECT_FALSE(Menus[0].MenusPeres[0].Break);
    EXPECT_EQ(Menus[0].MenusPeres[0].GroupIndex, 0);
    ASSERT_EQ(Menus[0].Actions.size(), 2u);
    EXPECT_EQ(Menus[0].Actions[0].Action.get(), Entite->ActionArretApplication());
    EXPECT_EQ(Menus[0].Actions[0].Action->GroupIndex, 40);
    EXPECT_TRUE(Menus[0].Actions[0].Options.Contient(OFM_Break));
    EXPECT_FALSE(Menus[0].Actions[0].Options.Contient(OFM_Elevation));
    EXPECT_EQ(Menus[0].Actions[1].Action.get(), Entite->ActionServiceWindows());
    EXPECT_EQ(Menus[0].Actions[1].Action->GroupIndex, 41);
    EXPECT_TRUE(Menus[0].Actions[1].Options.Contient(OFM_Elevation));
    EXPECT_FALSE(Menus[0].Actions[1].Options.Contient(OFM_Break));
}

TEST_F(BandeauServeurHttp, OffreLesActionsDAssistanceDeSonServeurSousLeLogoDonne) {
    CreerEntite(nullptr);
    auto* fournisseur = dynamic_cast<TFournisseurActionsAssistanceAdminServeurOV*>(
        Supports<IFournisseurActionsAssistance>(Assistance).get());
    ASSERT_NE(fournisseur, nullptr);
    EXPECT_EQ(Utf16VersUtf8(fournisseur->GetContexte()), "AssistanceLogoOV");
    EXPECT_EQ(fournisseur->DonneesCP().InformationApplication, Entite->InformationApplication());
    // The e-mail first, the web server's own.
    ActionsAssistance services = fournisseur->GetServices();
    ASSERT_EQ(services.size(), 3u);
    EXPECT_NE(dynamic_cast<TAAS_ContacterParMailAdminServeurOV*>(services[0].get()), nullptr);
    EXPECT_EQ(fournisseur->GetReponses().size(), 6u);
}

TEST_F(BandeauServeurHttp, LAProposNAttendQuUnServeurAccessible) {
    AvecMenuConfiguration();
    CreerEntite(nullptr);
    TAction& aPropos = *MenuConfiguration->Action_APropos;
    // Out of reach: disabled, and a command that comes anyway shows
    // nothing.
    aPropos.Update();
    EXPECT_FALSE(aPropos.GetEnabled());
    aPropos.Execute();
    EXPECT_TRUE(Afficheur->Appels.empty());

    // Once the banner has gone, the item no longer reaches it.
    Liberer();
    EXPECT_FALSE(aPropos.OnExecute);
    EXPECT_FALSE(aPropos.OnUpdate);
}

TEST_F(BandeauServeurHttp, LAProposSansPairDuControleur) {
    AvecMenuConfiguration();
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Entite->EstAccessible());
    TAction& aPropos = *MenuConfiguration->Action_APropos;
    aPropos.Update();
    ASSERT_TRUE(aPropos.GetEnabled());
    aPropos.Execute();
    // The test server offers no peer carrying the controller's information.
    ASSERT_EQ(Entite->GetInterlocuteur(kFonctionsInterlocuteurControleurServeurHttp), nullptr);
    EXPECT_EQ(Afficheur->Appels, (std::vector<std::pair<bool, bool>>{{true, true}}));
    // The web server's identity, not the console's.
    ASSERT_NE(Entite->InformationServeur(), nullptr);
    EXPECT_EQ(Afficheur->Informations,
              (std::vector<IInformationApplication*>{Entite->InformationServeur().get()}));
}

TEST_F(BandeauServeurHttp, EnPartantLaisseLEntite) {
    CreerEntiteSeule(nullptr);
    RefPtr<IInvocateurMultiple> abonnes = Entite->GetAbonnesGestionServeurAdministre();
    const std::int32_t sans = abonnes->NombreAbonnes();
    CreerBandeau();
    EXPECT_EQ(abonnes->NombreAbonnes(), sans + 1);
    delete Bandeau;
    Bandeau = nullptr;
    EXPECT_EQ(abonnes->NombreAbonnes(), sans);
    // Neither the entity's refresh passes nor its notices reach the freed
    // banner.
    Entite->ForcerActualisation(true, 0, 0);
    Pomper();
}

TEST_F(BandeauServeurHttp, LaFabriqueRefuseUneAutreEntite) {
    RefPtr<TServeurSignaleEssai> autre = Creer<TServeurSignaleEssai>(
        nullptr, RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
        RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Octets{}, Horloge);
    const int avant = Forme.ComponentCount();
    EXPECT_THROW(Fabrique->CreerFrameBandeau(&Forme, nullptr, autre.get(), nullptr, clWhite,
                                             String(), nullptr, Menus, Assistance),
                 EArgumentException);
    // Nothing left on the form.
    EXPECT_EQ(Forme.ComponentCount(), avant);
}

}  // namespace
}  // namespace vx::tests
