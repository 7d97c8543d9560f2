#include "transport/chiffrement/ClairUtf8.h"

#include "foundation/text/Utf.h"

namespace vx {

plateforme::OctetsSecrets ClairUtf8(StringView ATexte) {
    // A UTF-16 unit takes at most 3 bytes of UTF-8 (a pair of units, 4): with
    // this room reserved first, the encoder never reallocates, so no copy of
    // the bytes is freed unwiped, and it has nothing else that can throw.
    Octets utf8;
    utf8.reserve(3 * ATexte.size());
    AjouterUtf8(ATexte, utf8);
    return plateforme::OctetsSecrets(std::move(utf8));
}

}  // namespace vx
