#pragma once
// Element order of the value containers.
//
// - IComparer<T>: a comparison of two elements (negative, 0 or positive).
// - TComparaisonParDefaut<T>: the default order of a type; specialise it for
//   a type whose order is none of the rules below.
// - TComparerObjetsParRefs<T>::Default(): that order as an IComparer<T>.
// - TComparateurClasse<Famille, T>: the comparer shared by every container of
//   one family (lists, sorted sets) and element type, which a program may
//   replace once.
// - TComparateurClasse::OrdreNatifEnVigueur(): that comparer is still the
//   built-in `<` of the values (numbers, enumerations, pointers), which the
//   containers may then inline in their searches and sorts.

#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "foundation/containers/ComparaisonChaines.h"
#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"

namespace vx {

template <class T>
using IComparer = std::function<int(const T&, const T&)>;

namespace detail {
template <class T>
int Signe(const T& A, const T& B) {
    return (B < A) - (A < B);
}

template <class T>
struct EstRefPtr : std::false_type {};
template <class I>
struct EstRefPtr<RefPtr<I>> : std::true_type {};

// The value a native order compares: the number itself, an enumeration's
// underlying integer (whatever operator< the enumeration declares), a
// pointer's address.
template <class T>
auto CleNative(const T& A) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(A);
    else if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<std::uintptr_t>(A);
    else
        return A;
}

// The native order as a "less than" for the standard algorithms.
struct TMoinsNatif {
    template <class T>
    bool operator()(const T& A, const T& B) const {
        return CleNative(A) < CleNative(B);
    }
};

// Values compared by their bytes: plain records without padding.
template <class T>
concept ComparableParOctets = std::is_class_v<T> && std::is_trivially_copyable_v<T> &&
    std::has_unique_object_representations_v<T>;
}  // namespace detail

// Numbers and enumerations by value; objects, classes and interfaces by
// address; texts by code units; plain records by their bytes; other types by
// their own three-way comparison.
template <class T>
struct TComparaisonParDefaut {
    // The order is the built-in `<` on CleNative(value). A specialisation
    // leaves this out, and the containers then call its Comparer.
    static constexpr bool OrdreNatif =
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>;

    static int Comparer(const T& A, const T& B) {
        if constexpr (std::is_arithmetic_v<T>) {
            return detail::Signe(A, B);
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            return detail::Signe(static_cast<U>(A), static_cast<U>(B));
        } else if constexpr (std::is_pointer_v<T>) {
            return detail::Signe(reinterpret_cast<std::uintptr_t>(A),
                                 reinterpret_cast<std::uintptr_t>(B));
        } else if constexpr (detail::EstRefPtr<T>::value) {
            return detail::Signe(reinterpret_cast<std::uintptr_t>(A.get()),
                                 reinterpret_cast<std::uintptr_t>(B.get()));
        } else if constexpr (std::is_same_v<T, String>) {
            const int r = A.compare(B);
            return (r > 0) - (r < 0);
        } else if constexpr (detail::ComparableParOctets<T>) {
            const int r = std::memcmp(&A, &B, sizeof(T));
            return (r > 0) - (r < 0);
        } else {
            static_assert(std::three_way_comparable<T>,
                          "no default order for this type: specialise TComparaisonParDefaut");
            const auto r = A <=> B;
            return std::is_gt(r) - std::is_lt(r);
        }
    }
};

template <class T>
struct TComparerObjetsParRefs {
    static IComparer<T> Default() { return &TComparaisonParDefaut<T>::Comparer; }
};

// The comparer a container family starts with for T: the default order,
// except for texts, whose comparer is replaced at start-up by the
// locale-aware comparison (which therefore counts as the one reassignment).
template <class T>
struct TComparaisonInitiale {
    static constexpr bool Reaffectee = false;
    static constexpr bool OrdreNatif = requires { requires TComparaisonParDefaut<T>::OrdreNatif; };
    static int Comparer(const T& A, const T& B) { return TComparaisonParDefaut<T>::Comparer(A, B); }
};

template <>
struct TComparaisonInitiale<String> {
    static constexpr bool Reaffectee = true;
    static int Comparer(const String& A, const String& B) {
        return ComparerChainesConteneurs(A, B);
    }
};

// The comparer of one family of containers for T. It is reassigned at most
// once, at start-up, before any container of that family and type is used.
template <class TFamille, class T>
class TComparateurClasse {
public:
    static int Comparer(const T& A, const T& B) {
        if (const IComparer<T>* c = FComparateur.get()) [[unlikely]]
            return (*c)(A, B);
        return TComparaisonInitiale<T>::Comparer(A, B);
    }

    // True while the family compares T by the built-in `<` of its values:
    // the initial order is native and has not been replaced. Callers test it
    // once per operation, then compare with detail::CleNative inlined.
    static constexpr bool OrdreNatifInitial = requires {
        requires TComparaisonInitiale<T>::OrdreNatif;
    };
    static bool OrdreNatifEnVigueur() noexcept {
        if constexpr (OrdreNatifInitial)
            return FComparateur == nullptr;
        else
            return false;
    }

    static void Reaffecter(IComparer<T> AComp) {
        if (FReaffecte) LeverErreurNonReaffectable();
        FReaffecte = true;
        FComparateur = std::make_unique<IComparer<T>>(std::move(AComp));
    }

private:
    static inline constinit std::unique_ptr<IComparer<T>> FComparateur;
    static inline constinit bool FReaffecte = TComparaisonInitiale<T>::Reaffectee;
};

}  // namespace vx
