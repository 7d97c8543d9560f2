#pragma once
// A configuration treatment that reads the proxy settings the user has
// elsewhere (the desktop and environment, the browser's profiles) and adds
// them to the master configuration's known lists: configuration-script
// URLs, proxies and exceptions. It never changes the kind in force nor the
// own proxies; it only widens what the editor offers. No worker: its work
// runs in its first Traiter, and it always ends there, whatever a reading
// met (a missing browser, profile, file or key gives nothing).

#include <functional>

#include "http/configuration/TraitementConfigClientsHttp.h"
#include "http/navigateurs/ParametresProxyBureau.h"

namespace vx {

class TTraitementRechercheParamProxyNavigateurs : public TTraitementConfigClientsHttp {
public:
    // The desktop's settings and the home folder (HOME) by default; tests
    // give their own.
    using TLecteurBureau = std::function<TypeParamProxyBureau()>;
    explicit TTraitementRechercheParamProxyNavigateurs(RefPtr<IReveilThread> AReveilThread,
                                                       TLecteurBureau ALecteurBureau = {},
                                                       String AMaison = {});
    void Traiter(TypeConfigClientsHttp& AConfig) override;

private:
    void LireFirefox(TypeConfigClientsHttp& AConfig);

    TLecteurBureau FLecteurBureau;
    String FMaison;
};

}  // namespace vx
