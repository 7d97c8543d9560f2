#pragma once
// Checksums of buffers and texts, the count of members of a set stored as
// bytes, and the rounding of reals to integers with a guard against binary
// floating-point error.

#include <cstddef>
#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

// The rounding modes of the floating-point unit.
enum TRoundingMode { rmNearest, rmDown, rmUp, rmTruncate };

VX_RESOURCESTRING(Mathematique_RS_ArrondiImpossible_S,
                  u"Impossible d'arrondir %s en un entier de 64 bits.");

class TMethodesMathematique {
public:
    TMethodesMathematique() = delete;

    // CRC-16/ARC (reflected polynomial 0xA001, initial value 0, no final
    // XOR): "123456789" gives 0xBB3D; no bytes give 0.
    static std::uint16_t Crc16(const void* ABuffer, std::size_t ATaille);

    // The standard CRC-32 (zlib's crc32) continued from AValeurInitiale, a
    // previous result (0 to start). A null buffer gives 0 whatever the
    // initial value; a non-null buffer of 0 bytes gives the initial value.
    static std::uint32_t Crc32(const void* ABuffer, std::size_t ATaille,
                               std::uint32_t AValeurInitiale);
    // The same over a byte array; an empty array is a null buffer.
    static std::uint32_t Crc32(const Octets& ADonnees, std::uint32_t AValeurInitiale);

    // The older CRC over the UTF-16LE bytes of a text: register from 0, no
    // final XOR (the complement of Crc32(bytes, 0xFFFFFFFF)). Names of
    // installed services derive from it: it must never change.
    static std::uint32_t Crc32_Old(StringView AChaine);

    // Bits set in ATaille bytes: the members of a set stored in them.
    static int CompterElements(const void* AEnsemble, std::size_t ATaille);
};

namespace Mathematique {

// Bits set in one byte.
std::uint8_t NombreDeBits(std::uint8_t AOctet);

// AValeur rounded under the given mode (the thread's mode is restored
// afterwards). Raises ERangeError when the result does not fit 64 bits
// (infinities and NaN included).
std::int64_t ArrondirSelonMode(double AValeur, TRoundingMode AMode);

// The same after nudging by 1e-12 so that values meant to be exact but
// computed slightly off round as meant: up for nearest and down, down for
// up, away from zero for truncation.
std::int64_t ArrondirAvecEpsilon(double AValeur, TRoundingMode AMode);

// With rmNearest, halves go up towards plus infinity (2.5 -> 3,
// -2.5 -> -2); any other mode is ArrondirAvecEpsilon.
std::int64_t ArrondirEnEntier(double AValeur, TRoundingMode AMode);

}  // namespace Mathematique
}  // namespace vx
