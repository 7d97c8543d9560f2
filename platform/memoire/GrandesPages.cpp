/*
 * Trims a block to the 2 MiB-aligned range inside it and advises the kernel on that range alone.
 */
#include "platform/memoire/GrandesPages.h"

#include <sys/mman.h>

#include <cstdint>

namespace vx::plateforme {

namespace {

constexpr std::uintptr_t kTailleGrandePage = std::uintptr_t{2} << 20;

}  // namespace

bool ConseillerGrandesPages(void* AAdresse, std::size_t ATaille) noexcept {
#ifdef MADV_HUGEPAGE
    if (!AAdresse || ATaille < kTailleMinGrandesPages) return false;
    const auto debut = reinterpret_cast<std::uintptr_t>(AAdresse);
    // Start rounded up, end rounded down: 4 MiB at address 3 MiB gives 4 to 6 MiB, one huge page.
    const std::uintptr_t premier = (debut + kTailleGrandePage - 1) & ~(kTailleGrandePage - 1);
    const std::uintptr_t fin = (debut + ATaille) & ~(kTailleGrandePage - 1);
    if (fin <= premier) return false;
    return ::madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_HUGEPAGE) == 0;
#else
    (void)AAdresse;
    (void)ATaille;
    return false;
#endif
}

}  // namespace vx::plateforme
