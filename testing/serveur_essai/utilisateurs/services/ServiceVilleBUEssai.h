#pragma once
// The test server's double of IServiceVilleBU: the towns of the users'
// addresses, in the VilleBU table of the server's users database, as
// ServiceLieuBUEssai.h says:
//   Creer (name)              a town; its number is answered;
//   ModifierNom (number, name)
//   Supprimer (number)        refused while a user points to it;
//   SupprimerTableau (numbers, option)
// A missing number raises "Article inexistant".

#include "testing/serveur_essai/utilisateurs/services/ServiceLieuBUEssai.h"
#include "users/services/ServiceVilleBU.vxd.h"

namespace vx::essai {

class TServiceVilleBUEssai : public TServiceLieuBUEssai<IServiceVilleBU, TypeVilleBU> {
public:
    explicit TServiceVilleBUEssai(TBaseUtilisateursEssai& ABase)
        : TServiceLieuBUEssai(ABase, ABase.Base().VilleBU) {}
};

}  // namespace vx::essai
