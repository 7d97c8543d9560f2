#include "transport/chiffrement/RestrictionsCng.h"

#include <atomic>

namespace vx {

namespace {

std::atomic<bool> GSansPseudoHandles{false};
std::atomic<bool> GSansBCryptHash{false};

}  // namespace

TypeRestrictionsCng RestrictionsCng() {
    return {GSansPseudoHandles.load(std::memory_order_relaxed),
            GSansBCryptHash.load(std::memory_order_relaxed)};
}

void DefinirRestrictionsCng(const TypeRestrictionsCng& ARestrictions) {
    GSansPseudoHandles.store(ARestrictions.SansSupportPseudoHandlesBCrypt,
                             std::memory_order_relaxed);
    GSansBCryptHash.store(ARestrictions.SansBCryptHash, std::memory_order_relaxed);
}

}  // namespace vx
