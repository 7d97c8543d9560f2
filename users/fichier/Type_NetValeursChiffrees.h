#pragma once
// The enciphered values as the users-database file stores them inside the
// records of its tables.
//
//   TypeNetChaineChiffree, TypeNetChaineChiffreeSensible
//       = byte array (i32 count, the enciphered bytes)
//   TypeNetLoginChiffre, TypeNetMotDePasseChiffre
//       = byte array | u16 comparison flags (the persisted flags of the
//         value, bit 0 ignore case, bit 1 ignore non-spacing marks)
//
// A login or a password is copied as it is stored: only the width of its
// flags differs from the value in memory.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/types/TypeInfo.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"
#include "transport/chiffrement/Type_NetChaineChiffree.h"

namespace vx {

struct TypeNetLoginChiffre {
    Octets FValeurChiffree;
    std::uint16_t FModeComparaison = 0;

    static TypeNetLoginChiffre DepuisLogin(const TypeLoginChiffre& ALogin);
    TypeLoginChiffre EnLogin() const;
};

struct TypeNetMotDePasseChiffre {
    Octets FValeurChiffree;
    std::uint16_t FModeComparaison = 0;

    static TypeNetMotDePasseChiffre DepuisMotDePasse(const TypeMotDePasseChiffre& AMotDePasse);
    TypeMotDePasseChiffre EnMotDePasse() const;
};

PTypeInfo TypeInfo_TypeNetChaineChiffree();
PTypeInfo TypeInfo_TypeNetChaineChiffreeSensible();
PTypeInfo TypeInfo_TypeNetLoginChiffre();
PTypeInfo TypeInfo_TypeNetMotDePasseChiffre();

template <>
struct DescriptionType<TypeNetChaineChiffree> {
    static PTypeInfo Get() { return TypeInfo_TypeNetChaineChiffree(); }
};
template <>
struct DescriptionType<TypeNetChaineChiffreeSensible> {
    static PTypeInfo Get() { return TypeInfo_TypeNetChaineChiffreeSensible(); }
};
template <>
struct DescriptionType<TypeNetLoginChiffre> {
    static PTypeInfo Get() { return TypeInfo_TypeNetLoginChiffre(); }
};
template <>
struct DescriptionType<TypeNetMotDePasseChiffre> {
    static PTypeInfo Get() { return TypeInfo_TypeNetMotDePasseChiffre(); }
};

}  // namespace vx
