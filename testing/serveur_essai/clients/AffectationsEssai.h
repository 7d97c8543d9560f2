#pragma once
// The verbs of the tests of assignments over the test server's users
// database: data servers, profiles and users created, users assigned, and a
// user's profile on a data server read back from the console's copy.
//
//   class MonTest : public AvecAffectationsEssai<TestServeurEssaiBaseUtilisateurs> {};
//   TEST_F(MonTest, ...) {
//       const std::uint32_t lycee = Planning(u"Lycée"), profs = Profil(u"Profs", GA_Modif);
//       const std::uint32_t martin = Utilisateur(u"Martin", u"martin", {FU_UtilisateurBase});
//       Affecter(lycee, martin, profs);
//       EXPECT_EQ(ProfilDe(martin, lycee), profs);
//   }

#include <cstdint>

#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {

// TBase: TestServeurEssaiBaseUtilisateurs or one derived from it.
template <class TBase>
class AvecAffectationsEssai : public TBase {
protected:
    std::uint32_t Planning(const String& ANom) {
        std::uint32_t n = 0;
        this->template S<IServiceServeurDonnees>()->Creer(ANom, false, n);
        return n;
    }
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre) {
        std::uint32_t n = 0;
        this->template S<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, {true, false}, {}, n);
        return n;
    }
    // "M." ANom "Jean".
    std::uint32_t Utilisateur(const String& ANom, const String& ALogin,
                              const TypeFonctionsUtilisateur& AFonctions) {
        std::uint32_t n = 0;
        this->template S<IServiceUtilisateur>()->Creer(
            u"M.", ANom, u"Jean", LoginEnEchange(TypeLoginChiffre::Create(ALogin)), AFonctions, n);
        return n;
    }
    void Affecter(std::uint32_t APlanning, std::uint32_t AUtilisateur, std::uint32_t AProfil) {
        std::uint32_t n = 0;
        this->template S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(
            APlanning, AUtilisateur, AProfil, n);
    }
    // The user's profile on the data server once the copy caught up, 0 for none.
    std::uint32_t ProfilDe(std::uint32_t AUtilisateur, std::uint32_t APlanning) {
        this->Synchroniser();
        TypeAffectationUtilisateur a;
        return this->B().AffectationUtilisateur->LireAffectation(AUtilisateur, APlanning, a) != 0
                   ? a.NumeroGroupeUtilisateurs
                   : 0;
    }
};

}  // namespace vx::essai
