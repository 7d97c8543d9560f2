#pragma once
// TypeMotDePasseChiffre: a password kept enciphered with the own cipher.
// Passwords always compare exactly: the options a value carries are kept
// and written back, but two passwords that differ only in case or accents
// are never the same password. Forms: ValeurChiffreeVelmont.h (text form)
// and Type_MotDePasseChiffre.vxd (older stored forms).

#include "transport/chiffrement/Type_MotDePasseChiffre.vxd.h"
#include "transport/chiffrement/ValeurChiffreeVelmont.h"

namespace vx {

struct TypeMotDePasseChiffre : TypeValeurChiffreeVelmont<TypeMotDePasseChiffre> {
    static constexpr TOptionsComparaison kModeParDefaut{};

    TypeMotDePasseChiffre() = default;
    // The clear password of the legacy block, enciphered again; compares
    // exactly.
    explicit TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& AValeur);
    // The same bytes; the options from the persisted flags.
    explicit TypeMotDePasseChiffre(const TypeMotDePasseChiffreV2& AValeur);

    static TOptionsComparaison ModeComparaison(const TypeMotDePasseChiffre&,
                                               const TypeMotDePasseChiffre&) {
        return {};
    }
};

// Its type description: records may hold it (DescriptionValeurChiffreeVelmont).
PTypeInfo TypeInfo_TypeMotDePasseChiffre();
template <>
struct DescriptionType<TypeMotDePasseChiffre> {
    static PTypeInfo Get() { return TypeInfo_TypeMotDePasseChiffre(); }
};

}  // namespace vx
