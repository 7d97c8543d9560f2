#pragma once
// The UTF-8 bytes of a clear text (a password, a login, a value on its way
// to a cipher), held where they wipe themselves.

#include "foundation/core/Types.h"
#include "platform/memoire/OctetsSecrets.h"

namespace vx {

plateforme::OctetsSecrets ClairUtf8(StringView ATexte);

}  // namespace vx
