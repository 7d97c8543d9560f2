#pragma once
// The test server with user sessions (--sessions-utilisateurs 1) and the
// console's copy of its users database bound: every call carries the
// remembered login token and runs, on the server, as that token's session.
// SetUp opens a session for an ident that names no user of the base (no
// security rights), so that the tests may fill the base first; EnSessionDe
// then makes the next calls run as one user's session. Passwords are not
// part of that filling: the server sets them only for the session's own
// user or one its rights let it manage (a super administrator's session).
//
//   class MonTest : public TestServeurEssaiBaseUtilisateursAvecSessions {};
//   TEST_F(MonTest, ...) {
//       ...create users through S<IServiceUtilisateur>(), Synchroniser()...
//       EnSessionDe(IdentDe(n));
//       S<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(...);
//   }

#include <string>
#include <vector>

#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceSessionsEssai.vxd.h"
#include "users/jeton/GestionDonneesAnnexesJetonsLogin.h"
#include "users/login/InfosLogin.h"

namespace vx::essai {

// An ident no user of the test base holds.
inline constexpr std::uint32_t kIdentSansUtilisateurEssai = 900000;

class TestServeurEssaiBaseUtilisateursAvecSessions : public TestServeurEssaiBaseUtilisateurs {
protected:
    void SetUp() override {
        DeclarerGestionDonneesAnnexesJetonsLogin();
        // The server's handler, read by the client, remembers the token here.
        TSingletonDictionnaireExtensions::AjouterExtensions({IMemorisationJetonLogin::IID},
                                                            Memorisation.get());
        TestServeurEssaiBaseUtilisateurs::SetUp();
        if (HasFatalFailure()) return;
        EnSessionDe(kIdentSansUtilisateurEssai);
    }
    void TearDown() override {
        TestServeurEssaiBaseUtilisateurs::TearDown();
        TSingletonDictionnaireExtensions::SupprimerExtension(IMemorisationJetonLogin::IID);
    }
    std::vector<std::string> OptionsServeur() const override {
        return {"--sessions-utilisateurs", "1"};
    }

    // The next calls run as a new session of the user AIdent.
    void EnSessionDe(std::uint32_t AIdent) {
        RefPtr<IServiceSessionsEssai> sessions = Service<IServiceSessionsEssai>();
        ASSERT_TRUE(sessions);
        Memorisation->Memoriser(sessions->OuvrirSession(AIdent));
    }
    // The ident of the copy's user ANumero.
    std::uint32_t IdentDe(std::uint32_t ANumero) {
        TypeUtilisateur u;
        B().Utilisateur->LireExistant(ANumero, u);
        return u.Ident;
    }

    RefPtr<IMemorisationJetonLogin> Memorisation = Creer<TMemorisationJetonLogin>(0);
};

}  // namespace vx::essai
