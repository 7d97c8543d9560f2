#include "app/demo/SourcePlateVitrine.h"

#include <span>

#include "ui/lists/XiTableAffListe.h"

namespace vx {

RefPtr<IInterfaceurListe> CreerSourcePlateVitrine(std::uint32_t ALignes) {
    const RefPtr<TInterfaceurListe> source = CreerInterfaceurPlateVitrine(ALignes);
    return RefPtr<IInterfaceurListe>(source.get());
}

RefPtr<TInterfaceurListe> CreerInterfaceurPlateVitrine(std::uint32_t ALignes) {
    auto source = RefPtr<TInterfaceurListe>(Creer<TInterfaceurListe>(nullptr));
    const auto valide = [ALignes](std::uint32_t ACle) { return ACle >= 1 && ACle <= ALignes; };
    const auto ligneDeCle = [valide](std::uint32_t ACle) {
        return valide(ACle) ? static_cast<std::int32_t>(ACle) : 0;
    };
    auto& r = source->Rappels;
    r.AvecCles = [] { return true; };
    r.LigneDeCle = ligneDeCle;
    r.LignesDeCles = [ligneDeCle](std::span<const std::uint32_t> ACles) {
        TLignesListe lignes;
        for (const std::uint32_t cle : ACles) lignes.push_back(ligneDeCle(cle));
        return lignes;
    };
    r.GetCleDeLigne = [valide](std::int32_t ALigne) {
        return ALigne >= 1 && valide(static_cast<std::uint32_t>(ALigne))
                   ? static_cast<std::uint32_t>(ALigne)
                   : 0u;
    };
    return source;
}

}  // namespace vx
