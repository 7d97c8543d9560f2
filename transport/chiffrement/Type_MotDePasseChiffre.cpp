#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

TypeMotDePasseChiffre::TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1& AValeur) {
    FValeurChiffree =
        ValeurChiffreeVelmont::ChiffrerDepuisAncienBloc(AValeur.data(), AValeur.size());
    FModeComparaison = kModeParDefaut;
}

TypeMotDePasseChiffre::TypeMotDePasseChiffre(const TypeMotDePasseChiffreV2& AValeur) {
    FValeurChiffree = AValeur.FValeurChiffree;
    FModeComparaison = ChiffrementVelmont::DrapeauxEnModeComparaison(AValeur.FModeComparaison);
}

PTypeInfo TypeInfo_TypeMotDePasseChiffre() {
    static const TTypeInfo t =
        DescriptionValeurChiffreeVelmont<TypeMotDePasseChiffre>(u"TypeMotDePasseChiffre");
    return &t;
}

}  // namespace vx
