// A client without the channels' key file reaches the test server's
// services by logging in, as a console reaches a real server: before the
// login it is handed only what lets it log in, and the login both keys its
// channel and grants it the server's services.

#include <gtest/gtest.h>

#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"
#include "testing/serveur_essai/clients/LoginServeurEssai.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

class LoginCanalEssai : public ::testing::TestWithParam<TransportEssai>,
                        protected AvecBouclePropre,
                        protected TConnexionServeurEssai {
protected:
    void SetUp() override { Connecter(Attente, GetParam(), {}, false); }
    void TearDown() override { Deconnecter(); }

    // The test service answers: the channel carries calls under its key.
    void VerifierServiceEssaiRepond() {
        RefPtr<IServiceEssai> essai = Service<IServiceEssai>();
        ASSERT_TRUE(essai) << "the test service was not handed out";
        std::int64_t grand = 21;
        TypeEssaiFiche fiche;
        EXPECT_EQ(essai->Echo(u"abc", 7, 1.5, grand, fiche), u"cba");
        EXPECT_EQ(grand, 42);
    }
};

TEST_P(LoginCanalEssai, SansLoginSeulLAuthentificationEstOfferte) {
    EXPECT_TRUE(Service<IServiceASAuthentification>());
    EXPECT_FALSE(Service<IServiceEssai>());
    // The one-way companion needs the key: it comes with the login.
    EXPECT_FALSE(Service<IServiceASAuthentificationAsync>());
}

TEST_P(LoginCanalEssai, UnLoginOuvreLesServicesDuServeur) {
    const LoginEssai l = SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe");
    ASSERT_TRUE(l.Connecte) << Utf16VersUtf8(l.Refus);
    EXPECT_EQ(l.Reponse.IdentUtilisateur, 513u);
    VerifierServiceEssaiRepond();
    EXPECT_TRUE(Service<IServiceASAuthentificationAsync>());
}

TEST_P(LoginCanalEssai, UneAuthentificationSansLoginNOuvreRien) {
    // "lecteur" is authenticated (the channel is keyed) but may not log in:
    // the channel grants nothing.
    const RefPtr<IServiceASAuthentification> as = Service<IServiceASAuthentification>();
    const Connexion c = SAuthentifierSurCanal(*Distant, *as, u"lecteur", u"Lecteur-mot-de-passe");
    ASSERT_FALSE(c.Reponse.empty());
    TGUID jeton;
    String refus;
    EXPECT_THROW(as->SeLoguer(c.Opaques, jeton, refus), ESANonAutorise);
    ReactiverProxies(*Distant);
    EXPECT_FALSE(Service<IServiceEssai>());
    // The channel still carries the login of another user under its key.
    const LoginEssai l = SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe");
    ASSERT_TRUE(l.Connecte) << Utf16VersUtf8(l.Refus);
    VerifierServiceEssaiRepond();
}

TEST_P(LoginCanalEssai, UnClientQuiNeChangePasDeCleEstCoupe) {
    // The server keys the channel with the answer's secret: a client that
    // keeps the old key cannot be read any more, and loses the channel.
    const RefPtr<IServiceASAuthentification> as = Service<IServiceASAuthentification>();
    const Connexion c = SAuthentifier(*as, u"essai", u"Essai-mot-de-passe");
    ASSERT_FALSE(c.Reponse.empty());
    ChiffrerCanal(Distant.get(), OctetsAleatoires(16));
    TGUID jeton;
    String refus;
    EXPECT_ANY_THROW(as->SeLoguer(c.Opaques, jeton, refus));
    AttendreQue([&] { return PairDistant() == nullptr; });
    EXPECT_FALSE(PairDistant()) << "the channel stayed open";
}

INSTANTIATE_TEST_SUITE_P(Transports, LoginCanalEssai,
                         ::testing::Values(TransportEssai::Tube, TransportEssai::Tcp),
                         [](const auto& AInfo) {
                             return AInfo.param == TransportEssai::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::essai
