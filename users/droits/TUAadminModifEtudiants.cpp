#include "users/droits/TUAadminModifEtudiants.h"

#include <iterator>

namespace vx {
namespace {

constexpr std::int32_t kChampConsulterFinancements = 103;

// In the order of the enumeration. Entering bodies and fundings implies
// consulting them.
const TypeEntreeArbreDroits kEntrees[] = {
    {TUAadminModifEtudiants_RS_Etudiants, -1},
    {TUAadminModifEtudiants_RS_CreerEtudiants, 26},
    {TUAadminModifEtudiants_RS_ModifierEtudiants, 28},
    {TUAadminModifEtudiants_RS_SupprimerEtudiants, 27},
    {TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseEtudiants, 29},
    {TUAadminModifEtudiants_RS_Organismes, -1},
    {TUAadminModifEtudiants_RS_ConsulterFinancements, kChampConsulterFinancements},
    {TUAadminModifEtudiants_RS_SaisirFinancements, 104, kChampConsulterFinancements},
    {TUAadminModifEtudiants_RS_Parents, -1},
    {TUAadminModifEtudiants_RS_CreerParents, 61},
    {TUAadminModifEtudiants_RS_ModifierParents, 63},
    {TUAadminModifEtudiants_RS_SupprimerParents, 62},
    {TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseParents, 64},
};
static_assert(std::size(kEntrees) == TUAMEtu_Par_Raz_mdp + 1);

// The administration tree: the same entries but the password resets.
constexpr TypeUA_Modif_Etu kAdministration[] = {
    TUAMEtu__Etu,      TUAMEtu_Etu_Creer,     TUAMEtu_Etu_Modif,  TUAMEtu_Etu_Suppr,
    TUAMEtu__Org,      TUAMEtu_Fin_Consulter, TUAMEtu_Fin_Editer, TUAMEtu__Par,
    TUAMEtu_Par_Creer, TUAMEtu_Par_Modif,     TUAMEtu_Par_Suppr,
};
static_assert(std::size(kAdministration) == TUAAEtu_Par_Suppr + 1);

}  // namespace

std::span<const TypeEntreeArbreDroits> EntreesArbre(std::type_identity<TypeUA_Modif_Etu>) {
    return kEntrees;
}

std::span<const TypeUA_Modif_Etu> EntreesArbre(std::type_identity<TypeUA_Admin_Etu>) {
    return kAdministration;
}

}  // namespace vx
