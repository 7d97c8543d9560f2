#pragma once
// The test server's IServiceASGestionUtilisateurs, on its users database:
//   RecupererOptionsGenerationMotDePasse  the base's password rules (minimum
//                                         length, kinds of characters);
//   CreerPremierSuperAdministrateur       the first super-administrator,
//                                         created in the users database (its
//                                         commands reach the clients' copies)
//                                         and made known to the
//                                         authentication, so that he may log
//                                         in at once; refused when a
//                                         super-administrator exists already
//                                         (in either), or when the login is
//                                         taken, with a message that says so.
// It is handed out to an authenticated client only: after a token login
// (local clients the pipe checked), or a super-administrator's.

#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"
#include "testing/serveur_essai/utilisateurs/services/DoubleBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/services/ServiceUtilisateurEssai.h"
#include "users/securite/ServiceAS_GestionUtilisateurs.vxd.h"

namespace vx::essai {

VX_RESOURCESTRING(ServiceASGestionUtilisateursEssai_RS_SuperAdministrateurExistant,
                  u"Un superadministrateur existe déjà sur ce serveur.");
VX_RESOURCESTRING(ServiceASGestionUtilisateursEssai_RS_LoginPris_S,
                  u"L'identifiant « %0:s » est déjà utilisé.");

class TServiceASGestionUtilisateursEssai
    : public Implements<TObjetInterfacable, IServiceASGestionUtilisateurs>,
      private TDoubleBaseUtilisateursEssai {
public:
    TServiceASGestionUtilisateursEssai(TBaseUtilisateursEssai& ABase,
                                       std::shared_ptr<TEtatAuthentificationEssai> AEtat);

    void RecupererOptionsGenerationMotDePasse(std::int32_t& ATailleMin,
                                              TypeOptionsGenerationMotDePasse& AOptions) override;
    void CreerPremierSuperAdministrateur(const String& ANom, const String& APrenom,
                                         const TypeLoginChiffreV2& ALogin,
                                         const TypeMotDePasseChiffreV2& AMotDePasse) override;

private:
    // The users database's own creation, once this service has checked.
    RefPtr<TServiceUtilisateurEssai> FUtilisateurs;
    std::shared_ptr<TEtatAuthentificationEssai> FEtat;
};

}  // namespace vx::essai
