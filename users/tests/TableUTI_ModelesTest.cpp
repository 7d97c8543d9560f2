// The data-server models and the assignment models: one group per user and
// model, the lists by model and group, and the references they require.

#include <gtest/gtest.h>

#include <vector>

#include "testing/VerificationExceptions.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"
#include "users/tables/TableUTI_ModeleAffectationUtilisateur.h"
#include "users/tables/TableUTI_ModeleServeurDonnees.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

using Numeros = std::vector<std::uint32_t>;

class ModelesTest : public TestTablesUTI {
protected:
    ModelesTest() : FEntrees(FBase.Groupes.get(), FModeles.get(), FBase.Utilisateurs.get()) {
        FEntrees->FinDeclarationReferences(100);
        for (const char16_t* nom : {u"Dupont", u"Martin", u"Petit"})
            FUtilisateurs_.push_back(FBase.CreerUtilisateur(nom, u"", nom));
        for (const char16_t* nom : {u"Professeurs", u"Direction", u"Secrétariat"})
            FGroupes_.push_back(FBase.CreerGroupe(nom, GA_Modif));
    }

    std::uint32_t CreerModele(const String& ANom) {
        TypeModeleServeurDonnees m;
        FModeles->RemplirValeursParDefaut(m);
        m.NomModeleServeurDonnees = ANom;
        return FModeles->CreerArticleCS(m);
    }
    std::uint32_t Placer(std::uint32_t AModele, std::uint32_t AGroupe, std::uint32_t AUtilisateur) {
        TypeModeleAffectationUtilisateur e;
        FEntrees->RemplirValeursParDefaut(e);
        e.NumeroModeleServeurDonnees = AModele;
        e.NumeroGroupeUtilisateurs = AGroupe;
        e.NumeroUtilisateur = AUtilisateur;
        return FEntrees->CreerArticleCS(e);
    }

    TTablesUTIEssai FBase;
    TObjetTenu<TXiModeleServeurDonnees> FModeles;
    TObjetTenu<TXiModeleAffectationUtilisateur> FEntrees;
    Numeros FUtilisateurs_, FGroupes_;
};

TEST_F(ModelesTest, LeNomDUnModeleEstUniqueSansCasse) {
    const std::uint32_t college = CreerModele(u"Collège");
    AttendreErreur<EExceptionCreationImpossible>([&] { CreerModele(u"COLLÈGE"); },
                                                 kCreationImpossible);
    EXPECT_EQ(FModeles->GetNumeroDeNom(u"collège"), college);
    EXPECT_EQ(FModeles->GetNumeroDeNom(u"Lycée"), 0u);
}

TEST_F(ModelesTest, UnModelePlaceUnUtilisateurDansUnSeulGroupe) {
    const std::uint32_t modele = CreerModele(u"Collège");
    const std::uint32_t autre = CreerModele(u"Lycée");
    Placer(modele, FGroupes_[0], FUtilisateurs_[0]);
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { Placer(modele, FGroupes_[1], FUtilisateurs_[0]); }, kCreationImpossible);
    // Another model may put the user elsewhere.
    EXPECT_NE(Placer(autre, FGroupes_[1], FUtilisateurs_[0]), 0u);

    TypeModeleAffectationUtilisateur e;
    FEntrees->RemplirValeursParDefaut(e);
    EXPECT_FALSE(e.Synchronise);
}

TEST_F(ModelesTest, ListesParModeleEtParGroupe) {
    const std::uint32_t modele = CreerModele(u"Collège");
    const std::uint32_t autre = CreerModele(u"Lycée");
    const std::uint32_t vide = CreerModele(u"Vide");
    // Created out of user order, into the last group first.
    const std::uint32_t petit = Placer(modele, FGroupes_[2], FUtilisateurs_[2]);
    const std::uint32_t dupont = Placer(modele, FGroupes_[0], FUtilisateurs_[0]);
    const std::uint32_t martin = Placer(modele, FGroupes_[2], FUtilisateurs_[1]);
    Placer(autre, FGroupes_[1], FUtilisateurs_[0]);

    EXPECT_EQ(FEntrees->GetNumerosDeModele(modele), (Numeros{dupont, martin, petit}));
    EXPECT_EQ(FEntrees->GetGroupesDeModele(modele), (Numeros{FGroupes_[0], FGroupes_[2]}));
    EXPECT_EQ(FEntrees->GetGroupesDeModele(autre), (Numeros{FGroupes_[1]}));
    EXPECT_EQ(FEntrees->GetUtilisateursDeModeleEtGroupe(modele, FGroupes_[2]),
              (Numeros{FUtilisateurs_[1], FUtilisateurs_[2]}));
    EXPECT_TRUE(FEntrees->GetUtilisateursDeModeleEtGroupe(modele, FGroupes_[1]).empty());
    EXPECT_TRUE(FEntrees->GetNumerosDeModele(vide).empty());
    EXPECT_TRUE(FEntrees->GetGroupesDeModele(vide).empty());
}

TEST_F(ModelesTest, UneEntreeExigeModeleGroupeEtUtilisateur) {
    const std::uint32_t modele = CreerModele(u"Collège");
    struct Cas {
        const char* Quoi;
        std::uint32_t Modele, Groupe, Utilisateur;
    };
    const Cas cas[] = {
        {"no model", 0, FGroupes_[0], FUtilisateurs_[0]},
        {"no group", modele, 0, FUtilisateurs_[0]},
        {"no user", modele, FGroupes_[0], 0},
        {"missing model", 99, FGroupes_[0], FUtilisateurs_[0]},
        {"missing group", modele, 99, FUtilisateurs_[0]},
        {"missing user", modele, FGroupes_[0], 99},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Quoi);
        AttendreErreur<EExceptionReferencementInvalide>(
            [&] { Placer(c.Modele, c.Groupe, c.Utilisateur); }, kErreurReferencement);
    }
    EXPECT_EQ(FEntrees->GetNombreArticles(), 0);

    const std::uint32_t entree = Placer(modele, FGroupes_[1], FUtilisateurs_[2]);
    const auto supprimer = [](auto& ATable, std::uint32_t ANumero) {
        ATable->SupprimerArticlesCS({&ANumero, 1});
    };
    AttendreSuppressionRefusee(FModeles, modele);
    AttendreSuppressionRefusee(FBase.Groupes, FGroupes_[1]);
    AttendreSuppressionRefusee(FBase.Utilisateurs, FUtilisateurs_[2]);
    supprimer(FEntrees, entree);
    supprimer(FModeles, modele);
    EXPECT_FALSE(FModeles->ArticleExiste(modele));
}

}  // namespace
}  // namespace vx::tests
