/*
 * Converts the two kinds of enciphered text to their exchange records and back by carrying over
 * the enciphered value alone, with no deciphering on the way.
 */
#pragma once
// The two-factor service's enciphered texts as they travel, and back
// (ServiceGestionDoubleAuthentification.vxd declares the service).

#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/securite/ServiceGestionDoubleAuthentification.vxd.h"

namespace vx {

inline TypeChaineChiffreeEnEchange ChaineChiffreeEnEchange(const TypeChaineChiffree& AValeur) {
    return {AValeur.FValeurChiffree};
}
inline TypeChaineChiffree ChaineChiffreeDepuisEchange(const TypeChaineChiffreeEnEchange& AValeur) {
    return TypeChaineChiffree::CreateValChiffree(AValeur.FValeurChiffree);
}
inline TypeChaineChiffreeSensibleEnEchange ChaineChiffreeSensibleEnEchange(
    const TypeChaineChiffreeSensible& AValeur) {
    return {AValeur.FValeurChiffree};
}
// The sensitive kind has its own pair of functions and its own exchange type, so the compiler
// rejects passing one kind where the other is expected.
inline TypeChaineChiffreeSensible ChaineChiffreeSensibleDepuisEchange(
    const TypeChaineChiffreeSensibleEnEchange& AValeur) {
    return TypeChaineChiffreeSensible::CreateValChiffree(AValeur.FValeurChiffree);
}

}  // namespace vx
