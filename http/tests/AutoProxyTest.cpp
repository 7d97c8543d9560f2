// Proxy discovery: the discovery treatment against scripts served by
// nginx-light (and a scripted peer that demands a login), its use by the
// sessions through a maker, and the WPAD search with names from a resolver
// of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/autoproxy/TraitementAutoProxy.h"
#include "http/autoproxy/TraitementWpad.h"
#include "http/fabrique/FabriqueTraitementsSessions.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "platform/erreurs/ErreurSysteme.h"
#include "platform/http/AutoProxy.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "testing/pairs_http/PairHttpScripte.h"
#include "testing/pairs_http/PairNginx.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

namespace pf = plateforme;

// Replaces the network's services for one test: DNS suffixes, a resolver
// knowing the given names (recording every name asked), a DHCP answer.
class TReseauEssai {
public:
    TReseauEssai(std::vector<std::string> ASuffixes, std::vector<std::string> ANomsConnus,
                 std::string AUrlDhcp = {}) {
        pf::ServicesReseauAutoProxy s;
        s.Noms.Resoudre = [this, ANomsConnus](const std::string& ANom, std::uint32_t) {
            std::lock_guard verrou(FVerrou);
            FDemandes.push_back(ANom);
            if (std::find(ANomsConnus.begin(), ANomsConnus.end(), ANom) != ANomsConnus.end())
                return std::vector<std::string>{"10.0.0.80"};
            return std::vector<std::string>{};
        };
        s.Noms.AdressesLocales = [] { return std::vector<std::string>{"10.0.0.2"}; };
        s.SuffixesDns = [ASuffixes] { return ASuffixes; };
        s.UrlWpadDhcp = [AUrlDhcp] { return AUrlDhcp; };
        FAvant = pf::SetServicesReseauAutoProxy(std::move(s));
    }
    ~TReseauEssai() { pf::SetServicesReseauAutoProxy(std::move(FAvant)); }
    std::vector<std::string> Demandes() {
        std::lock_guard verrou(FVerrou);
        return FDemandes;
    }

private:
    std::optional<pf::ServicesReseauAutoProxy> FAvant;
    std::mutex FVerrou;
    std::vector<std::string> FDemandes;
};

// The sessions' maker of this test: discoveries only.

class AutoProxy : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GNginx = new tests::TPairNginx();
        GNginx->Servir("/deux.pac",
                       "function FindProxyForURL(url, host) { return 'PROXY a:1; PROXY b:2'; }",
                       "application/x-ns-proxy-autoconfig");
        GNginx->Servir("/direct.pac", "function FindProxyForURL(url, host) { return 'DIRECT'; }");
        GNginx->Servir(
            "/hote.pac",
            "function FindProxyForURL(url, host) {"
            "  return 'PROXY ' + host + '.via:' + (url.indexOf('https:') == 0 ? 443 : 80);"
            "}");
        GNginx->Servir("/interdit.pac",
                       "var v = Duktape.version;"
                       "function FindProxyForURL(url, host) { return 'PROXY p:1'; }");
        GNginx->Servir("/sansfin.pac", "function FindProxyForURL(url, host) { for (;;) {} }");
        // 5 MiB of comment before a valid function.
        GNginx->Servir("/gros.pac", "/*" + std::string(5u * 1024u * 1024u, 'x') +
                                        "*/ function FindProxyForURL() { return 'PROXY g:1'; }");
        GNginx->Demarrer();
    }
    static void TearDownTestSuite() {
        delete GNginx;
        GNginx = nullptr;
    }
    void SetUp() override {
        pf::ViderCacheScriptsPac();
        FSessions = RefPtr<TSessionsClientsHttp>(
            vx::Creer<TSessionsClientsHttp>(FEnv.DossierCommun(), String(u"Essai/1.0")));
    }
    void TearDown() override {
        SetFabriqueTraitementsSessions(nullptr);
        FSessions = nullptr;
    }
    static String Url(const std::string& AChemin) { return Utf8VersUtf16(GNginx->Url(AChemin)); }

    // Runs a discovery to its end, as the sessions do.
    RefPtr<TTraitementAutoProxy> Decouvrir(const String& AUrlConfig,
                                           const String& AServeur = u"serveur.test",
                                           std::uint16_t APort = 443, bool AHttps = true) {
        RefPtr<TTraitementAutoProxy> t(TTraitementAutoProxy::CreateCompUrl(
            RefPtr<IReveilThread>(FAttente.get()), FSessions->ThreadConfig(),
            FSessions->GetSessionClientsHttp()->Handle(), AUrlConfig, AServeur, APort, AHttps));
        Attendre(t.get());
        return t;
    }
    void Attendre(TTraitementConfigClientsHttp* ATraitement) {
        FSessions->ThreadConfig()->AjouterTraitement(ATraitement);
        RefPtr<IConditionFinDAttente> condition(
            Creer<TConditionFinDAttenteTraitementConfigClientsHttp>(
                FSessions->ThreadConfig(), RefPtr<ITraitementConfigClientsHttp>(ATraitement)));
        FAttente->Attendre(condition.get(), 0);
    }
    TypeConfigClientsHttp Config() { return FSessions->ThreadConfig()->GetCopieConfig(); }
    static std::string Texte(const String& AS) { return Utf16VersUtf8(AS); }
    static String Ligne(const ChaineRessource& AR, const String& AArg) {
        String s = ChargerChaineRessource(AR);
        s.replace(s.find(u"%s"), 2, AArg);
        return s + u"\r\n";
    }
    static String LigneEchec(pf::CodeErreur ACode) {
        return MessageExceptionWinhttp(ACode, u"WinHttpGetProxyForUrl") + u"\r\n";
    }

    static tests::TPairNginx* GNginx;
    tests::TEnvironnementSessionsHttp FEnv;
    RefPtr<TSessionsClientsHttp> FSessions;
    RefPtr<TAttenteBloquante> FAttente{Creer<TAttenteBloquante>()};
};

tests::TPairNginx* AutoProxy::GNginx = nullptr;

TEST_F(AutoProxy, DeuxProxiesLePremierRetenuLesDeuxConnus) {
    const String url = Url("/deux.pac");
    RefPtr<TTraitementAutoProxy> t = Decouvrir(url);
    EXPECT_TRUE(t->GetSucces());
    EXPECT_EQ(Texte(t->GetProxy()), "a:1");
    EXPECT_EQ(Texte(t->GetUrl()), "https://serveur.test");
    EXPECT_EQ(Texte(t->GetTraces()),
              Texte(Ligne(TraitementAutoProxy_RS_AutoProxyUrl_S, url) +
                    Ligne(TraitementAutoProxy_RS_UrlEvaluee_S, u"https://serveur.test") +
                    Ligne(TraitementAutoProxy_RS_ProxiesObtenus_S, u"a:1;b:2")));
    const TypeListeNoms connus = Config().GetTabProxiesConnus();
    EXPECT_NE(std::find(connus.begin(), connus.end(), u"a:1"), connus.end());
    EXPECT_NE(std::find(connus.begin(), connus.end(), u"b:2"), connus.end());
}

TEST_F(AutoProxy, DirectSansProxyNiAjout) {
    const TypeListeNoms avant = Config().GetTabProxiesConnus();
    RefPtr<TTraitementAutoProxy> t = Decouvrir(Url("/direct.pac"));
    EXPECT_TRUE(t->GetSucces());
    EXPECT_TRUE(t->GetProxy().empty());
    EXPECT_EQ(Config().GetTabProxiesConnus(), avant);
}

TEST_F(AutoProxy, ScriptInjoignableEchecTrace) {
    const String url = u"http://127.0.0.1:1/absent.pac";
    RefPtr<TTraitementAutoProxy> t = Decouvrir(url, u"serveur.test", 80, false);
    EXPECT_FALSE(t->GetSucces());
    EXPECT_TRUE(t->GetProxy().empty());
    EXPECT_EQ(Texte(t->GetTraces()),
              Texte(Ligne(TraitementAutoProxy_RS_AutoProxyUrl_S, url) +
                    Ligne(TraitementAutoProxy_RS_UrlEvaluee_S, u"http://serveur.test") +
                    LigneEchec(pf::ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT)));
    EXPECT_NE(Texte(t->GetTraces()).find("WinHttpGetProxyForUrl"), std::string::npos);
}

// Failures of each step, each with its code in the last trace line.
TEST_F(AutoProxy, EchecsBornesChacunSonCode) {
    struct Cas {
        const char* Chemin;
        pf::CodeErreur Code;
    } cas[] = {
        {"/gros.pac", pf::ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT},
        {"/absent.pac", pf::ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT},
        {"/sansfin.pac", pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
        {"/interdit.pac", pf::ERROR_WINHTTP_BAD_AUTO_PROXY_SCRIPT},
    };
    for (const Cas& c : cas) {
        RefPtr<TTraitementAutoProxy> t = Decouvrir(Url(c.Chemin));
        EXPECT_FALSE(t->GetSucces()) << c.Chemin;
        EXPECT_TRUE(t->GetProxy().empty()) << c.Chemin;
        const std::string traces = Texte(t->GetTraces());
        const std::string fin = Texte(LigneEchec(c.Code));
        ASSERT_GE(traces.size(), fin.size()) << c.Chemin;
        EXPECT_EQ(traces.substr(traces.size() - fin.size()), fin) << c.Chemin;
    }
}

TEST_F(AutoProxy, ScriptRecoitUrlEtHote) {
    RefPtr<TTraitementAutoProxy> t = Decouvrir(Url("/hote.pac"), u"www.exemple.test", 8443, true);
    ASSERT_TRUE(t->GetSucces()) << Texte(t->GetTraces());
    EXPECT_EQ(Texte(t->GetProxy()), "www.exemple.test.via:443");
}

// A script server that demands a login gets none: neither the URL's own
// user and password nor anything else.
TEST_F(AutoProxy, ServeurDemandantUnLoginSansCredentials) {
    tests::TPairHttpScripte pair(
        {"HTTP/1.1 401 Unauthorized\r\n"
         "WWW-Authenticate: Basic realm=\"pac\"\r\n"
         "WWW-Authenticate: Digest realm=\"pac\", nonce=\"1\"\r\n"
         "Content-Length: 0\r\nConnection: close\r\n\r\n"});
    const String url = Utf8VersUtf16("http://jean:secret@" + pair.Adresse() + "/p.pac");
    RefPtr<TTraitementAutoProxy> t = Decouvrir(url);
    EXPECT_FALSE(t->GetSucces());
    const std::string traces = Texte(t->GetTraces());
    EXPECT_NE(traces.find(Texte(LigneEchec(pf::ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT))),
              std::string::npos)
        << traces;
    const std::vector<std::string> requetes = pair.Requetes();
    ASSERT_FALSE(requetes.empty());
    for (std::string r : requetes) {
        std::transform(r.begin(), r.end(), r.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(r.find("authorization"), std::string::npos) << r;
        EXPECT_EQ(r.find("secret"), std::string::npos) << r;
    }
}

// The sessions' discovery through the maker: the request's proxy is the
// script's first.
TEST_F(AutoProxy, SessionsParLaFabrique) {
    // The program's own maker, as the console registers it.
    InscrireFabriqueTraitementsSessions();
    ASSERT_TRUE(FSessions->SetUrlConfigProxies(Url("/deux.pac")));
    FSessions->SetGenreConfigProxy(gcpUrlConfig);
    String proxy;
    EXPECT_TRUE(FSessions->GetSessionClientsHttp()->TryGetProxy(u"serveur.test", 443, true,
                                                                FAttente.get(), proxy));
    EXPECT_EQ(Texte(proxy), "a:1");
    RetirerFabriqueTraitementsSessions();
    EXPECT_EQ(GetFabriqueTraitementsSessions(), nullptr);
}

// A script changed on its server: the sessions keep the answer they got
// for a while, then ask the script again and follow it.
TEST_F(AutoProxy, SessionsScriptChangeSuiviApresExpiration) {
    tests::TPairNginx nginx;
    nginx.Servir("/p.pac", "function FindProxyForURL(url, host) { return 'PROXY a:1'; }");
    nginx.Demarrer();
    InscrireFabriqueTraitementsSessions();
    ASSERT_TRUE(FSessions->SetUrlConfigProxies(Utf8VersUtf16(nginx.Url("/p.pac"))));
    FSessions->SetGenreConfigProxy(gcpUrlConfig);
    auto proxy = [&] {
        String p;
        FSessions->GetSessionClientsHttp()->TryGetProxy(u"serveur.test", 80, false, FAttente.get(),
                                                        p);
        return Texte(p);
    };
    EXPECT_EQ(proxy(), "a:1");
    nginx.Servir("/p.pac", "function FindProxyForURL(url, host) { return 'PROXY b:2'; }");
    // Even with the script's text forgotten, the answer is kept.
    pf::ViderCacheScriptsPac();
    EXPECT_EQ(proxy(), "a:1");
    FSessions->ReponsesAutoProxy().SetDuree(std::chrono::seconds(0));
    EXPECT_EQ(proxy(), "b:2");
    RetirerFabriqueTraitementsSessions();
}

TEST_F(AutoProxy, ScriptGardeParUrl) {
    auto nginx = std::make_unique<tests::TPairNginx>();
    nginx->Servir("/p.pac", "function FindProxyForURL() { return 'DIRECT'; }");
    nginx->Demarrer();
    const std::string url = nginx->Url("/p.pac");
    std::string script;
    ASSERT_EQ(pf::TelechargerScriptPac(url, script), 0u);
    EXPECT_NE(script.find("DIRECT"), std::string::npos);
    // The server gone, the script kept still answers; once forgotten, it
    // is fetched again, and that fails.
    nginx.reset();
    script.clear();
    EXPECT_EQ(pf::TelechargerScriptPac(url, script), 0u);
    EXPECT_NE(script.find("DIRECT"), std::string::npos);
    pf::ViderCacheScriptsPac();
    EXPECT_EQ(pf::TelechargerScriptPac(url, script), pf::ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT);
    EXPECT_EQ(pf::TelechargerScriptPac("ftp://127.0.0.1/p.pac", script),
              pf::ERROR_WINHTTP_UNABLE_TO_DOWNLOAD_SCRIPT);
}

TEST_F(AutoProxy, WpadSansScriptTrouve) {
    TReseauEssai reseau({"intranet.test"}, {});
    RefPtr<TTraitementAutoProxy> t = Decouvrir(u"");
    EXPECT_FALSE(t->GetSucces());
    EXPECT_EQ(Texte(t->GetTraces()),
              Texte(ChargerChaineRessource(TraitementAutoProxy_RS_AutoProxyWpad) + u"\r\n" +
                    Ligne(TraitementAutoProxy_RS_UrlEvaluee_S, u"https://serveur.test") +
                    LigneEchec(pf::ERROR_WINHTTP_AUTODETECTION_FAILED)));
}

// Without a script URL, the one the network offers is fetched and run.
TEST_F(AutoProxy, WpadParDhcpScriptExecute) {
    TReseauEssai reseau({}, {}, GNginx->Url("/deux.pac"));
    RefPtr<TTraitementAutoProxy> t = Decouvrir(u"");
    ASSERT_TRUE(t->GetSucces()) << Texte(t->GetTraces());
    EXPECT_EQ(Texte(t->GetProxy()), "a:1");
    EXPECT_EQ(Texte(t->GetTraces())
                  .rfind(Texte(ChargerChaineRessource(TraitementAutoProxy_RS_AutoProxyWpad)), 0),
              0u);
}

TEST(NomsWpad, DevolutionJusquAuDomaineEnregistrable) {
    struct Cas {
        const char* Suffixe;
        std::vector<std::string> Noms;
    } cas[] = {
        {"a.b.example.co.uk",
         {"wpad.a.b.example.co.uk", "wpad.b.example.co.uk", "wpad.example.co.uk"}},
        {"example.co.uk", {"wpad.example.co.uk"}},
        {"co.uk", {}},
        {"intranet.test", {"wpad.intranet.test"}},
        {"Site.Intranet.TEST.", {"wpad.site.intranet.test", "wpad.intranet.test"}},
        {"com", {}},
        {"localdomain", {}},
        {"", {}},
        {"a b.example.com", {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(pf::NomsWpadPourSuffixe(c.Suffixe), c.Noms) << c.Suffixe;
}

TEST(NomsWpad, DetectionParDnsSansSuffixePublic) {
    {
        TReseauEssai reseau({"a.example.co.uk"}, {});
        std::u16string url;
        EXPECT_FALSE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(
            pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A, url));
        EXPECT_EQ(pf::DerniereErreur(), pf::ERROR_WINHTTP_AUTODETECTION_FAILED);
        EXPECT_EQ(reseau.Demandes(),
                  (std::vector<std::string>{"wpad.a.example.co.uk", "wpad.example.co.uk"}));
    }
    {
        TReseauEssai reseau({"site.intranet.test"}, {"wpad.intranet.test"});
        std::u16string url;
        ASSERT_TRUE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(
            pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A, url));
        EXPECT_EQ(Utf16VersUtf8(url), "http://wpad.intranet.test/wpad.dat");
    }
}

// A network without WPAD is asked once per while, not at every request.
TEST(NomsWpad, IssueDeLaRechercheGardee) {
    TReseauEssai reseau({"intranet.test"}, {});
    std::u16string url;
    const auto dns = pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A;
    EXPECT_FALSE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(dns, url));
    EXPECT_FALSE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(dns, url));
    EXPECT_EQ(pf::DerniereErreur(), pf::ERROR_WINHTTP_AUTODETECTION_FAILED);
    EXPECT_EQ(reseau.Demandes().size(), 1u);
    pf::winhttp::OublierDetectionsWpad();
    EXPECT_FALSE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(dns, url));
    EXPECT_EQ(reseau.Demandes().size(), 2u);
}

TEST(NomsWpad, DhcpAvantDnsEtSeulementSiDemande) {
    TReseauEssai reseau({"intranet.test"}, {"wpad.intranet.test"}, "http://dhcp.test/p.pac");
    std::u16string url;
    ASSERT_TRUE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(
        pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DHCP | pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A,
        url));
    EXPECT_EQ(Utf16VersUtf8(url), "http://dhcp.test/p.pac");
    ASSERT_TRUE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(
        pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A, url));
    EXPECT_EQ(Utf16VersUtf8(url), "http://wpad.intranet.test/wpad.dat");
    EXPECT_FALSE(pf::winhttp::WinHttpDetectAutoProxyConfigUrl(0, url));
    EXPECT_EQ(pf::DerniereErreur(), pf::ERROR_INVALID_PARAMETER);
}

TEST(NomsWpad, UrlDansLesBauxDhcp) {
    struct Cas {
        const char* Bail;
        const char* Url;
    } cas[] = {
        {"lease {\n  option wpad \"http://w.test/wpad.dat\";\n}\n", "http://w.test/wpad.dat"},
        {"lease {\n option unknown-252 68:74:74:70:3a:2f:2f:78:2e:74:65:73:74:2f;\n}\n",
         "http://x.test/"},
        {"ADDRESS=10.0.0.2\nOPTION_252=687474703a2f2f772e746573742f702e706163\n",
         "http://w.test/p.pac"},
        {"lease {\n  option wpad \"http://ancien.test/a.pac\";\n}\n"
         "lease {\n  option wpad \"http://nouveau.test/n.pac\";\n}\n",
         "http://nouveau.test/n.pac"},
        {"lease {\n  option wpad \"ftp://w.test/wpad.dat\";\n}\n", ""},
        {"OPTION_252=zz\n", ""},
        {"lease {\n  option domain-name \"intranet.test\";\n}\n", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(pf::UrlWpadDansBail(c.Bail), c.Url) << c.Bail;
}

class Wpad : public AutoProxy {};

TEST_F(Wpad, AvecUrlEnrichitSeulement) {
    TReseauEssai reseau({"site.intranet.test"}, {"wpad.intranet.test"});
    ASSERT_TRUE(FSessions->SetUrlConfigProxies(u"http://config.test/p.pac"));
    const auto genre = Config().GetGenreConfigProxy();
    RefPtr<TTraitementWpad> t(Creer<TTraitementWpad>(RefPtr<IReveilThread>(FAttente.get()),
                                                     FSessions->ThreadConfig(),
                                                     pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A));
    Attendre(t.get());
    const TypeConfigClientsHttp c = Config();
    EXPECT_EQ(Texte(c.GetUrlConfigProxies()), "http://config.test/p.pac");
    const TypeListeNoms connues = c.GetTabUrlConfigProxiesConnues();
    EXPECT_NE(std::find(connues.begin(), connues.end(), u"http://wpad.intranet.test/wpad.dat"),
              connues.end());
    EXPECT_EQ(c.GetGenreConfigProxy(), genre);
}

TEST_F(Wpad, SansUrlDevientLUrl) {
    TReseauEssai reseau({"site.intranet.test"}, {"wpad.intranet.test"});
    const auto genre = Config().GetGenreConfigProxy();
    RefPtr<TTraitementWpad> t(Creer<TTraitementWpad>(RefPtr<IReveilThread>(FAttente.get()),
                                                     FSessions->ThreadConfig(),
                                                     pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A));
    Attendre(t.get());
    const TypeConfigClientsHttp c = Config();
    EXPECT_EQ(Texte(c.GetUrlConfigProxies()), "http://wpad.intranet.test/wpad.dat");
    EXPECT_EQ(c.GetGenreConfigProxy(), genre);
}

TEST_F(Wpad, RienTrouveRienChange) {
    TReseauEssai reseau({"site.intranet.test"}, {});
    const TypeConfigClientsHttp avant = Config();
    RefPtr<TTraitementWpad> t(Creer<TTraitementWpad>(
        RefPtr<IReveilThread>(FAttente.get()), FSessions->ThreadConfig(),
        pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DHCP | pf::winhttp::WINHTTP_AUTO_DETECT_TYPE_DNS_A));
    Attendre(t.get());
    const TypeConfigClientsHttp c = Config();
    EXPECT_EQ(c.GetUrlConfigProxies(), avant.GetUrlConfigProxies());
    EXPECT_EQ(c.GetTabUrlConfigProxiesConnues(), avant.GetTabUrlConfigProxiesConnues());
}

}  // namespace
}  // namespace vx
