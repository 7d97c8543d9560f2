#include "transport/chiffrement/Type_SensibiliteDonnees.h"

#include "foundation/core/Exception.h"

namespace vx {

PChiffreur TFournisseurChiffreurNormale::ChiffreurNormal(bool) {
    return FChiffreur;
}

PChiffreur TFournisseurChiffreurNormale::ChiffreurSensible(bool) {
    throw Exception(Type_SensibiliteDonnees_RS_AppelHorsDePropos);
}

}  // namespace vx
