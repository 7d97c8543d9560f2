// The sessions object: its delegation to the configuration thread, its
// sessions, the request count that holds outside changes back, the
// credentials hook, and the rounds of tests with a scripted treatment maker.

#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "foundation/core/Exception.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Utf.h"
#include "http/sessions/SessionsApplication.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "testing/EnvironnementSessionsHttp.h"
#include "transport/reseau/UtilitairesIpHlpApi.h"

namespace vx {
namespace {

// Drives real sessions objects while the treatments they ask for are scripted, so the proxy and
// script names in the tests need not exist. The sessions object asks the maker for a treatment,
// the treatment ends on its first pass, and the object reads the answer from the holder it
// received. The maker and the credentials hook record what they were asked, and the tests compare
// those records with what was returned or stored. The maker is registered through a global pointer
// while it lives in a test body, so it must be registered before the calls that need it, and
// TearDown clears it.
TypeInfoAuthHttp Auth(const char16_t* ALogin) {
    TypeInfoAuthHttp a;
    a.Identifiant.AffecterEnClair(ALogin);
    a.MotDePasse.AffecterEnClair(u"secret");
    return a;
}

// A sessions object whose user gives a login for every proxy but "refus".
class TSessionsQuiDemandent : public TSessionsClientsHttp {
public:
    using TSessionsClientsHttp::TSessionsClientsHttp;
    // Records the proxy before deciding, so a refusal counts as a prompt too. For "refus" it
    // returns false and leaves AInfoAuth untouched; "p:3128" yields jean/secret and true.
    bool DemanderAuthProxy(const String& AProxy, TypeInfoAuthHttp& AInfoAuth) override {
        Demandes.push_back(AProxy);
        if (AProxy == u"refus") return false;
        AInfoAuth = Auth(u"jean");
        return true;
    }
    // Holds the prompts in the order they were made. An empty list proves that nobody was asked,
    // and its size shows whether stored credentials were reused.
    std::vector<String> Demandes;
};

// Counts notifications. The tests hold it in a RefPtr and pass the raw pointer to AjouterAbonne,
// so the test's own reference keeps it alive until the end of the body.
class TAbonneEssai : public Implements<TObjetInterfacable, IAbonneChangementConfigClientsHttp> {
public:
    void SurChangementConfig() override { ++Appels; }
    int Appels = 0;
};

// A treatment that ends at its first pass.
class TTraitementImmediat : public TTraitementConfigClientsHttp {
public:
    explicit TTraitementImmediat(RefPtr<IReveilThread> AReveil)
        : TTraitementConfigClientsHttp(std::move(AReveil)) {}
    // Achever is what marks the treatment as ended. Without it the sessions call waiting for this
    // treatment would go on waiting.
    void Traiter(TypeConfigClientsHttp& AConfig) override {
        Genre = AConfig.GetGenreConfigProxy();
        Achever();
    }
    TypeGenreConfigProxyClientsHttp Genre = gcpConfigSysteme;
};

// Scripted treatments: the demands of each test round in turn, and the
// proxy a discovery finds.
class TFabriqueEssai : public IFabriqueTraitementsSessions {
public:
    // Holder handed to the sessions object. T keeps the treatment alive, and Traitement gives out
    // a further reference, so the treatment and the holder can be released in either order.
    struct Test : ITraitementTestConfigClientsHttp {
        RefPtr<TTraitementImmediat> T;
        TypeTabDemandesAuthProxy Demandes;
        // Number of the round, counted from 1, because CreerTest reads it after recording the
        // configuration.
        int Tour = 0;
        RefPtr<ITraitementConfigClientsHttp> Traitement() override {
            return RefPtr<ITraitementConfigClientsHttp>(T.get());
        }
        TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override { return Demandes; }
        // Puts the round number in UrlTest so that a caller can tell whose results it got: "tour
        // 2" means that the results of the second round were returned, not those of the first.
        TypeTabResultatsTestsConfigClientsHttp GetTabResultats() override {
            TypeResultatTestConfigClientsHttp r;
            r.UrlTest = u"tour " + Utf8VersUtf16(std::to_string(Tour));
            return {r};
        }
    };
    // Proxy and Succes are separate answers: an empty Proxy with Succes true means direct access,
    // while Succes false means that the discovery failed. Both are copied from the maker at
    // creation, so a later change to the maker affects new discoveries only.
    struct Auto : ITraitementAutoProxy {
        RefPtr<TTraitementImmediat> T;
        String Proxy;
        RefPtr<ITraitementConfigClientsHttp> Traitement() override {
            return RefPtr<ITraitementConfigClientsHttp>(T.get());
        }
        String GetProxy() override { return Proxy; }
        bool GetSucces() override { return Succes; }
        bool Succes = true;
        String GetTraces() override { return {}; }
    };

    std::unique_ptr<ITraitementAutoProxy> CreerAutoProxy(RefPtr<IAttente> AAttente,
                                                         TThreadConfigClientsHttp*,
                                                         winhttp::HINTERNET, const String& AUrl,
                                                         const String& ANomServeur, std::uint16_t,
                                                         bool) override {
        // Joins script URL and server with a space. With no script URL the entry starts with that
        // space, as in " serveur.test". Port and scheme are not recorded, so tests about those
        // rely on the number of entries.
        UrlsAutoProxy.push_back(AUrl + u" " + ANomServeur);
        auto a = std::make_unique<Auto>();
        a->T = RefPtr<TTraitementImmediat>(Creer<TTraitementImmediat>(AAttente));
        a->Proxy = ProxyTrouve;
        a->Succes = DecouverteReussie;
        return a;
    }
    std::unique_ptr<ITraitementTestConfigClientsHttp> CreerTest(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp*,
        const TypeConfigClientsHttp& AConfig) override {
        // A duplicate is kept so that the test can still inspect the configuration after the call.
        // This must come before the size is read below, or the first round would be numbered 0.
        ConfigsTestees.push_back(AConfig.Dupliquer());
        auto t = std::make_unique<Test>();
        t->T = RefPtr<TTraitementImmediat>(Creer<TTraitementImmediat>(AAttente));
        t->Tour = static_cast<int>(ConfigsTestees.size());
        // Takes the next round's demands off the script. When the script has run out the round
        // demands nothing, which is how a series of rounds comes to its end; the check also avoids
        // calling front() on an empty vector.
        if (!DemandesParTour.empty()) {
            t->Demandes = DemandesParTour.front();
            DemandesParTour.erase(DemandesParTour.begin());
        }
        return t;
    }
    // Counterpart of Test for the search: the round number is carried by the proposed proxy
    // instead of a result's URL.
    struct Recherche : ITraitementRechercheAutresConfigClientsHttp {
        RefPtr<TTraitementImmediat> T;
        TypeTabDemandesAuthProxy Demandes;
        String Proxy;
        RefPtr<ITraitementConfigClientsHttp> Traitement() override {
            return RefPtr<ITraitementConfigClientsHttp>(T.get());
        }
        TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override { return Demandes; }
        TypeTabPropositionsModifConfigClientsHttp GetTabPropositions() override {
            TypePropositionModifConfigClientsHttp p;
            p.GenreConfigProxy = gcpConfigVelmont;
            p.ProxyHttpVelmont = Proxy;
            return {p};
        }
    };
    std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerRecherche(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp*, winhttp::HINTERNET ASession,
        const TypeConfigClientsHttp& AConfig) override {
        // Shares ConfigsTestees and DemandesParTour with CreerTest, so tests and searches made
        // with one maker are numbered, and take their demands, in a single sequence.
        ConfigsTestees.push_back(AConfig.Dupliquer());
        SessionsRecherche.push_back(ASession);
        auto r = std::make_unique<Recherche>();
        r->T = RefPtr<TTraitementImmediat>(Creer<TTraitementImmediat>(AAttente));
        // The name tells the round apart: with two configurations recorded the proposal is
        // "propose2".
        r->Proxy = u"propose" + Utf8VersUtf16(std::to_string(ConfigsTestees.size()));
        if (!DemandesParTour.empty()) {
            r->Demandes = DemandesParTour.front();
            DemandesParTour.erase(DemandesParTour.begin());
        }
        return r;
    }
    // Handles noted for comparison; the maker neither uses nor closes them.
    std::vector<winhttp::HINTERNET> SessionsRecherche;

    // One entry for each coming round, consumed from the front. An empty vector means that the
    // next rounds demand no credentials.
    std::vector<TypeTabDemandesAuthProxy> DemandesParTour;
    // Its size also gives the round number, so clearing it starts the numbering again at 1.
    std::vector<TypeConfigClientsHttp> ConfigsTestees;
    // Grows by one for each discovery created and is not reset by the maker, so the sizes that
    // tests expect are running totals.
    std::vector<String> UrlsAutoProxy;
    String ProxyTrouve;
    // Set to false to make the next discoveries fail, whatever ProxyTrouve holds.
    bool DecouverteReussie = true;
};

class SessionsClientsHttp : public ::testing::Test {
protected:
    void TearDown() override {
        // The maker was a local of the test body and is already destroyed here, so the global
        // pointer is cleared before the sessions object is released.
        SetFabriqueTraitementsSessions(nullptr);
        FSessions = nullptr;
    }
    template <class T = TSessionsClientsHttp>
    T& Creer() {
        // The qualification is needed because this member template hides vx::Creer inside the
        // fixture, which is also why the tests write vx::Creer for their other objects.
        T* s = vx::Creer<T>(FEnv.DossierCommun(), String(u"Essai/1.0"));
        // FSessions holds the reference that keeps the returned object alive. A second call in the
        // same test replaces it, after which the first object must no longer be used.
        FSessions = RefPtr<ISessionsClientsHttp>(s);
        return *s;
    }

    // Declared before FSessions so that the environment, which supplies the shared folder, is
    // destroyed after the reference to the sessions object.
    tests::TEnvironnementSessionsHttp FEnv;
    RefPtr<ISessionsClientsHttp> FSessions;
};

TEST(UserAgentSessions, ArgumentsFacultatifs) {
    // The two cases show that empty parts leave no separator behind: an empty second name gives no
    // "_", an empty service pack no extra space, and an empty final field no "; ". The second case
    // fills in what the first leaves empty, and the reverse.
    TypeInfoOS os{u"6.2", u"", u"Station", u"x86_64", u""};
    struct Cas {
        TypeDonneesUserAgent Donnees;
        const char16_t* Attendu;
    } cas[] = {
        {{u"ORVANNE_ADMINSERVEURHTTP", u"", u"2024.1.0.5", TypePlateformeUserAgent::linux64, u"FR",
          os, u"poste"},
         u"ORVANNE_ADMINSERVEURHTTP/2024.1.0.5 (64bit; FR; Windows 6.2; Station; x86_64; poste)"},
        {{u"App", u"Demo", u"1.2", TypePlateformeUserAgent::win32, u"IT",
          TypeInfoOS{u"10.0", u"SP1", u"Serveur", u"arm64", u"Wine"}, u""},
         u"App_Demo/1.2 (32bit; IT; Windows 10.0 SP1; Serveur; arm64; Wine)"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Utf16VersUtf8(ConstruireUserAgent(c.Donnees)), Utf16VersUtf8(c.Attendu));
}

TEST(UserAgentSessions, DeLApplication) {
    RefPtr<IInformationApplication> info(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5},
        TypePlateforme::linux64, FRANCE, 0));
    const std::string sans = Utf16VersUtf8(UserAgentApplication(*info, false));
    // rfind with position 0 tests for a prefix. The text after "Windows " depends on the machine
    // running the test, so it is not compared.
    EXPECT_EQ(sans.rfind("ORVANNE_ADMINSERVEURHTTP/2024.1.0.5 (64bit; FR; Windows ", 0), 0u)
        << sans;
    const std::string avec = Utf16VersUtf8(UserAgentApplication(*info, true));
    const std::string fin = "; " + Utf16VersUtf8(UtilitairesIpHlpApi::GetNomCompletMachine()) + ")";
    // Stops here if the text is too short; otherwise the subtraction below would wrap around and
    // substr would throw.
    ASSERT_GT(avec.size(), fin.size());
    EXPECT_EQ(avec.substr(avec.size() - fin.size()), fin);
    // Both texts end with ")", so the last character of the shorter one is left out. What remains
    // must be identical: the machine name is inserted just before the parenthesis and changes
    // nothing else.
    EXPECT_EQ(avec.substr(0, sans.size() - 1), sans.substr(0, sans.size() - 1));
}

TEST_F(SessionsClientsHttp, RenommerTextesIdentiquesNAppellePasLeThread) {
    TSessionsClientsHttp& s = Creer();
    ASSERT_TRUE(s.AjouterProxyConnu(u"proxy:80"));
    EXPECT_FALSE(s.RenommerProxyConnu(u"proxy:80", u"proxy:80"));
    // Differing by case: the thread renames.
    EXPECT_TRUE(s.RenommerProxyConnu(u"proxy:80", u"Proxy:80"));
    EXPECT_EQ(s.GetTabProxiesConnus(), TypeListeNoms{u"Proxy:80"});
    // An empty list removes nothing and tells nobody.
    auto abonne = RefPtr<TAbonneEssai>(vx::Creer<TAbonneEssai>());
    // Subscribed after the renaming above, so Appels can count only what the empty removal causes.
    s.AjouterAbonne(abonne.get());
    const TypeListeNoms urls = s.GetTabUrlTestPlusBuiltIn();
    s.SupprimerTabUrlTest({});
    EXPECT_EQ(s.GetTabUrlTestPlusBuiltIn(), urls);
    EXPECT_EQ(abonne->Appels, 0);
}

TEST_F(SessionsClientsHttp, AbonnesAvertisDesChangements) {
    TSessionsClientsHttp& s = Creer();
    auto abonne = RefPtr<TAbonneEssai>(vx::Creer<TAbonneEssai>());
    EXPECT_TRUE(s.AjouterAbonne(abonne.get()));
    // A second subscription is refused, and the single call counted below confirms that the
    // subscriber is held once.
    EXPECT_FALSE(s.AjouterAbonne(abonne.get()));
    ASSERT_TRUE(s.SetProxyHttpVelmont(u"p:3128"));
    EXPECT_EQ(abonne->Appels, 1);
    // Setting the value already in place returns false and notifies nobody; the count stays at 1.
    EXPECT_FALSE(s.SetProxyHttpVelmont(u"p:3128"));
    EXPECT_EQ(abonne->Appels, 1);
    EXPECT_TRUE(s.SupprimerAbonne(abonne.get()));
    EXPECT_FALSE(s.SupprimerAbonne(abonne.get()));
    // The value does change here, so an unchanged count comes from the removal of the subscriber
    // and not from a setting that had no effect.
    s.SetProxyHttpVelmont(u"q:3128");
    EXPECT_EQ(abonne->Appels, 1);
}

TEST_F(SessionsClientsHttp, SessionsEtVersionsTls) {
    TSessionsClientsHttp& s = Creer();
    if (s.GetUtiliserVersionsTLSDuSysteme()) GTEST_SKIP() << "the system's TLS versions are used";
    // The pointers are fetched once and read again after each change of setting: the session
    // objects stay the same and their creation information is brought up to date in place.
    TSessionClientsHttp* selon = s.GetSessionClientsHttp();
    EXPECT_EQ(s.GetSessionClientsHttp(), selon);
    EXPECT_FALSE(selon->InfoCreation().AnciennesVersionsTLS);
    TSessionClientsHttp* avec = s.GetSessionAvecAnciennesVersionsTLS();
    TSessionClientsHttp* sans = s.GetSessionSansAnciennesVersionsTLS();
    // "Avec" always has them and "Sans" never, whatever the setting says.
    EXPECT_TRUE(avec->InfoCreation().AnciennesVersionsTLS);
    EXPECT_FALSE(sans->InfoCreation().AnciennesVersionsTLS);
    ASSERT_TRUE(s.SetAnciennesVersionsTLS(true));
    EXPECT_TRUE(selon->InfoCreation().AnciennesVersionsTLS);
    EXPECT_TRUE(avec->InfoCreation().AnciennesVersionsTLS);
    EXPECT_FALSE(sans->InfoCreation().AnciennesVersionsTLS);
    // The protocol mask is compared only when TLS 1.3 is supported, since the expected value is
    // written for that case.
    if (!s.GetSansSupportTls1_3()) {
        EXPECT_EQ(TSessionClientsHttp::ProtocolesTls(selon->InfoCreation(), true), 0x2A80u);
    }
    ASSERT_TRUE(s.SetAnciennesVersionsTLS(false));
    EXPECT_FALSE(selon->InfoCreation().AnciennesVersionsTLS);
    EXPECT_TRUE(avec->InfoCreation().AnciennesVersionsTLS);
    EXPECT_FALSE(sans->InfoCreation().AnciennesVersionsTLS);
}

TEST_F(SessionsClientsHttp, ChangementExterneAttendLaFinDesRequetes) {
    TSessionsClientsHttp& s = Creer();
    TSessionClientsHttp* session = s.GetSessionClientsHttp();
    // This second object works on the same configuration, so what it sets is an outside change for
    // s. That makes it possible to see when s takes such a change in.
    RefPtr<ISessionsClientsHttp> autre = s.CreerSessionsPourThread();

    // Takes the request count from 0 to 1, before the outside changes are made. The settings in
    // force now must hold until the count is back at 0.
    session->DebutRequete();
    ASSERT_TRUE(autre->SetProxyHttpVelmont(u"externe:8080"));
    ASSERT_TRUE(autre->SetGenreConfigProxy(gcpConfigVelmont));
    // A second request of the series: still the settings it began with.
    session->DebutRequete();
    // The count goes from 1 to 2, which is not the start of a series, so the waiting change is
    // still left aside.
    EXPECT_EQ(s.GetGenreConfigProxy(), gcpConfigSysteme);
    EXPECT_EQ(s.NbRequetesEnCours(), 2);
    session->FinRequete();
    session->FinRequete();
    // The count is back to 0, yet nothing has changed: ending the last request does not take the
    // change in, the next start does.
    EXPECT_EQ(s.GetGenreConfigProxy(), gcpConfigSysteme);
    // The next series takes it in, sessions included.
    session->DebutRequete();
    EXPECT_EQ(s.GetGenreConfigProxy(), gcpConfigVelmont);
    // Only the HTTP proxy was set, so the list handed to WinHTTP has an "http=" entry and no HTTPS
    // one.
    EXPECT_EQ(Utf16VersUtf8(session->InfoCreation().InfoProxy.ServeurProxy), "http=externe:8080");
    // A change through this object applies at once, request alive or not.
    ASSERT_TRUE(s.SetProxyHttpVelmont(u"local:3128"));
    EXPECT_EQ(Utf16VersUtf8(session->InfoCreation().InfoProxy.ServeurProxy), "http=local:3128");
    session->FinRequete();
}

TEST_F(SessionsClientsHttp, SessionsPourThreadDistinctesEtMuettes) {
    TSessionsQuiDemandent& s = Creer<TSessionsQuiDemandent>();
    auto abonne = RefPtr<TAbonneEssai>(vx::Creer<TAbonneEssai>());
    s.AjouterAbonne(abonne.get());
    RefPtr<ISessionsClientsHttp> fille = s.CreerSessionsPourThread();
    EXPECT_NE(fille->GetSessionClientsHttp(), s.GetSessionClientsHttp());
    // The child tells nobody (it has no subscribers of its own)...
    ASSERT_TRUE(fille->SetProxyHttpVelmont(u"fille:1"));
    EXPECT_EQ(abonne->Appels, 0);
    // ...and never asks: a 407 from a proxy without stored credentials.
    TypeInfoAuthHttp info;
    // The parent would have answered for this proxy. The false result, with the parent's Demandes
    // still empty, shows that the question is not passed up to it.
    EXPECT_FALSE(fille->GetSessionClientsHttp()->TryGetInfoAuthProxy(
        u"p:3128", WINHTTP_AUTH_SCHEME_BASIC, WINHTTP_AUTH_SCHEME_BASIC, info));
    EXPECT_TRUE(s.Demandes.empty());
}

TEST_F(SessionsClientsHttp, IdentifiantsDemandesPuisStockes) {
    TSessionsQuiDemandent& s = Creer<TSessionsQuiDemandent>();
    TSessionClientsHttp* session = s.GetSessionClientsHttp();
    TypeInfoAuthHttp info;
    // Before the first send nothing is offered: nobody is asked.
    EXPECT_FALSE(session->TryGetInfoAuthProxy(u"p:3128", 0, 0, info));
    EXPECT_TRUE(s.Demandes.empty());
    // At a 407 the user is asked, and the answer kept for the next request.
    ASSERT_TRUE(session->TryGetInfoAuthProxy(u"p:3128", WINHTTP_AUTH_SCHEME_BASIC,
                                             WINHTTP_AUTH_SCHEME_BASIC, info));
    // Auth fills in a login and a password but no scheme, so this value was added on the way back
    // from the hook.
    EXPECT_EQ(info.Schema, WINHTTP_AUTH_SCHEME_BASIC);
    EXPECT_EQ(s.GetTabProxiesAvecInfoAuth(), TypeListeNoms{u"p:3128"});
    TypeInfoAuthHttp suivante;
    // The same call with no schemes returned false at the start of the test. It now succeeds from
    // the stored credentials, and the prompt count below stays at 1.
    EXPECT_TRUE(session->TryGetInfoAuthProxy(u"p:3128", 0, 0, suivante));
    EXPECT_EQ(Utf16VersUtf8(suivante.Identifiant.EnClair()), "jean");
    EXPECT_EQ(s.Demandes.size(), 1u);
    // A cancelled prompt: no credentials, the 407 stands.
    TypeInfoAuthHttp refus;
    // The hook returned false, so the call does too.
    EXPECT_FALSE(session->TryGetInfoAuthProxy(u"refus", WINHTTP_AUTH_SCHEME_BASIC,
                                              WINHTTP_AUTH_SCHEME_BASIC, refus));
}

TEST_F(SessionsClientsHttp, ToursDeTestTantQueLUtilisateurRepond) {
    TFabriqueEssai fabrique;
    SetFabriqueTraitementsSessions(&fabrique);
    RefPtr<IAttente> attente(vx::Creer<TAttenteBloquante>());

    // The user answers for a:1, then refuses: a second round, then its results.
    TSessionsQuiDemandent& s = Creer<TSessionsQuiDemandent>();
    // The outer list holds rounds, the inner one the demands of a round. Round 1 demands a:1,
    // which is answered and stored, then "refus", which is declined and ends the questions, so b:2
    // is never asked. One answer is enough for a second round; the script is then empty, no demand
    // comes back, and the results of "tour 2" are returned.
    fabrique.DemandesParTour = {{TypeDemandeAuthProxy::Create(u"a:1", WINHTTP_AUTH_SCHEME_DIGEST),
                                 TypeDemandeAuthProxy::Create(u"refus", 1),
                                 TypeDemandeAuthProxy::Create(u"b:2", 1)}};
    TypeTabResultatsTestsConfigClientsHttp r = s.TesterProxy(u"x:3128", attente.get());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(r[0].UrlTest), "tour 2");
    EXPECT_EQ(s.Demandes, (std::vector<String>{u"a:1", u"refus"}));
    EXPECT_EQ(s.GetTabProxiesAvecInfoAuth(), TypeListeNoms{u"a:1"});
    // Refers to an element of the maker's vector, so it must not be used after the clear() further
    // down.
    const TypeConfigClientsHttp& testee = fabrique.ConfigsTestees.back();
    EXPECT_EQ(testee.GetGenreConfigProxy(), gcpConfigVelmont);
    // TesterProxy was given one proxy; the tested configuration names it for both HTTP and HTTPS,
    // under the object's own proxies setting.
    EXPECT_EQ(Utf16VersUtf8(testee.GetProxyHttpVelmont()), "x:3128");
    EXPECT_EQ(Utf16VersUtf8(testee.GetProxyHttpsVelmont()), "x:3128");
    EXPECT_EQ(testee.GetUserAgent(), s.ThreadConfig()->GetCopieConfig().GetUserAgent());

    // The base class never asks: one round.
    fabrique.ConfigsTestees.clear();
    RefPtr<ISessionsClientsHttp> fille = s.CreerSessionsPourThread();
    // The round does demand credentials, so a single recorded configuration means that the demand
    // went unanswered, not that there was none.
    fabrique.DemandesParTour = {{TypeDemandeAuthProxy::Create(u"c:3", 1)}};
    r = fille->TesterUrlConfigProxies(u"http://pac/x.pac", attente.get());
    ASSERT_EQ(fabrique.ConfigsTestees.size(), 1u);
    EXPECT_EQ(fabrique.ConfigsTestees[0].GetGenreConfigProxy(), gcpUrlConfig);
    EXPECT_EQ(Utf16VersUtf8(fabrique.ConfigsTestees[0].GetUrlConfigProxies()), "http://pac/x.pac");
}

TEST_F(SessionsClientsHttp, RechercheParToursSurLaCopie) {
    TFabriqueEssai fabrique;
    SetFabriqueTraitementsSessions(&fabrique);
    RefPtr<IAttente> attente(vx::Creer<TAttenteBloquante>());
    TSessionsQuiDemandent& s = Creer<TSessionsQuiDemandent>();
    // Set before the search so that the recorded configurations can be recognised as coming from
    // this object.
    ASSERT_TRUE(s.SetProxyHttpVelmont(u"mien:1"));
    // The single demand is answered in round 1 and leads to round 2, which demands nothing; hence
    // "propose2" and two recorded configurations.
    fabrique.DemandesParTour = {{TypeDemandeAuthProxy::Create(u"a:1", 1)}};
    TypeTabPropositionsModifConfigClientsHttp p = s.RechercherAutresConfig(attente.get());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(Utf16VersUtf8(p[0].ProxyHttpVelmont), "propose2");
    ASSERT_EQ(fabrique.ConfigsTestees.size(), 2u);
    // Each round searches from this object's copy, and credentials given
    // between rounds are stored.
    EXPECT_EQ(s.GetTabProxiesAvecInfoAuth(), TypeListeNoms{u"a:1"});
    EXPECT_EQ(Utf16VersUtf8(fabrique.ConfigsTestees[1].GetProxyHttpVelmont()), "mien:1");
    // The search is given the handle of the object's own WinHTTP session, not one opened for the
    // occasion.
    EXPECT_EQ(fabrique.SessionsRecherche[0], s.GetSessionClientsHttp()->Handle());
}

TEST_F(SessionsClientsHttp, RefusDuThreadSansEffet) {
    TSessionsClientsHttp& s = Creer();
    auto abonne = RefPtr<TAbonneEssai>(vx::Creer<TAbonneEssai>());
    s.AjouterAbonne(abonne.get());
    // A snapshot is compared, so the test does not depend on what the list holds at the start.
    const TypeListeNoms avant = s.GetTabProxiesConnus();
    // The exception reaches the caller of the sessions object, and neither the list nor the
    // subscriber sees any trace of the refused name.
    EXPECT_THROW(s.AjouterProxyConnu(u"a/b:80"), Exception);
    EXPECT_EQ(s.GetTabProxiesConnus(), avant);
    EXPECT_EQ(abonne->Appels, 0);
}

TEST_F(SessionsClientsHttp, SansFabriqueLesTestsEchouentClairement) {
    TSessionsClientsHttp& s = Creer();
    RefPtr<IAttente> attente(vx::Creer<TAttenteBloquante>());
    try {
        s.TesterConfig(attente.get());
        // FAIL returns from the test rather than throwing, so the handler below cannot swallow it.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // The expected text is loaded from the same resource, so the check does not depend on the
        // wording or language.
        EXPECT_EQ(e.Message(),
                  ChargerChaineRessource(SessionsClientsHttp_RS_TraitementsIndisponibles));
    }
}

TEST_F(SessionsClientsHttp, DecouverteSelonLeGenre) {
    TSessionsClientsHttp& s = Creer();
    RefPtr<IAttente> attente(vx::Creer<TAttenteBloquante>());
    ASSERT_TRUE(s.SetUrlConfigProxies(u"http://pac/p.pac"));
    ASSERT_TRUE(s.SetGenreConfigProxy(gcpUrlConfig));
    TSessionClientsHttp* session = s.GetSessionClientsHttp();
    // Starts with a value so that the check for an empty string proves that the call cleared it.
    String proxy = u"avant";
    // No discovery available: the request goes without a named proxy.
    EXPECT_FALSE(session->TryGetProxy(u"serveur.test", 80, false, attente.get(), proxy));
    EXPECT_TRUE(proxy.empty());

    TFabriqueEssai fabrique;
    SetFabriqueTraitementsSessions(&fabrique);
    fabrique.ProxyTrouve = u"trouve:3128";
    EXPECT_TRUE(session->TryGetProxy(u"serveur.test", 80, false, attente.get(), proxy));
    EXPECT_EQ(Utf16VersUtf8(proxy), "trouve:3128");
    // WPAD: the discovery gets no script URL; finding nothing means direct.
    ASSERT_TRUE(s.SetGenreConfigProxy(gcpWpad));
    fabrique.ProxyTrouve.clear();
    // Scheme, server and port are the same as in the request above, yet a second discovery runs:
    // the answer found with the script URL does not serve once WPAD is chosen.
    EXPECT_FALSE(session->TryGetProxy(u"serveur.test", 80, false, attente.get(), proxy));
    EXPECT_EQ(fabrique.UrlsAutoProxy,
              (std::vector<String>{u"http://pac/p.pac serveur.test", u" serveur.test"}));
    // Own proxies decide by themselves: no discovery.
    ASSERT_TRUE(s.SetGenreConfigProxy(gcpConfigVelmont));
    // The return value is not examined; what counts is that the total of discoveries is still 2.
    session->TryGetProxy(u"serveur.test", 80, false, attente.get(), proxy);
    EXPECT_EQ(fabrique.UrlsAutoProxy.size(), 2u);
}

// A discovery's answer serves the next requests to the same scheme,
// server and port while it is kept; a failed one is not kept.
TEST_F(SessionsClientsHttp, LaReponseDUneDecouverteSertUnTemps) {
    TSessionsClientsHttp& s = Creer();
    RefPtr<IAttente> attente(vx::Creer<TAttenteBloquante>());
    ASSERT_TRUE(s.SetUrlConfigProxies(u"http://pac/p.pac"));
    ASSERT_TRUE(s.SetGenreConfigProxy(gcpUrlConfig));
    TSessionClientsHttp* session = s.GetSessionClientsHttp();
    TFabriqueEssai fabrique;
    SetFabriqueTraitementsSessions(&fabrique);
    fabrique.ProxyTrouve = u"trouve:3128";
    String proxy;
    // Clears the proxy first so that a previous answer cannot be mistaken for the new one, and
    // checks that the call returns true exactly when it names a proxy.
    auto demander = [&](const char16_t* AServeur, std::uint16_t APort, bool AHttps) {
        proxy.clear();
        const bool nomme = session->TryGetProxy(AServeur, APort, AHttps, attente.get(), proxy);
        EXPECT_EQ(nomme, !proxy.empty());
        return Utf16VersUtf8(proxy);
    };
    EXPECT_EQ(demander(u"serveur.test", 80, false), "trouve:3128");
    // The scripted answer changes while the kept one does not, so getting "trouve:3128" again
    // shows that the stored answer was used.
    fabrique.ProxyTrouve = u"autre:3128";
    EXPECT_EQ(demander(u"serveur.test", 80, false), "trouve:3128");
    EXPECT_EQ(fabrique.UrlsAutoProxy.size(), 1u);
    // Another port, scheme or server is another discovery.
    EXPECT_EQ(demander(u"serveur.test", 8080, false), "autre:3128");
    EXPECT_EQ(demander(u"serveur.test", 80, true), "autre:3128");
    EXPECT_EQ(demander(u"ailleurs.test", 80, false), "autre:3128");
    // One discovery for the first request, none for its repetition, then one for each of the three
    // variations.
    EXPECT_EQ(fabrique.UrlsAutoProxy.size(), 4u);
    // Direct is an answer too.
    fabrique.ProxyTrouve.clear();
    EXPECT_EQ(demander(u"direct.test", 80, false), "");
    fabrique.ProxyTrouve = u"plus-tard:1";
    // A proxy is now available, but the earlier direct answer is still served and no sixth
    // discovery is made.
    EXPECT_EQ(demander(u"direct.test", 80, false), "");
    EXPECT_EQ(fabrique.UrlsAutoProxy.size(), 5u);
    // A discovery that failed is run again at the next request.
    fabrique.DecouverteReussie = false;
    fabrique.ProxyTrouve.clear();
    EXPECT_EQ(demander(u"echec.test", 80, false), "");
    fabrique.DecouverteReussie = true;
    fabrique.ProxyTrouve = u"repare:1";
    // The same request as the failed one: failure and retry each cost a discovery, which takes the
    // total from 5 to 7.
    EXPECT_EQ(demander(u"echec.test", 80, false), "repare:1");
    EXPECT_EQ(fabrique.UrlsAutoProxy.size(), 7u);
    // Past its lifetime an answer is asked for again: a changed script
    // shows then.
    s.ReponsesAutoProxy().SetDuree(std::chrono::seconds(0));
    fabrique.ProxyTrouve = u"nouveau:1";
    EXPECT_EQ(demander(u"serveur.test", 80, false), "nouveau:1");
    EXPECT_EQ(fabrique.UrlsAutoProxy.size(), 8u);
    // Another sessions object has answers of its own.
    TSessionsClientsHttp& s2 = Creer();
    EXPECT_EQ(s2.ReponsesAutoProxy().Nombre(), 0u);
}

}  // namespace
}  // namespace vx
