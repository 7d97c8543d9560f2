// The users services of the test server called from another process, as
// the console calls a real server: the authentication exceptions cross the
// channel as themselves, and the console's secret exchange goes through.

#include <gtest/gtest.h>

#include "invocation/tests/ConnexionServeurEssai.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/LoginServeurEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/tests/AvecBouclePropre.h"
#include "users/tests/ConnexionEssai.h"

namespace vx::essai {
namespace {

class ServeurEssaiUtilisateursDistant : public ::testing::Test,
                                        protected AvecBouclePropre,
                                        protected TConnexionServeurEssai {
protected:
    void SetUp() override {
        Connecter(Attente, TransportEssai::Tube);
        if (HasFatalFailure()) return;
        AS = Service<IServiceASAuthentification>();
        ASSERT_TRUE(AS) << "the authentication service was not handed out";
    }
    void TearDown() override {
        AS = nullptr;
        Deconnecter();
    }
    RefPtr<IServiceASAuthentification> AS;
};

TEST_F(ServeurEssaiUtilisateursDistant, UneConnexionCompleteParLeTube) {
    const Connexion c = SAuthentifierSurCanal(*Distant, *AS, u"ESSAI", u"Essai-mot-de-passe");
    TypeReponseAuthentificationASUtilisateur r;
    ASSERT_TRUE(LireReponseAuthentificationAS(c.Reponse, r));
    EXPECT_EQ(r.IdentUtilisateur, 513u);
    EXPECT_EQ(r.SecretChiffrement.size(), 16u);
    TGUID jeton;
    String refus = u"x";
    EXPECT_TRUE(AS->SeLoguer(c.Opaques, jeton, refus));
    EXPECT_FALSE(jeton.EstNul());
    EXPECT_EQ(refus, u"");
}

TEST_F(ServeurEssaiUtilisateursDistant, LesRefusDAuthentificationArriventCommeEuxMemes) {
    // Raised by the server, both exceptions arrive with their class and
    // their message.
    tests::AttendreErreur<ESAEchecAuthentification>(
        [&] { SAuthentifierSurCanal(*Distant, *AS, u"inconnu", u"Essai-mot-de-passe"); },
        u"Identifiant ou mot de passe incorrect");
    const Connexion lecteur =
        SAuthentifierSurCanal(*Distant, *AS, u"lecteur", u"Lecteur-mot-de-passe");
    ASSERT_FALSE(lecteur.Reponse.empty());
    TGUID jeton;
    String refus;
    tests::AttendreErreur<ESANonAutorise>([&] { AS->SeLoguer(lecteur.Opaques, jeton, refus); },
                                          u"Vos droits sont insuffisants.");
    // A wrong password is an answer, not an exception: a refused login.
    const Connexion faux = SAuthentifierSurCanal(*Distant, *AS, u"essai", u"essai-mot-de-passe");
    EXPECT_TRUE(faux.Reponse.empty());
    EXPECT_FALSE(AS->SeLoguer(faux.Opaques, jeton, refus));
    EXPECT_EQ(refus, u"Identifiant ou mot de passe incorrect");
}

}  // namespace
}  // namespace vx::essai
