#include <gtest/gtest.h>

#include "http/proxy/AuthProxy.h"
#include "http/proxy/InfoProxyHttp.h"
#include "http/proxy/ProxyHttp.h"

namespace vx {
namespace {

TEST(ProxyHttp, ListesConstruitesEtRelues) {
    struct Cas {
        const char16_t* Http;
        const char16_t* Https;
        const char16_t* Texte;
        std::size_t Items;
    } cas[] = {
        {u"p:8080", u"q:8443", u"http=p:8080;https=q:8443", 2},
        {u"p:8080", u"p:8080", u"p:8080", 1},
        {u"p:8080", u"P:8080", u"http=p:8080;https=P:8080", 2},
        {u"p:8080", u"", u"http=p:8080", 1},
        {u"", u"q:8443", u"https=q:8443", 1},
        {u"", u"", u"", 0},
    };
    for (const Cas& c : cas) {
        const TypeProxiesHttp proxies = ConstruireProxiesHttp(c.Http, c.Https);
        ASSERT_EQ(proxies.size(), c.Items);
        EXPECT_EQ(ProxiesHttpEnChaine(proxies), c.Texte);
        EXPECT_EQ(ChaineEnProxiesHttp(c.Texte), proxies);
    }
}

TEST(ProxyHttp, LectureDUnTexteAvecSeparateursRepetes) {
    const TypeProxiesHttp proxies = ChaineEnProxiesHttp(u" a:1 ;; b:2 ");
    EXPECT_EQ(proxies, (TypeProxiesHttp{{u"", u"a:1"}, {u"", u"b:2"}}));
    EXPECT_EQ(ChaineEnProxyHttp(u"https=h:1=2"), (TypeProxyHttp{u"https", u"h:1=2"}));
    EXPECT_TRUE(ChaineEnProxiesHttp(u" ; ;").empty());
}

TEST(ProxyHttp, AdressePourUnProtocole) {
    const TypeProxiesHttp proxies = {{u"http", u"p:1"}, {u"", u"q:2"}};
    EXPECT_EQ(GetAdresseProxyPourProtocole(proxies, u"HTTPS"), u"q:2");
    EXPECT_EQ(GetAdresseProxyPourProtocole(proxies, u"Http"), u"p:1");
    EXPECT_EQ(GetAdresseProxyPourProtocole({{u"http", u"p:1"}}, u"https"), u"");
}

TEST(InfoProxyHttp, EgaliteExacte) {
    const TypeInfoProxyHttp a{WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"proxy:80", u"<local>"};
    TypeInfoProxyHttp b = a;
    EXPECT_TRUE(a == b);
    b.ServeurProxy = u"PROXY:80";
    EXPECT_TRUE(a != b);
    b = a;
    b.GenreConfig = WINHTTP_ACCESS_TYPE_NO_PROXY;
    EXPECT_TRUE(a != b);
    b = a;
    b.PasDeProxyPour = u"";
    EXPECT_TRUE(a != b);
}

TEST(AuthProxy, FusionDesDemandes) {
    TypeTabDemandesAuthProxy dest = {{u"Proxy:80", WINHTTP_AUTH_SCHEME_BASIC}};
    FusionnerTabDemandesAuthProxy(
        dest, {{u"proxy:80", WINHTTP_AUTH_SCHEME_DIGEST}, {u"other:3128", 1}, {u"other:3128", 8}});
    ASSERT_EQ(dest.size(), 3u);
    EXPECT_EQ(dest[0].Proxy, u"Proxy:80");
    EXPECT_EQ(dest[0].SchemaRetenu, WINHTTP_AUTH_SCHEME_BASIC);
    // Requests of the source are not compared with each other.
    EXPECT_EQ(dest[1].Proxy, u"other:3128");
    EXPECT_EQ(dest[2].Proxy, u"other:3128");

    TypeTabDemandesAuthProxy vide;
    FusionnerTabDemandesAuthProxy(vide, {{u"a:1", 1}, {u"A:1", 8}});
    EXPECT_EQ(vide.size(), 2u);

    const TypeTabDemandesAuthProxy copie = DupliquerTabDemandesAuthProxy(dest);
    ASSERT_EQ(copie.size(), dest.size());
    EXPECT_EQ(copie[2].SchemaRetenu, 8u);
}

}  // namespace
}  // namespace vx
