#pragma once
// Tests of an HTTP-client configuration: one GET per test URL, each on a
// worker thread of its own, recorded as a TypeResultatTestConfigClientsHttp
// with the proxy used, the traces of a discovery it needed and the proxy
// that asked for credentials none were stored for.
//
// An element test (TTraitementTestElemConfigClientsHttp) is a configuration
// treatment: its worker runs the request on a private copy of the
// configuration (no credentials in it; stored ones are read from the
// configuration thread), and its Traiter, at the pass after the worker's
// end, copies the outcome. A request whose configuration needs a discovery
// (script URL or detection) has one made by the registered treatment maker
// (SetFabriqueTraitementsSessions) and waits for it; without a maker it goes
// direct.
//
// The groups are plain objects owned by an enclosing treatment, whose
// Traiter calls their EffectuerTraitements at every pass of the
// configuration thread: they make the treatments they lack (one per key:
// test URL, configuration URL or proxy, case ignored), advance those not
// ended, and answer True once all have ended. A group freed early waits for
// its workers; their requests and discoveries are bounded by their own
// time-outs.
//
//   TTraitementTestConfigClientsHttp: the whole configuration against the
//     built-in page and every test URL (the sessions' TesterConfig).
//   TTraitementsTestTabProxiesClientsHttp: every proxy, each as own
//     settings (HTTP and HTTPS), against every test URL; "" is direct.
//   TTraitementsAutoProxyTabUrlConfigClientsHttp: a discovery per
//     configuration URL ("" for detection) and per test URL.

#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "http/client/SessionClientsHttp.h"
#include "http/configuration/ConfigClientsHttp.h"
#include "http/configuration/ResultatTestConfigClientsHttp.h"
#include "http/configuration/TraitementConfigClientsHttp.h"
#include "http/proxy/AuthProxy.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

VX_RESOURCESTRING(TraitementTestElemConfigClientsHttp_RS_CodeHttp_SS, u"Code HTTP %0:s (%1:s)");

class TThreadTestElemConfigClientsHttp;

// The session of one element test: its requests ask the test's thread for
// their proxy and their credentials.
class TSessionClientsHttpTest : public TSessionClientsHttp {
public:
    TSessionClientsHttpTest(const TypeInfoCreationSessionClientsHttp& AInfo,
                            TThreadTestElemConfigClientsHttp& AThreadTest)
        : TSessionClientsHttp(AInfo), FThreadTest(AThreadTest) {}

    bool TryGetProxy(const String& ANomServeur, std::uint16_t APortTcp, bool AHttps,
                     IAttente* AAttente, String& AProxy) override;
    bool TryGetInfoAuthProxy(const String& AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, TypeInfoAuthHttp& AInfoAuth) override;

private:
    TThreadTestElemConfigClientsHttp& FThreadTest;
};

// The worker of one element test. Its outcome is complete once GetTermine
// answers True.
class TThreadTestElemConfigClientsHttp : public TThreadTraitementConfigClientsHttp {
public:
    TThreadTestElemConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                     const TypeConfigClientsHttp& AConfig, const String& AUrlTest);
    ~TThreadTestElemConfigClientsHttp() override;

    const TypeResultatTestConfigClientsHttp& Resultat() const { return FResultat; }
    const TypeTabDemandesAuthProxy& DemandesAuthProxy() const { return FTabDemandesAuthProxy; }

    // On the worker, inside the request's creation: True when the request
    // must name AProxy itself (a discovery found it); the kinds that fix
    // the proxy already gave it to the session.
    bool TryGetProxy(winhttp::HINTERNET ASessionHandle, const String& ANomServeur,
                     std::uint16_t APortTcp, bool AHttps, IAttente* AAttente, String& AProxy);
    // The master's stored credentials; a proxy that has none is recorded as
    // asking for them (nobody is asked here).
    bool TryGetInfoAuthProxy(const String& AProxy, std::uint32_t ASchemas,
                             std::uint32_t APremierSchema, TypeInfoAuthHttp& AInfoAuth);

protected:
    void Executer() override;

private:
    void Tester();

    TypeConfigClientsHttp FConfig;
    String FUrlTest;
    TypeResultatTestConfigClientsHttp FResultat;
    TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};

// One URL tested with one configuration; the worker starts at once.
// Releasing the last reference waits for the worker's end.
class TTraitementTestElemConfigClientsHttp : public TTraitementConfigClientsHttp {
public:
    TTraitementTestElemConfigClientsHttp(RefPtr<IReveilThread> AReveilThread,
                                         TThreadConfigClientsHttp* AThreadConfig,
                                         const TypeConfigClientsHttp& AConfig,
                                         const String& AUrlTest);
    ~TTraitementTestElemConfigClientsHttp() override;

    // Copies the worker's outcome once it has ended; the configuration is
    // not used.
    void Traiter(TypeConfigClientsHttp& AConfig) override;

    const String& GetUrlTest() const { return FUrlTest; }
    // Read once ended.
    TypeResultatTestConfigClientsHttp GetResultat() const { return FResultat.Dupliquer(); }
    const TypeTabDemandesAuthProxy& GetTabDemandesAuthProxy() const {
        return FTabDemandesAuthProxy;
    }

private:
    std::unique_ptr<TThreadTestElemConfigClientsHttp> FThread;
    String FUrlTest;
    TypeResultatTestConfigClientsHttp FResultat;
    TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};

// Element tests of one configuration, one per test URL.
class TTraitementsTestsElemConfigClientsHttp {
public:
    TTraitementsTestsElemConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                           const TypeConfigClientsHttp& AConfig);
    virtual ~TTraitementsTestsElemConfigClientsHttp() = default;
    TTraitementsTestsElemConfigClientsHttp(const TTraitementsTestsElemConfigClientsHttp&) = delete;
    TTraitementsTestsElemConfigClientsHttp& operator=(
        const TTraitementsTestsElemConfigClientsHttp&) = delete;

    // Makes a test for each URL without one, advances the others; True
    // once every test has ended.
    bool EffectuerTraitements(TypeConfigClientsHttp& AConfig, const TypeListeNoms& ATabUrlTest);
    // In the order the tests were made.
    TypeTabResultatsTestsConfigClientsHttp GetTabResultats() const;
    // One per proxy (case ignored), the first test's.
    TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() const;
    std::size_t GetNbTests() const { return FTraitements.size(); }

private:
    TThreadConfigClientsHttp* FThreadConfig;
    TypeConfigClientsHttp FConfig;
    std::vector<RefPtr<TTraitementTestElemConfigClientsHttp>> FTraitements;
};

// The tests of one proxy taken as own settings for both protocols; the
// exceptions of the initial configuration's own settings stay in force.
class TTraitementsTestProxyClientsHttp : public TTraitementsTestsElemConfigClientsHttp {
public:
    TTraitementsTestProxyClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                     const TypeConfigClientsHttp& AConfigInit,
                                     const String& AProxy);
    const String& GetProxy() const { return FProxy; }

private:
    String FProxy;
};

// The tests of every proxy ("" for direct access), one group per proxy.
class TTraitementsTestTabProxiesClientsHttp {
public:
    TTraitementsTestTabProxiesClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                          const TypeConfigClientsHttp& AConfigInit);

    // Every group is advanced at each call, also after one has not ended.
    bool EffectuerTraitements(const TypeListeNoms& ATabProxies, const TypeListeNoms& ATabUrlTest,
                              TypeConfigClientsHttp& AConfig);
    // Empty for a proxy never tested.
    TypeTabResultatsTestsConfigClientsHttp GetTabResultatsDeProxy(const String& AProxy) const;
    TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() const;
    std::size_t GetNbProxies() const { return FTraitements.size(); }

private:
    TThreadConfigClientsHttp* FThreadConfig;
    TypeConfigClientsHttp FConfigInit;
    std::vector<std::unique_ptr<TTraitementsTestProxyClientsHttp>> FTraitements;
};

// The discoveries of one configuration URL ("" for detection), one per test
// URL, made by the registered treatment maker.
class TTraitementsAutoProxyUrlConfigClientsHttp {
public:
    TTraitementsAutoProxyUrlConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                              winhttp::HINTERNET AHandleSession,
                                              const String& AUrlConfig);
    ~TTraitementsAutoProxyUrlConfigClientsHttp();
    TTraitementsAutoProxyUrlConfigClientsHttp(const TTraitementsAutoProxyUrlConfigClientsHttp&) =
        delete;
    TTraitementsAutoProxyUrlConfigClientsHttp& operator=(
        const TTraitementsAutoProxyUrlConfigClientsHttp&) = delete;

    // A discovery that ends adds what it found to AConfig's known proxies.
    bool EffectuerTraitements(TypeConfigClientsHttp& AConfig, const TypeListeNoms& ATabUrlTest);
    // One proxy per test URL ("" for direct), or nothing at all when one of
    // them has no discovery or a failed one.
    TypeListeNoms GetProxiesTrouves(const TypeListeNoms& ATabUrlTest) const;
    const String& GetUrlConfig() const { return FUrlConfig; }
    std::size_t GetNbDecouvertes() const { return FTraitements.size(); }

private:
    struct Decouverte {
        String UrlTest;
        // Empty when none could be made (a test URL that is not one, no
        // maker): it counts as ended and failed.
        std::unique_ptr<ITraitementAutoProxy> Traitement;
        bool Acheve() const;
        bool Succes() const;
    };

    std::unique_ptr<ITraitementAutoProxy> CreerDecouverte(IFabriqueTraitementsSessions& AFabrique,
                                                          const TypeUrlDecomposee& AUrl) const;

    TThreadConfigClientsHttp* FThreadConfig;
    winhttp::HINTERNET FHandleSession;
    String FUrlConfig;
    std::vector<Decouverte> FTraitements;
};

// The discoveries of every configuration URL.
class TTraitementsAutoProxyTabUrlConfigClientsHttp {
public:
    TTraitementsAutoProxyTabUrlConfigClientsHttp(TThreadConfigClientsHttp* AThreadConfig,
                                                 winhttp::HINTERNET AHandleSession);

    bool EffectuerTraitements(const TypeListeNoms& ATabUrlConfig, const TypeListeNoms& ATabUrlTest,
                              TypeConfigClientsHttp& AConfig);
    // Empty for a configuration URL never given.
    TypeListeNoms GetProxiesTrouves(const String& AUrlConfig,
                                    const TypeListeNoms& ATabUrlTest) const;
    std::size_t GetNbUrlConfig() const { return FTraitements.size(); }

private:
    TThreadConfigClientsHttp* FThreadConfig;
    winhttp::HINTERNET FHandleSession;
    std::vector<std::unique_ptr<TTraitementsAutoProxyUrlConfigClientsHttp>> FTraitements;
};

// The test of the whole configuration: the built-in page first, then every
// test URL of the master at each pass (URLs added meanwhile are tested too).
class TTraitementTestConfigClientsHttp : public TTraitementConfigClientsHttp {
public:
    TTraitementTestConfigClientsHttp(RefPtr<IReveilThread> AReveilThread,
                                     TThreadConfigClientsHttp* AThreadConfig,
                                     const TypeConfigClientsHttp& AConfig);

    void Traiter(TypeConfigClientsHttp& AConfig) override;

    // Read once ended.
    TypeTabResultatsTestsConfigClientsHttp GetTabResultats() const {
        return DupliquerTabResultatsTestsConfigClientsHttp(FTabResultats);
    }
    TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() const {
        return DupliquerTabDemandesAuthProxy(FTabDemandesAuthProxy);
    }

private:
    TTraitementsTestsElemConfigClientsHttp FTraitements;
    TypeTabResultatsTestsConfigClientsHttp FTabResultats;
    TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};

// The sessions' maker of a configuration test (IFabriqueTraitementsSessions::
// CreerTest); the treatment wakes AAttente when it ends.
std::unique_ptr<ITraitementTestConfigClientsHttp> CreerTraitementTestConfig(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
    const TypeConfigClientsHttp& AConfig);

}  // namespace vx
