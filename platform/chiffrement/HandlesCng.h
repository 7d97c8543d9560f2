#pragma once
// The handles of the primitive-cryptography layer (BCrypt.h), one type per
// kind: an algorithm, a key and a hash object are different types, so that
// one never passes where another is expected. Each is the raw value the
// layer hands out and nothing more (same size, trivially copied), so the
// types cost nothing at run time.
//
// A constant (0 for no handle, the built-in pseudo-handles) converts
// implicitly; a value known only at run time becomes a handle through
// DepuisValeur, which only the layer itself has reason to call. HandleCng,
// the handle of any object, takes each kind implicitly: the property calls
// accept any of them.

#include <concepts>
#include <cstdint>

namespace vx::plateforme {

struct GenreAlgorithmeCng;
struct GenreCleCng;
struct GenreHashCng;
struct GenreObjetCng;

template <class TGenre>
class THandleCngType {
public:
    constexpr THandleCngType() noexcept = default;
    // Constants only: a value computed at run time does not become a
    // handle by accident.
    consteval THandleCngType(std::uintptr_t AValeur) noexcept : FValeur(AValeur) {}
    // The handle of any object takes a handle of each kind.
    template <class TAutre>
    requires(std::same_as<TGenre, GenreObjetCng> &&
             !std::same_as<TAutre, GenreObjetCng>) constexpr THandleCngType(THandleCngType<TAutre>
                                                                                AHandle) noexcept
        : FValeur(AHandle.Valeur()) {}

    static constexpr THandleCngType DepuisValeur(std::uintptr_t AValeur) noexcept {
        THandleCngType h;
        h.FValeur = AValeur;
        return h;
    }

    constexpr std::uintptr_t Valeur() const noexcept { return FValeur; }
    // True for any handle but 0.
    constexpr explicit operator bool() const noexcept { return FValeur != 0; }

    friend constexpr bool operator==(const THandleCngType&,
                                     const THandleCngType&) noexcept = default;
    // A handle compares with a raw value (0, a value read back in a trace).
    friend constexpr bool operator==(const THandleCngType& AHandle,
                                     std::uintptr_t AValeur) noexcept {
        return AHandle.FValeur == AValeur;
    }

    // Written as its raw value, as traces and test messages show it.
    template <class TFlux>
    requires requires(TFlux& AFlux, std::uintptr_t AValeur) { AFlux << AValeur; }
    friend TFlux& operator<<(TFlux& AFlux, const THandleCngType& AHandle) {
        AFlux << AHandle.FValeur;
        return AFlux;
    }

private:
    std::uintptr_t FValeur = 0;
};

using BCRYPT_ALG_HANDLE = THandleCngType<GenreAlgorithmeCng>;
using BCRYPT_KEY_HANDLE = THandleCngType<GenreCleCng>;
using BCRYPT_HASH_HANDLE = THandleCngType<GenreHashCng>;
using HandleCng = THandleCngType<GenreObjetCng>;

}  // namespace vx::plateforme
