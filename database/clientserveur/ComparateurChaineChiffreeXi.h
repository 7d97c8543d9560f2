#pragma once
// The comparer of a table's enciphered string fields: it deciphers with the
// cipher the base holds at the moment of comparing, so that indexes keep
// ordering by the clear texts after the base changes its secret.

#include "transport/chiffrement/Type_ChaineChiffree.h"

namespace vx {

class TXiClientServeur_;

class TComparateurChaineChiffreeXi : public TComparateurChaineChiffree_ {
public:
    // The table owns its field descriptions, which hold this comparer: the
    // table is not counted.
    TComparateurChaineChiffreeXi(const TXiClientServeur_* AXi, TypeSensibiliteDonnees ASensibilite)
        : FXi(AXi), FSensibiliteDonnees(ASensibilite) {}

protected:
    PChiffreur ObtenirChiffreur() override;

private:
    const TXiClientServeur_* FXi;
    TypeSensibiliteDonnees FSensibiliteDonnees;
};

}  // namespace vx
