// The search of other configurations through the sessions object, with
// proxies that let through only plain requests, only tunnels, or both, a
// web server and the built-in page on loopback, and scripted discoveries.

#include <gtest/gtest.h>

#include "http/tests/TestConfigClientsHttpEssai.h"
#include "testing/pairs_http/PairNginx.h"
#include "testing/pairs_http/PairSquid.h"

namespace vx {
namespace {

std::string U8(const String& A) {
    return Utf16VersUtf8(A);
}

// A proposal in one line, so that a whole list compares at once.
std::string Texte(const TypePropositionModifConfigClientsHttp& AProposition) {
    std::string s = U8(NomGenreConfigProxy(AProposition.GenreConfigProxy));
    if (AProposition.GenreConfigProxy == gcpConfigVelmont) {
        s += " http=" + U8(AProposition.ProxyHttpVelmont) +
             " https=" + U8(AProposition.ProxyHttpsVelmont) + " exceptions=";
        for (const String& e : AProposition.TabExceptionsProxiesVelmont) s += U8(e) + ";";
    }
    if (!AProposition.UrlConfigProxies.empty()) s += " " + U8(AProposition.UrlConfigProxies);
    return s;
}

std::vector<std::string> Textes(const TypeTabPropositionsModifConfigClientsHttp& ATab) {
    std::vector<std::string> t;
    for (const auto& p : ATab) t.push_back(Texte(p));
    return t;
}

class RechercheAutresConfigClientsHttp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FOrigine = new tests::TPairNginx;
        FOrigine->Servir("/page", "<html>page</html>", "text/html");
        FOrigine->Demarrer();
    }
    static void TearDownTestSuite() {
        delete FOrigine;
        FOrigine = nullptr;
    }
    static String Url(const std::string& AChemin) { return Utf8VersUtf16(FOrigine->Url(AChemin)); }
    static String Adresse(const tests::TPairSquid& AProxy) {
        return Utf8VersUtf16(AProxy.Adresse());
    }

    TypeTabPropositionsModifConfigClientsHttp Rechercher() {
        RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
        return FEnv.Sessions().RechercherAutresConfig(attente.get());
    }

    static tests::TPairNginx* FOrigine;
    tests::TPageIntegreeEssai FPage;
    tests::TFabriqueTraitementsEssai FFabrique;
    tests::TSessionsTestConfigEssai<> FEnv;
};
tests::TPairNginx* RechercheAutresConfigClientsHttp::FOrigine = nullptr;

TEST_F(RechercheAutresConfigClientsHttp, PaireHttpHttpsEtOrdreDesPropositions) {
    // A only plain requests, B only tunnels. A is known only once the
    // script names it, in the same search.
    tests::TPairSquid a(tests::MethodesPairSquid::SansConnect);
    tests::TPairSquid b(tests::MethodesPairSquid::ConnectSeulement);
    TSessionsClientsHttp& s = FEnv.Sessions();
    ASSERT_TRUE(s.AjouterProxyConnu(Adresse(b)));
    ASSERT_TRUE(s.AjouterUrlTest(Url("/page")));
    ASSERT_TRUE(s.AjouterUrlConfigProxiesConnue(u"http://pac.essai/a.pac"));
    ASSERT_TRUE(s.AjouterUrlConfigProxiesConnue(u"http://pac.essai/inverse.pac"));
    FFabrique.Reponse = [&](const String& AUrl, const String&,
                            bool AHttps) -> std::optional<String> {
        if (AUrl.empty()) return String();  // detection: direct
        if (AUrl == u"http://pac.essai/a.pac") return AHttps ? Adresse(b) : Adresse(a);
        return AHttps ? Adresse(a) : Adresse(b);  // each where it does not serve
    };
    const auto propositions = Rechercher();
    const std::vector<std::string> attendu{
        "gcpConfigSysteme",
        "gcpConfigVelmont http=" + a.Adresse() + " https=" + b.Adresse() + " exceptions=",
        "gcpUrlConfig http://pac.essai/a.pac",
        "gcpWpad",
    };
    EXPECT_EQ(Textes(propositions), attendu);
    EXPECT_TRUE(ListeTriee::Contient(FEnv.Copie().GetTabProxiesConnus(), Adresse(a)));
}

TEST_F(RechercheAutresConfigClientsHttp, ProxyServantLesDeuxProtocolesAvecLuiMeme) {
    tests::TPairSquid a(tests::MethodesPairSquid::Toutes);
    tests::TPairSquid b(tests::MethodesPairSquid::ConnectSeulement);
    TSessionsClientsHttp& s = FEnv.Sessions();
    ASSERT_TRUE(s.AjouterProxyConnu(Adresse(a)));
    ASSERT_TRUE(s.AjouterProxyConnu(Adresse(b)));
    ASSERT_TRUE(s.AjouterUrlTest(Url("/page")));
    // No discovery answers: nothing proposed from them.
    const std::vector<std::string> attendu{
        "gcpConfigSysteme",
        "gcpConfigVelmont http=" + a.Adresse() + " https=" + a.Adresse() + " exceptions=",
    };
    EXPECT_EQ(Textes(Rechercher()), attendu);
}

TEST_F(RechercheAutresConfigClientsHttp, UrlsHttpsSeulementSansReglagesPropres) {
    tests::TPairSquid a(tests::MethodesPairSquid::Toutes);
    TSessionsClientsHttp& s = FEnv.Sessions();
    ASSERT_TRUE(s.AjouterProxyConnu(Adresse(a)));
    // Only the built-in page, in https: no proxy serves plain requests.
    ASSERT_EQ(s.GetTabUrlTestPlusBuiltIn(), TypeListeNoms{FPage.Url()});
    FFabrique.Reponse = [&](const String&, const String&, bool) -> std::optional<String> {
        return Adresse(a);
    };
    const std::vector<std::string> attendu{"gcpConfigSysteme", "gcpWpad"};
    EXPECT_EQ(Textes(Rechercher()), attendu);
}

TEST_F(RechercheAutresConfigClientsHttp, SystemeEnEchecExceptionsDesServeursAtteintsEnDirect) {
    // The machine's settings name A, which cannot reach "localhost".
    tests::TPairSquid a(tests::MethodesPairSquid::Toutes, "localhost");
    TypeInfoProxyHttp systeme;
    systeme.GenreConfig = WINHTTP_ACCESS_TYPE_NAMED_PROXY;
    systeme.ServeurProxy = Adresse(a);
    TypeInfoProxyHttp::SetConfigProxyParDefaut(systeme);
    TSessionsClientsHttp& s = FEnv.Sessions();
    s.VerifierChangementConfig(true);
    ASSERT_EQ(U8(s.GetProxyHttpSysteme()), a.Adresse());
    ASSERT_EQ(U8(s.GetProxyHttpsSysteme()), a.Adresse());
    const String parNom =
        Utf8VersUtf16("http://localhost:" + std::to_string(FOrigine->Port()) + "/page");
    ASSERT_TRUE(s.AjouterUrlTest(Url("/page")));
    ASSERT_TRUE(s.AjouterUrlTest(parNom));
    // The system's settings fail for "localhost": not proposed, and their
    // own twin comes back, with "localhost" reached directly.
    const std::vector<std::string> attendu{
        "gcpConfigVelmont http= https= exceptions=",
        "gcpConfigVelmont http=" + a.Adresse() + " https=" + a.Adresse() + " exceptions=localhost;",
    };
    EXPECT_EQ(Textes(Rechercher()), attendu);
}

// A sessions object whose user gives the proxy's account when asked.
class TSessionsQuiDonnent : public TSessionsClientsHttp {
public:
    using TSessionsClientsHttp::TSessionsClientsHttp;
    bool DemanderAuthProxy(const String& AProxy, TypeInfoAuthHttp& AInfoAuth) override {
        Demandes.push_back(AProxy);
        AInfoAuth.Identifiant.AffecterEnClair(u"alice");
        AInfoAuth.MotDePasse.AffecterEnClair(u"secret");
        return true;
    }
    std::vector<String> Demandes;
};

TEST_F(RechercheAutresConfigClientsHttp, ProxyDemandantDesIdentifiantsRechercheRefaite) {
    tests::TPairSquid d(tests::SchemaPairSquid::Digest, "alice", "secret");
    tests::TSessionsTestConfigEssai<TSessionsQuiDonnent> env;
    TSessionsQuiDonnent& s = env.Sessions();
    ASSERT_TRUE(s.AjouterProxyConnu(Adresse(d)));
    ASSERT_TRUE(s.AjouterUrlTest(Url("/page")));
    RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
    const auto propositions = s.RechercherAutresConfig(attente.get());
    // Both URLs met the proxy's demand: the user is asked once, and the
    // second search finds it working.
    EXPECT_EQ(s.Demandes, std::vector<String>{Adresse(d)});
    const std::vector<std::string> attendu{
        "gcpConfigSysteme",
        "gcpConfigVelmont http=" + d.Adresse() + " https=" + d.Adresse() + " exceptions=",
    };
    EXPECT_EQ(Textes(propositions), attendu);
    EXPECT_EQ(s.GetTabProxiesAvecInfoAuth(), TypeListeNoms{Adresse(d)});
}

}  // namespace
}  // namespace vx
