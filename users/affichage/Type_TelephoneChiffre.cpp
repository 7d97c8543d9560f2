#include "users/affichage/Type_TelephoneChiffre.h"

#include <cstddef>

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
    return TypeTelephone::Create(GetIndicatif(AFournisseur), GetNumero(AFournisseur));
}

void TypeTelephoneChiffre::SetIndicatif(StringView ATexte, IFournisseurChiffreurs* AFournisseur) {
    const TypeTelephone t = TypeTelephone::Create(ATexte, u"");
    FIndicatif = CreerChaineChiffreeSensible(t.Indicatif(), AFournisseur, kDonneesStockees);
}

String TypeTelephoneChiffre::GetIndicatif(IFournisseurChiffreurs* AFournisseur) const {
    return TypeTelephone::Create(
               DechiffrerChaineChiffreeSensible(FIndicatif, AFournisseur, kDonneesStockees), u"")
        .Indicatif();
}

void TypeTelephoneChiffre::SetNumero(StringView ATexte, IFournisseurChiffreurs* AFournisseur) {
    const TypeTelephone t = TypeTelephone::Create(u"", ATexte);
    FNumero = CreerChaineChiffreeSensible(t.Numero(), AFournisseur, kDonneesStockees);
}

String TypeTelephoneChiffre::GetNumero(IFournisseurChiffreurs* AFournisseur) const {
    return TypeTelephone::Create(
               u"", DechiffrerChaineChiffreeSensible(FNumero, AFournisseur, kDonneesStockees))
        .Numero();
}

PTypeInfo TypeInfo_TypeTelephoneChiffre() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeTelephoneChiffre";
        r.Taille = sizeof(TypeTelephoneChiffre);
        r.Operations = OperationsValeurDe<TypeTelephoneChiffre>();
        r.Champs.push_back({u"FIndicatif",
                            offsetof(TypeTelephoneChiffre, FIndicatif),
                            TypeInfoDe<TypeChaineChiffreeSensible>(),
                            {}});
        r.Champs.push_back({u"FNumero",
                            offsetof(TypeTelephoneChiffre, FNumero),
                            TypeInfoDe<TypeChaineChiffreeSensible>(),
                            {}});
        return r;
    }();
    return &t;
}

}  // namespace vx
