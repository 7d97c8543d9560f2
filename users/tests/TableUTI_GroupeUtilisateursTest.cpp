// The groups table: defaults, one group per automatic origin, the
// administration group (designated or found by authorisation), protected
// groups, and the state that transactions and emptying keep or reset.

#include <gtest/gtest.h>

#include "testing/VerificationExceptions.h"
#include "users/tables/InterventionsBaseUtilisateurs.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class GroupeUtilisateursTest : public TestTablesUTI {
protected:
    explicit GroupeUtilisateursTest(bool ADesigne = false) : FGroupes(ADesigne) {}

    std::uint32_t Creer(const String& ANom, TypeGenreAutorisation AAutorisations = GA_Modif,
                        TypeOrigineCreationGroupeUtilisateur AOrigine = OCGU_Utilisateur) {
        TypeGroupeUtilisateurs g;
        FGroupes->RemplirValeursParDefaut(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisations;
        g.OrigineCreation = AOrigine;
        return FGroupes->CreerArticleCS(g);
    }

    TObjetTenu<TXiGroupeUtilisateurs> FGroupes;
};

class GroupeAdministrationDesigneTest : public GroupeUtilisateursTest {
protected:
    GroupeAdministrationDesigneTest() : GroupeUtilisateursTest(true) {}
};

TEST_F(GroupeUtilisateursTest, ValeursParDefaut) {
    TypeGroupeUtilisateurs g;
    g.Nom = u"reste";
    g.Droits[GCM_KLX] = {1, 2, 3};
    g.ConnexionAutorisee[GCM_ROREVAREDAZ] = true;
    FGroupes->RemplirValeursParDefaut(g);
    EXPECT_EQ(g.Autorisations, GA_Modif);
    EXPECT_FALSE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, 7200u);
    EXPECT_TRUE(g.Synchronise);
    EXPECT_EQ(g.OrigineCreation, OCGU_Utilisateur);
    EXPECT_TRUE(g.Nom.empty());
    EXPECT_TRUE(g.Droits[GCM_KLX].empty());
    EXPECT_FALSE(g.ConnexionAutorisee[GCM_ROREVAREDAZ]);

    // The untyped form, which reads of files and remote creations use,
    // gives the same defaults.
    TypeGroupeUtilisateurs brut;
    FGroupes->InitialiserContenu(&brut);
    EXPECT_EQ(brut.DelaiDeconnexion, 7200u);
    EXPECT_TRUE(brut.Synchronise);
}

TEST_F(GroupeUtilisateursTest, UnSeulGroupeParOrigineAutomatique) {
    const std::uint32_t cpe = Creer(u"CPE", GA_Modif, OCGU_CPE);
    AttendreErreur<EExceptionCreationImpossible>(
        [&] { Creer(u"Conseillers principaux", GA_Modif, OCGU_CPE); }, kCreationImpossible);
    const std::uint32_t a = Creer(u"Groupe A");
    const std::uint32_t b = Creer(u"Groupe B");
    const std::uint32_t c = Creer(u"Groupe C");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(FGroupes->GetNumeroDOrigineCreation(OCGU_CPE), cpe);
    EXPECT_EQ(FGroupes->GetNumeroDOrigineCreation(OCGU_Utilisateur), 0u);
    EXPECT_EQ(FGroupes->GetNumeroDOrigineCreation(OCGU_Mairie), 0u);

    // Another origin is a key of its own; changing a group to a used one is refused.
    const std::uint32_t mairie = Creer(u"Mairie", GA_Consult, OCGU_Mairie);
    EXPECT_EQ(FGroupes->GetNumeroDOrigineCreation(OCGU_Mairie), mairie);
    TypeGroupeUtilisateurs g;
    FGroupes->LireExistant(a, g);
    g.OrigineCreation = OCGU_CPE;
    AttendreErreur<EExceptionModificationImpossible>([&] { FGroupes->ModifierArticleCS(a, g); },
                                                     kModificationImpossible);
}

TEST_F(GroupeUtilisateursTest, LeNomEstUneCleSansCasse) {
    const std::uint32_t profs = Creer(u"Professeurs");
    AttendreErreur<EExceptionCreationImpossible>([&] { Creer(u"PROFESSEURS", GA_Consult); },
                                                 kCreationImpossible);
    EXPECT_EQ(FGroupes->GetNumeroDeNom(u"professeurs"), profs);
    EXPECT_EQ(FGroupes->GetNumeroDeNom(u"Élèves"), 0u);
}

TEST_F(GroupeUtilisateursTest, LesGroupesDUneAutorisationParNom) {
    const std::uint32_t z = Creer(u"zèbres", GA_Consult);
    const std::uint32_t m = Creer(u"Modificateurs", GA_Modif);
    const std::uint32_t a = Creer(u"Abeilles", GA_Consult);
    const std::uint32_t b = Creer(u"bourdons", GA_Consult);
    EXPECT_EQ(FGroupes->GetNumerosDAutorisation(GA_Consult), (std::vector<std::uint32_t>{a, b, z}));
    EXPECT_EQ(FGroupes->GetNumerosDAutorisation(GA_Modif), (std::vector<std::uint32_t>{m}));
    EXPECT_TRUE(FGroupes->GetNumerosDAutorisation(GA_Admin).empty());
}

TEST_F(GroupeUtilisateursTest, SansDesignationLAdministrationEstLePremierGroupeAdminParNom) {
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), 0u);
    Creer(u"Aaa modification", GA_Modif);
    const std::uint32_t zeta = Creer(u"Zeta", GA_Admin);
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), zeta);
    const std::uint32_t beta = Creer(u"beta", GA_Admin);
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), beta);
    EXPECT_TRUE(EstGroupeAdministration(*FGroupes, zeta));

    AttendreErreur<Exception>([&] { FGroupes->DefinirGroupeAdministration(zeta); },
                              u"Appel de cette fonction interdite dans ce contexte");
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), beta);
    // Nothing was recorded: zeta is not protected.
    EXPECT_TRUE(FGroupes->AutoriserSuppression(zeta));
}

TEST_F(GroupeUtilisateursTest, EstGroupeAdministration) {
    const std::uint32_t modif = Creer(u"Modification", GA_Modif);
    EXPECT_FALSE(EstGroupeAdministration(*FGroupes, modif));
    AttendreErreur<EExceptionArticleInexistant>(
        [&] { EstGroupeAdministration(*FGroupes, modif + 1); }, u"Article inexistant");
}

TEST_F(GroupeAdministrationDesigneTest, LeGroupeDesigneEstProtege) {
    const std::uint32_t admin = Creer(u"Administration", GA_Admin);
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), 0u);  // none designated yet
    const std::uint32_t autre = Creer(u"Direction", GA_Modif);
    FGroupes->DefinirGroupeAdministration(autre);
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), autre);
    EXPECT_FALSE(FGroupes->AutoriserModification(autre));
    EXPECT_FALSE(FGroupes->AutoriserSuppression(autre));
    EXPECT_TRUE(FGroupes->AutoriserSuppression(admin));

    FGroupes->ProtegerGroupe(admin);
    EXPECT_FALSE(FGroupes->AutoriserModification(admin));
}

TEST_F(GroupeAdministrationDesigneTest, ViderGardeLesGroupesProteges) {
    const std::uint32_t admin = Creer(u"Administration", GA_Admin);
    FGroupes->DefinirGroupeAdministration(admin);
    FGroupes->Vider();
    EXPECT_EQ(FGroupes->GetNombreArticles(), 0);
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), 0u);
    EXPECT_FALSE(FGroupes->AutoriserSuppression(admin));
    // The number comes back for the next group: still protected.
    EXPECT_EQ(Creer(u"Nouveau"), admin);
    EXPECT_FALSE(FGroupes->AutoriserModification(admin));
}

TEST_F(GroupeAdministrationDesigneTest, UneTransactionAnnuleeRendLeGroupeAdministration) {
    const std::uint32_t premier = Creer(u"Administration", GA_Admin);
    const std::uint32_t second = Creer(u"Administration bis", GA_Admin);
    FGroupes->DefinirGroupeAdministration(premier);

    FGroupes->DebuterTransaction();
    FGroupes->DefinirGroupeAdministration(second);
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), second);
    FGroupes->AnnulerTransaction();
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), premier);
    // The protected set is not part of the saved state.
    EXPECT_FALSE(FGroupes->AutoriserSuppression(second));

    FGroupes->DebuterTransaction();
    FGroupes->Vider();
    FGroupes->AnnulerTransaction();
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), premier);
    EXPECT_EQ(FGroupes->GetNombreArticles(), 2);

    FGroupes->DebuterTransaction();
    FGroupes->DefinirGroupeAdministration(second);
    FGroupes->ValiderTransaction();
    EXPECT_EQ(FGroupes->GetGroupeAdministration(), second);
}

}  // namespace
}  // namespace vx::tests
