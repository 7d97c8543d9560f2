/*
 * Converts between a plain TypeTelephone and its enciphered form, each half being enciphered on
 * its own. Setters and getters pass the text through TypeTelephone::Create, so the phone type's
 * rules apply both before enciphering and after deciphering.
 */
#include "users/affichage/Type_TelephoneChiffre.h"

#include <cstddef>

#include "foundation/types/DescriptionEnregistrement.h"

namespace vx {

namespace {

// Values are written and read under the cipher in force.
constexpr bool kDonneesStockees = false;

}  // namespace

TypeTelephoneChiffre TypeTelephoneChiffre::CreateDepuisTypeTelephone(
    const TypeTelephone& ATelephone, IFournisseurChiffreurs* AFournisseur) {
    TypeTelephoneChiffre r;
    r.FIndicatif =
        CreerChaineChiffreeSensible(ATelephone.Indicatif(), AFournisseur, kDonneesStockees);
    r.FNumero = CreerChaineChiffreeSensible(ATelephone.Numero(), AFournisseur, kDonneesStockees);
    return r;
}

TypeTelephone TypeTelephoneChiffre::EnTypeTelephone(IFournisseurChiffreurs* AFournisseur) const {
    // The getters have already applied Create to each half; this call joins the two into one
    // value.
    return TypeTelephone::Create(GetIndicatif(AFournisseur), GetNumero(AFournisseur));
}

void TypeTelephoneChiffre::SetIndicatif(StringView ATexte, IFournisseurChiffreurs* AFournisseur) {
    // The other half is given as empty just to use Create's rules on this one; FNumero is not
    // touched.
    const TypeTelephone t = TypeTelephone::Create(ATexte, u"");
    FIndicatif = CreerChaineChiffreeSensible(t.Indicatif(), AFournisseur, kDonneesStockees);
}

String TypeTelephoneChiffre::GetIndicatif(IFournisseurChiffreurs* AFournisseur) const {
    return TypeTelephone::Create(
               DechiffrerChaineChiffreeSensible(FIndicatif, AFournisseur, kDonneesStockees), u"")
        .Indicatif();
}

void TypeTelephoneChiffre::SetNumero(StringView ATexte, IFournisseurChiffreurs* AFournisseur) {
    // Create runs before FNumero is assigned, which is why a number it refuses leaves the stored
    // one as it was.
    const TypeTelephone t = TypeTelephone::Create(u"", ATexte);
    FNumero = CreerChaineChiffreeSensible(t.Numero(), AFournisseur, kDonneesStockees);
}

String TypeTelephoneChiffre::GetNumero(IFournisseurChiffreurs* AFournisseur) const {
    return TypeTelephone::Create(
               u"", DechiffrerChaineChiffreeSensible(FNumero, AFournisseur, kDonneesStockees))
        .Numero();
}

PTypeInfo TypeInfo_TypeTelephoneChiffre() {
    using T = TypeTelephoneChiffre;
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid. A field added to the struct needs its own entry here, with its name, offset and type.
    static const TTypeInfo t = DescriptionEnregistrement<T>(
        u"TypeTelephoneChiffre",
        {
            {u"FIndicatif", offsetof(T, FIndicatif), TypeInfoDe<TypeChaineChiffreeSensible>(), {}},
            {u"FNumero", offsetof(T, FNumero), TypeInfoDe<TypeChaineChiffreeSensible>(), {}},
        });
    return &t;
}

}  // namespace vx
