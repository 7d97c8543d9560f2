#pragma once
// The generator of the own cipher's keystream (ChiffrementVelmont.h): a
// 16-bit lagged generator with a shuffle table, seeded from bytes. All
// arithmetic is modulo 65536.
//
// State: six working words W0..W5, then a shuffle table T of 146 words.
// Pas(A, B, C): S = A + B + C; C = C + 1; A = B; B = S with its bytes
// swapped; the result is the new B.
// Seeding: W0, W1, W3, W4 = the four seed constants (ConstantesChiffrement.h),
// W2 = 0, W5 = 1; for each seed byte g: W0 = g + Pas(W0, W1, W2),
// W3 = g + Pas(W0, W4, W2), W1 = g + Pas(W3, W1, W2), W4 = g + Pas(W3, W4, W2);
// then T[0..145] = Pas(W0, W1, W2) in order.
// Draw: i = Pas(W3, W4, W5) mod 146; the result is T[i]; T[i] = Pas(W0, W1, W2).

#include <array>
#include <cstddef>
#include <cstdint>

namespace vx {

struct TypeEtatNombreAleatoire {
    std::array<std::uint16_t, 6> W{};
    std::array<std::uint16_t, 146> T{};
};

namespace NombreAleatoire {

void InitialiserNombreAleatoire(TypeEtatNombreAleatoire& AEtat, const void* AGraine,
                                std::size_t ATailleGraine);
std::uint16_t TirerNombreAleatoire(TypeEtatNombreAleatoire& AEtat);
// A fresh 32-bit value for the seeds of enciphered values, from the
// system's CSPRNG.
std::uint32_t NombreAleatoire32();

}  // namespace NombreAleatoire

}  // namespace vx
