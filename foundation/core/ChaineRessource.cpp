#include "foundation/core/ChaineRessource.h"

#include <mutex>
#include <utility>

namespace vx {

namespace {
std::mutex gVerrou;
TraducteurRessources& Traducteur() {
    static TraducteurRessources t;
    return t;
}
}  // namespace

String ChargerChaineRessource(const ChaineRessource& ARes) {
    TraducteurRessources t;
    {
        std::lock_guard verrou(gVerrou);
        t = Traducteur();
    }
    if (t) {
        String traduit;
        if (t(ARes.Identifiant, traduit)) return traduit;
    }
    return String(ARes.Texte);
}

void DefinirTraducteurRessources(TraducteurRessources ATraducteur) {
    std::lock_guard verrou(gVerrou);
    Traducteur() = std::move(ATraducteur);
}

}  // namespace vx
