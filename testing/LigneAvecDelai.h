#pragma once
// One line read from a descriptor, byte by byte (nothing past its end is
// taken from the descriptor), with a deadline: a peer that never writes
// it fails the caller instead of hanging it.

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

namespace vx::tests {

// The line without its end; nothing when it does not come whole within
// ADelai, or the descriptor ends or fails first.
inline std::optional<std::string> LireLigneAvecDelai(int ADescripteur,
                                                     std::chrono::milliseconds ADelai) {
    std::string ligne;
    const auto fin = std::chrono::steady_clock::now() + ADelai;
    for (;;) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
            fin - std::chrono::steady_clock::now());
        pollfd p{ADescripteur, POLLIN, 0};
        if (reste.count() <= 0 || ::poll(&p, 1, static_cast<int>(reste.count())) <= 0)
            return std::nullopt;
        char c;
        if (::read(ADescripteur, &c, 1) != 1) return std::nullopt;
        if (c == '\n') return ligne;
        ligne += c;
    }
}

}  // namespace vx::tests
