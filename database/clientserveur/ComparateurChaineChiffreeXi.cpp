/*
 * Asks the table for the cipher at each call and keeps no copy.
 */
#include "database/clientserveur/ComparateurChaineChiffreeXi.h"

#include "database/clientserveur/XiClientServeur.h"

namespace vx {

PChiffreur TComparateurChaineChiffreeXi::ObtenirChiffreur() {
    return FXi->GetComparateurChaineChiffree(FSensibiliteDonnees);
}

}  // namespace vx
