#pragma once
// A hint that a large block of memory be backed by the kernel's huge pages
// (2 MiB on this project's machines), for the big tables read at random
// places: index keys and their slots, hash tables. With small pages, a
// table of tens of megabytes needs a TLB entry per 4 KiB; nearly every
// random read then walks the page tables (twice over in a virtual
// machine), so a table's cost grows faster than its size. Memory written
// once from end to end gains nothing worth the compaction a huge page may
// first cost the kernel.
//
// Only the whole huge pages inside the block are concerned, and only blocks
// of at least kTailleMinGrandesPages: smaller ones stay as the allocator
// gives them. The hint changes neither the contents nor the addresses; it
// is best given before the block is first written. Refused (a kernel
// without transparent huge pages, or with them disabled), it does nothing.

#include <cstddef>

namespace vx::plateforme {

inline constexpr std::size_t kTailleMinGrandesPages = std::size_t{4} << 20;

// True when the kernel took the hint for at least one huge page.
bool ConseillerGrandesPages(void* AAdresse, std::size_t ATaille) noexcept;

}  // namespace vx::plateforme
