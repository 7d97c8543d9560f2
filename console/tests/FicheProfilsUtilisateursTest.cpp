// The profiles screen over the test server's users database, in a shown
// form: the rows, the selection of profiles and what the right side shows
// of it (title, category, rights tree, disconnection box), its refresh
// passes, and its in-place entries driven with the mouse and the keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/actualisation/ServiceVelmontActualisation.h"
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

class FicheProfils : public TestDialogueServeurUtilisateursDe<TForm> {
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
            false, Actualisation.get());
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
    // The data row that shows profile ANumero, 0 when none does.
    std::int32_t LigneDe(std::uint32_t ANumero) const {
        for (std::int32_t l = 1; Fiche->ProfilDeLigne(l); ++l)
            if (Fiche->ProfilDeLigne(l) == ANumero) return l;
        return 0;
    }
    // The profiles of the rows the list has selected.
    std::vector<std::uint32_t> ProfilsDesLignesChoisies() const {
        std::vector<std::uint32_t> p;
        TVXSkinListe& liste = *Fiche->ListeProfilsUtilisateurs;
        for (std::int32_t i = 1; i <= liste.GetNombreSelections(); ++i)
            p.push_back(
                Fiche->ProfilDeLigne(static_cast<std::int32_t>(liste.GetLigneSelectionnee(i))));
        return p;
    }
    TVelmontListe* GrilleProfils() const { return Fiche->ListeProfilsUtilisateurs->Grille(); }
    // The grid row of data row ALigne, 0 for the creation line.
    std::int32_t RangeeGrille(std::int32_t ALigne) const {
        return GrilleProfils()->FixedRows() - 1 + ALigne;
    }
    // A double click on data row ALigne's name (or a click on the creation
    // line's, ALigne 0): what the entry it opens sees is done by the steps
    // queued with DansLaSaisie before.
    void EntrerNom(std::int32_t ALigne) {
        CliquerCellule(GrilleProfils(), 0, RangeeGrille(ALigne), false, ALigne != 0);
        tests::Pomper();
    }
    // A click on the delay, as the user does.
    void EntrerDelai() {
        QWidget* w = Fiche->EditDelaiDeconnexion->Widget();
        static std::uint64_t instant = 5000000;
        const QPoint p{w->width() / 2, w->height() / 2};
        tests::Souris(w, QEvent::MouseButtonPress, p, instant);
        tests::Souris(w, QEvent::MouseButtonRelease, p, instant + 10);
        instant += 2000;
        tests::Pomper();
    }
    // AAction runs from the loop once an in-place entry is open, with its
    // field; looked for a few seconds at most. Each runs once, in order.
    void DansLaSaisie(std::function<void(QWidget*)> AAction) {
        auto action = std::make_shared<std::function<void(QWidget*)>>(std::move(AAction));
        auto essais = std::make_shared<int>(0);
        auto chercher = std::make_shared<std::function<void()>>();
        *chercher = [action, essais, chercher, execution = FGeneration] {
            if (execution != FGeneration) return;
            if (QWidget* w = Champ()) {
                (*action)(w);
                *chercher = nullptr;
            } else if (++*essais < 400) {
                QTimer::singleShot(10, *chercher);
            } else {
                *chercher = nullptr;
            }
        };
        QTimer::singleShot(10, *chercher);
    }
    // ATexte typed over the entry's text, then Enter.
    static void Taper(QWidget* AChamp, const QString& ATexte) {
        if (auto* e = dynamic_cast<TEdit*>(TWinControl::ControleDeWidget(AChamp))) e->SelectAll();
        tests::TaperTexte(AChamp, ATexte);
        tests::Taper(AChamp, Qt::Key_Return, QStringLiteral("\r"));
    }
    std::vector<std::string> NomsDesLignes() {
        std::vector<std::string> n;
        // A row whose profile is gone shows "?".
        for (std::int32_t l = 1; Fiche->ProfilDeLigne(l); ++l)
            n.push_back(
                B().GroupeUtilisateurs->ArticleExiste(Fiche->ProfilDeLigne(l))
                    ? Utf16VersUtf8(B().GroupeUtilisateurs->Contenu(Fiche->ProfilDeLigne(l))->Nom)
                    : "?");
        return n;
    }

    // One pass of the refresh service, switched on for it only: an idle
    // moment of the loop would otherwise refresh at any time.
    void Passage() {
        Actualisation->SetActif(true);
        Actualisation->Actualiser(false);
        Actualisation->SetActif(false);
        tests::Pomper();
    }
    // The search of an entry left over by a test ends with it.
    static inline int FGeneration = 0;
    struct FinDeGeneration {
        ~FinDeGeneration() { ++FGeneration; }
    } FFinGeneration;
    // The screen's pictures come from the image cache.
    TInscriptionCacheImages Cache;
    PossedeServiceActualisation Actualisation = CreerServiceActualisation(3600);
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
}

// The delay typed in its entry, opened by a click: the field takes no
// more digits than 9999 has (a fifth one typed is dropped); the value
// typed goes to every selected profile in seconds.
TEST_F(FicheProfils, LeDelaiTapeVaAChaqueProfilEnSecondes) {
    const std::uint32_t a = Profil(u"Accueil", GA_Modif, 600);
    const std::uint32_t b = Profil(u"Bureau", GA_Modif, 600);
    const std::uint32_t c = Profil(u"Cantine", GA_Modif, 900);
    Ouvrir();
    Choisir({a, b, c});
    ASSERT_EQ(Utf16VersUtf8(Fiche->EditDelaiDeconnexion->Caption()), "xxx");
    String tape = u"?";
    DansLaSaisie([&](QWidget* AChamp) {
        auto* e = dynamic_cast<TEdit*>(TWinControl::ControleDeWidget(AChamp));
        ASSERT_NE(e, nullptr);
        e->SelectAll();
        tests::TaperTexte(AChamp, QStringLiteral("10000"));
        tape = e->Text();
        Taper(AChamp, QStringLiteral("20"));
    });
    EntrerDelai();
    Synchroniser();
    EXPECT_EQ(tape, u"1000");
    for (const std::uint32_t p : {a, b, c}) {
        EXPECT_EQ(B().GroupeUtilisateurs->Contenu(p)->DelaiDeconnexion, 1200u);
        EXPECT_TRUE(B().GroupeUtilisateurs->Contenu(p)->DeconnexionAuto);
    }
    EXPECT_EQ(Utf16VersUtf8(Fiche->EditDelaiDeconnexion->Caption()), "20");
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
    EXPECT_TRUE(Vues().empty());
}

// The name typed in place: a double click on a row renames its profile,
// a click on the creation line creates one of kind modification, a name
// another profile bears is refused with the message; the rows follow.
TEST_F(FicheProfils, LeNomTapeDansLaCelluleRenommeOuCree) {
    const std::uint32_t a = Profil(u"Accueil", GA_Modif);
    const std::uint32_t v = Profil(u"Vie scolaire", GA_Consult);
    Ouvrir();
    ASSERT_EQ(LigneDe(a), 1);
    DansLaSaisie([](QWidget* AChamp) { Taper(AChamp, QStringLiteral("Secrétariat")); });
    EntrerNom(1);
    Synchroniser();
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(a)->Nom, u"Secrétariat");
    EXPECT_EQ(NomsDesLignes(), (std::vector<std::string>{"Secrétariat", "Vie scolaire"}));

    DansLaSaisie([](QWidget* AChamp) { Taper(AChamp, QStringLiteral("Direction")); });
    EntrerNom(0);
    Synchroniser();
    EXPECT_EQ(NomsDesLignes(),
              (std::vector<std::string>{"Direction", "Secrétariat", "Vie scolaire"}));
    const std::uint32_t d = Fiche->ProfilDeLigne(1);
    ASSERT_NE(d, 0u);
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(d)->Autorisations, GA_Modif);
    EXPECT_TRUE(Vues().empty());

    // The consultation profile given the name of another: refused.
    DansLaSaisie([](QWidget* AChamp) { Taper(AChamp, QStringLiteral("Direction")); });
    EntrerNom(LigneDe(v));
    Synchroniser();
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(v)->Nom, u"Vie scolaire");
    const auto vues = Vues();
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].second, "Création impossible\r\n\r\nCe profil d'autorisation existe déjà");
    EXPECT_EQ(NomsDesLignes(),
              (std::vector<std::string>{"Direction", "Secrétariat", "Vie scolaire"}));
    EXPECT_FALSE(TSingletonGestionSaisies::EstEnSaisie());
}

// The refresh passes read the table again: a profile made elsewhere shows,
// the rows chosen stay on their profiles, and a selected profile removed
// elsewhere leaves the selection, the rights shown being those of the rest.
TEST_F(FicheProfils, UnPassageDActualisationSuitLesProfilsChangesAilleurs) {
    const std::uint32_t a = Profil(u"Bureau", GA_Modif, 600);
    const std::uint32_t b = Profil(u"Cantine", GA_Modif, 900);
    Ouvrir();
    Choisir({a, b});
    ASSERT_EQ(Fiche->Selection(), (std::vector<std::uint32_t>{a, b}));

    // Made before both by name, removed: both elsewhere.
    const std::uint32_t n = Profil(u"Accueil", GA_Consult);
    S<IServiceGroupeUtilisateurs>()->SupprimerTableau(TypeTableauNumeros{b}, OOT_ContinuerSiErreur);
    Synchroniser();
    ASSERT_FALSE(B().GroupeUtilisateurs->ArticleExiste(b));
    EXPECT_EQ(LigneDe(n), 0) << "nothing read before the pass";
    Passage();
    EXPECT_EQ(LigneDe(n), 1);
    EXPECT_EQ(LigneDe(b), 0);
    EXPECT_EQ(Fiche->Selection(), std::vector<std::uint32_t>{a});
    EXPECT_EQ(ProfilsDesLignesChoisies(), std::vector<std::uint32_t>{a});
    EXPECT_EQ(Titre(), " Autorisations du profil \"Bureau\" - Type Modifiant");
    EXPECT_EQ(Utf16VersUtf8(Fiche->EditDelaiDeconnexion->Caption()), "10");
    EXPECT_EQ(Fiche->Contenu()->Profils(), std::vector<std::uint32_t>{a});

    // The last one removed: nothing selected, the rights hidden.
    S<IServiceGroupeUtilisateurs>()->SupprimerTableau(TypeTableauNumeros{a}, OOT_ContinuerSiErreur);
    Synchroniser();
    ASSERT_FALSE(B().GroupeUtilisateurs->ArticleExiste(a));
    Passage();
    EXPECT_TRUE(Fiche->Selection().empty());
    EXPECT_FALSE(Fiche->PanelDetailsAutorisations->Visible());
    EXPECT_EQ(NomsDesLignes(), std::vector<std::string>{"Accueil"});

    // Gone, the screen is no more refreshed.
    delete Fiche;
    Fiche = nullptr;
    Actualisation->SetActif(true);
    Actualisation->Actualiser(true);
}

// While a name is typed, a pass changes nothing under the entry, although
// a profile was made elsewhere that comes first by name; the entry's name
// goes to the profile it was opened on, and the next pass shows both.
TEST_F(FicheProfils, UnPassagePendantUneSaisieNeChangeRien) {
    const std::uint32_t a = Profil(u"Bureau", GA_Modif);
    const std::uint32_t c = Profil(u"Cantine", GA_Modif);
    Ouvrir();
    std::vector<std::string> pendant;
    bool ouverte = false;
    DansLaSaisie([&](QWidget* AChamp) {
        Profil(u"Accueil", GA_Consult);
        Synchroniser();
        ouverte = TSingletonGestionSaisies::EstEnSaisie();
        Passage();
        pendant = NomsDesLignes();
        Taper(AChamp, QStringLiteral("Standard"));
    });
    EntrerNom(LigneDe(c));
    Synchroniser();
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(pendant, (std::vector<std::string>{"Bureau", "Cantine"}));
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(c)->Nom, u"Standard");
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(a)->Nom, u"Bureau");
    Passage();
    EXPECT_EQ(NomsDesLignes(), (std::vector<std::string>{"Accueil", "Bureau", "Standard"}));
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
