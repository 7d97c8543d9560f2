/*
 * Builds a flat list source in which row and key are the same number, from 1 to ALignes; 0 answers
 * what lies outside.
 */
#include "app/demo/SourcePlateVitrine.h"

#include "ui/lists/XiTableAffListe.h"

namespace vx {

RefPtr<IInterfaceurListe> CreerSourcePlateVitrine(std::uint32_t ALignes) {
    const RefPtr<TInterfaceurListe> source = CreerInterfaceurPlateVitrine(ALignes);
    return RefPtr<IInterfaceurListe>(source.get());
}

RefPtr<TInterfaceurListe> CreerInterfaceurPlateVitrine(std::uint32_t ALignes) {
    auto source = RefPtr<TInterfaceurListe>(Creer<TInterfaceurListe>(nullptr));
    // Compared in 64 bits, signed rows and unsigned keys share one test: with 10 lines, row -1 and
    // key 11 both give 0.
    const auto valide = [ALignes](std::int64_t ACle) { return ACle >= 1 && ACle <= ALignes; };
    source->ServirLignesPlates(
        [valide](std::int32_t ALigne) {
            return valide(ALigne) ? static_cast<std::uint32_t>(ALigne) : 0u;
        },
        [valide](std::uint32_t ACle) {
            return valide(ACle) ? static_cast<std::int32_t>(ACle) : 0;
        });
    return source;
}

}  // namespace vx
