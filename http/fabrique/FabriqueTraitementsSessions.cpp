/*
 * Connects the sessions layer to the code that discovers proxies, tests a configuration and
 * searches for others, through one static object. Its methods keep no state: they pass their
 * arguments on to free functions and return the result as a unique_ptr, which the caller owns.
 * Registering hands over that object's address, so it has to happen before the sessions ask for a
 * maker.
 */
#include "http/fabrique/FabriqueTraitementsSessions.h"

#include "http/autoproxy/TraitementAutoProxy.h"
#include "http/recherche/TraitementRechercheAutresConfigClientsHttp.h"
#include "http/testconfig/TraitementTestConfigClientsHttp.h"

namespace vx {

std::unique_ptr<ITraitementAutoProxy> TFabriqueTraitementsSessions::CreerAutoProxy(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig, winhttp::HINTERNET ASession,
    const String& AUrlAutoProxy, const String& ANomServeur, std::uint16_t APortTcp, bool AHttps) {
    return CreerTraitementAutoProxy(std::move(AAttente), AThreadConfig, ASession, AUrlAutoProxy,
                                    ANomServeur, APortTcp, AHttps);
}

std::unique_ptr<ITraitementTestConfigClientsHttp> TFabriqueTraitementsSessions::CreerTest(
    RefPtr<IAttente> AAttente, TThreadConfigClientsHttp* AThreadConfig,
    const TypeConfigClientsHttp& AConfig) {
    return CreerTraitementTestConfig(std::move(AAttente), AThreadConfig, AConfig);
}

std::unique_ptr<ITraitementRechercheAutresConfigClientsHttp>
TFabriqueTraitementsSessions::CreerRecherche(RefPtr<IAttente> AAttente,
                                             TThreadConfigClientsHttp* AThreadConfig,
                                             winhttp::HINTERNET ASession,
                                             const TypeConfigClientsHttp& AConfig) {
    return CreerTraitementRechercheAutresConfig(std::move(AAttente), AThreadConfig, ASession,
                                                AConfig);
}

namespace {
// Static storage keeps the registered pointer valid after the registering function returns.
TFabriqueTraitementsSessions GFabrique;
}

void InscrireFabriqueTraitementsSessions() {
    SetFabriqueTraitementsSessions(&GFabrique);
}

void RetirerFabriqueTraitementsSessions() {
    // Clears the slot only while it still holds this object, so another maker set since then stays
    // registered.
    if (GetFabriqueTraitementsSessions() == &GFabrique) SetFabriqueTraitementsSessions(nullptr);
}

}  // namespace vx
