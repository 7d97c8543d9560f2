#pragma once
// What enciphered logins and passwords share (Type_LoginChiffre.h,
// Type_MotDePasseChiffre.h): a value enciphered with the own cipher
// (transport/chiffrement/ChiffrementVelmont.h) and the options that say how two
// values compare.
//
// Text form (settings files): the upper-case hexadecimal of the enciphered
// bytes, then 8 hexadecimal digits: the persisted comparison flags as 4
// bytes in little-endian order (bit 0 ignore case, bit 1 ignore
// non-spacing marks). A login that ignores case ends in "01000000".
//
// Each kind supplies, as static members of TSelf: kModeParDefaut (the
// options of a value given in clear) and ModeComparaison(a, b) (the options
// under which Comparer compares two values).

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/text/Collation.h"
#include "foundation/types/TypeInfo.h"
#include "transport/chiffrement/ChiffrementVelmont.h"

namespace vx {

namespace ValeurChiffreeVelmont {

// The own cipher's value of the text trimmed of characters up to the space
// at both ends (UTF-8 bytes).
Octets ChiffrerTexte(StringView ATexte);
// The text form of a value.
String EnHexa(const Octets& AValeurChiffree, TOptionsComparaison AModeComparaison);
// Reads a text form; the outputs change only when the whole text is valid.
// A text shorter than 8 characters, or whose hexadecimal is not valid (an
// odd number of digits before the last 8 included), raises EConvertError
// "Valeur héxadécimale incorrecte".
void LireHexa(StringView ATexte, Octets& AValeurChiffree, TOptionsComparaison& AModeComparaison);
// The clear text of a legacy block of 32-bit words (seed, then UTF-16 text
// padded with null characters), trimmed, enciphered again in the current
// form.
Octets ChiffrerDepuisAncienBloc(const std::uint32_t* AMots, std::size_t ANombreMots);

}  // namespace ValeurChiffreeVelmont

template <class TSelf>
struct TypeValeurChiffreeVelmont {
    Octets FValeurChiffree;
    TOptionsComparaison FModeComparaison;

    static TSelf Create(StringView AValeur) {
        TSelf r;
        r.AffecterEnClair(AValeur);
        return r;
    }
    static TSelf CreateHexa(StringView AValeurHexa) {
        TSelf r;
        r.AffecterHexa(AValeurHexa);
        return r;
    }

    void AffecterEnClair(StringView AValeur) {
        FValeurChiffree = ValeurChiffreeVelmont::ChiffrerTexte(AValeur);
        FModeComparaison = TSelf::kModeParDefaut;
    }
    // "Erreur de déchiffrement." for a value that cannot be deciphered.
    String EnClair() const { return ChiffrementVelmont::DechiffrerChaine(FValeurChiffree); }

    void AffecterHexa(StringView AValeurHexa) {
        ValeurChiffreeVelmont::LireHexa(AValeurHexa, FValeurChiffree, FModeComparaison);
    }
    String EnHexa() const {
        return ValeurChiffreeVelmont::EnHexa(FValeurChiffree, FModeComparaison);
    }

    TSelf Dupliquer() const { return static_cast<const TSelf&>(*this); }

    // -1, 0 or 1 by the clear texts.
    static int Comparer(const TSelf& AGauche, const TSelf& ADroite) {
        return ComparerPourIndex(AGauche, ADroite, TSelf::ModeComparaison(AGauche, ADroite));
    }
    static int ComparerPourIndex(const TSelf& AGauche, const TSelf& ADroite,
                                 TOptionsComparaison AModeComparaison) {
        return ChiffrementVelmont::ComparerChiffres(AGauche.FValeurChiffree,
                                                    ADroite.FValeurChiffree, AModeComparaison);
    }
    bool MemeValeurQue(const TSelf& AAutre) const {
        return Comparer(static_cast<const TSelf&>(*this), AAutre) == 0;
    }
};

// The type description of a kind (T: TypeLoginChiffre, TypeMotDePasseChiffre)
// for the record fields that hold one: "FValeurChiffree", the enciphered
// bytes, and "FModeComparaison", the bits of the options.
template <class T>
TTypeInfo DescriptionValeurChiffreeVelmont(const char16_t* ANom) {
    static_assert(sizeof(TOptionsComparaison) == sizeof(std::uint64_t));
    TTypeInfo r;
    r.Kind = tkRecord;
    r.Nom = ANom;
    r.Taille = sizeof(T);
    r.Champs = {{u"FValeurChiffree", offsetof(T, FValeurChiffree), TypeInfoTBytes(), {}},
                {u"FModeComparaison", offsetof(T, FModeComparaison), TypeInfoUInt64(), {}}};
    r.Operations = OperationsValeurDe<T>();
    return r;
}

}  // namespace vx
