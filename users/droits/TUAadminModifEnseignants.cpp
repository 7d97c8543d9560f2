#include "users/droits/TUAadminModifEnseignants.h"

#include <iterator>

namespace vx {
namespace {

// In the order of the enumeration.
const TypeEntreeArbreDroits kEntrees[] = {
    {TUAadminModifEnseignants_RS_Enseignants, -1},
    {TUAadminModifEnseignants_RS_Creer, 14},
    {TUAadminModifEnseignants_RS_Modifier, 16},
    {TUAadminModifEnseignants_RS_Supprimer, 15},
    {TUAadminModifEnseignants_RS_ReinitialiserMotsDePasse, 17},
    {TUAadminModifEnseignants_RS_ApportDepassable, 18},
    {TUAadminModifEnseignants_RS_Personnels, -1},
    {TUAadminModifEnseignants_RS_VoirGererPersonnel, 19},
};
static_assert(std::size(kEntrees) == TUAMEns_Ens_VoirGererPersonnel + 1);

// The administration tree: the same entries but the password reset.
constexpr TypeUA_Modif_Ens kAdministration[] = {
    TUAMEns__Ens_Enseignant,
    TUAMEns_Ens_Creer,
    TUAMEns_Ens_Modif,
    TUAMEns_Ens_Suppr,
    TUAMEns_Ens_ApportDepassable,
    TUAMEns__Ens_Personnel,
    TUAMEns_Ens_VoirGererPersonnel,
};
static_assert(std::size(kAdministration) == TUAAEns_Ens_VoirGererPersonnel + 1);

}  // namespace

std::span<const TypeEntreeArbreDroits> EntreesArbre(std::type_identity<TypeUA_Modif_Ens>) {
    return kEntrees;
}

std::span<const TypeUA_Modif_Ens> EntreesArbre(std::type_identity<TypeUA_Admin_Ens>) {
    return kAdministration;
}

}  // namespace vx
