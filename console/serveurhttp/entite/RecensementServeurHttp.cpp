#include "console/serveurhttp/entite/RecensementServeurHttp.h"

#include <array>

namespace vx::RecensementServeurHttp {

namespace {

struct TableServeurHttp {
    std::array<FabriqueEtapeServeurHttp, kNombreEtapesServeurHttp> Etapes;
    std::array<FabriqueCadreServeurHttp, kNombreCadresServeurHttp> Cadres;
};

TableServeurHttp& Table() {
    static TableServeurHttp table;
    return table;
}

}  // namespace

void DefinirEtape(EtapeServeurHttp AEtape, FabriqueEtapeServeurHttp AFabrique) {
    Table().Etapes.at(static_cast<std::size_t>(AEtape)) = std::move(AFabrique);
}

void DefinirCadre(CadreServeurHttp ACadre, FabriqueCadreServeurHttp AFabrique) {
    Table().Cadres.at(static_cast<std::size_t>(ACadre)) = std::move(AFabrique);
}

void ExecuterEtape(EtapeServeurHttp AEtape, TGestionServeurAdministreServeurHttpOV& AEntite) {
    const FabriqueEtapeServeurHttp& fabrique = Table().Etapes.at(static_cast<std::size_t>(AEtape));
    if (fabrique) fabrique(AEntite);
}

RefPtr<IInstanciateurFrameAS> CreerCadre(CadreServeurHttp ACadre,
                                         TGestionServeurAdministreServeurHttpOV& AEntite) {
    const FabriqueCadreServeurHttp& fabrique = Table().Cadres.at(static_cast<std::size_t>(ACadre));
    return fabrique ? fabrique(AEntite) : nullptr;
}

void Vider() {
    Table() = TableServeurHttp{};
}

}  // namespace vx::RecensementServeurHttp
