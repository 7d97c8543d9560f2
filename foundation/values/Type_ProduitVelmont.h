#pragma once
// The maker's products, with their code texts and display labels.

#include "foundation/core/Types.h"
#include "foundation/values/Type_ProduitVelmont.vxd.h"

namespace vx::Type_ProduitVelmont {

// The product's upper-case code text; empty for PZX_NONASSIGNE.
StringView CodeProduit(TypeProduitVelmont AProduit);
// The code text, except for the primary-school edition of the school
// management product: "CARNELIS Primaire".
String LibelleProduit(TypeProduitVelmont AProduit);

}  // namespace vx::Type_ProduitVelmont
