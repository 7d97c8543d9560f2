#include "console/users/affectations/OrdresTablesUTI.h"

#include <algorithm>

#include "serialisation/champs/InfoChamp.h"

namespace vx {

TIndexComparaison_* IndexDesChamps(const TCustomXi& ATable, std::span<const StringView> AChamps) {
    for (THookXi* hook : ATable.Hooks()) {
        auto* index = dynamic_cast<TIndexComparaison_*>(hook);
        if (!index || index->Champs().size() != AChamps.size()) continue;
        if (std::equal(AChamps.begin(), AChamps.end(), index->Champs().begin(),
                       [](StringView ANom, const TInfoChamp* AChamp) {
                           return AChamp && AChamp->FNomChamp == ANom;
                       }))
            return index;
    }
    return nullptr;
}

std::vector<std::uint32_t> TrierSelon(const TCustomXi& ATable, std::span<const StringView> AChamps,
                                      std::span<const std::uint32_t> ANumeros) {
    TIndexComparaison_* index = IndexDesChamps(ATable, AChamps);
    if (!index) return {ANumeros.begin(), ANumeros.end()};
    const TNumerosXi tries = index->TrierNumeros(ANumeros, false);
    return {tries.begin(), tries.end()};
}

}  // namespace vx
