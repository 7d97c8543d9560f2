#pragma once
// The memory allocator's policy for the system's programs, set once at the
// start of main. Messages are allocated by the communication thread and
// freed by the service thread (and back): with the C library's defaults,
// every freed 64 KiB message hands pages back to the kernel and the next one
// faults them in again, which halves the channels' throughput. Keeping up to
// 64 MiB of free memory, and serving blocks below 32 MiB (the ceiling of the
// threshold the C library would move by itself) from the heap, ends that
// churn at a bounded cost. Blocks of a few megabytes matter too: a users
// base's answer (8 MB for 20,000 users) passes through several buffers on
// each side, and each buffer mapped on its own cost its page faults and its
// unmapping every time (about 5 ms each).

namespace vx::plateforme {

// False when the C library refused a setting (the defaults then stay).
bool ReglerAllocateurMemoire();

}  // namespace vx::plateforme
