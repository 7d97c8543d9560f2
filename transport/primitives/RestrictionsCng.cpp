#include "transport/primitives/RestrictionsCng.h"

#include <atomic>

#include "foundation/systeme/RestrictionsApiWindows.h"

namespace vx {

namespace {

// Starts from the process-wide restrictions record; tests and start-up code
// may replace the two flags.
struct TEtatRestrictions {
    std::atomic<bool> SansPseudoHandles{RestrictionsApiWindows().SansSupportPseudoHandlesBCrypt};
    std::atomic<bool> SansBCryptHash{RestrictionsApiWindows().SansBCryptHash};
};

TEtatRestrictions& Etat() {
    static TEtatRestrictions LEtat;
    return LEtat;
}

}  // namespace

TypeRestrictionsCng RestrictionsCng() {
    return {Etat().SansPseudoHandles.load(std::memory_order_relaxed),
            Etat().SansBCryptHash.load(std::memory_order_relaxed)};
}

void DefinirRestrictionsCng(const TypeRestrictionsCng& ARestrictions) {
    Etat().SansPseudoHandles.store(ARestrictions.SansSupportPseudoHandlesBCrypt,
                                   std::memory_order_relaxed);
    Etat().SansBCryptHash.store(ARestrictions.SansBCryptHash, std::memory_order_relaxed);
}

}  // namespace vx
