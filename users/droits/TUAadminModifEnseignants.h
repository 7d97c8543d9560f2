#pragma once
// The teachers' entries of the two small rights trees of the profiles
// screens: one for modification profiles, one for administration profiles
// (which has no password reset). Entries whose name holds a double
// underscore are headings: no text of their own in a field, no right.

#include <cstdint>
#include <span>
#include <type_traits>

#include "foundation/core/ChaineRessource.h"
#include "users/droits/ArbresDroitsAdministration.h"

namespace vx {

VX_RESOURCESTRING(TUAadminModifEnseignants_RS_Enseignants, u"Enseignants");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_Creer, u"Créer des enseignants");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_Modifier, u"Modifier des enseignants");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_Supprimer, u"Supprimer des enseignants");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_ReinitialiserMotsDePasse,
                  u"Réinitialiser les mots de passe des enseignants");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_ApportDepassable,
                  u"Autoriser le dépassement de l'apport d'un professeur");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_Personnels, u"Personnels");
VX_RESOURCESTRING(TUAadminModifEnseignants_RS_VoirGererPersonnel, u"Afficher l'onglet Personnels");

enum TypeUA_Modif_Ens : std::uint8_t {
    TUAMEns__Ens_Enseignant,
    TUAMEns_Ens_Creer,
    TUAMEns_Ens_Modif,
    TUAMEns_Ens_Suppr,
    TUAMEns_Ens_Raz_mdp,
    TUAMEns_Ens_ApportDepassable,
    TUAMEns__Ens_Personnel,
    TUAMEns_Ens_VoirGererPersonnel,
};

enum TypeUA_Admin_Ens : std::uint8_t {
    TUAAEns__Ens_Enseignant,
    TUAAEns_Ens_Creer,
    TUAAEns_Ens_Modif,
    TUAAEns_Ens_Suppr,
    TUAAEns_Ens_ApportDepassable,
    TUAAEns__Ens_Personnel,
    TUAAEns_Ens_VoirGererPersonnel,
};

// The page's entries, read by the operations of ArbresDroitsAdministration.h
// (Libelle, LireDans, EcrireDans, EnModif).
std::span<const TypeEntreeArbreDroits> EntreesArbre(std::type_identity<TypeUA_Modif_Ens>);
std::span<const TypeUA_Modif_Ens> EntreesArbre(std::type_identity<TypeUA_Admin_Ens>);

}  // namespace vx
