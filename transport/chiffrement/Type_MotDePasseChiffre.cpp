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

}  // namespace vx
