#include "http/proxy/AuthProxy.h"

#include "foundation/text/Collation.h"

namespace vx {

TypeTabDemandesAuthProxy DupliquerTabDemandesAuthProxy(const TypeTabDemandesAuthProxy& ATab) {
    TypeTabDemandesAuthProxy copie;
    copie.reserve(ATab.size());
    for (const TypeDemandeAuthProxy& d : ATab) copie.push_back(d.Dupliquer());
    return copie;
}

void FusionnerTabDemandesAuthProxy(TypeTabDemandesAuthProxy& ADest,
                                   const TypeTabDemandesAuthProxy& ASource) {
    if (ADest.empty()) {
        ADest = ASource;
        return;
    }
    const std::size_t avant = ADest.size();
    for (const TypeDemandeAuthProxy& d : ASource) {
        bool connu = false;
        for (std::size_t i = 0; i < avant && !connu; ++i)
            connu =
                ComparerSelonLocale(ADest[i].Proxy, d.Proxy,
                                    TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}) == 0;
        if (!connu) ADest.push_back(d);
    }
}

}  // namespace vx
