#include "transport/chiffrement/SingletonFournisseurCryptoMS.h"

#include <utility>

#include "transport/chiffrement/VXWinCryptExcept.h"

namespace vx {

namespace {

thread_local plateforme::HCRYPTPROV GContexte = 0;

}  // namespace

plateforme::HCRYPTPROV TSingletonFournisseurCryptoMS::GetContexte() {
    Initialiser();
    return GContexte;
}

void TSingletonFournisseurCryptoMS::Initialiser() {
    if (GContexte) return;
    plateforme::HCRYPTPROV contexte = 0;
    VXWinCryptExcept::CryptAcquireContext(&contexte, nullptr, kNomFournisseurCryptoAES,
                                          plateforme::PROV_RSA_AES,
                                          plateforme::CRYPT_VERIFYCONTEXT);
    GContexte = contexte;
    InscrireFinalisation(cfFinalisationThread);
}

void TSingletonFournisseurCryptoMS::Finaliser() {
    if (const plateforme::HCRYPTPROV contexte = std::exchange(GContexte, 0))
        plateforme::CryptReleaseContext(contexte, 0);
}

}  // namespace vx
