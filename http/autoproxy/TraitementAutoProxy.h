#pragma once
// The proxy discovery of one URL as a configuration treatment: a worker
// asks the HTTP layer which proxy the configuration script (given, or found
// on the network when none is) names for the URL, and keeps a readable
// trace of what it did. Its Traiter, on the configuration thread, then adds
// every proxy found to the known proxies and keeps the first one.
//
// A failed discovery is a result, not an error: GetSucces answers False and
// the traces hold the layer's message. The session handle stays the
// caller's and must outlive the treatment. Every step of the layer is
// bounded in time, so freeing the treatment (which waits for its worker)
// never waits for ever.
//
//   RefPtr<TTraitementAutoProxy> t(Creer<TTraitementAutoProxy>(attente, thread, session,
//                                                               u"http://h/p.pac", u"https://x/"));
//   thread->AjouterTraitement(t.get());   // then wait for t->GetAcheve()

#include <cstdint>
#include <memory>

#include "http/client/CoucheWinhttp.h"
#include "http/configuration/TraitementConfigClientsHttp.h"
#include "http/sessions/SessionsClientsHttp.h"

namespace vx {

VX_RESOURCESTRING(TraitementAutoProxy_RS_AutoProxyWpad,
                  u"Appel au service AutoProxy en mode automatique");
VX_RESOURCESTRING(TraitementAutoProxy_RS_AutoProxyUrl_S,
                  u"Appel au service AutoProxy en utilisant l'adresse de configuration "
                  u"automatique %s");
VX_RESOURCESTRING(TraitementAutoProxy_RS_UrlEvaluee_S, u"Adresse évaluée : %s");
VX_RESOURCESTRING(TraitementAutoProxy_RS_ProxiesObtenus_S, u"Serveurs proxy obtenus : %s");

class TThreadAutoProxy : public TThreadTraitementConfigClientsHttp {
public:
    // AUrlConfig empty: the network's script (WPAD, by DHCP and DNS).
    TThreadAutoProxy(TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET AHandleSession,
                     const String& AUrlConfig, const String& AUrl);

    // Read once GetTermine answers True.
    bool GetSucces() const { return FSucces; }
    const String& GetProxies() const { return FProxies; }
    const String& GetTraces() const { return FTraces; }

protected:
    void Executer() override;

private:
    void Tracer(const String& ALigne);

    winhttp::HINTERNET FHandleSession;
    String FUrl;
    String FUrlConfig;
    bool FSucces = false;
    String FProxies;
    String FTraces;
};

class TTraitementAutoProxy : public TTraitementConfigClientsHttp {
public:
    // Starts the worker at once.
    TTraitementAutoProxy(RefPtr<IReveilThread> AReveilThread,
                         TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET AHandleSession,
                         const String& AUrlConfig, const String& AUrl);
    // The URL of the server: "http(s)://ANomServeur:APortTcp/".
    static TTraitementAutoProxy* CreateCompUrl(RefPtr<IReveilThread> AReveilThread,
                                               TThreadConfigClientsHttp* AThreadConfig,
                                               winhttp::HINTERNET AHandleSession,
                                               const String& AUrlConfig, const String& ANomServeur,
                                               std::uint16_t APortTcp, bool AHttps);
    // Waits for the worker (whose every step is bounded).
    ~TTraitementAutoProxy() override;

    void Traiter(TypeConfigClientsHttp& AConfig) override;

    // Read once GetAcheve answers True.
    const String& GetUrl() const { return FUrl; }
    bool GetSucces() const { return FSucces; }
    // The first proxy found; empty for a direct access or a failure.
    const String& GetProxy() const { return FProxy; }
    // The trace lines, each ended by CR LF.
    const String& GetTraces() const { return FTraces; }

private:
    std::unique_ptr<TThreadAutoProxy> FThread;
    String FUrl;
    bool FSucces = false;
    String FProxy;
    String FTraces;
};

// The discovery of the sessions' maker (IFabriqueTraitementsSessions::
// CreerAutoProxy): a TTraitementAutoProxy for the server, woken into
// AAttente, behind the maker's interface.
std::unique_ptr<ITraitementAutoProxy> CreerTraitementAutoProxy(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET ASession,
    const String& AUrlAutoProxy, const String& ANomServeur, std::uint16_t APortTcp, bool AHttps);

// The same treatment behind the maker's interface, for whoever needs more
// of it than the proxy.
class TTraitementAutoProxyFabrique : public ITraitementAutoProxy {
public:
    explicit TTraitementAutoProxyFabrique(RefPtr<TTraitementAutoProxy> ATraitement)
        : FTraitement(std::move(ATraitement)) {}
    RefPtr<ITraitementConfigClientsHttp> Traitement() override {
        return RefPtr<ITraitementConfigClientsHttp>(FTraitement.get());
    }
    String GetProxy() override { return FTraitement->GetProxy(); }
    bool GetSucces() override { return FTraitement->GetSucces(); }
    String GetTraces() override { return FTraitement->GetTraces(); }
    TTraitementAutoProxy& Objet() const { return *FTraitement; }

private:
    RefPtr<TTraitementAutoProxy> FTraitement;
};

}  // namespace vx
