#pragma once
// A server host record that cannot be read: the record of AHote without its
// required base name, so that only its reading tells it from a good one
// (kind, product, version and country are all there).

#include "foundation/core/Types.h"
#include "transport/tcp/EnvoiHost.h"

namespace vx::essai {

Octets HoteIllisibleEssai(const TEnvoiHostServeur& AHote);

}  // namespace vx::essai
