// Tests of a configuration: element tests through a proxy to a web server
// (outcomes, the proxy's demands for credentials), the test of the whole
// configuration through the sessions object, and the groups' keys (test
// URLs, proxies and configuration URLs, case ignored).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "http/tests/TestConfigClientsHttpEssai.h"
#include "platform/handles/DescripteurPossede.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/PairSquid.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

using tests::ExecuterTraitement;

// Checks configuration tests against real servers: an nginx origin and a Squid proxy demanding
// Digest credentials, both shared by the suite, plus a page, a treatment maker and a sessions
// object made anew for each test. Tests of the whole configuration change settings through the
// sessions object, take a copy, run the treatment on the configuration thread and then read its
// results and demands. Tests of the groups skip that thread and call the group from the test
// itself, again and again if needed, until it reports that all its work has ended. Discoveries are
// scripted through the maker's Reponse, which must be set before they start.
TypeInfoAuthHttp Auth(const char16_t* ALogin, const char16_t* AMotDePasse) {
    TypeInfoAuthHttp a;
    a.Identifiant.AffecterEnClair(ALogin);
    a.MotDePasse.AffecterEnClair(AMotDePasse);
    return a;
}

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// Advances a group from the test's thread until it answers True (its
// element tests need no configuration); at most 30 s.
template <class F>
bool AttendreGroupe(F&& AEffectuer) {
    // A steady clock keeps the limit valid even if the system time is changed during the test.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < fin) {
        // The call both advances the group and reports its state, so it has to be repeated with
        // the same arguments until it answers true.
        if (AEffectuer()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

class TestConfigClientsHttp : public ::testing::Test {
protected:
    // The two servers are started once and shared, so the tests must not change what they serve or
    // the account the proxy accepts.
    static void SetUpTestSuite() {
        FOrigine = new tests::TPairNginx;
        FOrigine->Servir("/page", "<html>page</html>", "text/html");
        FOrigine->Demarrer();
        // The proxy accepts alice/secret; one test stores another password on purpose to be
        // refused.
        FProxyDigest = new tests::TPairSquid(tests::SchemaPairSquid::Digest, "alice", "secret");
    }
    static void TearDownTestSuite() {
        delete FProxyDigest;
        delete FOrigine;
        FProxyDigest = nullptr;
        FOrigine = nullptr;
    }
    static String Url(const std::string& AChemin) { return Utf8VersUtf16(FOrigine->Url(AChemin)); }
    static String ProxyDigest() { return Utf8VersUtf16(FProxyDigest->Adresse()); }

    // The own settings naming the Digest proxy, the given test URLs.
    void ParLeProxy(const TypeListeNoms& AUrls) {
        // The proxy is named for HTTPS as well as HTTP because the built-in page, which is tested
        // along with the given URLs, is served over HTTPS. The method returns void because the
        // ASSERT macros need that.
        TSessionsClientsHttp& s = FEnv.Sessions();
        ASSERT_TRUE(s.SetProxyHttpVelmont(ProxyDigest()));
        ASSERT_TRUE(s.SetProxyHttpsVelmont(ProxyDigest()));
        ASSERT_TRUE(s.SetGenreConfigProxy(gcpConfigVelmont));
        for (const String& u : AUrls) ASSERT_TRUE(s.AjouterUrlTest(u));
    }
    // The test of the sessions' configuration, run to its end.
    RefPtr<TTraitementTestConfigClientsHttp> Tester() {
        // The configuration is copied at this point, so settings and credentials must be in place
        // before the call. No wake-up object is passed: ExecuterTraitement does the waiting with
        // one of its own.
        RefPtr<TTraitementTestConfigClientsHttp> t(Creer<TTraitementTestConfigClientsHttp>(
            RefPtr<IReveilThread>(), &FEnv.Thread(), FEnv.Copie()));
        ExecuterTraitement(FEnv.Thread(), RefPtr<ITraitementConfigClientsHttp>(t.get()));
        return t;
    }

    static tests::TPairNginx* FOrigine;
    static tests::TPairSquid* FProxyDigest;
    // The order of these three matters. The page sets the host of the built-in URL before FEnv
    // builds its sessions object and reads the URL list, and destruction runs in reverse, so the
    // sessions object goes before the maker and the page.
    tests::TPageIntegreeEssai FPage;
    tests::TFabriqueTraitementsEssai FFabrique;
    tests::TSessionsTestConfigEssai<> FEnv;
};
tests::TPairNginx* TestConfigClientsHttp::FOrigine = nullptr;
tests::TPairSquid* TestConfigClientsHttp::FProxyDigest = nullptr;

TEST_F(TestConfigClientsHttp, SansUrlUtilisateurLaPageIntegreeResteTestee) {
    // FEnv asked for the removal of all the URLs, this one included, and it is still listed.
    ASSERT_EQ(FEnv.Sessions().GetTabUrlTestPlusBuiltIn(), TypeListeNoms{FPage.Url()});
    // Through the sessions object, as its callers do.
    RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
    const TypeTabResultatsTestsConfigClientsHttp r = FEnv.Sessions().TesterConfig(attente.get());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(U8(r[0].UrlTest), U8(FPage.Url()));
    EXPECT_EQ(r[0].Etat, etcSucces) << U8(r[0].InfoCompl);
    // The loopback page's own status text.
    EXPECT_EQ(U8(r[0].InfoCompl), "Code HTTP 200 (Essai)");
    EXPECT_EQ(r[0].Proxy, u"");
    ASSERT_FALSE(FPage.Serveur().Requetes().empty());
    std::vector<std::string> lignes;
    // The line ending is added so that the last recorded line ends like the others. Splitting on
    // '\n' leaves a '\r' on each line, which the loop requires and then removes.
    std::istringstream requete(FPage.Serveur().Requetes().back() + "\r\n");
    for (std::string l; std::getline(requete, l, '\n');) {
        ASSERT_TRUE(!l.empty() && l.back() == '\r') << l;
        lignes.push_back(l.substr(0, l.size() - 1));
    }
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], "GET /trs.html HTTP/1.1");
    // Whole lines are compared, wherever they stand among the headers.
    for (const char* entete : {"Accept: text/html", "Accept-Language: fr-FR"})
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), entete), lignes.end()) << entete;
}

TEST_F(TestConfigClientsHttp, IssuesParLeProxyAvecIdentifiantsStockes) {
    ParLeProxy({Url("/page"), Url("/absente"), u"pas une adresse"});
    FEnv.Thread().SetInfoAuthProxy(ProxyDigest(), Auth(u"alice", u"secret"));
    String messageDecoupe;
    // Makes the same parsing failure directly to obtain its message, so the expected text follows
    // the system instead of being written here.
    try {
        TypeUrlDecomposee::Create(u"pas une adresse");
    } catch (const EExceptionWinhttp& e) {
        messageDecoupe = e.Message();
    }
    // Also stops the test if nothing was thrown, since the message would then be empty.
    ASSERT_NE(U8(messageDecoupe).find("WinHttpCrackUrl"), std::string::npos);

    RefPtr<TTraitementTestConfigClientsHttp> t = Tester();
    const TypeTabResultatsTestsConfigClientsHttp r = t->GetTabResultats();
    struct Cas {
        String Url;
        TypeEtatTestConfigClientsHttp Etat;
        String InfoCompl;
        String Proxy;
    } attendus[] = {
        {FPage.Url(), etcSucces, u"Code HTTP 200 (Essai)", ProxyDigest()},
        {u"pas une adresse", etcErreurComm, messageDecoupe, u""},
        {Url("/absente"), etcErreurServeur, u"Code HTTP 404 (Not Found)", ProxyDigest()},
        {Url("/page"), etcSucces, u"Code HTTP 200 (OK)", ProxyDigest()},
    };
    ASSERT_EQ(r.size(), std::size(attendus));
    EXPECT_EQ(U8(r[0].UrlTest), U8(FPage.Url()));
    // Results are looked up by URL, so beyond the built-in page in first place no order is
    // required.
    for (std::size_t i = 0; i < r.size(); ++i) {
        // EXPECT is used here because ASSERT cannot return from a lambda that yields a value.
        const TypeResultatTestConfigClientsHttp resultat = [&] {
            TypeResultatTestConfigClientsHttp x;
            EXPECT_TRUE(TryGetResultatTestConfigClientsHttp(r, attendus[i].Url, x))
                << U8(attendus[i].Url);
            return x;
        }();
        SCOPED_TRACE(U8(attendus[i].Url));
        EXPECT_EQ(resultat.Etat, attendus[i].Etat);
        EXPECT_EQ(U8(resultat.InfoCompl), U8(attendus[i].InfoCompl));
        EXPECT_EQ(U8(resultat.Proxy), U8(attendus[i].Proxy));
    }
    EXPECT_TRUE(t->GetTabDemandesAuthProxy().empty());
    // The proxy really carried them.
    const auto journal = FProxyDigest->Journal(404);
    bool vu404 = false;
    // Status and user must be on the same entry: this ties alice's credentials to the request for
    // the absent page.
    for (const auto& a : journal) vu404 = vu404 || (a.Statut == 404 && a.Utilisateur == "alice");
    EXPECT_TRUE(vu404);
}

TEST_F(TestConfigClientsHttp, ProxyDigestSansIdentifiantsUneSeuleDemande) {
    ParLeProxy({Url("/page")});
    RefPtr<TTraitementTestConfigClientsHttp> t = Tester();
    const TypeTabResultatsTestsConfigClientsHttp r = t->GetTabResultats();
    ASSERT_EQ(r.size(), 2u);
    for (const auto& resultat : r) {
        SCOPED_TRACE(U8(resultat.UrlTest));
        EXPECT_EQ(resultat.Etat, etcAuthProxyNecessaire);
        // Only the start is compared, which leaves the reason phrase open.
        EXPECT_EQ(U8(resultat.InfoCompl).rfind("Code HTTP 407 (", 0), 0u) << U8(resultat.InfoCompl);
    }
    // Both tests met the proxy's demand: one entry for it, Digest.
    const TypeTabDemandesAuthProxy d = t->GetTabDemandesAuthProxy();
    // Two tests met the same proxy, and their demands are merged so that a user would be asked
    // once.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(U8(d[0].Proxy), U8(ProxyDigest()));
    EXPECT_EQ(d[0].SchemaRetenu, WINHTTP_AUTH_SCHEME_DIGEST);
}

TEST_F(TestConfigClientsHttp, IdentifiantsStockesRefusesEchecDeCommunication) {
    ParLeProxy({Url("/page")});
    FEnv.Thread().SetInfoAuthProxy(ProxyDigest(), Auth(u"alice", u"faux"));
    RefPtr<TTraitementTestConfigClientsHttp> t = Tester();
    const TypeTabResultatsTestsConfigClientsHttp r = t->GetTabResultats();
    ASSERT_EQ(r.size(), 2u);
    for (const auto& resultat : r) {
        SCOPED_TRACE(U8(resultat.UrlTest));
        // The status is 407 as in the case without credentials, but the outcome differs: with
        // stored credentials already refused it is a communication error and not a request for
        // credentials.
        EXPECT_EQ(resultat.Etat, etcErreurComm);
        EXPECT_EQ(U8(resultat.InfoCompl), "Code HTTP 407 (Proxy Authentication Required)");
    }
    // Asking again for what was just refused would loop: no demand.
    EXPECT_TRUE(t->GetTabDemandesAuthProxy().empty());
}

TEST_F(TestConfigClientsHttp, DecouverteParLeTraitementEnregistre) {
    TSessionsClientsHttp& s = FEnv.Sessions();
    ASSERT_TRUE(s.SetUrlConfigProxies(u"http://pac.essai/proxy.pac"));
    ASSERT_TRUE(s.SetGenreConfigProxy(gcpUrlConfig));
    ASSERT_TRUE(s.AjouterUrlTest(Url("/page")));
    FEnv.Thread().SetInfoAuthProxy(ProxyDigest(), Auth(u"alice", u"secret"));
    std::vector<String> demandes;
    // Gives a different answer for each scheme, so one run covers both outcomes: the HTTPS page
    // goes direct and the HTTP page through the Digest proxy. Element tests call this from their
    // own threads, and the maker's lock is what makes the push_back below correct.
    FFabrique.Reponse = [&](const String& AUrl, const String& AServeur,
                            bool AHttps) -> std::optional<String> {
        demandes.push_back(AUrl + u" " + AServeur + (AHttps ? u" https" : u" http"));
        if (AHttps) return String();  // direct
        return ProxyDigest();
    };
    RefPtr<TTraitementTestConfigClientsHttp> t = Tester();
    const TypeTabResultatsTestsConfigClientsHttp r = t->GetTabResultats();
    ASSERT_EQ(r.size(), 2u);
    TypeResultatTestConfigClientsHttp page, integree;
    ASSERT_TRUE(TryGetResultatTestConfigClientsHttp(r, Url("/page"), page));
    ASSERT_TRUE(TryGetResultatTestConfigClientsHttp(r, FPage.Url(), integree));
    EXPECT_EQ(page.Etat, etcSucces) << U8(page.InfoCompl);
    EXPECT_EQ(U8(page.Proxy), U8(ProxyDigest()));
    EXPECT_EQ(U8(page.TracesAutoProxy), "Trouvé : " + U8(ProxyDigest()) + "\r\n");
    EXPECT_EQ(integree.Etat, etcSucces) << U8(integree.InfoCompl);
    EXPECT_EQ(integree.Proxy, u"");
    // Direct access is a successful discovery with an empty name, hence the trace with nothing
    // after the colon.
    EXPECT_EQ(U8(integree.TracesAutoProxy), "Trouvé : \r\n");
    ASSERT_EQ(demandes.size(), 2u);
    // The two element tests ask in no fixed order, so the entry is searched for rather than
    // expected at an index.
    EXPECT_NE(std::find(demandes.begin(), demandes.end(),
                        String(u"http://pac.essai/proxy.pac 127.0.0.1 http")),
              demandes.end());
    // The request went through the proxy the discovery named.
    EXPECT_FALSE(FProxyDigest->Journal(200).empty());
}

TEST_F(TestConfigClientsHttp, DecouverteEchoueeAccesDirect) {
    TSessionsClientsHttp& s = FEnv.Sessions();
    ASSERT_TRUE(s.SetGenreConfigProxy(gcpWpad));
    ASSERT_TRUE(s.AjouterUrlTest(Url("/page")));
    std::vector<String> urlsScript;
    FFabrique.Reponse = [&](const String& AUrl, const String&, bool) -> std::optional<String> {
        urlsScript.push_back(AUrl);
        // nullopt means that the discovery failed, unlike an empty string, which means direct
        // access.
        return std::nullopt;
    };
    const TypeTabResultatsTestsConfigClientsHttp r = Tester()->GetTabResultats();
    ASSERT_EQ(r.size(), 2u);
    for (const auto& resultat : r) {
        SCOPED_TRACE(U8(resultat.UrlTest));
        EXPECT_EQ(resultat.Etat, etcSucces) << U8(resultat.InfoCompl);
        // With no proxy found the pages are still tested, directly; the failure shows in the
        // traces and not in the outcome.
        EXPECT_EQ(resultat.Proxy, u"");
        EXPECT_EQ(U8(resultat.TracesAutoProxy), "Échec\r\n");
    }
    // Detection: no script URL.
    EXPECT_EQ(urlsScript, (std::vector<String>{u"", u""}));
}

// A server that takes connections and answers nothing until it is closed:
// the test made on it cannot end before.
class TServeurEnSuspens {
public:
    TServeurEnSuspens() : FEcoute(tests::EcouteBoucleLocale(FPort)) {}
    String Url() const {
        return Utf8VersUtf16("http://127.0.0.1:" + std::to_string(FPort) + "/suspens");
    }
    // The connection waiting to be taken is reset.
    void Fermer() { FEcoute.Reinitialiser(); }

private:
    // Must stay declared before FEcoute: the listening call in the constructor sets the port
    // through a reference, and with the opposite order this initializer would then put it back to
    // 0.
    std::uint16_t FPort = 0;
    plateforme::DescripteurPossede FEcoute;
};

TEST_F(TestConfigClientsHttp, GroupeUnTestParUrlSansEgardALaCasse) {
    TypeConfigClientsHttp config = FEnv.Copie();
    TTraitementsTestsElemConfigClientsHttp groupe(&FEnv.Thread(), config);
    const TypeListeNoms urls{Url("/page"), Url("/absente")};
    ASSERT_TRUE(AttendreGroupe([&] { return groupe.EffectuerTraitements(config, urls); }));
    EXPECT_EQ(groupe.GetNbTests(), 2u);

    // The same URLs, one in capitals: nothing new, all ended.
    TypeListeNoms memes{
        Url("/page"),
        Utf8VersUtf16("HTTP://127.0.0.1:" + std::to_string(FOrigine->Port()) + "/absente")};
    // One call is enough and no waiting is needed, because the capitals in the scheme still match
    // the test that has already ended.
    EXPECT_TRUE(groupe.EffectuerTraitements(config, memes));
    EXPECT_EQ(groupe.GetNbTests(), 2u);

    // One more URL: one more test, not ended while its server holds it.
    TServeurEnSuspens suspens;
    TypeListeNoms plus = urls;
    plus.push_back(suspens.Url());
    // Two of the three tests have ended, but the group answers false as long as one is running.
    EXPECT_FALSE(groupe.EffectuerTraitements(config, plus));
    EXPECT_EQ(groupe.GetNbTests(), 3u);
    // Leaves the third test time to end by mistake before the group is asked again.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(groupe.EffectuerTraitements(config, plus));
    suspens.Fermer();
    ASSERT_TRUE(AttendreGroupe([&] { return groupe.EffectuerTraitements(config, plus); }));
    EXPECT_EQ(groupe.GetNbTests(), 3u);

    const TypeTabResultatsTestsConfigClientsHttp r = groupe.GetTabResultats();
    ASSERT_EQ(r.size(), 3u);
    // Results follow the order in which the URLs were first given, the later one coming last.
    EXPECT_EQ(r[0].UrlTest, urls[0]);
    EXPECT_EQ(r[0].Etat, etcSucces);
    EXPECT_EQ(r[1].Etat, etcErreurServeur);
    EXPECT_EQ(r[2].UrlTest, suspens.Url());
    EXPECT_EQ(r[2].Etat, etcErreurComm);
    EXPECT_FALSE(r[2].InfoCompl.empty());
}

TEST_F(TestConfigClientsHttp, ProxiesDifferantParLaCassePartagentUnTest) {
    TypeConfigClientsHttp config = FEnv.Copie();
    TTraitementsTestTabProxiesClientsHttp groupe(&FEnv.Thread(), config);
    // Nobody listens on port 9: each test fails at once.
    const TypeListeNoms proxies{u"", u"localhost:9", u"LocalHost:9"};
    const TypeListeNoms urls{Url("/page")};
    ASSERT_TRUE(AttendreGroupe([&] { return groupe.EffectuerTraitements(proxies, urls, config); }));
    EXPECT_EQ(groupe.GetNbProxies(), 2u);
    const auto direct = groupe.GetTabResultatsDeProxy(u"");
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].Etat, etcSucces);
    const auto parProxy = groupe.GetTabResultatsDeProxy(u"LOCALHOST:9");
    ASSERT_EQ(parProxy.size(), 1u);
    EXPECT_EQ(parProxy[0].Etat, etcErreurComm);
    // The lookup was made in capitals, yet the result shows the name as it was first given.
    EXPECT_EQ(parProxy[0].Proxy, u"localhost:9");
    EXPECT_TRUE(groupe.GetTabResultatsDeProxy(u"autre:9").empty());
}

TEST_F(TestConfigClientsHttp, UneDecouverteEchoueeVideLesProxiesTrouves) {
    // The failure depends on both the script URL and the server: "echec.essai" fails for a.pac but
    // gets a proxy under detection, where the script URL is empty.
    FFabrique.Reponse = [](const String& AUrl, const String& AServeur,
                           bool) -> std::optional<String> {
        if (AUrl == u"http://pac.essai/a.pac" && AServeur == u"echec.essai") return std::nullopt;
        if (AServeur == u"direct.essai") return String();
        return String(u"proxy.essai:3128");
    };
    TypeConfigClientsHttp config = FEnv.Copie();
    // A null WinHTTP session is enough here, because the scripted maker does not use the handle.
    TTraitementsAutoProxyTabUrlConfigClientsHttp groupe(&FEnv.Thread(), nullptr);
    const TypeListeNoms urlsConfig{u"http://pac.essai/a.pac", u""};
    const TypeListeNoms urls{u"https://ok.essai/", u"https://direct.essai/",
                             u"https://echec.essai/"};
    // A single call completes the group, since scripted discoveries end on their first pass and no
    // network is involved.
    ASSERT_TRUE(groupe.EffectuerTraitements(urlsConfig, urls, config));
    // One failure among three: nothing for that configuration URL.
    EXPECT_TRUE(groupe.GetProxiesTrouves(u"http://pac.essai/a.pac", urls).empty());
    // Detection succeeded everywhere: one proxy per URL, "" for direct.
    EXPECT_EQ(groupe.GetProxiesTrouves(u"", urls),
              (TypeListeNoms{u"proxy.essai:3128", u"", u"proxy.essai:3128"}));
    // Without the failed URL, the first one is whole; case ignored.
    EXPECT_EQ(groupe.GetProxiesTrouves(u"HTTP://PAC.ESSAI/A.PAC",
                                       {u"https://ok.essai/", u"https://direct.essai/"}),
              (TypeListeNoms{u"proxy.essai:3128", u""}));
    // A URL no discovery was made for, a configuration URL never given.
    EXPECT_TRUE(groupe.GetProxiesTrouves(u"", {u"https://autre.essai/"}).empty());
    EXPECT_TRUE(groupe.GetProxiesTrouves(u"http://autre.essai/b.pac", urls).empty());
    // What the discoveries found joined the known proxies.
    EXPECT_TRUE(ListeTriee::Contient(config.GetTabProxiesConnus(), u"proxy.essai:3128"));
}

TEST_F(TestConfigClientsHttp, DecouverteImpossibleCommeUneDecouverteEchouee) {
    int appels = 0;
    FFabrique.Reponse = [&](const String&, const String& AServeur, bool) -> std::optional<String> {
        ++appels;
        // The maker throws while the treatment is being created; the group must absorb this and
        // still come to its end.
        if (AServeur == u"refus.essai") throw Exception(u"adresse de script refusée");
        return String();
    };
    TypeConfigClientsHttp config = FEnv.Copie();
    TTraitementsAutoProxyUrlConfigClientsHttp groupe(&FEnv.Thread(), nullptr, u"");
    // Not a URL: no discovery at all; a maker that refuses: none either.
    const TypeListeNoms urls{u"https://ok.essai/", u"pas une adresse", u"https://refus.essai/"};
    ASSERT_TRUE(groupe.EffectuerTraitements(config, urls));
    // A second call makes no new attempt: the count below stays at 2, one for ok.essai and one for
    // refus.essai, as the text that is not a URL never reaches the maker.
    EXPECT_TRUE(groupe.EffectuerTraitements(config, urls));
    EXPECT_EQ(appels, 2);
    // All three are counted, including the two that could not be made, so that they are remembered
    // as failures.
    EXPECT_EQ(groupe.GetNbDecouvertes(), 3u);
    EXPECT_TRUE(groupe.GetProxiesTrouves(urls).empty());
    EXPECT_TRUE(groupe.GetProxiesTrouves({u"https://refus.essai/"}).empty());
    // The impossible discoveries spoil only the lists that include them: asked about alone, the
    // valid URL gives its direct answer.
    EXPECT_EQ(groupe.GetProxiesTrouves({u"https://ok.essai/"}), TypeListeNoms{u""});
}

}  // namespace
}  // namespace vx
