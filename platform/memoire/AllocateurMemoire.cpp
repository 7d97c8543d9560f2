/*
 * Sets two malloc thresholds of the C library for the whole process.
 */
#include "platform/memoire/AllocateurMemoire.h"

#include <malloc.h>

namespace vx::plateforme {

namespace {

constexpr int kSeuilRestitution = 64 * 1024 * 1024;
constexpr int kSeuilProjection = 32 * 1024 * 1024;

}  // namespace

bool ReglerAllocateurMemoire() {
    const bool restitution = ::mallopt(M_TRIM_THRESHOLD, kSeuilRestitution) == 1;
    // Called even when the first setting was refused, so each takes effect independently.
    const bool projection = ::mallopt(M_MMAP_THRESHOLD, kSeuilProjection) == 1;
    return restitution && projection;
}

}  // namespace vx::plateforme
