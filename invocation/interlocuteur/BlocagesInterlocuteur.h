#pragma once
// Sources whose requests a peer refuses for a while, with the reason they
// are told.

#include <cstdint>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Types.h"

namespace vx {

struct TypeBlocageInterlocuteur {
    TGUID IdSource;
    // Tick count (ms) after which the block ends; the largest Int64 when it
    // has no end.
    std::int64_t TickcountMax = 0;
    String Raison;

    // ADureeEnMinutes = 0: no end (the block goes when its source leaves
    // the routing table).
    static TypeBlocageInterlocuteur Create(const TGUID& AIdSource, std::int32_t ADureeEnMinutes,
                                           const String& ARaison);
    bool EstEchu(std::int64_t AMaintenant) const { return TickcountMax < AMaintenant; }
};

using TypeBlocagesInterlocuteur = std::vector<TypeBlocageInterlocuteur>;

// Drops the blocks past their end, then raises Exception(Raison) for the
// last live block of AIdSource, if any.
void VerifierBlocages(TypeBlocagesInterlocuteur& ABlocages, const TGUID& AIdSource);

}  // namespace vx
