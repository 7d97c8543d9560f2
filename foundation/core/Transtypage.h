#pragma once
// Explicit casts for values that travel through a slot of another type (a
// message parameter, the object slot of a list of strings, the data word of
// a callback). They convert and do nothing else.

#include <cstdint>

namespace vx {

// Pointer-sized values, passed through unchanged.
template <class T>
inline std::intptr_t ObjetEnEntierPointeur(T* AObjet) {
    return reinterpret_cast<std::intptr_t>(AObjet);
}
template <class T>
inline T* EntierPointeurEnObjet(std::intptr_t AValeur) {
    return reinterpret_cast<T*>(AValeur);
}
template <class T>
inline void* ObjetEnPointeur(T* AObjet) {
    return static_cast<void*>(AObjet);
}
template <class T>
inline T* PointeurEnObjet(void* APointeur) {
    return static_cast<T*>(APointeur);
}
inline std::intptr_t PointeurEnEntierPointeur(const void* APointeur) {
    return reinterpret_cast<std::intptr_t>(APointeur);
}
inline void* EntierPointeurEnPointeur(std::intptr_t AValeur) {
    return reinterpret_cast<void*>(AValeur);
}

// A signed 32-bit value widened to pointer size, sign extended.
inline std::intptr_t EntierEnEntierPointeur(std::int32_t AValeur) {
    return static_cast<std::intptr_t>(AValeur);
}

// 32-bit values: the low 32 bits of the argument.
inline std::int32_t EntierPointeurEnEntier(std::intptr_t AValeur) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uintptr_t>(AValeur)));
}
inline std::uint32_t EntierPointeurEnCardinal(std::intptr_t AValeur) {
    return static_cast<std::uint32_t>(static_cast<std::uintptr_t>(AValeur));
}
inline std::uint32_t EntierEnCardinal(std::int32_t AValeur) {
    return static_cast<std::uint32_t>(AValeur);
}

}  // namespace vx
