#include "database/clientserveur/AssocParGenreValeurEtTable.h"

namespace vx {

void TAssocParGenreValeurEtTable::AssocierOrdinal(PTypeInfo ATypeGenre, std::uint8_t AOrdinal,
                                                  TXiClientServeur_* ATable) {
    std::vector<TXiClientServeur_*>& tables = FAssoc[ATypeGenre];
    if (tables.empty())
        tables.resize(static_cast<std::size_t>(ATypeGenre->MaxValue - ATypeGenre->MinValue + 1));
    // The kind byte is the index: a value beyond the enumeration's range
    // would write outside the array.
    if (AOrdinal >= tables.size()) tables.resize(AOrdinal + 1u);
    tables[AOrdinal] = ATable;
}

std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(PTypeInfo ATypeGenre) const {
    auto it = FAssoc.find(ATypeGenre);
    return it == FAssoc.end() ? std::vector<TXiClientServeur_*>{} : it->second;
}

}  // namespace vx
