// The user's proxy settings found elsewhere: the environment, KDE's file,
// and browser profiles in the test's own home folder.

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/text/Utf.h"
#include "http/navigateurs/ParametresProxyBureau.h"
#include "http/navigateurs/PrefsFirefox.h"
#include "http/navigateurs/TraitementRechercheParamProxyNavigateurs.h"
#include "testing/DossierTemporaire.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

TEST(ParamProxyNavigateurs, AdresseSansSchemaNiCredentials) {
    struct Cas {
        const char16_t* Valeur;
        const char16_t* Adresse;
    } cas[] = {
        {u"http://u:pw@p1:80", u"p1:80"},
        {u" https://p2:443/ ", u"p2:443"},
        {u"p3:3128", u"p3:3128"},
        {u"http://u:p@ss@p4:8080/chemin?x=1", u"p4:8080"},
        {u"http://", u""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NettoyerAdresseProxy(c.Valeur), c.Adresse) << Utf16VersUtf8(c.Valeur);
}

TEST(ParamProxyNavigateurs, Environnement) {
    const std::map<std::string, std::string> variables = {
        {"https_proxy", "http://u:pw@p1:80"},
        {"HTTP_PROXY", "http://p0:8080/"},
        {"no_proxy", "localhost, .intra,,127.0.0.1"}};
    const TypeParamProxyBureau p = LireParamProxyEnvironnement([&](const char* ANom) {
        const auto it = variables.find(ANom);
        return it == variables.end() ? std::string() : it->second;
    });
    EXPECT_EQ(p.Proxies, (TypeListeNoms{u"p0:8080", u"p1:80"}));
    EXPECT_EQ(p.Exceptions, (TypeListeNoms{u"localhost", u".intra", u"127.0.0.1"}));
}

TEST(ParamProxyNavigateurs, FichierKde) {
    const TypeParamProxyBureau p = LireKioslaverc(
        u"[Autre]\nhttpProxy=http://ignore 1\n"
        u"[Proxy Settings]\r\nNoProxyFor=localhost,.intra\r\n"
        u"Proxy Config Script=http://pac.intra/p.pac\r\nProxyType=1\r\n"
        u"httpProxy=http://u:pw@kp 3128\r\nhttpsProxy=http://kps:8443\r\n");
    EXPECT_EQ(p.Proxies, (TypeListeNoms{u"kp:3128", u"kps:8443"}));
    EXPECT_EQ(p.Exceptions, (TypeListeNoms{u"localhost", u".intra"}));
    EXPECT_EQ(p.UrlsConfig, (TypeListeNoms{u"http://pac.intra/p.pac"}));
    // Type 4: the keys name environment variables, not proxies.
    EXPECT_TRUE(
        LireKioslaverc(u"[Proxy Settings]\nProxyType=4\nhttpProxy=http_proxy\n").Proxies.empty());
}

TEST(ParamProxyNavigateurs, PrefsJs) {
    struct Cas {
        const char16_t* Texte;
        const char16_t* Http;
        const char16_t* Https;
        TypeListeNoms Exceptions;
    } cas[] = {
        {u"user_pref(\"network.proxy.http\", \"proxy\");\n"
         u"user_pref(\"network.proxy.http_port\", 3128);\n",
         u"proxy:3128",
         u"",
         {}},
        // A host without its port gives nothing.
        {u"user_pref(\"network.proxy.http\", \"proxy\");\n", u"", u"", {}},
        {u"user_pref(\"network.proxy.no_proxies_on\", \"localhost, 127.0.0.1, .intranet\");\n",
         u"",
         u"",
         {u"localhost", u" 127.0.0.1", u" .intranet"}},
        // Written before the http key: the cursor has passed it.
        {u"user_pref(\"network.proxy.ssl\", \"s\");\nuser_pref(\"network.proxy.ssl_port\", 443);\n"
         u"user_pref(\"network.proxy.http\", \"h\");\n"
         u"user_pref(\"network.proxy.http_port\", 80);\n",
         u"h:80",
         u"",
         {}},
        {u"user_pref(\"network.proxy.ssl\", \"s\");\nuser_pref(\"network.proxy.ssl_port\", 443);\n",
         u"",
         u"s:443",
         {}},
        // Values left open end nothing and move nothing.
        {u"user_pref(\"network.proxy.http\", \"h", u"", u"", {}},
    };
    for (const Cas& c : cas) {
        const TypeParamProxyFirefox p = LirePrefsJs(c.Texte);
        EXPECT_EQ(p.ProxyHttp, c.Http) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(p.ProxyHttps, c.Https) << Utf16VersUtf8(c.Texte);
        EXPECT_EQ(p.Exceptions, c.Exceptions) << Utf16VersUtf8(c.Texte);
    }
    EXPECT_EQ(LirePrefsJs(u"user_pref(\"network.proxy.autoconfig_url\", \"http://pac/x.pac\");")
                  .UrlConfig,
              u"http://pac/x.pac");
}

// GNOME's settings in the in-memory store (nothing of the machine's read or
// changed); skipped where the desktop's schema is not installed.
TEST(ParamProxyNavigateurs, ReglagesGnome) {
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, "org.gnome.system.proxy", TRUE) : nullptr;
    if (!schema) GTEST_SKIP() << "org.gnome.system.proxy is not installed";
    g_settings_schema_unref(schema);
    GSettings* proxy = g_settings_new("org.gnome.system.proxy");
    GSettings* http = g_settings_new("org.gnome.system.proxy.http");
    GSettings* https = g_settings_new("org.gnome.system.proxy.https");
    g_settings_set_string(proxy, "autoconfig-url", "http://pac.intra/wpad.dat");
    const gchar* hotes[] = {"localhost", "*.intra", nullptr};
    g_settings_set_strv(proxy, "ignore-hosts", hotes);
    g_settings_set_string(http, "host", "http://u:pw@gp");
    g_settings_set_int(http, "port", 3128);
    g_settings_set_string(https, "host", "gps");
    g_settings_set_int(https, "port", 0);  // no port: not a proxy
    const TypeParamProxyBureau p = LireParamProxyGnome();
    g_settings_reset(proxy, "autoconfig-url");
    g_settings_reset(proxy, "ignore-hosts");
    g_settings_reset(http, "host");
    g_settings_reset(http, "port");
    g_settings_reset(https, "host");
    g_object_unref(proxy);
    g_object_unref(http);
    g_object_unref(https);
    EXPECT_EQ(p.UrlsConfig, (TypeListeNoms{u"http://pac.intra/wpad.dat"}));
    EXPECT_EQ(p.Exceptions, (TypeListeNoms{u"localhost", u"*.intra"}));
    EXPECT_EQ(p.Proxies, (TypeListeNoms{u"gp:3128"}));
}

class TraitementNavigateurs : public ::testing::Test {
protected:
    void Profil(const std::string& ANom, const std::string& APrefs, bool ABom = false) {
        const fs::path dossier = FMaison.Chemin() / ".mozilla/firefox" / ANom;
        fs::create_directories(dossier);
        if (APrefs.empty()) return;
        std::ofstream f(dossier / "prefs.js", std::ios::binary);
        if (ABom) f << "\xEF\xBB\xBF";
        f << APrefs;
    }
    TypeConfigClientsHttp Traiter(TypeParamProxyBureau ABureau) {
        TypeConfigClientsHttp c;
        const RefPtr<TTraitementRechercheParamProxyNavigateurs> t(
            vx::Creer<TTraitementRechercheParamProxyNavigateurs>(
                nullptr, [ABureau] { return ABureau; }, Utf8VersUtf16(FMaison.Chemin().string())));
        t->Traiter(c);
        EXPECT_TRUE(t->GetAcheve());
        return c;
    }
    tests::TDossierTemporaire FMaison;
};

TEST_F(TraitementNavigateurs, ProfilsEtBureauEnrichissentLesListesConnues) {
    Profil("a.default",
           "user_pref(\"network.proxy.http\", \"proxy\");\n"
           "user_pref(\"network.proxy.http_port\", 3128);\n"
           "user_pref(\"network.proxy.no_proxies_on\", \"localhost, 127.0.0.1, .intranet\");\n");
    Profil("b.autre", "user_pref(\"network.proxy.autoconfig_url\", \"http://pac.é/p.pac\");\n",
           true);
    Profil("c.vide", "");  // no prefs.js: skipped
    TypeParamProxyBureau bureau;
    bureau.Proxies = {u"http://u:pw@p1:80"};
    bureau.Exceptions = {u"srv.intra"};
    const TypeConfigClientsHttp c = Traiter(bureau);
    EXPECT_EQ(c.GetTabProxiesConnus(), (TypeListeNoms{u"p1:80", u"proxy:3128"}));
    EXPECT_EQ(c.GetTabExceptionsProxiesConnues(),
              (TypeListeNoms{u".intranet", u"127.0.0.1", u"localhost", u"srv.intra"}));
    EXPECT_EQ(c.GetTabUrlConfigProxiesConnues(), (TypeListeNoms{u"http://pac.é/p.pac"}));
    EXPECT_EQ(c.GetGenreConfigProxy(), gcpConfigSysteme);
    EXPECT_EQ(c.GetProxyHttpVelmont(), u"");
}

TEST_F(TraitementNavigateurs, RienATrouverRienNeChange) {
    const TypeConfigClientsHttp c = Traiter({});
    EXPECT_EQ(c.GetRevision(), 0);
}

TEST_F(TraitementNavigateurs, UneLectureQuiEchoueTermineQuandMeme) {
    Profil("a.default",
           "user_pref(\"network.proxy.http\", \"proxy\");\n"
           "user_pref(\"network.proxy.http_port\", 3128);\n");
    TypeConfigClientsHttp c;
    const RefPtr<TTraitementRechercheParamProxyNavigateurs> t(
        vx::Creer<TTraitementRechercheParamProxyNavigateurs>(
            nullptr, []() -> TypeParamProxyBureau { throw Exception(String(u"bureau")); },
            Utf8VersUtf16(FMaison.Chemin().string())));
    t->Traiter(c);
    EXPECT_TRUE(t->GetAcheve());
    EXPECT_EQ(c.GetTabProxiesConnus(), (TypeListeNoms{u"proxy:3128"}));
}

}  // namespace
}  // namespace vx
