#include <gtest/gtest.h>

#include "platform/http/Winhttp.h"
#include "platform/http/WinhttpEntetes.h"

namespace vx::plateforme::winhttp {
namespace {

TEST(WinhttpEntetes, SchemasOffertsEtPremierSchema) {
    struct Cas {
        const char* Entetes;
        std::uint32_t Supportes;
        std::uint32_t Premier;
    } cas[] = {
        {"Proxy-Authenticate: Basic realm=\"p\"\r\n", WINHTTP_AUTH_SCHEME_BASIC,
         WINHTTP_AUTH_SCHEME_BASIC},
        // A comma inside a quoted parameter splits nothing; parameters are
        // not schemes.
        {"Proxy-Authenticate: Digest realm=\"a, Basic\", nonce=\"n\", Basic realm=\"b\"\r\n",
         WINHTTP_AUTH_SCHEME_DIGEST | WINHTTP_AUTH_SCHEME_BASIC, WINHTTP_AUTH_SCHEME_DIGEST},
        {"Proxy-Authenticate: NTLM\r\nproxy-authenticate: negotiate abc==\r\n",
         WINHTTP_AUTH_SCHEME_NTLM | WINHTTP_AUTH_SCHEME_NEGOTIATE, WINHTTP_AUTH_SCHEME_NTLM},
        // Unknown schemes are skipped, a parameter with blanks before '=' too.
        {"Proxy-Authenticate: Bearer x, realm = \"r\", Passport1.4 a=1\r\n",
         WINHTTP_AUTH_SCHEME_PASSPORT, WINHTTP_AUTH_SCHEME_PASSPORT},
        {"WWW-Authenticate: Basic realm=\"s\"\r\n", 0, 0},
        {"Proxy-Authenticate: \r\n", 0, 0},
    };
    for (const Cas& c : cas) {
        const BlocEntetes b =
            LireBlocEntetes(std::string("HTTP/1.1 407 Refus\r\n") + c.Entetes + "\r\n");
        const SchemasAuth s = LireSchemasAuth(b, "Proxy-Authenticate");
        EXPECT_EQ(s.Supportes, c.Supportes) << c.Entetes;
        EXPECT_EQ(s.Premier, c.Premier) << c.Entetes;
    }
}

TEST(WinhttpEntetes, LeDernierBlocEstLaReponse) {
    BlocEntetes b;
    for (const char* ligne : {"HTTP/1.1 200 Connection established\r\n", "\r\n",
                              "HTTP/1.0 407 Proxy Auth Req\r\n", "Server: squid/2.7\r\n",
                              "X-Plie: debut\r\n", "\t suite \r\n", "sans deux points\n", "\r\n"})
        AjouterLigneEntete(b, ligne);
    EXPECT_EQ(b.Version, "HTTP/1.0");
    EXPECT_EQ(b.Statut, "407");
    EXPECT_EQ(b.TexteStatut, "Proxy Auth Req");
    ASSERT_EQ(b.Entetes.size(), 2u);
    EXPECT_EQ(*ValeurEntete(b, "x-plie"), "debut suite");
    EXPECT_EQ(ValeurEntete(b, "Server", 1), nullptr);
    EXPECT_EQ(b.Brut,
              "HTTP/1.0 407 Proxy Auth Req\r\nServer: squid/2.7\r\nX-Plie: debut\r\n\t suite \r\n"
              "sans deux points\r\n\r\n");
}

}  // namespace
}  // namespace vx::plateforme::winhttp
