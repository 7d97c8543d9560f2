#pragma once
// The verbs of the tests of users' families over the test server's users
// database: families of users and their headings created, a user put
// under a heading.
//
//   class MonTest : public AvecRubriquesEssai<TestServeurEssaiBaseUtilisateurs> {};
//   TEST_F(MonTest, ...) {
//       const std::uint32_t classes = Famille(u"Classes");
//       Relier(martin, Rubrique(u"Seconde", classes));
//   }

#include <cstdint>

#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "users/services/ServiceFamilleBU.vxd.h"
#include "users/services/ServiceRelationFamilleBU.vxd.h"
#include "users/services/ServiceSousFamilleBU.vxd.h"

namespace vx::essai {

// TBase: TestServeurEssaiBaseUtilisateurs or one derived from it.
template <class TBase>
class AvecRubriquesEssai : public TBase {
protected:
    // A family of users.
    std::uint32_t Famille(const String& ANom) {
        std::uint32_t n = 0;
        this->template S<IServiceFamilleBU>()->Creer(ANom, {GFBU_Utilisateur}, n);
        return n;
    }
    std::uint32_t Rubrique(const String& ANom, std::uint32_t AFamille) {
        std::uint32_t n = 0;
        this->template S<IServiceSousFamilleBU>()->Creer(ANom, AFamille, n);
        return n;
    }
    void Relier(std::uint32_t AUtilisateur, std::uint32_t ARubrique) {
        std::uint32_t n = 0;
        this->template S<IServiceRelationFamilleBU>()->Creer(GFBU_Utilisateur, AUtilisateur,
                                                             ARubrique, n);
    }
};

}  // namespace vx::essai
