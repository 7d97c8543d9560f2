#include "http/sessions/ReponsesAutoProxy.h"

#include <algorithm>

namespace vx {

bool TReponsesAutoProxy::Trouver(const TypeCleReponseAutoProxy& ACle,
                                 Horloge::time_point AMaintenant, String& AProxy) {
    std::lock_guard verrou(FVerrou);
    const auto it = std::find_if(FReponses.begin(), FReponses.end(),
                                 [&](const Reponse& r) { return r.Cle == ACle; });
    if (it == FReponses.end()) return false;
    // A clock that went back counts as expired too: the answer is asked again.
    if (AMaintenant < it->Quand || AMaintenant - it->Quand >= FDuree) {
        FReponses.erase(it);
        return false;
    }
    AProxy = it->Proxy;
    return true;
}

void TReponsesAutoProxy::Garder(const TypeCleReponseAutoProxy& ACle, const String& AProxy,
                                Horloge::time_point AMaintenant) {
    if (FNombreMaximum == 0) return;
    std::lock_guard verrou(FVerrou);
    auto it = std::find_if(FReponses.begin(), FReponses.end(),
                           [&](const Reponse& r) { return r.Cle == ACle; });
    if (it != FReponses.end()) {
        it->Proxy = AProxy;
        it->Quand = AMaintenant;
        return;
    }
    if (FReponses.size() >= FNombreMaximum) {
        const auto plusVieux =
            std::min_element(FReponses.begin(), FReponses.end(),
                             [](const Reponse& a, const Reponse& b) { return a.Quand < b.Quand; });
        FReponses.erase(plusVieux);
    }
    FReponses.push_back({ACle, AProxy, AMaintenant});
}

void TReponsesAutoProxy::SetDuree(Horloge::duration ADuree) {
    std::lock_guard verrou(FVerrou);
    FDuree = ADuree;
}

void TReponsesAutoProxy::Vider() {
    std::lock_guard verrou(FVerrou);
    FReponses.clear();
}

std::size_t TReponsesAutoProxy::Nombre() const {
    std::lock_guard verrou(FVerrou);
    return FReponses.size();
}

}  // namespace vx
