#pragma once
// Input data of the container benchmarks: the sizes, and values in a fixed
// pseudo-random order so that every run measures the same work.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/core/Types.h"

namespace vx::bench {

inline constexpr int NombreEntiers = 1'000'000;
inline constexpr int NombreTextes = 100'000;

// ANombre distinct integers, shuffled.
inline std::vector<int> EntiersDistincts(int ANombre) {
    std::vector<int> v(static_cast<std::size_t>(ANombre));
    for (int i = 0; i < ANombre; ++i) v[static_cast<std::size_t>(i)] = i * 7 + 3;
    std::shuffle(v.begin(), v.end(), std::mt19937(20240611));
    return v;
}

// ANombre integers drawn from ANombre / 2 values: duplicates, no order.
inline std::vector<int> EntiersAvecDoublons(int ANombre) {
    std::mt19937 alea(7);
    std::uniform_int_distribution<int> loi(0, ANombre / 2);
    std::vector<int> v(static_cast<std::size_t>(ANombre));
    for (int& x : v) x = loi(alea);
    return v;
}

// ANombre distinct texts of 20 code units or so (beyond the small-string
// buffer), shuffled.
inline std::vector<String> TextesDistincts(int ANombre) {
    std::vector<String> v;
    v.reserve(static_cast<std::size_t>(ANombre));
    for (int i = 0; i < ANombre; ++i) {
        String s = u"élément n° ";
        for (int n = i + 1000000; n > 0; n /= 10) s.insert(s.begin() + 11, char16_t(u'0' + n % 10));
        s += u" — fin";
        v.push_back(std::move(s));
    }
    std::shuffle(v.begin(), v.end(), std::mt19937(20240612));
    return v;
}

// The shared inputs, made once: distinct values of each element type.
template <class T>
const std::vector<T>& Distincts();
template <>
inline const std::vector<int>& Distincts<int>() {
    static const std::vector<int> v = EntiersDistincts(NombreEntiers);
    return v;
}
template <>
inline const std::vector<String>& Distincts<String>() {
    static const std::vector<String> v = TextesDistincts(NombreTextes);
    return v;
}

// A number read from an element, so that reads cannot be left out.
inline std::int64_t Lu(int x) {
    return x;
}
inline std::int64_t Lu(const String& x) {
    return static_cast<std::int64_t>(x.size());
}

template <class T>
std::vector<T> Tries(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace vx::bench
