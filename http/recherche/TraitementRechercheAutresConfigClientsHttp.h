#pragma once
// The search of configurations that would work better than the current
// one: direct access and every known proxy are tested against every test
// URL, and a discovery runs for every known configuration URL and for
// detection; once all have ended, the proposals are drawn from what
// reached its server:
//
//   - the system's default settings, when each URL reaches its server
//     through the proxy those settings give it (a proxy the search did not
//     test does not count against them);
//   - own settings: pairs (HTTP proxy, HTTPS proxy), each proxy serving its
//     protocol ("" for direct), a proxy serving both only paired with
//     itself, the servers that work only directly as exceptions; the pair
//     of the system's own proxies is left out when the system settings
//     are proposed;
//   - each configuration URL, then detection, whose discovery gave, for
//     every URL, a proxy that reaches it.
//
// The proposals come in that order. Proxies found by discoveries join the
// master's known proxies and are tested in the same search. The proxies
// met that ask for credentials none were stored for are given back, so
// that the caller can ask for them and search again. A test URL that is
// not a URL tells nothing about proxies: it is left out of the search.

#include <memory>

#include "http/configuration/ConfigClientsHttp.h"
#include "http/configuration/TraitementConfigClientsHttp.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "http/testconfig/TraitementTestConfigClientsHttp.h"

namespace vx {

class TTraitementRechercheAutresConfigClientsHttp : public TTraitementConfigClientsHttp {
public:
    // The proxy tests are made on AConfigInit (its TLS settings and own
    // exceptions apply); the discoveries on AHandleSession.
    TTraitementRechercheAutresConfigClientsHttp(RefPtr<IReveilThread> AReveilThread,
                                                TThreadConfigClientsHttp* AThreadConfig,
                                                winhttp::HINTERNET AHandleSession,
                                                const TypeConfigClientsHttp& AConfigInit);

    void Traiter(TypeConfigClientsHttp& AConfig) override;

    // Read once ended.
    TypeTabPropositionsModifConfigClientsHttp GetTabPropositions() const {
        return DupliquerTabPropositionsModifConfigClientsHttp(FTabPropositions);
    }
    TypeTabDemandesAuthProxy GetTabDemandesAuthProxy() const {
        return DupliquerTabDemandesAuthProxy(FTabDemandesAuthProxy);
    }

private:
    void Conclure(const TypeConfigClientsHttp& AConfig, const TypeListeNoms& ATabUrlConfig,
                  const TypeListeNoms& ATabUrlTest, const TypeListeNoms& ATabProxies);

    TTraitementsAutoProxyTabUrlConfigClientsHttp FTraitementsAutoProxy;
    TTraitementsTestTabProxiesClientsHttp FTraitementsTest;
    TypeTabPropositionsModifConfigClientsHttp FTabPropositions;
    TypeTabDemandesAuthProxy FTabDemandesAuthProxy;
};

// The sessions' maker of a search (IFabriqueTraitementsSessions::
// CreerRecherche); the treatment wakes AAttente when it ends.
std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerTraitementRechercheAutresConfig(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET ASession,
    const TypeConfigClientsHttp& AConfig);

}  // namespace vx
