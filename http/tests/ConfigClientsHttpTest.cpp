#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "http/configuration/SitesTestConfigClientsHttp.h"
#include "serialisation/xml/XMLUtils.h"

namespace vx {
namespace {

using Liste = TypeListeNoms;

TypeInfoAuthHttp Credentials(std::uint32_t ASchema, StringView ALogin, StringView AMotDePasse) {
    return {ASchema, TypeLoginChiffre::Create(ALogin), TypeMotDePasseChiffre::Create(AMotDePasse)};
}

RefPtr<IDOMDocument> Document(StringView AXml = u"<ROOT VERSION=\"1\"/>") {
    RefPtr<IDOMDocument> d = TXMLUtils::NouveauDocument();
    d->LoadXML(String(AXml));
    return d;
}

TEST(ConfigClientsHttp, ListesTrieesSansCasseSansDoublonEtNettoyees) {
    TypeConfigClientsHttp c;
    for (const char16_t* p : {u"b", u"A", u"a", u"c", u"  ", u"\t d \n"}) c.AjouterProxyConnu(p);
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"A", u"b", u"c", u"d"}));
    const std::int32_t revision = c.GetRevision();
    c.AjouterProxyConnu(u"B");
    EXPECT_EQ(c.GetRevision(), revision);  // already known: no change counted
    c.SupprimerProxyConnu(u" B ");
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"A", u"c", u"d"}));
    EXPECT_EQ(c.GetRevision(), revision + 1);
}

TEST(ConfigClientsHttp, ProxyPropreNettoyeConnuEtCasseComptee) {
    TypeConfigClientsHttp c;
    c.SetProxyHttpVelmont(u" p:1 ");
    EXPECT_EQ(c.GetProxyHttpVelmont(), u"p:1");
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"p:1"}));
    const std::int32_t revision = c.GetRevision();
    c.SetProxyHttpVelmont(u"p:1");
    EXPECT_EQ(c.GetRevision(), revision);
    c.SetProxyHttpVelmont(u"P:1");
    EXPECT_EQ(c.GetProxyHttpVelmont(), u"P:1");
    EXPECT_EQ(c.GetRevision(), revision + 1);
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"p:1"}));
}

TEST(ConfigClientsHttp, ExceptionsPropresRejoignentLesConnues) {
    TypeConfigClientsHttp c;
    c.SetTabExceptionsProxiesVelmont({u"z.intra", u" a.intra", u"Z.INTRA", u""});
    EXPECT_EQ(c.GetTabExceptionsProxiesVelmont(), (Liste{u"a.intra", u"z.intra"}));
    EXPECT_EQ(c.GetTabExceptionsProxiesConnues(), (Liste{u"a.intra", u"z.intra"}));
    // Passing the list held changes nothing.
    const std::int32_t revision = c.GetRevision();
    c.SetTabExceptionsProxiesVelmont(c.GetTabExceptionsProxiesVelmont());
    EXPECT_EQ(c.GetRevision(), revision);
    c.SupprimerExceptionProxiesConnue(u"A.INTRA");
    EXPECT_EQ(c.GetTabExceptionsProxiesVelmont(), (Liste{u"z.intra"}));
    EXPECT_EQ(c.GetTabExceptionsProxiesConnues(), (Liste{u"z.intra"}));
}

TEST(ConfigClientsHttp, ProxyEffectifSelonLesExceptions) {
    TypeConfigClientsHttp c;
    c.SetGenreConfigProxy(gcpConfigVelmont);
    c.SetProxyHttpVelmont(u"proxy:3128");
    c.SetTabExceptionsProxiesVelmont({u"<local>", u"srv2.intranet"});
    struct Cas {
        const char16_t* Serveur;
        bool Https;
        const char16_t* Proxy;
    } cas[] = {
        {u"srv1", false, u""},
        {u"srv1.intranet", false, u"proxy:3128"},
        {u"SRV2.INTRANET", false, u""},
        {u"srv3.intranet.fr", false, u"proxy:3128"},  // whole names: no suffix matching
        {u"srv1.intranet", true, u""},                // no HTTPS proxy
    };
    for (const Cas& k : cas) {
        String proxy, url;
        EXPECT_TRUE(c.TryGetProxyEffectif(k.Serveur, k.Https, proxy, url))
            << Utf16VersUtf8(k.Serveur);
        EXPECT_EQ(proxy, k.Proxy) << Utf16VersUtf8(k.Serveur);
        EXPECT_EQ(url, u"");
    }
}

TEST(ConfigClientsHttp, ProxyEffectifParScriptOuDecouverte) {
    TypeConfigClientsHttp c;
    String proxy = u"x", url = u"x";
    c.SetGenreConfigProxy(gcpUrlConfig);
    EXPECT_TRUE(c.TryGetProxyEffectif(u"srv", false, proxy, url));
    EXPECT_EQ(proxy, u"");
    EXPECT_EQ(url, u"");
    c.SetUrlConfigProxies(u"http://pac.intra/proxy.pac");
    EXPECT_FALSE(c.TryGetProxyEffectif(u"srv", false, proxy, url));
    EXPECT_EQ(url, u"http://pac.intra/proxy.pac");
    EXPECT_EQ(c.GetTabUrlConfigProxiesConnues(), (Liste{u"http://pac.intra/proxy.pac"}));
    c.SetGenreConfigProxy(gcpWpad);
    EXPECT_FALSE(c.TryGetProxyEffectif(u"srv", false, proxy, url));
    EXPECT_EQ(url, u"");
}

TEST(ConfigClientsHttp, SuppressionDesProxiesSystemeEtPropres) {
    TypeConfigClientsHttp c;
    c.AffecterInfoProxySysteme({WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"sys:80", u"<local>;a.b c.d"});
    EXPECT_EQ(c.GetProxyHttpSysteme(), u"sys:80");
    EXPECT_EQ(c.GetProxyHttpsSysteme(), u"sys:80");
    EXPECT_EQ(c.GetTabExceptionsProxiesSysteme(), (Liste{u"<local>", u"a.b", u"c.d"}));
    c.SetProxyHttpsVelmont(u"own:443");
    c.SetInfoAuthProxy(u"own:443", Credentials(WINHTTP_AUTH_SCHEME_BASIC, u"u", u"p"));
    c.SetInfoAuthProxy(u"sys:80", Credentials(WINHTTP_AUTH_SCHEME_BASIC, u"u", u"p"));

    c.SupprimerProxyConnu(u"SYS:80");
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"own:443", u"sys:80"}));
    EXPECT_EQ(c.GetTabProxiesAvecInfoAuth(), (Liste{u"own:443", u"sys:80"}));
    c.SupprimerProxyConnu(u"own:443");
    EXPECT_EQ(c.GetProxyHttpsVelmont(), u"");
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"sys:80"}));
    EXPECT_EQ(c.GetTabProxiesAvecInfoAuth(), (Liste{u"sys:80"}));
    // A system exception cannot be removed.
    EXPECT_FALSE(c.ExceptionProxiesConnueModifiable(u"a.b"));
    c.SupprimerExceptionProxiesConnue(u"a.b");
    EXPECT_TRUE(ListeTriee::Contient(c.GetTabExceptionsProxiesConnues(), u"a.b"));
}

TEST(ConfigClientsHttp, SuppressionDUnConnuVideLesReglagesQuiLeNomment) {
    TypeConfigClientsHttp c;
    c.SetUrlConfigProxies(u" http://pac/p.pac ");
    EXPECT_EQ(c.GetUrlConfigProxies(), u"http://pac/p.pac");
    EXPECT_EQ(c.GetTabUrlConfigProxiesConnues(), (Liste{u"http://pac/p.pac"}));
    c.AjouterUrlConfigProxiesConnue(u"http://pac/autre.pac");
    c.SupprimerUrlConfigProxiesConnue(u"http://pac/autre.pac");
    EXPECT_EQ(c.GetUrlConfigProxies(), u"http://pac/p.pac");
    std::int32_t revision = c.GetRevision();
    c.SupprimerUrlConfigProxiesConnue(u"HTTP://PAC/P.PAC");
    EXPECT_EQ(c.GetUrlConfigProxies(), u"");
    EXPECT_TRUE(c.GetTabUrlConfigProxiesConnues().empty());
    EXPECT_EQ(c.GetRevision(), revision + 2);  // out of the list, then the setting

    // One known proxy named by both of the own settings empties both.
    c.SetProxyHttpVelmont(u"own:8080");
    c.SetProxyHttpsVelmont(u"own:8080");
    c.SetProxyHttpsSysteme(u"sys:80");
    revision = c.GetRevision();
    c.SupprimerProxyConnu(u"OWN:8080");
    EXPECT_EQ(c.GetProxyHttpVelmont(), u"");
    EXPECT_EQ(c.GetProxyHttpsVelmont(), u"");
    EXPECT_EQ(c.GetProxyHttpsSysteme(), u"sys:80");
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"sys:80"}));
    EXPECT_EQ(c.GetRevision(), revision + 3);
}

TEST(ConfigClientsHttp, InfoProxyDeSession) {
    TypeConfigClientsHttp c;
    c.SetProxyHttpVelmont(u"p:1");
    c.SetProxyHttpsVelmont(u"q:2");
    c.SetTabExceptionsProxiesVelmont({u"b", u"a"});
    EXPECT_EQ(c.ConstruireInfoProxyDeGenre(gcpConfigVelmont),
              (TypeInfoProxyHttp{WINHTTP_ACCESS_TYPE_NAMED_PROXY, u"http=p:1;https=q:2", u"a;b"}));
    EXPECT_EQ(c.ConstruireInfoProxyDeGenre(gcpConfigSysteme),
              (TypeInfoProxyHttp{WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""}));
    EXPECT_EQ(c.ConstruireInfoProxyDeGenre(gcpUrlConfig),
              (TypeInfoProxyHttp{WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""}));
    c.AffecterInfoProxySysteme({WINHTTP_ACCESS_TYPE_NO_PROXY, u"", u""});
    EXPECT_EQ(c.GetProxyHttpSysteme(), u"");
}

TEST(ConfigClientsHttp, ChoixDuSchemaEtDesCredentials) {
    TypeConfigClientsHttp c;
    const TypeInfoAuthHttp stocke = Credentials(WINHTTP_AUTH_SCHEME_BASIC, u"jean", u"secret");
    c.SetInfoAuthProxy(u"p:1", stocke);
    std::uint32_t schema = 99;
    TypeInfoAuthHttp info;
    // Basic and NTLM offered, NTLM first: Basic, the stored set handed out.
    EXPECT_TRUE(c.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_BASIC | WINHTTP_AUTH_SCHEME_NTLM,
                                      WINHTTP_AUTH_SCHEME_NTLM, schema, info));
    EXPECT_EQ(schema, WINHTTP_AUTH_SCHEME_BASIC);
    EXPECT_EQ(info.Identifiant.EnClair(), u"jean");
    // The same set passed back after a refusal: the user must be asked.
    EXPECT_FALSE(c.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_BASIC, WINHTTP_AUTH_SCHEME_BASIC,
                                       schema, info));
    // Stored again, even with the same texts, it counts as new.
    c.SetInfoAuthProxy(u"p:1", Credentials(WINHTTP_AUTH_SCHEME_BASIC, u"jean", u"secret"));
    EXPECT_TRUE(c.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_BASIC, WINHTTP_AUTH_SCHEME_BASIC,
                                      schema, info));
    // Only NTLM offered, a stored Digest set: Digest.
    c.SetInfoAuthProxy(u"p:1", Credentials(WINHTTP_AUTH_SCHEME_DIGEST, u"jean", u"secret"));
    TypeInfoAuthHttp vide;
    EXPECT_TRUE(c.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_NTLM, WINHTTP_AUTH_SCHEME_NTLM,
                                      schema, vide));
    EXPECT_EQ(schema, WINHTTP_AUTH_SCHEME_DIGEST);
    // A scheme change is stored and counted.
    const std::int32_t revision = c.GetRevision();
    EXPECT_TRUE(c.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_BASIC, WINHTTP_AUTH_SCHEME_BASIC,
                                      schema, vide));
    EXPECT_EQ(vide.Schema, WINHTTP_AUTH_SCHEME_BASIC);
    EXPECT_EQ(c.GetRevision(), revision + 1);
    EXPECT_FALSE(c.TryGetInfoAuthProxy(u"autre:1", WINHTTP_AUTH_SCHEME_BASIC, 0, schema, info));
}

TEST(ConfigClientsHttp, CopieSansCredentials) {
    TypeConfigClientsHttp c;
    c.SetProxyHttpVelmont(u"p:1");
    c.SetInfoAuthProxy(u"p:1", Credentials(WINHTTP_AUTH_SCHEME_BASIC, u"u", u"p"));
    const TypeConfigClientsHttp copie = c.Dupliquer();
    EXPECT_EQ(copie.GetRevision(), c.GetRevision());
    EXPECT_EQ(copie.GetProxyHttpVelmont(), u"p:1");
    EXPECT_TRUE(copie.GetTabProxiesAvecInfoAuth().empty());
    TypeConfigClientsHttp autre = copie;
    std::uint32_t schema = 0;
    TypeInfoAuthHttp info;
    EXPECT_FALSE(autre.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_BASIC, 0, schema, info));
}

TEST(ConfigClientsHttp, PageIntegreeEnTeteDesUrlsDeTest) {
    SitesTestConfigClientsHttp::SetHotePageTestIntegree(u"127.0.0.1:8443");
    TypeConfigClientsHttp c;
    c.AjouterUrlTest(u"https://127.0.0.1:9/");
    EXPECT_EQ(c.GetTabUrlTestPlusBuiltIn(),
              (Liste{u"https://127.0.0.1:8443/trs.html", u"https://127.0.0.1:9/"}));
    EXPECT_FALSE(c.UrlTestModifiable(u"https://127.0.0.1:8443/trs.html"));
    SitesTestConfigClientsHttp::SetHotePageTestIntegree(u"");
    EXPECT_EQ(SitesTestConfigClientsHttp::GetUrlPageTestIntegree(),
              u"https://www.velmont.fr/trs.html");
}

// --- The file's section

TypeConfigClientsHttp ConfigRemplie() {
    TypeConfigClientsHttp c;
    c.SetAnciennesVersionsTLS(true);
    c.SetGenreConfigProxy(gcpConfigVelmont);
    c.SetProxyHttpVelmont(u"p:1");
    c.SetProxyHttpsVelmont(u"q:2");
    c.SetTabExceptionsProxiesVelmont({u"<local>", u"srv.intra"});
    c.SetUrlConfigProxies(u"http://pac/p.pac");
    c.AjouterProxyConnu(u"r:3");
    c.AjouterUrlTest(u"https://127.0.0.1/");
    c.SetInfoAuthProxy(u"p:1", Credentials(WINHTTP_AUTH_SCHEME_DIGEST, u"jean", u"secret"));
    return c;
}

TEST(ConfigClientsHttpXml, EnfantsDansLOrdreMemeVides) {
    const RefPtr<IDOMDocument> d = Document();
    TypeConfigClientsHttp().EcrireXml(d->GetDocumentElement().get());
    const auto v1 = XMLUtils::SelectionnerNoeuds(d->GetDocumentElement().get(), u"Version1/*");
    const char16_t* attendus[] = {u"UtiliserVersionsTLSDuSysteme",
                                  u"GenreConfigProxy",
                                  u"ProxyHttpVelmont",
                                  u"ProxyHttpsVelmont",
                                  u"ExceptionsProxiesVelmont",
                                  u"UrlConfigProxies",
                                  u"ProxiesConnus",
                                  u"ExceptionsProxiesConnues",
                                  u"UrlConfigProxiesConnues",
                                  u"UrlTest",
                                  u"InfoAuthProxies"};
    ASSERT_EQ(v1.size(), std::size(attendus));
    for (std::size_t i = 0; i < v1.size(); ++i) EXPECT_EQ(v1[i]->GetNodeName(), attendus[i]);
    EXPECT_EQ(TXMLUtils::ValeurTexte(d->GetDocumentElement().get(),
                                     u"Version1/UtiliserVersionsTLSDuSysteme", u"?"),
              u"false");
    EXPECT_EQ(
        TXMLUtils::ValeurTexte(d->GetDocumentElement().get(), u"Version1/GenreConfigProxy", u"?"),
        u"gcpConfigSysteme");
}

TEST(ConfigClientsHttpXml, AllerRetourEtFormeDesCredentials) {
    TypeConfigClientsHttp source = ConfigRemplie();
    source.SetUtiliserVersionsTLSDuSysteme(false);
    const RefPtr<IDOMDocument> d = Document();
    source.EcrireXml(d->GetDocumentElement().get());
    source.EcrireXml(d->GetDocumentElement().get());  // replaces, never adds
    const RefPtr<IDOMElement> garde = d->GetDocumentElement();
    IDOMElement* racine = garde.get();
    EXPECT_EQ(XMLUtils::SelectionnerNoeuds(racine, u"Version1").size(), 1u);
    EXPECT_EQ(TXMLUtils::ValeurTexte(racine, u"Version1/UtiliserVersionsTLSDuSysteme", u""),
              u"true");
    const RefPtr<IDOMNode> info =
        XMLUtils::SelectionnerNoeud(racine, u"Version1/InfoAuthProxies/InfoAuthProxy");
    ASSERT_TRUE(info);
    EXPECT_EQ(TXMLUtils::ValeurAttribut(info.get(), u"Proxy"), u"p:1");
    EXPECT_EQ(TXMLUtils::ValeurTexte(info.get(), u"Schema", u""), u"8");
    const String xml = d->GetXml();
    EXPECT_EQ(xml.find(u"jean"), String::npos);
    EXPECT_EQ(xml.find(u"secret"), String::npos);
    const String login = TXMLUtils::ValeurTexte(info.get(), u"Identifiant", u"");
    EXPECT_EQ(TypeLoginChiffre::CreateHexa(login).EnClair(), u"jean");

    TypeConfigClientsHttp lue;
    lue.LireXml(racine);
    EXPECT_TRUE(lue.GetAnciennesVersionsTLS());
    EXPECT_EQ(lue.GetGenreConfigProxy(), gcpConfigVelmont);
    EXPECT_EQ(lue.GetProxyHttpVelmont(), u"p:1");
    EXPECT_EQ(lue.GetProxyHttpsVelmont(), u"q:2");
    EXPECT_EQ(lue.GetTabExceptionsProxiesVelmont(), source.GetTabExceptionsProxiesVelmont());
    EXPECT_EQ(lue.GetUrlConfigProxies(), u"http://pac/p.pac");
    EXPECT_EQ(lue.GetTabProxiesConnus(), source.GetTabProxiesConnus());
    EXPECT_EQ(lue.GetTabExceptionsProxiesConnues(), source.GetTabExceptionsProxiesConnues());
    EXPECT_EQ(lue.GetTabUrlConfigProxiesConnues(), source.GetTabUrlConfigProxiesConnues());
    EXPECT_EQ(lue.GetTabUrlTest(), source.GetTabUrlTest());
    EXPECT_EQ(lue.GetTabProxiesAvecInfoAuth(), (Liste{u"p:1"}));
    std::uint32_t schema = 0;
    TypeInfoAuthHttp credentials;
    ASSERT_TRUE(
        lue.TryGetInfoAuthProxy(u"p:1", WINHTTP_AUTH_SCHEME_DIGEST, 0, schema, credentials));
    EXPECT_EQ(credentials.MotDePasse.EnClair(), u"secret");
}

TEST(ConfigClientsHttpXml, SansVersion1RienNeChange) {
    TypeConfigClientsHttp c = ConfigRemplie();
    const std::int32_t revision = c.GetRevision();
    const RefPtr<IDOMDocument> d = Document(u"<ROOT VERSION=\"1\"><Autre/></ROOT>");
    c.LireXml(d->GetDocumentElement().get());
    EXPECT_EQ(c.GetRevision(), revision);
    EXPECT_EQ(c.GetProxyHttpVelmont(), u"p:1");
}

TEST(ConfigClientsHttpXml, PropresRejoignentLesConnusMemeAbsentsDuFichier) {
    TypeConfigClientsHttp c;
    const RefPtr<IDOMDocument> d = Document(
        u"<ROOT><Version1><ProxyHttpVelmont>p:1</ProxyHttpVelmont>"
        u"<ExceptionsProxiesVelmont><Exception>e</Exception></ExceptionsProxiesVelmont>"
        u"<ProxiesConnus><Proxy>z:9</Proxy></ProxiesConnus></Version1></ROOT>");
    c.LireXml(d->GetDocumentElement().get());
    EXPECT_EQ(c.GetTabProxiesConnus(), (Liste{u"p:1", u"z:9"}));
    EXPECT_EQ(c.GetTabExceptionsProxiesConnues(), (Liste{u"e"}));
    EXPECT_EQ(c.GetGenreConfigProxy(), gcpConfigSysteme);
}

TEST(ConfigClientsHttpXml, ValeursRefusees) {
    struct Cas {
        const char16_t* Version1;
        const char16_t* Message;
    } cas[] = {
        {u"<UtiliserVersionsTLSDuSysteme>peut-être</UtiliserVersionsTLSDuSysteme>",
         u"peut-être n'est pas une valeur correcte pour un type xsd:boolean."},
        {u"<InfoAuthProxies><InfoAuthProxy Proxy=\"p\"><Schema>huit</Schema><Identifiant/>"
         u"<MotDePasse/></InfoAuthProxy></InfoAuthProxies>",
         u"'huit' n'est pas une valeur entière correcte"},
        {u"<InfoAuthProxies><InfoAuthProxy><Schema>1</Schema><Identifiant/><MotDePasse/>"
         u"</InfoAuthProxy></InfoAuthProxies>",
         u"Identification de proxy incomplète dans la configuration : Proxy absent."},
        {u"<InfoAuthProxies><InfoAuthProxy Proxy=\"p\"><Schema>1</Schema><MotDePasse/>"
         u"</InfoAuthProxy></InfoAuthProxies>",
         u"Identification de proxy incomplète dans la configuration : Identifiant absent."},
    };
    for (const Cas& k : cas) {
        TypeConfigClientsHttp c;
        const RefPtr<IDOMDocument> d =
            Document(u"<ROOT><Version1>" + String(k.Version1) + u"</Version1></ROOT>");
        try {
            c.LireXml(d->GetDocumentElement().get());
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), k.Message);
        }
    }
}

TEST(ConfigClientsHttpXml, GenreInconnuLuCommeAccesDirect) {
    TypeConfigClientsHttp c;
    c.SetProxyHttpSysteme(u"sys:80");
    const RefPtr<IDOMDocument> d = Document(
        u"<ROOT><Version1><GenreConfigProxy>gcpAutre</GenreConfigProxy></Version1></ROOT>");
    c.LireXml(d->GetDocumentElement().get());
    String proxy, url;
    EXPECT_TRUE(c.TryGetProxyEffectif(u"srv", false, proxy, url));
    EXPECT_EQ(proxy, u"");
    EXPECT_EQ(c.ConstruireInfoProxy().GenreConfig, WINHTTP_ACCESS_TYPE_NO_PROXY);
}

}  // namespace
}  // namespace vx
