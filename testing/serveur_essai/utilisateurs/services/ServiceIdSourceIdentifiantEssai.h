#pragma once
// The test server's double of IServiceIdSourceIdentifiant: a user's
// identifier in an outside source (LDAP, CAS, WS-Federation, SAML), in the
// IdSourceIdentifiant table of the server's users database, one
// transaction per call:
//   Creer (user, source, identifier)     the entry; its number is answered;
//   Modifier (user, source, identifier)  the user's entry of that source;
//                                        "Article inexistant" when none;
//   Supprimer (number)                   the entry;
//   SupprimerIDSourceIdentifiantDesUtilisateurs
//                                        each user's entry of that source (a
//                                        user without one has nothing to lose).
// A user that does not exist is refused by the table's references.

#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "users/services/ServiceIdSourceIdentifiant.vxd.h"

namespace vx::essai {

class TServiceIdSourceIdentifiantEssai
    : public Implements<TObjetInterfacable, IServiceIdSourceIdentifiant>,
      TDoubleBaseUtilisateursEssai {
public:
    explicit TServiceIdSourceIdentifiantEssai(TBaseUtilisateursEssai& ABase)
        : TDoubleBaseUtilisateursEssai(ABase) {}

    void Creer(std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource,
               const TypeLoginChiffreV2& AIdentifiant, std::uint32_t& ANumeroCree) override;
    // The user's entry of that source; "Article inexistant" when none.
    void Modifier(std::uint32_t AUtilisateur, TypeSrcIdentifiant ASource,
                  const TypeLoginChiffreV2& AIdentifiant) override;
    void Supprimer(std::uint32_t ANumero) override;
    // A user without an entry of that source has nothing to lose.
    RefPtr<IResultat> SupprimerIDSourceIdentifiantDesUtilisateurs(
        const TypeTableauNumeros& AUtilisateurs, TypeSrcIdentifiant ASource,
        TypeOptionOperationTableau AOption) override;
};

}  // namespace vx::essai
