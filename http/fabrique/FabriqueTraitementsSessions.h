#pragma once
// The process's maker of the sessions' treatments: the proxy discovery of
// a request (script or WPAD), the tests of a configuration and the search
// of other configurations. A program that uses the sessions registers it
// once at start-up:
//
//   InscrireFabriqueTraitementsSessions();   // SetFabriqueTraitementsSessions
//   ...
//   RetirerFabriqueTraitementsSessions();

#include "http/sessions/SessionsClientsHttp.h"

namespace vx {

class TFabriqueTraitementsSessions : public IFabriqueTraitementsSessions {
public:
    std::unique_ptr<ITraitementAutoProxy> CreerAutoProxy(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        winhttp::HINTERNET ASession, const String& AUrlAutoProxy, const String& ANomServeur,
        std::uint16_t APortTcp, bool AHttps) override;
    std::unique_ptr<ITraitementTestConfigClientsHttp> CreerTest(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        const TypeConfigClientsHttp& AConfig) override;
    std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp> CreerRecherche(
        RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
        winhttp::HINTERNET ASession, const TypeConfigClientsHttp& AConfig) override;
};

// The process's one maker, set as the sessions' (and taken away again).
void InscrireFabriqueTraitementsSessions();
void RetirerFabriqueTraitementsSessions();

}  // namespace vx
