#pragma once
// Algorithm pseudo-handles, and the real handles that stand in for them
// where the cryptography layer lacks them: opened on first use, cached per
// thread, closed when the thread ends its work (class finalisers of the
// thread, foundation/objects/ClasseFinalisable.h).

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/TObject.h"
#include "platform/chiffrement/BCrypt.h"

namespace vx {

VX_RESOURCESTRING(PseudoHandlesBCrypt_RS_PseudoHandleNonGere,
                  u"Le pseudo-handle cryptographique %x n'est pas géré sur ce système");

using plateforme::BCRYPT_ALG_HANDLE;

// The handle to give the layer: AHandle itself, unless the system lacks
// pseudo-handles (RestrictionsCng) and AHandle is one (low four bits 1),
// then the calling thread's real handle for it.
BCRYPT_ALG_HANDLE HandleEffectif(BCRYPT_ALG_HANDLE AHandle);

// The real handles of one thread, each opened on first use; closed, in
// field order, when the cache is destroyed.
class TCacheHandlesBCrypt : public TObject {
public:
    TCacheHandlesBCrypt() = default;
    ~TCacheHandlesBCrypt() override;
    TCacheHandlesBCrypt(const TCacheHandlesBCrypt&) = delete;
    TCacheHandlesBCrypt& operator=(const TCacheHandlesBCrypt&) = delete;

    // The real handle for a pseudo-handle of the table; any other value
    // raises "Le pseudo-handle cryptographique %x n'est pas géré sur ce
    // système".
    BCRYPT_ALG_HANDLE Substituer(BCRYPT_ALG_HANDLE AHandle);

private:
    BCRYPT_ALG_HANDLE FMd5 = 0;
    BCRYPT_ALG_HANDLE FSha1 = 0;
    BCRYPT_ALG_HANDLE FSha256 = 0;
    BCRYPT_ALG_HANDLE FSha384 = 0;
    BCRYPT_ALG_HANDLE FAesCbc = 0;
    BCRYPT_ALG_HANDLE F3DesCbc = 0;
};

class TSingletonCacheHandlesBCrypt : public TClasseFinalisableDe<TSingletonCacheHandlesBCrypt> {
public:
    // The calling thread's cache (made on first use, and then registered for
    // the thread's finalisation) substitutes AHandle.
    static BCRYPT_ALG_HANDLE Substituer(BCRYPT_ALG_HANDLE AHandle);
    // Frees the calling thread's cache, closing its handles.
    static void Finaliser();
};

}  // namespace vx
