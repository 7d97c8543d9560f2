// The rights trees of the profiles screens as one form: the administration
// trees are the modification trees less the password resets, headings set
// no right even when every field is True, and a value past a tree's end is
// no entry.

#include <gtest/gtest.h>

#include <vector>

#include "users/droits/TUAadminModifEnseignants.h"
#include "users/droits/TUAadminModifEtudiants.h"

namespace vx::tests {
namespace {

template <class A>
auto ArbreEnModif(A ADernier) {
    std::vector<decltype(EnModif(ADernier))> r;
    for (int a = 0; a <= ADernier; ++a) r.push_back(EnModif(static_cast<A>(a)));
    return r;
}

TEST(ArbresDroitsAdministration, LAdministrationSansLesReinitialisations) {
    EXPECT_EQ(
        ArbreEnModif(TUAAEns_Ens_VoirGererPersonnel),
        (std::vector<TypeUA_Modif_Ens>{
            TUAMEns__Ens_Enseignant, TUAMEns_Ens_Creer, TUAMEns_Ens_Modif, TUAMEns_Ens_Suppr,
            TUAMEns_Ens_ApportDepassable, TUAMEns__Ens_Personnel, TUAMEns_Ens_VoirGererPersonnel}));
    EXPECT_EQ(ArbreEnModif(TUAAEtu_Par_Suppr),
              (std::vector<TypeUA_Modif_Etu>{TUAMEtu__Etu, TUAMEtu_Etu_Creer, TUAMEtu_Etu_Modif,
                                             TUAMEtu_Etu_Suppr, TUAMEtu__Org, TUAMEtu_Fin_Consulter,
                                             TUAMEtu_Fin_Editer, TUAMEtu__Par, TUAMEtu_Par_Creer,
                                             TUAMEtu_Par_Modif, TUAMEtu_Par_Suppr}));
}

TEST(ArbresDroitsAdministration, UnTitreNeLitAucunDroit) {
    TypeDroitsFonctionnelsAdmin tous;
    tous.Champs.fill(true);
    EXPECT_FALSE(LireDans(TUAMEns__Ens_Personnel, tous));
    EXPECT_FALSE(LireDans(TUAMEtu__Par, tous));
    EXPECT_FALSE(LireDans(TUAAEtu__Org, tous));
    EXPECT_TRUE(LireDans(TUAAEtu_Fin_Editer, tous));
}

TEST(ArbresDroitsAdministration, AuDelaDeLArbreAucuneEntree) {
    const auto ens = static_cast<TypeUA_Modif_Ens>(TUAMEns_Ens_VoirGererPersonnel + 1);
    const auto etu = static_cast<TypeUA_Modif_Etu>(TUAMEtu_Par_Raz_mdp + 1);
    EXPECT_EQ(Libelle(ens), u"");
    EXPECT_EQ(Libelle(etu), u"");
    TypeDroitsFonctionnelsAdmin tous;
    tous.Champs.fill(true);
    EXPECT_FALSE(LireDans(ens, tous));
    EXPECT_FALSE(LireDans(etu, tous));
    TypeDroitsFonctionnelsAdmin aucun;
    EcrireDans(ens, aucun, true);
    EcrireDans(etu, aucun, true);
    EXPECT_EQ(aucun, TypeDroitsFonctionnelsAdmin{});
    // An administration value past the end stands for the first heading.
    EXPECT_EQ(EnModif(static_cast<TypeUA_Admin_Ens>(TUAAEns_Ens_VoirGererPersonnel + 1)),
              TUAMEns__Ens_Enseignant);
    EXPECT_EQ(EnModif(static_cast<TypeUA_Admin_Etu>(TUAAEtu_Par_Suppr + 1)), TUAMEtu__Etu);
    EXPECT_EQ(Libelle(static_cast<TypeUA_Admin_Etu>(TUAAEtu_Par_Suppr + 1)), u"Étudiants");
}

}  // namespace
}  // namespace vx::tests
