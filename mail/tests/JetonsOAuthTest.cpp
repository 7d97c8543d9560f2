// The OAuth 2.0 pieces that need no peer: form encoding, the PKCE texts,
// and the reading of token answers.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "mail/oauth/JetonsOAuth.h"
#include "testing/TickCountManuel.h"

namespace vx {
namespace {

Octets O(const std::string& A) {
    return Octets(A.begin(), A.end());
}

TEST(JetonsOAuth, EncodageDeFormulaire) {
    EXPECT_EQ(JetonsOAuth::EncoderFormulaire(u"a b&c=d/é~*"), u"a+b%26c%3Dd%2F%C3%A9~*");
    EXPECT_EQ(JetonsOAuth::EncoderFormulaire(u"urn:ietf:params:oauth:grant-type:device_code"),
              u"urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Adevice_code");
    String corps = u"grant_type=refresh_token";
    JetonsOAuth::AjouterParametre(corps, u"client_secret", u"");
    JetonsOAuth::AjouterParametre(corps, u"client_id", u"id 1");
    EXPECT_EQ(corps, u"grant_type=refresh_token&client_id=id+1");
}

TEST(JetonsOAuth, VerificateurEtDefiPkce) {
    // RFC 7636, appendix B.
    EXPECT_EQ(JetonsOAuth::DefiPkce(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    std::set<String> vus;
    for (int i = 0; i < 5; ++i) {
        const String v = JetonsOAuth::VerificateurPkce();
        EXPECT_TRUE(std::regex_match(Utf16VersUtf8(v), std::regex("[A-Za-z0-9_-]{43}")));
        vus.insert(v);
    }
    EXPECT_EQ(vus.size(), 5u);
    EXPECT_TRUE(std::regex_match(Utf16VersUtf8(JetonsOAuth::EtatAleatoire()),
                                 std::regex("[A-Za-z0-9_-]{14}")));
    EXPECT_EQ(JetonsOAuth::Base64Url({0xFB, 0xFF}), u"-_8");
}

TEST(JetonsOAuth, LectureDUneReponseDeJeton) {
    struct Cas {
        const char* Statut;
        const char* Type;
        const char* Corps;
        bool Premiere;
        const char16_t* Message;  // nullptr: accepted
    };
    const Cas cas[] = {
        {"200", "application/json; charset=utf-8",
         R"({"access_token":"A","expires_in":3600,"refresh_token":"R"})", true, nullptr},
        {"200", "Application/JSON", R"({"access_token":"A","expires_in":"60"})", false, nullptr},
        {"400", "application/json", R"({"error":"invalid_grant"})", false,
         u"Rejet de la demande de jeton (code 400, Bad Request). Message du serveur :\r\n"
         u"{\"error\":\"invalid_grant\"}"},
        {"200", "text/html", "<html/>", false,
         u"Le serveur a répondu avec le type média text/html et non application/json."},
        {"200", "application/json", R"({"access_token":"A","expires_in":60})", true,
         u"La réponse du serveur ne contient pas le paramètre \"refresh_token\" :\r\n"
         u"{\"access_token\":\"A\",\"expires_in\":60}"},
        {"200", "application/json", R"({"expires_in":60})", false,
         u"La réponse du serveur ne contient pas le paramètre \"access_token\" :\r\n"
         u"{\"expires_in\":60}"},
        {"200", "application/json", R"({"access_token":"A","expires_in":"bientôt"})", false,
         u"La réponse du serveur ne contient pas le paramètre \"expires_in\" :\r\n"
         u"{\"access_token\":\"A\",\"expires_in\":\"bientôt\"}"},
        {"200", "application/json", "pas du JSON", false,
         u"La réponse du serveur ne contient pas le paramètre \"access_token\" :\r\npas du JSON"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Corps);
        try {
            const auto jetons =
                JetonsOAuth::InterpreterReponse(Utf8VersUtf16(c.Statut), u"Bad Request",
                                                Utf8VersUtf16(c.Type), O(c.Corps), c.Premiere);
            EXPECT_EQ(c.Message, nullptr);
            EXPECT_EQ(jetons.JetonAcces, u"A");
        } catch (const Exception& e) {
            ASSERT_NE(c.Message, nullptr) << Utf16VersUtf8(e.Message());
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

TEST(JetonsOAuth, UneActualisationSansJetonDActualisationGardeLAncien) {
    tests::TTickCountManuel horloge(1000000);
    TypeConfigOAuthSmtp oauth = kConfigOAuthSmtpParDefaut;
    oauth.JetonActualisation = TypeMotDePasseChiffre::Create(u"ancien");
    JetonsOAuth::StockerJetons(
        JetonsOAuth::InterpreterReponse(u"200", u"OK", u"application/json",
                                        O(R"({"access_token":"neuf","expires_in":120})"), false),
        oauth);
    EXPECT_TRUE(oauth.AvecJetons);
    EXPECT_EQ(oauth.JetonAcces.EnClair(), u"neuf");
    EXPECT_EQ(oauth.JetonActualisation.EnClair(), u"ancien");
    EXPECT_EQ(oauth.ExpirationJetonAcces, 1000000 + 120000);

    // The background refresh's reading, and its body with every parameter.
    TypeConfigOAuthSmtp autre = oauth;
    EXPECT_TRUE(JetonsOAuth::LireReponseActualisation(
        u"200", u"application/json",
        O(R"({"access_token":"B","expires_in":10,"refresh_token":"C"})"), autre));
    EXPECT_EQ(autre.JetonActualisation.EnClair(), u"C");
    EXPECT_EQ(autre.ExpirationJetonAcces, 1000000 + 10000);
    EXPECT_FALSE(JetonsOAuth::LireReponseActualisation(u"401", u"application/json",
                                                       O(R"({"access_token":"B"})"), autre));
    oauth.IdClient = TypeLoginChiffre::Create(u"client");
    oauth.SecretClient = TypeMotDePasseChiffre::Create(u"");
    EXPECT_EQ(JetonsOAuth::CorpsActualisation(oauth),
              u"grant_type=refresh_token&client_id=client&client_secret=&refresh_token=ancien");
}

}  // namespace
}  // namespace vx
