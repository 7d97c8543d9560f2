#pragma once
// The students' entries of the two small rights trees of the profiles
// screens (students, bodies and fundings, parents): one for modification
// profiles, one for administration profiles (which has no password
// resets). Entries whose name holds a double underscore are headings.

#include <cstdint>
#include <span>
#include <type_traits>

#include "foundation/core/ChaineRessource.h"
#include "users/droits/ArbresDroitsAdministration.h"

namespace vx {

VX_RESOURCESTRING(TUAadminModifEtudiants_RS_Etudiants, u"Étudiants");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_CreerEtudiants, u"Créer des étudiants");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_ModifierEtudiants, u"Modifier des étudiants");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_SupprimerEtudiants, u"Supprimer des étudiants");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseEtudiants,
                  u"Réinitialiser les mots de passe des étudiants");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_Organismes, u"Organismes et financements");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_ConsulterFinancements,
                  u"Consulter les organismes et les financements");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_SaisirFinancements,
                  u"Saisir les organismes et financements");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_Parents, u"Parents");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_CreerParents, u"Créer des parents");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_ModifierParents, u"Modifier des parents");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_SupprimerParents, u"Supprimer des parents");
VX_RESOURCESTRING(TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseParents,
                  u"Réinitialiser les mots de passe des parents");

enum TypeUA_Modif_Etu : std::uint8_t {
    TUAMEtu__Etu,
    TUAMEtu_Etu_Creer,
    TUAMEtu_Etu_Modif,
    TUAMEtu_Etu_Suppr,
    TUAMEtu_Etu_Raz_mdp,
    TUAMEtu__Org,
    TUAMEtu_Fin_Consulter,
    TUAMEtu_Fin_Editer,
    TUAMEtu__Par,
    TUAMEtu_Par_Creer,
    TUAMEtu_Par_Modif,
    TUAMEtu_Par_Suppr,
    TUAMEtu_Par_Raz_mdp,
};

enum TypeUA_Admin_Etu : std::uint8_t {
    TUAAEtu__Etu,
    TUAAEtu_Etu_Creer,
    TUAAEtu_Etu_Modif,
    TUAAEtu_Etu_Suppr,
    TUAAEtu__Org,
    TUAAEtu_Fin_Consulter,
    TUAAEtu_Fin_Editer,
    TUAAEtu__Par,
    TUAAEtu_Par_Creer,
    TUAAEtu_Par_Modif,
    TUAAEtu_Par_Suppr,
};

// The page's entries, read by the operations of ArbresDroitsAdministration.h
// (Libelle, LireDans, EcrireDans, EnModif).
// Entering bodies and fundings implies consulting them: True on
// TUAMEtu_Fin_Editer also sets the consultation field.
std::span<const TypeEntreeArbreDroits> EntreesArbre(std::type_identity<TypeUA_Modif_Etu>);
std::span<const TypeUA_Modif_Etu> EntreesArbre(std::type_identity<TypeUA_Admin_Etu>);

}  // namespace vx
