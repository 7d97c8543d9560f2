// The users database in memory: its tables, their order and wiring, the
// kind associations, the query objects and the password rules.

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "users/base/BaseXiUTI.h"
#include "users/tests/OutilsTablesUTI.h"

namespace vx::tests {
namespace {

class BaseXiUTI : public TestTablesUTI {
protected:
    // A new base is built for each test, so articles created by one are not seen by another. The
    // last argument matters: with 2 no designated administration group is reported, with 3 there
    // is one.
    std::unique_ptr<TBaseXiUTI> Base{CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 2)};
};

// Checks the rank of each table, which other code can rely on through GetTableParRang. For example
// TXiFamilleBU has rank 1 and TXiSousFamilleBU, which points to it, rank 9;
// TXiAffectationUtilisateur has rank 13, after the groups at 2, the data servers at 7 and the
// users at 12. A new table must be inserted here at its own rank.
TEST_F(BaseXiUTI, VingtEtUneTablesDansLOrdreOuChacuneSuitCellesQuEllePointe) {
    const std::vector<const std::type_info*> attendues{&typeid(TXiCompteExpediteur),
                                                       &typeid(TXiFamilleBU),
                                                       &typeid(TXiGroupeUtilisateurs),
                                                       &typeid(TXiModeleServeurDonnees),
                                                       &typeid(TXiNotificationApplicative),
                                                       &typeid(TXiPaysBU),
                                                       &typeid(TXiRegionBU),
                                                       &typeid(TXiServeurDonnees),
                                                       &typeid(TXiServeurSecondaire),
                                                       &typeid(TXiSousFamilleBU),
                                                       &typeid(TXiUtilisateurServeurDonnees),
                                                       &typeid(TXiVilleBU),
                                                       &typeid(TXiUtilisateur),
                                                       &typeid(TXiAffectationUtilisateur),
                                                       &typeid(TXiCibleNotificationApplicative),
                                                       &typeid(TXiContexteNotificationApplicative),
                                                       &typeid(TXiIdSourceIdentifiant),
                                                       &typeid(TXiInformationsExpediteur),
                                                       &typeid(TXiModeleAffectationUtilisateur),
                                                       &typeid(TXiRelationFamilleBU),
                                                       &typeid(TXiSourceConnexionConnue)};
    std::vector<const std::type_info*> creees;
    for (std::int32_t i = 0; i < Base->GetNombreTables(); ++i)
        creees.push_back(Base->GetTableParRang(i)->ClasseTable());
    // A difference in size stops the test here, as the loop below indexes both lists with the same
    // rank.
    ASSERT_EQ(creees.size(), attendues.size());
    // The type_info objects are compared by value, because the language does not promise a single
    // address for each type.
    for (std::size_t i = 0; i < attendues.size(); ++i)
        EXPECT_EQ(*creees[i], *attendues[i]) << "rang " << i << " : " << creees[i]->name();

    // Each field is the registered table of its class.
    const std::vector<std::pair<TXiClientServeur_*, const std::type_info*>> champs{
        {Base->AffectationUtilisateur, &typeid(TXiAffectationUtilisateur)},
        {Base->CompteExpediteur, &typeid(TXiCompteExpediteur)},
        {Base->GroupeUtilisateurs, &typeid(TXiGroupeUtilisateurs)},
        {Base->InformationsExpediteur, &typeid(TXiInformationsExpediteur)},
        {Base->Utilisateur, &typeid(TXiUtilisateur)},
        {Base->UtilisateurServeurDonnees, &typeid(TXiUtilisateurServeurDonnees)},
        {Base->SourceConnexionConnue, &typeid(TXiSourceConnexionConnue)}};
    // Pointers are compared, so the field must be the very table registered in the base and not
    // another instance of the same class.
    for (const auto& [table, classe] : champs) EXPECT_EQ(table, Base->GetTable(classe));
}

TEST_F(BaseXiUTI, LesGenresDesignentLeursTables) {
    // The tables associated with an enumeration form a list indexed by the ordinal of its values.
    // An ordinal past the end gives null, so a missing association fails the comparison instead of
    // reading outside the list.
    auto table = [&](PTypeInfo AType, std::uint8_t AOrdinal) -> TXiClientServeur_* {
        const std::vector<TXiClientServeur_*> tables = Base->Associations().Tables(AType);
        return AOrdinal < tables.size() ? tables[AOrdinal] : nullptr;
    };
    EXPECT_EQ(table(TypeInfoDe<TypeGenreFamilleBU>(), GFBU_Utilisateur), Base->Utilisateur);
    EXPECT_EQ(table(TypeInfoDe<TypeGenreFamilleBU>(), GFBU_GroupeUtilisateurs),
              Base->GroupeUtilisateurs);
    EXPECT_EQ(table(TypeInfoDe<TypeGenreUtilisateur>(), GU_BaseUti), Base->Utilisateur);
    // The same enumeration leads to two different tables: a user of the base and a user of a data
    // server are kept apart, and a bare number does not say which one is meant.
    EXPECT_EQ(table(TypeInfoDe<TypeGenreUtilisateur>(), GU_ServeurDonnees),
              Base->UtilisateurServeurDonnees);
    EXPECT_EQ(table(TypeInfoDe<TypeGenreContexteNotifApp>(), GContexteNotif_Utilisateur),
              Base->Utilisateur);
}

TEST_F(BaseXiUTI, LesReferencesSontDeclarees) {
    // A family that a sub-family points to cannot go: the base ran the
    // tables' reference declarations.
    TypeFamilleBU famille;
    Base->FamilleBU->RemplirValeursParDefaut(famille);
    famille.Nom = u"Sciences";
    // The family is stored first because the sub-family needs its number; that reference alone
    // must be enough to have the deletion refused.
    const std::uint32_t numero = Base->FamilleBU->CreerArticleCS(famille);
    TypeSousFamilleBU sousFamille;
    Base->SousFamilleBU->RemplirValeursParDefaut(sousFamille);
    sousFamille.Nom = u"Physique";
    sousFamille.NumeroFamille = numero;
    Base->SousFamilleBU->CreerArticleCS(sousFamille);
    AttendreSuppressionRefusee(Base->FamilleBU, numero);
}

TEST_F(BaseXiUTI, LOptionDeBaseChoisitLeGroupeDAdministrationDesigne) {
    EXPECT_FALSE(Base->GroupeUtilisateurs->GetGroupeAdministrationDesigne());
    // Only the last argument differs from the fixture's base, 3 in place of 2, so the change of
    // answer comes from it.
    auto avecGroupe = CreerBaseXi<TBaseXiUTI>(5, nullptr, nullptr, 3);
    EXPECT_TRUE(avecGroupe->GroupeUtilisateurs->GetGroupeAdministrationDesigne());
}

TEST_F(BaseXiUTI, LesRequetesPortentSurLesTablesDeLaBase) {
    ASSERT_NE(Base->RequetesVisuFamilleBU, nullptr);
    // The query object must hold the base's own table, by address: one built on another table
    // would not see the articles created through the base.
    EXPECT_EQ(Base->RequetesVisuFamilleBU->GetRelations(), Base->RelationFamilleBU);
    ASSERT_NE(Base->RequetesVisuServeurSecondaire, nullptr);
    EXPECT_EQ(Base->RequetesVisuServeurSecondaire->GetServeursSecondaires(),
              Base->ServeurSecondaire);
    ASSERT_NE(Base->RequetesVisuUtilisateur, nullptr);
    EXPECT_EQ(Base->RequetesVisuUtilisateur->GetSourcesIdentifiants(), Base->IdSourceIdentifiant);
    // For these two, the test checks just that the base has created them.
    EXPECT_NE(Base->RequetesUtilisateur, nullptr);
    EXPECT_NE(Base->RequetesVisuServeurDonnees, nullptr);
}

}  // namespace
}  // namespace vx::tests
