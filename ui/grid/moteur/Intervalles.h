#pragma once
// A small test shared by the engine's geometry and scrolling code.

#include <cstdint>

namespace vx {

// Whether AValeur lies in [ADebut, AFin], both ends included.
inline bool EstDansIntervalle(std::int32_t AValeur, std::int32_t ADebut, std::int32_t AFin) {
    return AValeur >= ADebut && AValeur <= AFin;
}

}  // namespace vx
