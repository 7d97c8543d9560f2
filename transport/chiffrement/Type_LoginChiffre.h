#pragma once
// TypeLoginChiffre: a login kept enciphered with the own cipher (users base,
// settings of the HTTP client and of the mail accounts, list of administered
// servers, sign-in exchange). Two logins that differ only in case are the
// same login. Forms: ValeurChiffreeVelmont.h (text form) and
// Type_LoginChiffre.vxd (older stored forms).

#include "transport/chiffrement/Type_LoginChiffre.vxd.h"
#include "transport/chiffrement/ValeurChiffreeVelmont.h"

namespace vx {

struct TypeLoginChiffre : TypeValeurChiffreeVelmont<TypeLoginChiffre> {
    static constexpr TOptionsComparaison kModeParDefaut{TOptionComparaison::ocIgnorerCasse};

    TypeLoginChiffre() = default;
    // The clear login of the legacy block, enciphered again; ignores case.
    explicit TypeLoginChiffre(const TypeLoginChiffreV1& AValeur);
    // The same bytes; the options from the persisted flags.
    explicit TypeLoginChiffre(const TypeLoginChiffreV2& AValeur);

    // Both values' options together.
    static TOptionsComparaison ModeComparaison(const TypeLoginChiffre& AGauche,
                                               const TypeLoginChiffre& ADroite) {
        return AGauche.FModeComparaison + ADroite.FModeComparaison;
    }

    // The order of the users base's list of logins: case and accents ignored.
    static int ComparerLoginsPourTri(const TypeLoginChiffre& AGauche,
                                     const TypeLoginChiffre& ADroite);
    // The same order over two logins given by address (the comparer of a
    // record field or an index key).
    static int ComparerLoginsPourTriParAdresse(const void* AGauche, const void* ADroite);
    // Appends the sort key of that order (the clear login's collation
    // ignoring case and accents): logins whose keys differ compare as their
    // keys do. A login that does not decipher gets the empty key (the zero
    // alone), which leaves its comparisons to ComparerLoginsPourTri.
    void AjouterCleTriPourTri(plateforme::OctetsSecrets& ACle) const;
};

// Its type description: records may hold it (DescriptionValeurChiffreeVelmont).
PTypeInfo TypeInfo_TypeLoginChiffre();
template <>
struct DescriptionType<TypeLoginChiffre> {
    static PTypeInfo Get() { return TypeInfo_TypeLoginChiffre(); }
};

}  // namespace vx
