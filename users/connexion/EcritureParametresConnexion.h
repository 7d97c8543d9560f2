#pragma once
// What the connection settings stores raise when the settings file refused
// a write (it answers False rather than raising): a caller must not take
// an unwritten setting for a written one.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"

namespace vx {

VX_RESOURCESTRING(ParametresConnexion_RS_EcritureImpossible,
                  u"Les paramètres de connexion n'ont pas pu être enregistrés dans le fichier de "
                  u"paramètres.");

// Raises Exception(ParametresConnexion_RS_EcritureImpossible) when AEcrit
// is False.
inline void VerifierEcritureParametresConnexion(bool AEcrit) {
    if (!AEcrit) throw Exception(ChargerChaineRessource(ParametresConnexion_RS_EcritureImpossible));
}

}  // namespace vx
