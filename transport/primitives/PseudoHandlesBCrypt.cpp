#include "transport/primitives/PseudoHandlesBCrypt.h"

#include <utility>

#include "foundation/core/Exception.h"
#include "foundation/objects/GardeSortie.h"
#include "transport/primitives/RestrictionsCng.h"
#include "transport/primitives/VXBCryptExcept.h"

namespace vx {

namespace P = plateforme;

namespace {

thread_local TCacheHandlesBCrypt* GCache = nullptr;

BCRYPT_ALG_HANDLE Ouvrir(const char16_t* AAlgorithme, bool AModeCbc) {
    BCRYPT_ALG_HANDLE h = 0;
    VXBCryptExcept::BCryptOpenAlgorithmProvider(&h, AAlgorithme, nullptr, 0);
    if (AModeCbc) {
        TGardeSortie fermeture([&] { P::BCryptCloseAlgorithmProvider(h, 0); });
        // With its terminating null character.
        const std::u16string_view mode = P::BCRYPT_CHAIN_MODE_CBC;
        VXBCryptExcept::BCryptSetProperty(h, P::BCRYPT_CHAINING_MODE,
                                          reinterpret_cast<const std::uint8_t*>(mode.data()),
                                          static_cast<std::uint32_t>((mode.size() + 1) * 2), 0);
        fermeture.Desarmer();
    }
    return h;
}

}  // namespace

BCRYPT_ALG_HANDLE HandleEffectif(BCRYPT_ALG_HANDLE AHandle) {
    if (RestrictionsCng().SansSupportPseudoHandlesBCrypt && P::EstPseudoHandleCng(AHandle))
        return TSingletonCacheHandlesBCrypt::Substituer(AHandle);
    return AHandle;
}

TCacheHandlesBCrypt::~TCacheHandlesBCrypt() {
    // A destructor must not raise: a failed close is dropped here.
    for (BCRYPT_ALG_HANDLE h : {FMd5, FSha1, FSha256, FSha384, FAesCbc, F3DesCbc}) {
        if (!h) continue;
        try {
            VXBCryptExcept::BCryptCloseAlgorithmProvider(h, 0);
        } catch (const Exception&) {
        }
    }
}

BCRYPT_ALG_HANDLE TCacheHandlesBCrypt::Substituer(BCRYPT_ALG_HANDLE AHandle) {
    struct Entree {
        BCRYPT_ALG_HANDLE PseudoHandle;
        BCRYPT_ALG_HANDLE TCacheHandlesBCrypt::*Champ;
        const char16_t* Algorithme;
        bool ModeCbc;
    };
    static const Entree kTable[] = {
        {P::BCRYPT_MD5_ALG_HANDLE, &TCacheHandlesBCrypt::FMd5, P::BCRYPT_MD5_ALGORITHM, false},
        {P::BCRYPT_SHA1_ALG_HANDLE, &TCacheHandlesBCrypt::FSha1, P::BCRYPT_SHA1_ALGORITHM, false},
        {P::BCRYPT_SHA256_ALG_HANDLE, &TCacheHandlesBCrypt::FSha256, P::BCRYPT_SHA256_ALGORITHM,
         false},
        {P::BCRYPT_SHA384_ALG_HANDLE, &TCacheHandlesBCrypt::FSha384, P::BCRYPT_SHA384_ALGORITHM,
         false},
        {P::BCRYPT_AES_CBC_ALG_HANDLE, &TCacheHandlesBCrypt::FAesCbc, P::BCRYPT_AES_ALGORITHM,
         true},
        {P::BCRYPT_3DES_CBC_ALG_HANDLE, &TCacheHandlesBCrypt::F3DesCbc, P::BCRYPT_3DES_ALGORITHM,
         true},
    };
    for (const Entree& e : kTable) {
        if (e.PseudoHandle != AHandle) continue;
        BCRYPT_ALG_HANDLE& champ = this->*e.Champ;
        if (!champ) champ = Ouvrir(e.Algorithme, e.ModeCbc);
        return champ;
    }
    throw Exception(PseudoHandlesBCrypt_RS_PseudoHandleNonGere,
                    {static_cast<std::uint64_t>(AHandle.Valeur())});
}

BCRYPT_ALG_HANDLE TSingletonCacheHandlesBCrypt::Substituer(BCRYPT_ALG_HANDLE AHandle) {
    if (!GCache) {
        GCache = new TCacheHandlesBCrypt();
        InscrireFinalisation(cfFinalisationThread);
    }
    return GCache->Substituer(AHandle);
}

void TSingletonCacheHandlesBCrypt::Finaliser() {
    delete std::exchange(GCache, nullptr);
}

}  // namespace vx
