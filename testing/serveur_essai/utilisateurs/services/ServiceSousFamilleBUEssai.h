#pragma once
// The test server's double of IServiceSousFamilleBU: the sub-families of
// the server's users database (the SousFamilleBU table), one transaction per
// call:
//   Creer, Recreer               a sub-family of that name in the family, under
//                                a new GUID or the one given;
//   ModifierNom                  its name;
//   Supprimer, SupprimerTableau  the sub-family with its relations.
// A missing number raises "Article inexistant"; a family that does not
// exist, "Erreur de référencement".

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"

namespace vx::essai {

class TServiceSousFamilleBUEssai : public Implements<TObjetInterfacable, IServiceSousFamilleBU>,
                                   TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceSousFamilleBUEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(const String& ANom, std::uint32_t AFamille, std::uint32_t& ANumeroCree) override;
    void Recreer(const String& ANom, const TGUID& AGUID, std::uint32_t AFamille,
                 std::uint32_t& ANumeroCree) override;
    void ModifierNom(std::uint32_t ANumero, const String& ANom) override;
    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;

private:
    // Its relations go with it.
    void SupprimerSousFamille(std::uint32_t ANumero);
};

}  // namespace vx::essai
