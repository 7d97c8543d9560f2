#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "platform/memoire/AllocateurMemoire.h"

namespace vx::plateforme {
namespace {

// The bytes the allocator holds in blocks mapped on their own.
std::size_t OctetsProjetes() {
    return mallinfo2().hblkhd;
}

// An answer of a few megabytes (a users base) passes through several
// buffers: each must come from the heap, never be mapped, faulted in and
// unmapped on its own at every message.
TEST(AllocateurMemoire, UnBlocDeQuelquesMegaoctetsVientDuTas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's own allocator serves the blocks";
#endif
    ASSERT_TRUE(ReglerAllocateurMemoire());
    for (std::size_t taille : {std::size_t{5} << 20, std::size_t{8} << 20, std::size_t{20} << 20}) {
        const std::size_t avant = OctetsProjetes();
        void* bloc = std::malloc(taille);
        ASSERT_NE(bloc, nullptr);
        std::memset(bloc, 1, taille);
        EXPECT_EQ(OctetsProjetes(), avant) << taille;
        std::free(bloc);
    }
}

}  // namespace
}  // namespace vx::plateforme
