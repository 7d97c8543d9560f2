#pragma once
// The test server's double of IServiceRegionBU: the regions of the users'
// addresses, in the RegionBU table of the server's users database, as
// ServiceLieuBUEssai.h says:
//   Creer (name)              a region; its number is answered;
//   ModifierNom (number, name)
//   Supprimer (number)        refused while a user points to it;
//   SupprimerTableau (numbers, option)
// A missing number raises "Article inexistant".

#include "testing/serveur_essai/utilisateurs/services/ServiceLieuBUEssai.h"
#include "users/services/ServiceRegionBU.vxd.h"

namespace vx::essai {

class TServiceRegionBUEssai : public TServiceLieuBUEssai<IServiceRegionBU, TypeRegionBU> {
public:
    explicit TServiceRegionBUEssai(TBaseUtilisateursEssai& ABase)
        : TServiceLieuBUEssai(ABase, ABase.Base().RegionBU) {}
};

}  // namespace vx::essai
