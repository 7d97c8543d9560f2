#include "transport/chiffrement/Type_LoginChiffre.h"

#include <cstddef>

#include "serialisation/attributs/AttributsRTTI.h"

namespace vx {

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV1& AValeur) {
    FValeurChiffree =
        ValeurChiffreeVelmont::ChiffrerDepuisAncienBloc(AValeur.data(), AValeur.size());
    FModeComparaison = kModeParDefaut;
}

TypeLoginChiffre::TypeLoginChiffre(const TypeLoginChiffreV2& AValeur) {
    FValeurChiffree = AValeur.FValeurChiffree;
    FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(AValeur.FModeComparaison);
}

int TypeLoginChiffre::ComparerLoginsPourTri(const TypeLoginChiffre& AGauche,
                                            const TypeLoginChiffre& ADroite) {
    return ComparerPourIndex(
        AGauche, ADroite,
        {TOptionComparaison::ocIgnorerCasse, TOptionComparaison::ocIgnorerNonEspacants});
}

namespace {

int ComparerLoginsChiffres(const void* A, const void* B) {
    return TypeLoginChiffre::Comparer(*static_cast<const TypeLoginChiffre*>(A),
                                      *static_cast<const TypeLoginChiffre*>(B));
}

}  // namespace

RefPtr<IComparateurNonType> TComparerLoginChiffre::GetComparateur() const {
    return CreerComparateur(&ComparerLoginsChiffres);
}

PTypeInfo TypeInfo_TypeLoginChiffre() {
    static const TTypeInfo t = [] {
        TTypeInfo r;
        r.Kind = tkRecord;
        r.Nom = u"TypeLoginChiffre";
        r.Taille = sizeof(TypeLoginChiffre);
        r.Champs = {{u"FValeurChiffree",
                     offsetof(TypeLoginChiffre, FValeurChiffree),
                     TypeInfoTBytes(),
                     {}}};
        r.Operations = OperationsValeurDe<TypeLoginChiffre>();
        r.AttributsType.push_back(
            std::make_shared<const DefaultComparer>(std::type_identity<TComparerLoginChiffre>{}));
        return r;
    }();
    return &t;
}

}  // namespace vx
