#pragma once
// The process's main loop for the time of a grid test (nil: none, so that
// what a panel would post is left to its next step).

#include "foundation/services/BouclePrincipale.h"

namespace vx::tests {

class TBoucleDefinie {
public:
    explicit TBoucleDefinie(RefPtr<IBouclePrincipale> ABoucle)
        : FAncienne(DefinirBouclePrincipale(std::move(ABoucle))) {}
    ~TBoucleDefinie() { DefinirBouclePrincipale(FAncienne); }
    TBoucleDefinie(const TBoucleDefinie&) = delete;
    TBoucleDefinie& operator=(const TBoucleDefinie&) = delete;

private:
    RefPtr<IBouclePrincipale> FAncienne;
};

}  // namespace vx::tests
