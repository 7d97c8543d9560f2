#pragma once
// A phone number kept in user records as two enciphered sensitive texts,
// the country prefix and the number, digits only. Every operation takes
// the cipher provider of the database (its sensitive-data cipher in force).

#include "foundation/values/Type_Telephone.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"

namespace vx {

struct TypeTelephoneChiffre {
    TypeChaineChiffreeSensible FIndicatif;
    TypeChaineChiffreeSensible FNumero;

    static TypeTelephoneChiffre CreateDepuisTypeTelephone(const TypeTelephone& ATelephone,
                                                          IFournisseurChiffreurs* AFournisseur);
    TypeTelephone EnTypeTelephone(IFournisseurChiffreurs* AFournisseur) const;
    // Only the digits of the text are kept.
    void SetIndicatif(StringView ATexte, IFournisseurChiffreurs* AFournisseur);
    String GetIndicatif(IFournisseurChiffreurs* AFournisseur) const;
    // Only the digits of the text are kept; more digits than a number may
    // have raise EConvertError and leave the number unchanged.
    void SetNumero(StringView ATexte, IFournisseurChiffreurs* AFournisseur);
    String GetNumero(IFournisseurChiffreurs* AFournisseur) const;
};

// Its type description, for the records that hold one.
PTypeInfo TypeInfo_TypeTelephoneChiffre();
template <>
struct DescriptionType<TypeTelephoneChiffre> {
    static PTypeInfo Get() { return TypeInfo_TypeTelephoneChiffre(); }
};

}  // namespace vx
