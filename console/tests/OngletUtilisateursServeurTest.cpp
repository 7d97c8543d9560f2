// The controller entity's users tab against the test server's order layer,
// over loopback: logged in (state 4) with the server's base downloaded,
// the tab enabled for a super-administrator and disabled for a plain user,
// its frame made by the tab's factory with the three pages over the
// downloaded users, and the display settings the frame writes as it goes
// read back by the next frame.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#include "console/onglets/OngletAS.h"
#include "console/ongletutilisateurs/FicheOVUtilisateurs.h"
#include "console/parametresaffichage/GestionASParametresAffichages.h"
#include "console/parametresaffichage/ParametresListeUtilisateurs.h"
#include "console/tests/ClientControleurEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "console/users/affectations/FicheAffectations.h"
#include "invocation/tests/ProcessusServeurEssai.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/DossierTemporaire.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Onglets.h"

namespace vx::tests {
namespace {

using namespace std::chrono_literals;

class OngletUtilisateursServeur : public ClientControleurEssai {
protected:
    OngletUtilisateursServeur() {
        InscrireOngletUtilisateursControleur();
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IFabriqueParametresAffichage::IID},
            static_cast<IFabriqueParametresAffichage*>(Fabrique.get()));
    }
    ~OngletUtilisateursServeur() override {
        if (Entite) Entite->SetControleOnglets(nullptr);
        Entite = nullptr;
        ServeurEssai.reset();
        TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueParametresAffichage::IID);
        InscrireOngletUtilisateursControleur(false);
    }
    bool Avancer(const std::function<bool()>& ACondition, int ADelaiMs = 10000) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADelaiMs);
        while (!ACondition()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            Entite->Machine()->Executer();
            Boucle->TraiterUnTour(nullptr, 10);
        }
        return true;
    }
    // The server with one account of these functions, the entity logged
    // in as him: state 4, his base downloaded.
    void Loguer(const char* AFonctions) {
        const std::string comptes = (Dossier / "comptes.xml").string();
        {
            std::ofstream f(comptes);
            f << "<comptes><utilisateur ident=\"600\" login=\"Durand\" "
                 "motdepasse=\"Durand-mot-de-passe\" nom=\"Durand\" prenom=\"Hélène\" "
                 "fonctions=\""
              << AFonctions << "\"/></comptes>";
        }
        ServeurEssai.emplace(std::vector<std::string>{"--port-ordres", "0", "--hote-version",
                                                      "2024.1.0.5", "--comptes", comptes,
                                                      "--utilisateurs-des-comptes", "1"});
        const auto pret = ServeurEssai->AttendrePret(10s, false);
        ASSERT_TRUE(pret && pret->PortOrdres);
        CreerEntite();
        Executer();
        Onglets = new TVXControleCollectionAffichage(&Forme);
        Onglets->AffecterCollection(Entite->CollectionAffichage());
        Entite->SetControleOnglets(Onglets);
        TGestionConnexionControleurOuServeurServeurSecondaire& c = *Entite->GestionConnexion();
        c.SetConnexionDirecteAuServeur(false);
        c.SetAdresseIPControleur(u"127.0.0.1");
        c.SetPortTCPControleur(*pret->PortOrdres);
        Entite->ActionConnexion()->Execute();
        ASSERT_TRUE(
            Avancer([&] { return Entite->Machine()->GetEtat() == ECC_EnCoursDeSaisieDuLogin; }));
        TDlgVerificationMDP* dialogue = Entite->Machine()->DialogueLogin();
        ASSERT_NE(dialogue, nullptr);
        TaperTexte(dialogue->PUserName->Widget(), "Durand");
        TaperTexte(dialogue->EditMotDePasse->Widget(), "Durand-mot-de-passe");
        dialogue->BtnOK->Click();
        ASSERT_TRUE(Avancer([&] {
            return Entite->GetEtatConnexionControleur() == kEtatControleurLogue &&
                   Entite->BaseUtilisateurs()->GetBaseUTI()->EstBaseChargee();
        }));
    }
    // The tab's frame as the tab engine makes it.
    std::unique_ptr<TControl> Cadre() {
        auto* onglet = dynamic_cast<TAffichageAS*>(Onglet(kOngletUtilisateurs));
        EXPECT_NE(onglet, nullptr);
        EXPECT_TRUE(onglet && onglet->Instanciateur);
        if (!onglet || !onglet->Instanciateur) return nullptr;
        std::unique_ptr<TControl> cadre = onglet->Instanciateur->CreerFrame(&Forme);
        cadre->SetParent(&Forme);
        return cadre;
    }

    std::optional<essai::TProcessusServeurEssai> ServeurEssai;
    TInscriptionCacheImages Cache;
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;  // owned by the form
    RefPtr<TFabriqueParametresAffichageOV> Fabrique =
        vx::Creer<TFabriqueParametresAffichageOV>([] { return 96; });
};

TEST_F(OngletUtilisateursServeur, LogueSuperAdministrateurLOngletMontreSesTroisPages) {
    Loguer("FU_UtilisateurBase FU_SuperAdministrateur");
    if (HasFatalFailure()) return;
    MettreAJourOnglets();
    EXPECT_TRUE(Onglet(kOngletUtilisateurs)->Visible());
    EXPECT_TRUE(Onglet(kOngletUtilisateurs)->Actif());
    std::unique_ptr<TControl> cadre = Cadre();
    auto* fiche = dynamic_cast<TFrameASUtilisateursPlanning*>(cadre.get());
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->PageControlUtilisateurs->Visible());
    EXPECT_EQ(fiche->PageControlUtilisateurs->ActivePage(), fiche->TabSheetListe);
    EXPECT_EQ(fiche->TabSheetListe->Caption(), u"Liste des utilisateurs");
    EXPECT_TRUE(fiche->TabSheetProfils->TabVisible());
    EXPECT_TRUE(fiche->TabSheetAffectations->TabVisible());
    EXPECT_FALSE(fiche->TabSheetUtilisateursBase->TabVisible());
    ASSERT_NE(fiche->ListeUtilisateurs(), nullptr);
    TListeSelec* liste = fiche->ListeUtilisateurs()->Liste();
    bool durand = false;
    for (std::int32_t i = 0; i < liste->GetNbLignes(); ++i)
        durand |= liste->GetContenu()->GetTexteCellule(liste, ColUtilisateurIdentifiantConnexion,
                                                       i) == u"Durand";
    EXPECT_TRUE(durand) << "the downloaded user is not listed";
    EXPECT_NE(dynamic_cast<TFicheListesAffectationUtilisateurs*>(fiche->Affectations()), nullptr)
        << "the assignments page is not the console's";
}

// The console's login needs an administrator: the user loses both
// functions in the downloaded base once logged in, and the tab follows.
TEST_F(OngletUtilisateursServeur, UnUtilisateurOrdinaireNAPasLOnglet) {
    Loguer("FU_UtilisateurBase FU_SuperAdministrateur");
    if (HasFatalFailure()) return;
    MettreAJourOnglets();
    ASSERT_TRUE(Onglet(kOngletUtilisateurs)->Actif());
    TXiUtilisateur& table = *Entite->BaseUtilisateurs()->GetBaseUTI()->Utilisateur;
    const std::uint32_t numero = table.GetNumeroDIdent(600);
    ASSERT_NE(numero, 0u);
    struct Cas {
        TypeFonctionsUtilisateur Fonctions;
        bool Actif;
    };
    for (const Cas& c :
         {Cas{{FU_UtilisateurBase}, false}, Cas{{FU_UtilisateurBase, FU_AdminBasePotentiel}, true},
          Cas{{FU_SuperAdministrateur}, true}}) {
        TypeUtilisateur u;
        table.LireExistant(numero, u);
        u.FonctionsUtilisateur = c.Fonctions;
        table.ModifierArticleCS(numero, u);
        MettreAJourOnglets();
        EXPECT_TRUE(Onglet(kOngletUtilisateurs)->Visible());
        EXPECT_EQ(Onglet(kOngletUtilisateurs)->Actif(), c.Actif);
    }
}

// In state 4 with nothing downloaded yet the tab is enabled: the frame
// itself says the base is missing.
TEST_F(OngletUtilisateursServeur, SansBaseChargeeLOngletResteActif) {
    Loguer("FU_UtilisateurBase FU_SuperAdministrateur");
    if (HasFatalFailure()) return;
    TXiUtilisateur& table = *Entite->BaseUtilisateurs()->GetBaseUTI()->Utilisateur;
    TypeUtilisateur u;
    table.LireExistant(table.GetNumeroDIdent(600), u);
    u.FonctionsUtilisateur = {FU_UtilisateurBase};
    table.ModifierArticleCS(table.GetNumeroDIdent(600), u);
    // A loaded base would now disable the tab; without one it stays.
    Entite->BaseUtilisateurs()->GetBaseUTI()->SetBaseChargee(false);
    MettreAJourOnglets();
    EXPECT_TRUE(Onglet(kOngletUtilisateurs)->Actif());
    std::unique_ptr<TControl> cadre = Cadre();
    auto* fiche = dynamic_cast<TFicheOVUtilisateurs*>(cadre.get());
    ASSERT_NE(fiche, nullptr);
    EXPECT_FALSE(fiche->PageControlUtilisateurs->Visible());
    EXPECT_EQ(fiche->ListeUtilisateurs(), nullptr);
}

// The grouping chosen in one frame is in the file once the frame has gone,
// and a new frame reads it back; a second frame's going rewrites the file.
TEST_F(OngletUtilisateursServeur, LesReglagesEcritsALaFinRelusParLeCadreSuivant) {
    Loguer("FU_UtilisateurBase FU_SuperAdministrateur");
    if (HasFatalFailure()) return;
    auto* reglages = Entite->GetExtension<TGestionASParametresAffichage>();
    ASSERT_NE(reglages, nullptr);
    {
        std::unique_ptr<TControl> cadre = Cadre();
        ASSERT_TRUE(cadre);
        reglages->ParametresListe()->SetAffichageParCumul(true);
    }
    Persistance->LireFichier();
    ASSERT_TRUE(Persistance->GetNodeRoot()->SelectSingleNode(
        u"ParamsAffListeUtilisateurs/FamilleAvecCumul"));
    // What the file holds, not what the settings hold: they are read again.
    reglages->ParametresListe()->SetAffichageParCumul(false);
    Entite->SetControleOnglets(nullptr);
    Entite = nullptr;
    CreerEntite();
    reglages = Entite->GetExtension<TGestionASParametresAffichage>();
    ASSERT_NE(reglages, nullptr);
    EXPECT_FALSE(reglages->Charge());
    std::unique_ptr<TControl> cadre = Cadre();
    EXPECT_TRUE(reglages->Charge());
    EXPECT_TRUE(reglages->ParametresListe()->GetAffichageParCumul());
}

}  // namespace
}  // namespace vx::tests
