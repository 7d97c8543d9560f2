#pragma once
// The exceptions of property trees and of the savers that store them, and
// the texts they carry.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"

namespace vx {

class EExceptionPropriete : public Exception {
public:
    using Exception::Exception;
};
// A value read as another kind than the one it holds.
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
// A path or a position that names no property.
class EExceptionProprieteInexistante : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
// A path that cannot be followed: misplaced separator, or a step through a
// value that is not a nested tree.
class EExceptionProprietePathInvalide : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};
// The base of each saver's own exception.
class EExceptionSauvegardeur : public EExceptionPropriete {
public:
    using EExceptionPropriete::EExceptionPropriete;
};

VX_RESOURCESTRING(SauvegardeurProprietes_RS_TypeMismatch_DD,
                  u"Type mismatch : %d attendu %d trouvé");
// The store and the lookup spell "sous-propriété" differently; both texts
// are kept as they are known to users.
VX_RESOURCESTRING(SauvegardeurProprietes_RS_PathInvalideAjout_DD,
                  u"Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
VX_RESOURCESTRING(SauvegardeurProprietes_RS_PathInvalideLecture_DD,
                  u"Path invalide : sous-propriété de type %d et non %d (tvProprietes)");
VX_RESOURCESTRING(SauvegardeurProprietes_RS_ProprieteNonTrouvee_S, u"Propriété non trouvée : %s");
VX_RESOURCESTRING(SauvegardeurProprietes_RS_IndexHorsLimites_D,
                  u"Index propriété hors limites (%d)");
VX_RESOURCESTRING(SauvegardeurProprietes_RS_SeparateurMalPlace_SS,
                  u"Séparateur \"%s\" mal placé dans \"%s\"");

}  // namespace vx
