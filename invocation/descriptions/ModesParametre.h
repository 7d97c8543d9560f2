#pragma once
// Passing modes of a parameter of an invocable method: a set of at most
// eight members held in one byte (member n is bit 2^n).

// mpEntrant: the caller's value goes in the request; mpSortant: the
// callee's value comes back in the response; mpParReference: the call frame
// holds the value's address; mpRegles32En64: by value or by address decided
// by the 32-bit rules (given by declarations only, never kept in force).

#include <cstdint>

#include "invocation/descriptions/TypeModeParametre.vxd.h"

namespace vx {

// A set of TypeModeParametre as the byte that travels.
using TypeModesParametre = std::uint8_t;

constexpr TypeModesParametre Mode(TypeModeParametre AMode) {
    return static_cast<TypeModesParametre>(1u << AMode);
}
constexpr bool Contient(TypeModesParametre AModes, TypeModeParametre AMode) {
    return (AModes & Mode(AMode)) != 0;
}

inline constexpr TypeModesParametre kModesEntrant = Mode(mpEntrant);
inline constexpr TypeModesParametre kModesSortant = Mode(mpSortant);
inline constexpr TypeModesParametre kModesVariable = Mode(mpEntrant) | Mode(mpSortant);
inline constexpr TypeModesParametre kModesEntrantParReference =
    Mode(mpEntrant) | Mode(mpParReference);
inline constexpr TypeModesParametre kModesSortantParReference =
    Mode(mpSortant) | Mode(mpParReference);
inline constexpr TypeModesParametre kModesVar = kModesVariable | Mode(mpParReference);

}  // namespace vx
