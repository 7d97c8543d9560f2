#pragma once
// The allocator policy of the system's programs (the console sets it first
// thing), for the bench programs that measure allocation-heavy work:
// applied unless the command line holds "--allocateur-par-defaut", which is
// taken out of the arguments before the benchmark library reads them.

#include <string>

#include "platform/memoire/AllocateurMemoire.h"

namespace vx::bench {

inline void AppliquerPolitiqueAllocateur(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--allocateur-par-defaut") {
            for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
            --argc;
            return;
        }
    vx::plateforme::ReglerAllocateurMemoire();
}

}  // namespace vx::bench
