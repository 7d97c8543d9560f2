#pragma once
// The tables a kind enumeration designates: for a reference by kind, the
// kind byte of a record picks the target table among those associated with
// the values of its enumeration. The base declares these associations and
// hands the object to every table before the references are declared.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/types/TypeInfo.h"

namespace vx {

class TXiClientServeur_;

class TAssocParGenreValeurEtTable {
public:
    // The table of the kind value of that ordinal (its byte); the array of
    // the enumeration is made on first use, one entry per value.
    void AssocierOrdinal(PTypeInfo ATypeGenre, std::uint8_t AOrdinal, TXiClientServeur_* ATable);
    template <class E>
    void Associer(E AValeur, TXiClientServeur_* ATable) {
        AssocierOrdinal(TypeInfoDe<E>(), static_cast<std::uint8_t>(AValeur), ATable);
    }
    // Indexed by ordinal (nil entries for values without a table); empty
    // when the kind type has no association.
    std::vector<TXiClientServeur_*> Tables(PTypeInfo ATypeGenre) const;

private:
    std::map<PTypeInfo, std::vector<TXiClientServeur_*>> FAssoc;
};

}  // namespace vx
