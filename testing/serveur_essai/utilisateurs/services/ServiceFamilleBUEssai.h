#pragma once
// The test server's double of IServiceFamilleBU: the families of the
// server's users database (the FamilleBU table), one transaction per call:
//   Creer                        a family of that name and kinds, a new GUID;
//   Recreer                      the family and its sub-families again, under
//                                the GUIDs they had;
//   ModifierNom, ModifierGenresTableau
//                                that field;
//   Supprimer, SupprimerTableau  the family with its sub-families and its
//                                relations.
// A missing number raises "Article inexistant"; the arrays go as their
// option says (DoubleBaseUtilisateursEssai.h).

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceFamilleBU.vxd.h"

namespace vx::essai {

class TServiceFamilleBUEssai : public Implements<TObjetInterfacable, IServiceFamilleBU>,
                               TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceFamilleBUEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(const String& ANom, const TypeGenresFamillesBU& AGenres,
               std::uint32_t& ANumeroCree) override;
    // The family and its sub-families again, under the GUIDs they had.
    void Recreer(const TypeNomEtGUID& AFamille, const TypeTableauNomEtGUID& ASousFamilles,
                 const TypeGenresFamillesBU& AGenres, std::uint32_t& ANumeroCree) override;
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override;
    RefPtr<IResultat> ModifierGenresTableau(const TypeTableauNumeros& ANumeros,
                                            const TypeGenresFamillesBU& AGenres,
                                            TypeOptionOperationTableau AOption) override;
    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;

private:
    std::uint32_t CreerFamille(const String& ANom, const TGUID& AGUID,
                               const TypeGenresFamillesBU& AGenres);
    // Its relations and sub-families go with it.
    void SupprimerFamille(std::uint32_t ANumero);
};

}  // namespace vx::essai
