#pragma once
// The provider context of the older cipher layer, one per thread: acquired
// on first use, released when the thread ends its work (class finalisers of
// the thread). Keys imported into it stay usable while the thread runs.

#include "foundation/objects/ClasseFinalisable.h"
#include "platform/chiffrement/WinCrypt.h"

namespace vx {

// The provider asked for; the layer gives the same ciphers whatever the name.
inline constexpr const char16_t* kNomFournisseurCryptoAES =
    u"Microsoft Enhanced RSA and AES Cryptographic Provider";

class TSingletonFournisseurCryptoMS : public TClasseFinalisableDe<TSingletonFournisseurCryptoMS> {
public:
    // The calling thread's context (Initialiser first).
    static plateforme::HCRYPTPROV GetContexte();
    // Acquires the thread's context when it has none, and registers the
    // class for the thread's finalisation.
    static void Initialiser();
    // Clears the thread's reference and releases the context.
    static void Finaliser();
};

}  // namespace vx
