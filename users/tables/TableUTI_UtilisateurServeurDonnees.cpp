#include "users/tables/TableUTI_UtilisateurServeurDonnees.h"

namespace vx {

TXiUtilisateurServeurDonnees_Base::TXiUtilisateurServeurDonnees_Base(
    TXiServeurDonnees* AServeursDonnees)
    : FServeursDonnees(AServeursDonnees) {
    FIndexIdentifiant = CreerIndex(true, {u"Identifiant"});
    FIndexServeurDonnees = CreerIndex(false, {u"NumeroServeurDonnees"});
}

void TXiUtilisateurServeurDonnees_Base::FinDeclarationReferences(std::int32_t ARang) {
    TXiClientServeur<TypeUtilisateurServeurDonnees>::FinDeclarationReferences(ARang);
    DeclarerReferences(u"NumeroServeurDonnees", FServeursDonnees, false);
}

}  // namespace vx
