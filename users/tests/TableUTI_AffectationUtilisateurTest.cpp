// The assignments of users to groups per data server, the questions the
// rights and the screens ask of them, and the users that may be put into a
// group.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/RequetesUtilisateur.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class AffectationUtilisateurTest : public TestTablesUTI {
protected:
    AffectationUtilisateurTest() {
        Zir = T.CreerUtilisateur(u"Superviseur", u"", u"zir", {FU_ZIRHistorique});
        T.Utilisateurs->DefinirUtilisateurInitial(Zir);
        Super = T.CreerUtilisateur(u"Super", u"Seul", u"super", {FU_SuperAdministrateur});
        SuperPotentiel = T.CreerUtilisateur(u"Super", u"Potentiel", u"superpot",
                                            {FU_SuperAdministrateur, FU_AdminBasePotentiel});
        Potentiel = T.CreerUtilisateur(u"Potentiel", u"", u"pot",
                                       {FU_UtilisateurBase, FU_AdminBasePotentiel});
        Ordinaire = T.CreerUtilisateur(u"Ordinaire", u"", u"ord", {FU_UtilisateurBase});
        Serveur1 = T.CreerServeurDonnees(u"Serveur1");
        Serveur2 = T.CreerServeurDonnees(u"Serveur2");
        Administration = T.CreerGroupe(u"Administration", GA_Admin);
        Professeurs = T.CreerGroupe(u"Professeurs", GA_Modif);
        VieScolaire = T.CreerGroupe(u"Vie scolaire", GA_Consult);
    }

    std::uint32_t Affecter(std::uint32_t AUtilisateur, std::uint32_t AServeur,
                           std::uint32_t AGroupe) {
        TypeAffectationUtilisateur a;
        T.Affectations->RemplirValeursParDefaut(a);
        a.NumeroUtilisateur = AUtilisateur;
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        return T.Affectations->CreerArticleCS(a);
    }
    std::vector<std::uint32_t> Affectables(std::uint32_t AServeur, std::uint32_t AGroupe) {
        TObjetTenu<TRequetesUtilisateur> requetes(T.Utilisateurs.get(), T.Groupes.get(),
                                                  T.Affectations.get(), T.ServeursDonnees.get());
        return requetes->GetUtilisateursAffectables(AServeur, AGroupe);
    }

    TTablesUTIEssai T;
    std::uint32_t Zir, Super, SuperPotentiel, Potentiel, Ordinaire;
    std::uint32_t Serveur1, Serveur2;
    std::uint32_t Administration, Professeurs, VieScolaire;
};

TEST_F(AffectationUtilisateurTest, UtilisateursAffectables) {
    Affecter(Ordinaire, Serveur1, Professeurs);
    using V = std::vector<std::uint32_t>;
    struct Cas {
        const char* Quoi;
        std::uint32_t Serveur;
        std::uint32_t Groupe;
        V Attendu;
    };
    const Cas cas[] = {
        {"administration group: who may administer bases", Serveur1, Administration,
         V{SuperPotentiel, Potentiel}},
        {"another group: no super-administrator; a member of this group stays", Serveur1,
         Professeurs, V{Potentiel, Ordinaire}},
        {"a member of another group on that server is left out", Serveur1, VieScolaire,
         V{Potentiel}},
        {"but not on another server", Serveur2, VieScolaire, V{Potentiel, Ordinaire}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(Affectables(c.Serveur, c.Groupe), c.Attendu);
    }
    AttendreErreur<EExceptionArticleInexistant>([&] { Affectables(Serveur1, VieScolaire + 1); },
                                                u"Article inexistant");
}

TEST_F(AffectationUtilisateurTest, GroupeEtAdministrationDUnUtilisateurSurUnServeur) {
    Affecter(Potentiel, Serveur1, Administration);
    Affecter(Ordinaire, Serveur1, Professeurs);
    // The initial user stands in the administration group everywhere,
    // without assignment.
    for (std::uint32_t serveur : {Serveur1, Serveur2}) {
        SCOPED_TRACE(serveur);
        EXPECT_TRUE(T.Affectations->EstAdministrateurSurServeur(Zir, serveur));
        EXPECT_EQ(T.Affectations->GetGroupeDeUtilisateur(Zir, serveur), Administration);
    }
    EXPECT_TRUE(T.Affectations->EstAdministrateurSurServeur(Potentiel, Serveur1));
    EXPECT_FALSE(T.Affectations->EstAdministrateurSurServeur(Potentiel, Serveur2));
    EXPECT_FALSE(T.Affectations->EstAdministrateurSurServeur(Ordinaire, Serveur1));
    EXPECT_EQ(T.Affectations->GetGroupeDeUtilisateur(Ordinaire, Serveur1), Professeurs);
    EXPECT_EQ(T.Affectations->GetGroupeDeUtilisateur(Ordinaire, Serveur2), 0u);
    EXPECT_EQ(T.Affectations->GetGroupeDeUtilisateur(Super, Serveur1), 0u);
}

TEST_F(AffectationUtilisateurTest, AffectationsDUnGroupeEtDUnUtilisateur) {
    EXPECT_TRUE(T.Affectations->GroupeSansAffectation(Professeurs));
    const std::uint32_t a1 = Affecter(Ordinaire, Serveur2, Professeurs);
    const std::uint32_t a2 = Affecter(Potentiel, Serveur1, Professeurs);
    const std::uint32_t a3 = Affecter(Ordinaire, Serveur1, Professeurs);
    Affecter(Super, Serveur1, VieScolaire);
    EXPECT_FALSE(T.Affectations->GroupeSansAffectation(Professeurs));
    EXPECT_EQ(T.Affectations->GetAffectationsDuGroupe(Professeurs),
              (std::vector<std::uint32_t>{a1, a2, a3}));
    EXPECT_EQ(T.Affectations->GetUtilisateursDuGroupeSurServeur(Professeurs, Serveur1),
              (std::vector<std::uint32_t>{Potentiel, Ordinaire}));
    EXPECT_EQ(T.Affectations->GetNumeroAffectation(Serveur1, Ordinaire), a3);

    TypeAffectationUtilisateur lue;
    EXPECT_EQ(T.Affectations->LireAffectation(Potentiel, Serveur1, lue), a2);
    EXPECT_EQ(lue.NumeroGroupeUtilisateurs, Professeurs);
    EXPECT_TRUE(lue.Synchronise);
    lue.NumeroGroupeUtilisateurs = 77;
    EXPECT_EQ(T.Affectations->LireAffectation(Potentiel, Serveur2, lue), 0u);
    EXPECT_EQ(lue.NumeroGroupeUtilisateurs, 77u);

    struct Cas {
        const char* Quoi;
        std::uint32_t Utilisateur;
        std::int32_t Attendu;
    };
    const Cas cas[] = {
        {"assigned", Ordinaire, 1},
        {"initial, never assigned", Zir, 1},
        {"never assigned", SuperPotentiel, 0},
        {"missing", Ordinaire + 100, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        EXPECT_EQ(T.Affectations->UtilisateurAffecte(c.Utilisateur), c.Attendu);
    }
}

TEST_F(AffectationUtilisateurTest, UnGroupeParServeurEtReferencesObligatoires) {
    Affecter(Ordinaire, Serveur1, Professeurs);
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { Affecter(Ordinaire, Serveur1, VieScolaire); }, kCreationImpossible);
    struct Cas {
        const char* Quoi;
        std::uint32_t Utilisateur, Serveur, Groupe;
    };
    const Cas cas[] = {
        {"no user", 0, Serveur2, Professeurs},
        {"no server", Ordinaire, 0, Professeurs},
        {"no group", Ordinaire, Serveur2, 0},
        {"missing group", Ordinaire, Serveur2, VieScolaire + 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionReferencementInvalide>(
            [&] { Affecter(c.Utilisateur, c.Serveur, c.Groupe); }, kErreurReferencement);
    }
    AttendreSuppressionRefusee(T.Groupes, Professeurs);
}

}  // namespace
}  // namespace vx::tests
