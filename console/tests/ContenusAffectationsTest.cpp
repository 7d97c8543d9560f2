// The choosers of the assignments screen against the test server's users
// database, driven through their dialogs: the data servers a session may
// administer, the users offered for a profile and what validating their
// boxes sends, the templates tree, the template chosen and the deletion of
// templates stopping at the first refusal.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/tests/ConsoleBaseUtilisateursEssai.h"
#include "console/users/affectations/ContenuSelecModeleUtilisateur.h"
#include "console/users/affectations/ContenuSelecServeurDonnees.h"
#include "console/users/affectations/ContenuSelecUtilisateurs.h"
#include "testing/serveur_essai/clients/AffectationsEssai.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {
namespace {

const TGUID kIdSession = Guid("{5E0C7B1A-9D2F-4E3B-A6C8-1F4D2B7E9A30}");
using V = std::vector<std::pair<std::string, std::string>>;

class ContenusAffectations
    : public AvecConsoleEssai<AvecAffectationsEssai<TestDialogueServeurUtilisateurs>> {
protected:
    ContenusAffectations() : AvecConsoleEssai(kIdSession) {}
    void SetUp() override {
        AvecConsoleEssai::SetUp();
        if (HasFatalFailure()) return;
        Lycee = Planning(u"Lycée");
        College = Planning(u"Collège");
        Admin = Profil(u"Administration", GA_Admin);
        Profs = Profil(u"Professeurs", GA_Modif);
        Vie = Profil(u"Vie scolaire", GA_Modif);
        Initial = Utilisateur(u"Initial", u"initial", {FU_AdminBasePotentiel});
        Super = Utilisateur(u"Super", u"super", {FU_SuperAdministrateur});
        Chef = Utilisateur(u"Chef", u"chef", {FU_AdminBasePotentiel});
        Martin = Utilisateur(u"Martin", u"amartin", {FU_UtilisateurBase});
        Durand = Utilisateur(u"Durand", u"zdurand", {FU_UtilisateurBase});
        Petit = Utilisateur(u"Petit", u"petit", {FU_UtilisateurBase});
        Affecter(Lycee, Chef, Admin);
        Affecter(Lycee, Durand, Profs);
        Affecter(Lycee, Petit, Vie);
        Synchroniser();
        // The base's initial user, as the server's base would say.
        B().Utilisateur->DefinirUtilisateurInitial(Initial);
    }
    std::uint32_t Modele(const String& ANom, std::uint32_t APlanning) {
        std::uint32_t n = 0;
        S<IServiceModeleServeurDonnees>()->CreerDepuisServeurDonneesEtNom(APlanning, ANom, n);
        return n;
    }
    bool Choisir(std::uint32_t APlanning, std::uint32_t AProfil) {
        return Executer([&] {
            return AffecterUtilisateursAuProfil(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()),
                                                APlanning, AProfil);
        });
    }
    // Every template unfolded, as clicks on their arrows do.
    static void Deployer(TVXSelec& D) {
        auto* contenu = dynamic_cast<TContenuSelecBalaise*>(D.FListe->GetContenu());
        ASSERT_NE(contenu, nullptr);
        contenu->GetTableAffBalaise()->ToutDeployer(true);
        D.FListe->Actualiser(true);
    }
    // Clicks row ALigne's box.
    void Cocher(TVXSelec& D, std::int32_t ALigne) {
        TVelmontListe* g = D.FListe->GetMoteurListe();
        const TRect r = g->CellRect(0, D.FListe->GetLigneGrille(ALigne), true);
        const QPoint p{r.Left + 8, (r.Top + r.Bottom) / 2};
        static std::uint64_t instant = 7000000;
        tests::Souris(g->Widget(), QEvent::MouseButtonPress, p, instant);
        tests::Souris(g->Widget(), QEvent::MouseButtonRelease, p, instant + 10);
        instant += 2000;
        tests::Pomper();
    }

    std::uint32_t Lycee = 0, College = 0, Admin = 0, Profs = 0, Vie = 0;
    std::uint32_t Initial = 0, Super = 0, Chef = 0, Martin = 0, Durand = 0, Petit = 0;
};

// --- Candidates ----------------------------------------------------------------------------

TEST_F(ContenusAffectations, TheCandidatesOfAProfile) {
    // A super administrator is offered for administration only when he is
    // also a potential administrator.
    const std::uint32_t superAdmin =
        Utilisateur(u"Tout", u"tout", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
    Synchroniser();
    const struct {
        std::uint32_t Planning, Profil;
        std::vector<std::uint32_t> Candidats;
    } cas[] = {
        // Chef already there; Durand and Petit in other profiles of the
        // Lycée, Martin and the super administrators never.
        {Lycee, Admin, {Chef, superAdmin}},
        {Lycee, Profs, {Martin, Durand}},
        {Lycee, Vie, {Martin, Petit}},
        {College, Admin, {Chef, superAdmin}},
        {College, Profs, {Chef, Martin, Durand, Petit}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(CandidatsAuProfil(B(), c.Planning, c.Profil), c.Candidats)
            << c.Planning << "/" << c.Profil;
}

TEST_F(ContenusAffectations, NoCandidateNoDialog) {
    // Everyone who could stand in administration or in Vie scolaire on the
    // Collège is elsewhere there.
    Affecter(College, Chef, Profs);
    Affecter(College, Martin, Profs);
    Affecter(College, Durand, Profs);
    Affecter(College, Petit, Profs);
    Synchroniser();
    EXPECT_FALSE(Choisir(College, Admin));
    EXPECT_FALSE(Choisir(College, Vie));
    EXPECT_FALSE(ResteOuvert);
    EXPECT_EQ(Vues(), (V{{"Affectation impossible !", "Pas d'administrateur disponible."},
                         {"Affectation impossible !", "Pas d'utilisateur disponible."}}));
}

// --- The users chooser ------------------------------------------------------------------------

TEST_F(ContenusAffectations, TheChooserTicksTheProfilesUsersAndSortsByLoginThenName) {
    std::vector<String> logins, noms, parNom;
    String titre, colonne0, colonne1;
    Puis([&](TVXSelec& d) {
        titre = d.Caption();
        colonne0 = d.FListe->GetContenu()->GetTitreColonne(d.FListe, 0, 0);
        colonne1 = d.FListe->GetContenu()->GetTitreColonne(d.FListe, 1, 0);
        logins = Textes(d, 0);
        noms = Textes(d, 1);
        EXPECT_EQ(d.FListe->GetLignesCochees(), TLignesSelec{Ligne(d, u"zdurand", 0)});
        d.FListe->GetContenu()->SetColonnesTri(d.FListe, 1, -1);
        d.FListe->Actualiser(true);
        parNom = Textes(d, 1);
        d.BoutonFermer->Click();
    });
    EXPECT_FALSE(Choisir(Lycee, Profs));
    EXPECT_EQ(titre, u"Utilisateurs");
    EXPECT_EQ(colonne0, u"Id. de connexion");
    EXPECT_EQ(colonne1, u"Nom");
    // Logins and names are in opposite orders.
    EXPECT_EQ(logins, (std::vector<String>{u"amartin", u"zdurand"}));
    EXPECT_EQ(noms, (std::vector<String>{u"M. Martin Jean", u"M. Durand Jean"}));
    EXPECT_EQ(parNom, (std::vector<String>{u"M. Durand Jean", u"M. Martin Jean"}));
    // Cancelled: nothing sent.
    EXPECT_EQ(ProfilDe(Martin, Lycee), 0u);
    EXPECT_EQ(ProfilDe(Durand, Lycee), Profs);
}

TEST_F(ContenusAffectations, ValidatingAddsTheTickedAndRemovesTheUnticked) {
    const std::uint32_t flux = Copie->FluxRecus();
    Puis([&](TVXSelec& d) {
        Cocher(d, Ligne(d, u"zdurand", 0));
        Cocher(d, Ligne(d, u"amartin", 0));
        d.BoutonValider->Click();
    });
    EXPECT_TRUE(Choisir(Lycee, Profs));
    EXPECT_EQ(ProfilDe(Martin, Lycee), Profs);
    EXPECT_EQ(ProfilDe(Durand, Lycee), 0u);
    // One call each way.
    EXPECT_EQ(Copie->FluxRecus() - flux, 2u);
    EXPECT_TRUE(Vues().empty());
}

TEST_F(ContenusAffectations, UntickingEveryoneRemovesThemInOneCall) {
    Affecter(Lycee, Martin, Profs);
    Synchroniser();
    const std::uint32_t flux = Copie->FluxRecus();
    Puis([&](TVXSelec& d) {
        Cocher(d, 0);
        Cocher(d, 1);
        EXPECT_TRUE(d.FListe->GetLignesCochees().empty());
        d.BoutonValider->Click();
    });
    EXPECT_TRUE(Choisir(Lycee, Profs));
    EXPECT_EQ(ProfilDe(Martin, Lycee), 0u);
    EXPECT_EQ(ProfilDe(Durand, Lycee), 0u);
    EXPECT_EQ(Copie->FluxRecus() - flux, 1u);
}

// --- The data servers ------------------------------------------------------------------------

TEST_F(ContenusAffectations, TheDataServersASessionSees) {
    const struct {
        std::uint32_t Console;
        std::vector<String> Noms;
    } cas[] = {
        {Super, {u"Collège", u"Lycée"}},
        {Initial, {u"Collège", u"Lycée"}},
        // An administrator whose profile is synchronised may not assign.
        {Chef, {}},
        {Martin, {}},
        // No users-database identity.
        {0, {}},
    };
    for (const auto& c : cas) {
        if (c.Console)
            ConnecterConsole(c.Console);
        else
            Courante->SetSessionCourante(nullptr);
        RefPtr<TContenuSelecServeurDonnees> contenu = Creer<TContenuSelecServeurDonnees>(
            RefPtr<IGestionBaseUtilisateurs>(Gestion.get()), std::vector<std::uint32_t>{Lycee});
        std::vector<String> noms;
        std::vector<std::uint32_t> choisis;
        String titre0, titre1;
        bool editable0 = true;
        Puis([&](TVXSelec& d) {
            noms = Textes(d, 1);
            choisis = contenu->GetServeursChoisis(d.FListe);
            titre0 = contenu->GetTitreColonne(d.FListe, 0, 0);
            titre1 = contenu->GetTitreColonne(d.FListe, 1, 0);
            if (!noms.empty()) {
                TypeOptionsAffichageCellule o;
                o.EstEditable = true;
                contenu->GetOptionsAffichageCellule(d.FListe, 0, 0, o);
                editable0 = o.EstEditable;
            }
            d.BoutonFermer->Click();
        });
        Executer([&] {
            std::unique_ptr<TVXSelec> d(TVXSelec::CreateDepuisControle(u"Plannings", nullptr));
            d->FListe->DefinirColonnes({0, 1}, {20, 200});
            return d->Executer(contenu.get(), {cSelecModale}, {cSelecAvecCheck}) == 1;
        });
        EXPECT_EQ(noms, c.Noms) << c.Console;
        EXPECT_EQ(titre0, u"");
        EXPECT_EQ(titre1, u"Nom");
        if (!c.Noms.empty()) {
            EXPECT_EQ(choisis, std::vector<std::uint32_t>{Lycee}) << c.Console;
            EXPECT_FALSE(editable0);
        }
    }
}

// --- Templates --------------------------------------------------------------------------------

TEST_F(ContenusAffectations, TheTemplatesTreeAndTheLowestChosen) {
    const std::uint32_t rentree = Modele(u"Rentrée", Lycee);
    const std::uint32_t vide = Modele(u"Aucun", College);
    Synchroniser();
    std::vector<String> lignes;
    String colonne;
    Puis([&](TVXSelec& d) {
        EXPECT_EQ(Textes(d, 0), (std::vector<String>{u"Aucun", u"Rentrée"}));
        Deployer(d);
        lignes = Textes(d, 0);
        colonne = d.FListe->GetContenu()->GetTitreColonne(d.FListe, 0, 0);
        Cliquer(d, Ligne(d, u"Rentrée", 0));
        Cliquer(d, Ligne(d, u"Aucun", 0), true);
        d.BoutonValider->Click();
    });
    std::uint32_t choisi = 99;
    EXPECT_TRUE(Executer([&] { return ChoisirModele(B(), choisi); }));
    // Templates by name, their profiles by name, the users by name.
    EXPECT_EQ(lignes, (std::vector<String>{u"Aucun", u"Rentrée", u"Administration", u"M. Chef Jean",
                                           u"Professeurs", u"M. Durand Jean", u"Vie scolaire",
                                           u"M. Petit Jean"}));
    EXPECT_EQ(colonne, u"Modèles");
    EXPECT_EQ(choisi, std::min(rentree, vide));
}

TEST_F(ContenusAffectations, DeletingOnlyTemplatesStoppingAtTheFirstRefusal) {
    const std::uint32_t a = Modele(u"A", Lycee);
    const std::uint32_t b = Modele(u"B", Lycee);
    const std::uint32_t c = Modele(u"C", Lycee);
    Synchroniser();
    const std::uint32_t flux = Copie->FluxRecus();
    Puis([&](TVXSelec& d) {
        Deployer(d);
        // A profile row: nothing asked, nothing sent.
        Cliquer(d, Ligne(d, u"Professeurs", 0));
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    Puis([&](TVXSelec& d) {
        EXPECT_TRUE(Vues().empty());
        Cliquer(d, Ligne(d, u"A", 0));
        Cliquer(d, Ligne(d, u"B", 0), true);
        Cliquer(d, Ligne(d, u"C", 0), true);
        // Another administrator deletes B meanwhile.
        S<IServiceModeleServeurDonnees>()->Supprimer(b);
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    Puis([](TVXSelec& d) { d.BoutonFermer->Click(); });
    std::uint32_t choisi = 0;
    EXPECT_FALSE(Executer([&] { return ChoisirModele(B(), choisi); }));
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus() - flux, 2u);
    EXPECT_FALSE(B().ModeleServeurDonnees->ArticleExiste(a));
    EXPECT_TRUE(B().ModeleServeurDonnees->ArticleExiste(c));
    EXPECT_EQ(Vues(), (V{{"", "Confirmez vous la suppression de ce modèle ?"},
                         {"Suppression impossible !",
                          "Une erreur est survenue lors de la suppression de ce modèle"}}));
}

TEST_F(ContenusAffectations, DeletingTemplatesAnsweredNoKeepsThem) {
    const std::uint32_t a = Modele(u"A", Lycee);
    Synchroniser();
    Boites->Reponse = kResultatNon;
    Puis([&](TVXSelec& d) {
        Cliquer(d, Ligne(d, u"A", 0));
        d.FListe->BoutonPoubelleClick(nullptr);
    });
    Puis([](TVXSelec& d) { d.BoutonFermer->Click(); });
    std::uint32_t choisi = 0;
    EXPECT_FALSE(Executer([&] { return ChoisirModele(B(), choisi); }));
    Synchroniser();
    EXPECT_TRUE(B().ModeleServeurDonnees->ArticleExiste(a));
}

}  // namespace
}  // namespace vx::essai
