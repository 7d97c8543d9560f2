#pragma once
// TEgaliteParDefaut<K>: the key equality of the hash containers and a hash
// code consistent with it. Numbers and enumerations by value, objects and
// interfaces by address, texts by code units, plain records by their bytes,
// other types by == and std::hash. Specialise it for a type that needs
// another rule.

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "foundation/containers/Comparateurs.h"
#include "foundation/core/Types.h"

namespace vx {

namespace detail {
// Spreads every bit of the value over the low bits, which choose the slot.
inline std::uint32_t Melanger64(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ull;
    x ^= x >> 33;
    return static_cast<std::uint32_t>(x);
}
inline std::uint32_t Melanger32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}
inline std::uint32_t HacherOctets(const void* AOctets, std::size_t ATaille) {
    const auto* p = static_cast<const unsigned char*>(AOctets);
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ ATaille;
    std::size_t i = 0;
    for (; i + 8 <= ATaille; i += 8) {
        std::uint64_t mot;
        std::memcpy(&mot, p + i, 8);
        h = (h ^ Melanger64(mot)) * 0x100000001B3ull + (mot >> 32);
    }
    std::uint64_t reste = 0;
    std::memcpy(&reste, p + i, ATaille - i);
    return Melanger64(h ^ reste);
}
}  // namespace detail

template <class K>
struct TEgaliteParDefaut {
    static std::uint32_t Hacher(const K& ACle) {
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            if constexpr (sizeof(K) <= 4)
                return detail::Melanger32(static_cast<std::uint32_t>(ACle));
            else
                return detail::Melanger64(static_cast<std::uint64_t>(ACle));
        } else if constexpr (std::is_floating_point_v<K>) {
            const double d = ACle == 0 ? 0.0 : static_cast<double>(ACle);  // -0 equals 0
            return detail::Melanger64(std::bit_cast<std::uint64_t>(d));
        } else if constexpr (std::is_pointer_v<K>) {
            return detail::Melanger64(reinterpret_cast<std::uintptr_t>(ACle));
        } else if constexpr (detail::EstRefPtr<K>::value) {
            return detail::Melanger64(reinterpret_cast<std::uintptr_t>(ACle.get()));
        } else if constexpr (std::is_same_v<K, String>) {
            return static_cast<std::uint32_t>(std::hash<StringView>()(ACle));
        } else if constexpr (detail::ComparableParOctets<K>) {
            return detail::HacherOctets(&ACle, sizeof(K));
        } else {
            return static_cast<std::uint32_t>(std::hash<K>()(ACle));
        }
    }

    static bool Egaux(const K& A, const K& B) {
        if constexpr (detail::ComparableParOctets<K>)
            return std::memcmp(&A, &B, sizeof(K)) == 0;
        else
            return A == B;
    }
};

}  // namespace vx
