#pragma once
// TypeChaineChiffree and TypeChaineChiffreeSensible: the enciphered texts of
// the record databases, normal data and data classed as sensitive. Both
// hold one byte array; the type says which cipher of the provider
// (Type_SensibiliteDonnees.h) applies.
//
// Form: empty for an empty text (after trimming); otherwise the cipher's
// encipherment of 4 random bytes followed by the UTF-8 bytes of the text,
// so that one text never gives the same bytes twice.

#include <cstddef>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/types/DescriptionEnregistrement.h"
#include "foundation/types/TypeInfo.h"
#include "serialisation/attributs/ComparateurNonType.h"
#include "transport/chiffrement/I_Chiffreur.h"
#include "transport/chiffrement/Type_SensibiliteDonnees.h"

namespace vx {

VX_RESOURCESTRING(Type_ChaineChiffree_RS_ChiffreurNonAssigne, u"Chiffreur non assigné");

// The routines on the enciphered bytes, whichever the kind. A null cipher
// raises Exception "Chiffreur non assigné" where a cipher is needed.
struct TypeValeurChaineChiffree {
    Octets FValeurChiffree;

    // The bytes for the text trimmed of characters up to the space at both
    // ends; an empty array, without calling the cipher, when nothing is left.
    static Octets ChiffrerTexteAvecChiffreur(StringView ATexte, IChiffreur* AChiffreur);
    // The clear text: empty for an empty array; a value that does not
    // decipher (or holds less than its 4-byte prefix) raises
    // EExceptionChiffrement "Échec de l'opération de chiffrement".
    static String DechiffrerTexteAvecChiffreur(const Octets& AValeur, IChiffreur* AChiffreur);
    // -1, 0 or 1 by the clear texts, case ignored, in the user's locale;
    // equal arrays compare equal without deciphering.
    static int ComparerTextesChiffres(const Octets& AGauche, const Octets& ADroite,
                                      IChiffreur* AChiffreur);
};

struct TypeChaineChiffree : TypeValeurChaineChiffree {
    // Wraps bytes already enciphered.
    static TypeChaineChiffree CreateValChiffree(Octets AValeur) { return {{std::move(AValeur)}}; }
};

struct TypeChaineChiffreeSensible : TypeValeurChaineChiffree {
    static TypeChaineChiffreeSensible CreateValChiffree(Octets AValeur) {
        return {{std::move(AValeur)}};
    }
};

// Through the provider's normal cipher (ChiffreurNormal) or its sensitive
// one (ChiffreurSensible), stored or in force as ADonneesStockees says.
TypeChaineChiffree CreerChaineChiffree(StringView ATexte, IFournisseurChiffreurs* AFournisseur,
                                       bool ADonneesStockees);
TypeChaineChiffreeSensible CreerChaineChiffreeSensible(StringView ATexte,
                                                       IFournisseurChiffreurs* AFournisseur,
                                                       bool ADonneesStockees);
String DechiffrerChaineChiffree(const TypeChaineChiffree& AValeur,
                                IFournisseurChiffreurs* AFournisseur, bool ADonneesStockees);
String DechiffrerChaineChiffreeSensible(const TypeChaineChiffreeSensible& AValeur,
                                        IFournisseurChiffreurs* AFournisseur,
                                        bool ADonneesStockees);
// The order of the clear texts, with the cipher in force.
int ComparerChainesChiffrees(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                             IFournisseurChiffreurs* AFournisseur);
int ComparerChainesChiffreesSensibles(const TypeChaineChiffreeSensible& AGauche,
                                      const TypeChaineChiffreeSensible& ADroite,
                                      IFournisseurChiffreurs* AFournisseur);

// Their type descriptions: record fields may hold them (one field,
// "FValeurChiffree", the enciphered bytes).
PTypeInfo TypeInfo_TypeChaineChiffree();
PTypeInfo TypeInfo_TypeChaineChiffreeSensible();
template <>
struct DescriptionType<TypeChaineChiffree> {
    static PTypeInfo Get() { return TypeInfo_TypeChaineChiffree(); }
};
template <>
struct DescriptionType<TypeChaineChiffreeSensible> {
    static PTypeInfo Get() { return TypeInfo_TypeChaineChiffreeSensible(); }
};

// The description of a record T whose one field is its enciphered bytes,
// FValeurChiffree (these two, and the file forms that store them).
template <class T>
TTypeInfo DescriptionValeurChiffree(const char16_t* ANom) {
    return DescriptionEnregistrement<T>(
        ANom, {{u"FValeurChiffree", offsetof(T, FValeurChiffree), TypeInfoTBytes(), {}}});
}

// Compares two TypeChaineChiffree given by address (fields of records, index
// keys). The record-database layer derives from it and supplies the cipher.
class TComparateurChaineChiffree_ : public Implements<TObjetInterfacable, IComparateurNonType> {
public:
    int Comparer(const void* A, const void* B) override;

protected:
    // The cipher to decipher with.
    virtual PChiffreur ObtenirChiffreur() = 0;
};

}  // namespace vx
