#include "transport/chiffrement/Type_LoginChiffre.h"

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

PTypeInfo TypeInfo_TypeLoginChiffre() {
    static const TTypeInfo t =
        DescriptionValeurChiffreeVelmont<TypeLoginChiffre>(u"TypeLoginChiffre");
    return &t;
}

}  // namespace vx
