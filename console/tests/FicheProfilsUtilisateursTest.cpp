// The profiles screen over the test server's users database, in a shown
// form: the rows, the selection of profiles and what the right side shows
// of it (title, category, rights tree, disconnection box).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "console/tests/DialogueServeurUtilisateursEssai.h"
#include "console/users/profils/FicheProfilsUtilisateurs.h"
#include "foundation/text/Utf.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/VXPanelEdit.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::essai {
namespace {

class FicheProfils : public TestDialogueServeurUtilisateursDe<TVXSkinForm> {
protected:
    void SetUp() override {
        TestDialogueServeurUtilisateursDe::SetUp();
        if (HasFatalFailure()) return;
        Gestion->Remplacer(&B());
        Droits =
            Creer<TGestionDroitsFonctionnelsAdmin>(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()));
    }
    void TearDown() override {
        delete Fiche;
        Fiche = nullptr;
        if (Forme) tests::FermerFormeEssai(Forme);
        TestDialogueServeurUtilisateursDe::TearDown();
    }
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre, int ADelai = 0) {
        TypeDroitsGenreClientMetier droits{};
        droits[GCM_KLX] = OctetsDepuisEnsemble(DroitsFonctionnelsParDefaut(AGenre));
        TypeConnexionAutoriseeGenreClientMetier connexion{};
        connexion[GCM_KLX] = true;
        std::uint32_t n = 0;
        S<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, connexion, droits, n);
        if (ADelai)
            S<IServiceGroupeUtilisateurs>()->ModifierOptionsDeconnexionAutomatique(n, true, ADelai);
        return n;
    }
    void Ouvrir(int ADpi = 96) {
        Synchroniser();
        Forme = tests::OuvrirFormeEssai(ADpi, {0, 0, 763, 411});
        Forme->HandleNeeded();
        Fiche = new TFicheProfilsUtilisateurs(
            Forme.get(), B(), RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
            RefPtr<IGestionDroitsFonctionnelsAdmin>(Droits.get()),
            RefPtr<IInformationApplication>(Creer<TInformationApplication>(
                u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
                TypePlateforme::win64, FRANCE, 0)),
            false);
        Fiche->SetParent(Forme.get());
        Fiche->SetAlign(alClient);
        Forme->Show();
        tests::Pomper();
    }
    // Selects the rows of those profiles as the user does, then the list
    // tells the screen.
    void Choisir(const std::vector<std::uint32_t>& AProfils) {
        Synchroniser();
        Fiche->Actualiser();
        std::vector<std::uint32_t> lignes;
        for (std::int32_t l = 1; Fiche->ProfilDeLigne(l); ++l)
            if (std::find(AProfils.begin(), AProfils.end(), Fiche->ProfilDeLigne(l)) !=
                AProfils.end())
                lignes.push_back(static_cast<std::uint32_t>(l));
        Fiche->ListeProfilsUtilisateurs->ViderSelection();
        Fiche->ListeProfilsUtilisateurs->SelectionnerCles(lignes);
        Fiche->SelectionProfils();
        tests::Pomper();
    }
    std::string Titre() const { return Utf16VersUtf8(Fiche->PanelTitreAutorisations->Caption()); }

    // The screen's pictures come from the image cache.
    TInscriptionCacheImages Cache;
    RefPtr<tests::TGestionBaseEssai> Gestion = Creer<tests::TGestionBaseEssai>(nullptr);
    RefPtr<TGestionDroitsFonctionnelsAdmin> Droits;
    std::unique_ptr<TForm> Forme;
    TFicheProfilsUtilisateurs* Fiche = nullptr;
};

TEST_F(FicheProfils, LesLignesSuiventLesNomsEtSansSelectionLeDetailEstCache) {
    const std::uint32_t b = Profil(u"Bb", GA_Consult);
    const std::uint32_t a = Profil(u"Aa", GA_Modif);
    Ouvrir();
    std::int32_t la = 0, lb = 0;
    for (std::int32_t l = 1; Fiche->ProfilDeLigne(l); ++l) {
        if (Fiche->ProfilDeLigne(l) == a) la = l;
        if (Fiche->ProfilDeLigne(l) == b) lb = l;
    }
    ASSERT_GT(la, 0);
    EXPECT_EQ(lb, la + 1);
    EXPECT_FALSE(Fiche->PanelDetailsAutorisations->Visible());
    EXPECT_EQ(Titre(), " Autorisations de profil de modification");
}

TEST_F(FicheProfils, UnOuDeuxProfilsDansLeTitreLaCategorieEtLArbre) {
    const std::uint32_t a = Profil(u"Secrétariat", GA_Modif, 600);
    const std::uint32_t b = Profil(u"Vie scolaire", GA_Modif, 900);
    Ouvrir();
    Choisir({a});
    EXPECT_EQ(Fiche->Selection(), std::vector<std::uint32_t>{a});
    EXPECT_TRUE(Fiche->PanelDetailsAutorisations->Visible());
    EXPECT_EQ(Titre(), " Autorisations du profil \"Secrétariat\" - Type Modifiant");
    ASSERT_TRUE(Fiche->Contenu()->CategorieAffichee());
    EXPECT_EQ(Fiche->Contenu()->CategorieAffichee()->Categorie, GroupeTravail);
    EXPECT_EQ(Fiche->CBDeconnexionAutomatique->State(), cbChecked);
    EXPECT_EQ(Utf16VersUtf8(Fiche->EditDelaiDeconnexion->Caption()), "10");

    Choisir({a, b});
    EXPECT_EQ(Titre(),
              " Autorisations du profil - 2 profils d'utilisation sélectionnés - Type Modifiant");
    EXPECT_EQ(Utf16VersUtf8(Fiche->EditDelaiDeconnexion->Caption()), "xxx");
    Fiche->ValiderDelai(20);
    Synchroniser();
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(a)->DelaiDeconnexion, 1200u);
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(b)->DelaiDeconnexion, 1200u);
}

TEST_F(FicheProfils, DesGenresDifferentsVidentLaSelectionAvecLeMessage) {
    const std::uint32_t admin = Profil(u"Chefs", GA_Admin);
    const std::uint32_t cons = Profil(u"Lecteurs", GA_Consult);
    Ouvrir();
    Choisir({admin, cons});
    EXPECT_TRUE(Fiche->Selection().empty());
    EXPECT_FALSE(Fiche->PanelDetailsAutorisations->Visible());
    EXPECT_EQ(Utf16VersUtf8(Fiche->PanelDroit->Caption()),
              "Les profils d'utilisation n'étant pas du même type, ils ne peuvent pas être "
              "modifiés en multisélection");
    // A consultation profile keeps no category of the full list.
    Choisir({cons});
    EXPECT_EQ(Fiche->CategorieCourante(), GroupeTravail);
    EXPECT_EQ(Fiche->Contenu()->GenreAffiche(), TUC_Consult);
}

TEST_F(FicheProfils, LeMenuEtSesCommandes) {
    const std::uint32_t avec = Profil(u"Avec", GA_Consult);
    const std::uint32_t sans = Profil(u"Sans", GA_Consult);
    Profil(u"Modifiants", GA_Modif);
    {
        std::uint32_t serveur = 0, affectation = 0;
        S<IServiceServeurDonnees>()->Creer(u"Planning", false, serveur);
        S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(
            serveur, CreerUtilisateur(u"Martin"), avec, affectation);
    }
    Ouvrir();
    TVXPopupMenu menu;
    Fiche->RemplirMenuContextuel(menu);
    std::vector<std::string> libelles;
    for (int i = 0; i < menu.Items().Count(); ++i)
        libelles.push_back(Utf16VersUtf8(menu.Items().Items(i)->Caption));
    EXPECT_EQ(libelles,
              (std::vector<std::string>{"Tout sélectionner", "Dupliquer", "-", "Transformer ...",
                                        "-", "Supprimer la sélection"}));

    // Everything selected: profiles of several kinds, refused as a whole.
    menu.Items().Items(0)->Click();
    EXPECT_TRUE(Fiche->Selection().empty());
    EXPECT_FALSE(Fiche->PanelDroit->Caption().empty());

    // Made administration profiles: the one with users stays as it was.
    Choisir({avec, sans});
    const TypeGenreAutorisation admin = GA_Admin;
    Fiche->TransformerSelection(&admin);
    Synchroniser();
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(avec)->Autorisations, GA_Consult);
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(sans)->Autorisations, GA_Admin);
    ASSERT_FALSE(Boites->Boites.empty());
    EXPECT_EQ(Boites->Boites.back().Texte,
              "Vous devez enlever les utilisateurs du profil avant de le transformer en "
              "\"Administration\"");

    // The copy of a profile is what is selected afterwards.
    Choisir({sans});
    Fiche->DupliquerSelection();
    Synchroniser();
    ASSERT_EQ(Fiche->Selection().size(), 1u);
    EXPECT_NE(Fiche->Selection()[0], sans);
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(Fiche->Selection()[0])->Autorisations, GA_Admin);
}

// The screen with one and two profiles selected, at both resolutions;
// saved for review as <build>/console/sorties/FicheProfils<n><dpi>.png.
class FicheProfilsImage : public FicheProfils, public ::testing::WithParamInterface<int> {};

TEST_P(FicheProfilsImage, UnEtDeuxProfilsSelectionnes) {
    const std::uint32_t a = Profil(u"Secrétariat", GA_Modif, 600);
    const std::uint32_t b = Profil(u"Vie scolaire", GA_Modif, 900);
    Ouvrir(GetParam());
    QApplication::setActiveWindow(Forme->Widget());
    QDir().mkpath(VX_DOSSIER_SORTIES);
    for (const auto& [choix, nom] : {std::pair{std::vector<std::uint32_t>{a}, "1"},
                                     std::pair{std::vector<std::uint32_t>{a, b}, "2"}}) {
        Choisir(choix);
        EXPECT_EQ(Fiche->Selection().size(), choix.size());
        const QImage image = Forme->Widget()->grab().toImage();
        EXPECT_TRUE(image.save(QString(VX_DOSSIER_SORTIES) + "/FicheProfils" + nom +
                               QString::number(GetParam()) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FicheProfilsImage, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx::essai
