#include "http/testconfig/TraitementTestConfigClientsHttp.h"

#include <exception>

#include "foundation/core/Exception.h"
#include "foundation/services/AttenteBloquante.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "http/client/ClientHttp.h"
#include "http/client/RequeteHttp.h"
#include "http/configuration/ListeTriee.h"
#include "http/configuration/ThreadConfigClientsHttp.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

namespace {

constexpr const char16_t* kEntetesTest = u"Accept: text/html\r\nAccept-Language: fr-FR";

template <class Liste, class Cle>
bool ContientCle(const Liste& AListe, StringView ACle, Cle&& ACleDe) {
    for (const auto& m : AListe)
        if (ListeTriee::Egaux(ACleDe(m), ACle)) return true;
    return false;
}

}  // namespace

// --- the test's session ---

bool TSessionClientsHttpTest::TryGetProxy(const String& ANomServeur, std::uint16_t APortTcp,
                                          bool AHttps, IAttente* AAttente, String& AProxy) {
    return FThreadTest.TryGetProxy(Handle(), ANomServeur, APortTcp, AHttps, AAttente, AProxy);
}

bool TSessionClientsHttpTest::TryGetInfoAuthProxy(const String& AProxy, std::uint32_t ASchemas,
                                                  std::uint32_t APremierSchema,
                                                  TypeInfoAuthHttp& AInfoAuth) {
    return FThreadTest.TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema, AInfoAuth);
}

// --- the worker ---

TThreadTestElemConfigClientsHttp::TThreadTestElemConfigClientsHttp(
    TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfig,
    const String& AUrlTest)
    : TThreadTraitementConfigClientsHttp(AThreadConfig),
      FConfig(AConfig.Dupliquer()),
      FUrlTest(AUrlTest) {}

TThreadTestElemConfigClientsHttp::~TThreadTestElemConfigClientsHttp() {
    // The run uses this object's members: it must be over before they go.
    if (Started()) WaitFor();
}

void TThreadTestElemConfigClientsHttp::Executer() {
    FResultat.UrlTest = FUrlTest;
    try {
        Tester();
    } catch (const Exception& e) {
        FResultat.Etat = etcErreurComm;
        FResultat.InfoCompl = e.Message();
    } catch (const std::exception& e) {
        // A library's own failure is still a failed test, with its text.
        FResultat.Etat = etcErreurComm;
        FResultat.InfoCompl = Utf8VersUtf16(e.what());
    }
}

void TThreadTestElemConfigClientsHttp::Tester() {
    const TypeUrlDecomposee url = TypeUrlDecomposee::Create(FUrlTest);
    RefPtr<IAttente> attente(Creer<TAttenteBloquante>());
    // Reverse order of destruction: the request, the client, then the session.
    TSessionClientsHttpTest session(
        ConstruireInfoCreation(FConfig, FConfig.GetAnciennesVersionsTLS()), *this);
    TClientHttp client(session, url.NomServeur, url.PortTcp);
    TRequeteHttp requete(client, attente, u"GET", url.ParamUrl + url.ExtraInfo, url.Https, false,
                         u"HTTP/1.1");
    requete.Executer({}, kEntetesTest, true, 0, nullptr);
    const String statut = requete.StatutReponse();
    // A proxy that asked for credentials nobody stored keeps that outcome
    // unless the page came all the same.
    if (statut == u"200")
        FResultat.Etat = etcSucces;
    else if (FResultat.Etat != etcAuthProxyNecessaire)
        FResultat.Etat = statut == u"407" ? etcErreurComm : etcErreurServeur;
    FResultat.InfoCompl =
        Format(ChargerChaineRessource(TraitementTestElemConfigClientsHttp_RS_CodeHttp_SS),
               {statut, requete.StrStatutReponse()});
}

bool TThreadTestElemConfigClientsHttp::TryGetProxy(winhttp::HINTERNET ASessionHandle,
                                                   const String& ANomServeur,
                                                   std::uint16_t APortTcp, bool AHttps,
                                                   IAttente* AAttente, String& AProxy) {
    AProxy.clear();
    bool resultat = false;
    String urlAutoProxy;
    if (!FConfig.TryGetProxyEffectif(ANomServeur, AHttps, AProxy, urlAutoProxy)) {
        IFabriqueTraitementsSessions* fabrique = GetFabriqueTraitementsSessions();
        // Without a maker nothing can be discovered: the request goes direct.
        if (fabrique != nullptr && AAttente != nullptr) {
            std::unique_ptr<ITraitementAutoProxy> decouverte = fabrique->CreerAutoProxy(
                RefPtr<IAttente>(AAttente), GetThreadConfig(), ASessionHandle, urlAutoProxy,
                ANomServeur, APortTcp, AHttps);
            RefPtr<ITraitementConfigClientsHttp> traitement = decouverte->Traitement();
            GetThreadConfig()->AjouterTraitement(traitement.get());
            RefPtr<IConditionFinDAttente> condition(
                Creer<TConditionFinDAttenteTraitementConfigClientsHttp>(GetThreadConfig(),
                                                                        traitement));
            AAttente->Attendre(condition.get(), 0);
            AProxy = decouverte->GetProxy();
            resultat = !AProxy.empty();
            FResultat.TracesAutoProxy = decouverte->GetTraces();
        }
    }
    FResultat.Proxy = AProxy;
    return resultat;
}

bool TThreadTestElemConfigClientsHttp::TryGetInfoAuthProxy(const String& AProxy,
                                                           std::uint32_t ASchemas,
                                                           std::uint32_t APremierSchema,
                                                           TypeInfoAuthHttp& AInfoAuth) {
    std::uint32_t schemaRetenu = 0;
    const bool trouve = GetThreadConfig()->TryGetInfoAuthProxy(AProxy, ASchemas, APremierSchema,
                                                               schemaRetenu, AInfoAuth);
    // Only a proxy with nothing stored asks the user; stored credentials
    // refused again end as a failed 407, or the user would be asked for
    // the very credentials just refused, round after round.
    if (!trouve && schemaRetenu != 0 &&
        !ListeTriee::Contient(GetThreadConfig()->GetTabProxiesAvecInfoAuth(), AProxy)) {
        FResultat.Etat = etcAuthProxyNecessaire;
        FTabDemandesAuthProxy = {TypeDemandeAuthProxy::Create(AProxy, schemaRetenu)};
    }
    return trouve;
}

// --- the element test ---

TTraitementTestElemConfigClientsHttp::TTraitementTestElemConfigClientsHttp(
    RefPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
    const TypeConfigClientsHttp& AConfig, const String& AUrlTest)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)),
      FThread(std::make_unique<TThreadTestElemConfigClientsHttp>(AThreadConfig, AConfig, AUrlTest)),
      FUrlTest(AUrlTest) {
    FResultat.UrlTest = AUrlTest;
    FThread->Start();
}

TTraitementTestElemConfigClientsHttp::~TTraitementTestElemConfigClientsHttp() {
    FThread->WaitFor();
}

void TTraitementTestElemConfigClientsHttp::Traiter(TypeConfigClientsHttp& /*AConfig*/) {
    if (GetAcheve() || !FThread->GetTermine()) return;
    FResultat = FThread->Resultat().Dupliquer();
    FTabDemandesAuthProxy = DupliquerTabDemandesAuthProxy(FThread->DemandesAuthProxy());
    Achever();
}

// --- the group of element tests ---

TTraitementsTestsElemConfigClientsHttp::TTraitementsTestsElemConfigClientsHttp(
    TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfig)
    : FThreadConfig(AThreadConfig), FConfig(AConfig.Dupliquer()) {}

bool TTraitementsTestsElemConfigClientsHttp::EffectuerTraitements(
    TypeConfigClientsHttp& AConfig, const TypeListeNoms& ATabUrlTest) {
    for (const String& url : ATabUrlTest)
        if (!ContientCle(FTraitements, url,
                         [](const auto& t) -> StringView { return t->GetUrlTest(); }))
            FTraitements.emplace_back(Creer<TTraitementTestElemConfigClientsHttp>(
                RefPtr<IReveilThread>(), FThreadConfig, FConfig, url));
    bool acheves = true;
    for (const auto& t : FTraitements) {
        if (t->GetAcheve()) continue;
        t->Traiter(AConfig);
        acheves = acheves && t->GetAcheve();
    }
    return acheves;
}

TypeTabResultatsTestsConfigClientsHttp TTraitementsTestsElemConfigClientsHttp::GetTabResultats()
    const {
    TypeTabResultatsTestsConfigClientsHttp resultats;
    resultats.reserve(FTraitements.size());
    for (const auto& t : FTraitements) resultats.push_back(t->GetResultat());
    return resultats;
}

TypeTabDemandesAuthProxy TTraitementsTestsElemConfigClientsHttp::GetTabDemandesAuthProxy() const {
    TypeTabDemandesAuthProxy demandes;
    for (const auto& t : FTraitements)
        FusionnerTabDemandesAuthProxy(demandes, t->GetTabDemandesAuthProxy());
    return demandes;
}

// --- proxies ---

namespace {

TypeConfigClientsHttp ConfigDeProxy(const TypeConfigClientsHttp& AConfigInit,
                                    const String& AProxy) {
    TypeConfigClientsHttp c = AConfigInit.Dupliquer();
    c.SetGenreConfigProxy(gcpConfigVelmont);
    c.SetProxyHttpVelmont(AProxy);
    c.SetProxyHttpsVelmont(AProxy);
    return c;
}

}  // namespace

TTraitementsTestProxyClientsHttp::TTraitementsTestProxyClientsHttp(
    TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfigInit,
    const String& AProxy)
    : TTraitementsTestsElemConfigClientsHttp(AThreadConfig, ConfigDeProxy(AConfigInit, AProxy)),
      FProxy(AProxy) {}

TTraitementsTestTabProxiesClientsHttp::TTraitementsTestTabProxiesClientsHttp(
    TThreadConfigClientsHttp* AThreadConfig, const TypeConfigClientsHttp& AConfigInit)
    : FThreadConfig(AThreadConfig), FConfigInit(AConfigInit.Dupliquer()) {}

bool TTraitementsTestTabProxiesClientsHttp::EffectuerTraitements(const TypeListeNoms& ATabProxies,
                                                                 const TypeListeNoms& ATabUrlTest,
                                                                 TypeConfigClientsHttp& AConfig) {
    for (const String& proxy : ATabProxies)
        if (!ContientCle(FTraitements, proxy,
                         [](const auto& g) -> StringView { return g->GetProxy(); }))
            FTraitements.push_back(std::make_unique<TTraitementsTestProxyClientsHttp>(
                FThreadConfig, FConfigInit, proxy));
    bool acheves = true;
    for (const auto& g : FTraitements)
        acheves = g->EffectuerTraitements(AConfig, ATabUrlTest) && acheves;
    return acheves;
}

TypeTabResultatsTestsConfigClientsHttp
TTraitementsTestTabProxiesClientsHttp::GetTabResultatsDeProxy(const String& AProxy) const {
    for (const auto& g : FTraitements)
        if (ListeTriee::Egaux(g->GetProxy(), AProxy)) return g->GetTabResultats();
    return {};
}

TypeTabDemandesAuthProxy TTraitementsTestTabProxiesClientsHttp::GetTabDemandesAuthProxy() const {
    TypeTabDemandesAuthProxy demandes;
    for (const auto& g : FTraitements)
        FusionnerTabDemandesAuthProxy(demandes, g->GetTabDemandesAuthProxy());
    return demandes;
}

// --- discoveries ---

bool TTraitementsAutoProxyUrlConfigClientsHttp::Decouverte::Acheve() const {
    return !Traitement || Traitement->Traitement()->GetAcheve();
}

bool TTraitementsAutoProxyUrlConfigClientsHttp::Decouverte::Succes() const {
    return Traitement && Traitement->Traitement()->GetAcheve() && Traitement->GetSucces();
}

TTraitementsAutoProxyUrlConfigClientsHttp::TTraitementsAutoProxyUrlConfigClientsHttp(
    TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET AHandleSession,
    const String& AUrlConfig)
    : FThreadConfig(AThreadConfig), FHandleSession(AHandleSession), FUrlConfig(AUrlConfig) {}

TTraitementsAutoProxyUrlConfigClientsHttp::~TTraitementsAutoProxyUrlConfigClientsHttp() = default;

std::unique_ptr<ITraitementAutoProxy> TTraitementsAutoProxyUrlConfigClientsHttp::CreerDecouverte(
    IFabriqueTraitementsSessions& AFabrique, const TypeUrlDecomposee& AUrl) const {
    try {
        return AFabrique.CreerAutoProxy(RefPtr<IAttente>(), FThreadConfig, FHandleSession,
                                        FUrlConfig, AUrl.NomServeur, AUrl.PortTcp, AUrl.Https);
    } catch (const Exception&) {
        // A discovery that cannot even start (its maker refused the script
        // URL) is one that failed: this runs on the configuration thread,
        // and the other discoveries and tests go on.
        return nullptr;
    }
}

bool TTraitementsAutoProxyUrlConfigClientsHttp::EffectuerTraitements(
    TypeConfigClientsHttp& AConfig, const TypeListeNoms& ATabUrlTest) {
    IFabriqueTraitementsSessions* fabrique = GetFabriqueTraitementsSessions();
    for (const String& url : ATabUrlTest) {
        if (ContientCle(FTraitements, url,
                        [](const Decouverte& d) -> StringView { return d.UrlTest; }))
            continue;
        Decouverte d{url, nullptr};
        TypeUrlDecomposee decomposee;
        // A test URL that is not one, or no maker: nothing to discover, and
        // the configuration URL cannot be shown to work for it.
        if (fabrique != nullptr && decomposee.TrySetUrlComplete(url))
            d.Traitement = CreerDecouverte(*fabrique, decomposee);
        FTraitements.push_back(std::move(d));
    }
    bool acheves = true;
    for (const Decouverte& d : FTraitements) {
        if (d.Acheve()) continue;
        RefPtr<ITraitementConfigClientsHttp> t = d.Traitement->Traitement();
        t->Traiter(AConfig);
        acheves = acheves && t->GetAcheve();
    }
    return acheves;
}

TypeListeNoms TTraitementsAutoProxyUrlConfigClientsHttp::GetProxiesTrouves(
    const TypeListeNoms& ATabUrlTest) const {
    TypeListeNoms proxies;
    proxies.reserve(ATabUrlTest.size());
    for (const String& url : ATabUrlTest) {
        const Decouverte* trouvee = nullptr;
        for (const Decouverte& d : FTraitements)
            if (ListeTriee::Egaux(d.UrlTest, url)) {
                trouvee = &d;
                break;
            }
        if (trouvee == nullptr || !trouvee->Succes()) return {};
        proxies.push_back(trouvee->Traitement->GetProxy());
    }
    return proxies;
}

TTraitementsAutoProxyTabUrlConfigClientsHttp::TTraitementsAutoProxyTabUrlConfigClientsHttp(
    TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET AHandleSession)
    : FThreadConfig(AThreadConfig), FHandleSession(AHandleSession) {}

bool TTraitementsAutoProxyTabUrlConfigClientsHttp::EffectuerTraitements(
    const TypeListeNoms& ATabUrlConfig, const TypeListeNoms& ATabUrlTest,
    TypeConfigClientsHttp& AConfig) {
    for (const String& url : ATabUrlConfig)
        if (!ContientCle(FTraitements, url,
                         [](const auto& g) -> StringView { return g->GetUrlConfig(); }))
            FTraitements.push_back(std::make_unique<TTraitementsAutoProxyUrlConfigClientsHttp>(
                FThreadConfig, FHandleSession, url));
    bool acheves = true;
    for (const auto& g : FTraitements)
        acheves = g->EffectuerTraitements(AConfig, ATabUrlTest) && acheves;
    return acheves;
}

TypeListeNoms TTraitementsAutoProxyTabUrlConfigClientsHttp::GetProxiesTrouves(
    const String& AUrlConfig, const TypeListeNoms& ATabUrlTest) const {
    for (const auto& g : FTraitements)
        if (ListeTriee::Egaux(g->GetUrlConfig(), AUrlConfig))
            return g->GetProxiesTrouves(ATabUrlTest);
    return {};
}

// --- the test of a configuration ---

TTraitementTestConfigClientsHttp::TTraitementTestConfigClientsHttp(
    RefPtr<IReveilThread> AReveilThread, TThreadConfigClientsHttp* AThreadConfig,
    const TypeConfigClientsHttp& AConfig)
    : TTraitementConfigClientsHttp(std::move(AReveilThread)),
      FTraitements(AThreadConfig, AConfig) {}

void TTraitementTestConfigClientsHttp::Traiter(TypeConfigClientsHttp& AConfig) {
    if (GetAcheve()) return;
    if (!FTraitements.EffectuerTraitements(AConfig, AConfig.GetTabUrlTestPlusBuiltIn())) return;
    FTabResultats = FTraitements.GetTabResultats();
    FTabDemandesAuthProxy = FTraitements.GetTabDemandesAuthProxy();
    Achever();
}

namespace {

class TTestConfig : public ITraitementTestConfigClientsHttp {
public:
    explicit TTestConfig(RefPtr<TTraitementTestConfigClientsHttp> ATraitement)
        : FTraitement(std::move(ATraitement)) {}
    RefPtr<ITraitementConfigClientsHttp> Traitement() override {
        return RefPtr<ITraitementConfigClientsHttp>(FTraitement.get());
    }
    TypeTabResultatsTestsConfigClientsHttp GetTabResultats() override {
        return FTraitement->GetTabResultats();
    }
    TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() override {
        return FTraitement->GetTabDemandesAuthProxy();
    }

private:
    RefPtr<TTraitementTestConfigClientsHttp> FTraitement;
};

}  // namespace

std::unique_ptr<ITraitementTestConfigClientsHttp> CreerTraitementTestConfig(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
    const TypeConfigClientsHttp& AConfig) {
    return std::make_unique<TTestConfig>(
        RefPtr<TTraitementTestConfigClientsHttp>(Creer<TTraitementTestConfigClientsHttp>(
            RefPtr<IReveilThread>(AAttente.get()), AThreadConfig, AConfig)));
}

}  // namespace vx
