#pragma once
// The test server's double of IServicePaysBU: the countries of the users'
// addresses (the PaysBU table of the server's users database), one
// transaction per call:
//   Creer (name, nationality, code)  a country; its number is answered;
//   ModifierNom, ModifierNationalite, ModifierCode
//                                    that field;
//   Supprimer, SupprimerTableau      the country; one a user points to is
//                                    refused ("Tentative de suppression d'un
//                                    article référencé").
// A missing number raises "Article inexistant"; the arrays go as their
// option says (DoubleBaseUtilisateursEssai.h).

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServicePaysBU.vxd.h"

namespace vx::essai {

class TServicePaysBUEssai : public Implements<TObjetInterfacable, IServicePaysBU>,
                            TDoubleBaseUtilisateursEssai {
public:
    explicit TServicePaysBUEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(const String& ANom, const String& ANationalite, const String& ACode,
               std::uint32_t& ANumeroCree) override;
    void ModifierNom(std::uint32_t ANumero, const String& A) override;
    void ModifierNationalite(std::uint32_t ANumero, const String& A) override;
    void ModifierCode(std::uint32_t ANumero, const String& A) override;
    void Supprimer(std::uint32_t ANumero) override;
    RefPtr<IResultat> SupprimerTableau(const TypeTableauNumeros& ANumeros,
                                       TypeOptionOperationTableau AOption) override;

private:
    template <class F>
    void Modifier(std::uint32_t ANumero, F AChanger);
};

}  // namespace vx::essai
