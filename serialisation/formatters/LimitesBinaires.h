#pragma once
// The limits of the binary form: lengths written as 32-bit counts, and
// counts read checked against what the stream still holds.

#include <cstddef>
#include <cstdint>

namespace vx {

class TStream;

namespace LimitesBinaires {

// The length of a byte array, string or dynamic array that is written;
// 2^31 or more raises "Les éléments de plus de 2 Go ne sont pas gérés.".
std::size_t LongueurAdmise(std::size_t ALongueur);
// The size of a stream written whole; more than 2^32 - 1 raises "Les
// éléments de plus de 4 Go ne sont pas gérés.".
std::int64_t TailleFluxAdmise(std::int64_t ATaille);
// Bytes between the stream's position and its end (0 past the end).
std::int64_t OctetsRestants(TStream& AFlux);
// True when ACompte elements of AOctetsParElement bytes fit in ARestants.
bool CompteTient(std::int64_t ACompte, std::uint64_t AOctetsParElement, std::int64_t ARestants);

}  // namespace LimitesBinaires

}  // namespace vx
