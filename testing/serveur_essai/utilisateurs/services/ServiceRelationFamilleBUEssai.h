#pragma once
// The test server's double of IServiceRelationFamilleBU: which sub-family an
// element (a user, a group: its kind and number) belongs to, in the
// RelationFamilleBU table of the server's users database, one transaction
// per call:
//   Creer                        the relation; its family is its
//                                sub-family's;
//   Supprimer, SupprimerTableau  the relations by number.
// A sub-family that does not exist raises "Article inexistant"; the arrays
// go as their option says (DoubleBaseUtilisateursEssai.h).

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"

namespace vx::essai {

class TServiceRelationFamilleBUEssai
    : public Implements<TObjetInterfacable, IServiceRelationFamilleBU>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceRelationFamilleBUEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    // The relation's family is its sub-family's.
    void Creer(TypeGenreFamilleBU AGenre, std::uint32_t AElement, std::uint32_t ASousFamille,
               std::uint32_t& ANumeroCree) override;
    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace vx::essai
