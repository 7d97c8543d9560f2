/*
 * Enciphers and deciphers through a CryptoAPI key handle that the constructor imports and the
 * destructor destroys. The constructor derives the block length and algorithm identifier from the
 * requested algorithm and key size, wraps the key in a plain-text key blob and sets CBC mode. Each
 * later call passes its whole input as one final block, so no chaining state passes from one call
 * to the next.
 */
#include "transport/chiffrement/ChiffreurSymetriqueCapi.h"

#include <cstring>
#include <limits>

#include "platform/memoire/OctetsSecrets.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/SingletonFournisseurCryptoMS.h"
#include "transport/chiffrement/VXWinCryptExcept.h"
#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

namespace P = plateforme;

namespace {

// The key blob's fields and the key's parameters are little-endian.
using PetitBoutiste::Ecrire32;

}  // namespace

TChiffreurSymetriqueCapi::TChiffreurSymetriqueCapi(P::BCRYPT_ALG_HANDLE AAlgorithme,
                                                   const Octets& ACle) {
    P::ALG_ID identifiant = 0;
    if (AAlgorithme == P::BCRYPT_AES_CBC_ALG_HANDLE) {
        FLongueurBloc = 16;
        // This layer has a separate identifier for each AES key size, so the size selects it; the
        // block stays 16 bytes in all three cases.
        switch (ACle.size()) {
            case 16:
                identifiant = P::CALG_AES_128;
                break;
            case 24:
                identifiant = P::CALG_AES_192;
                break;
            case 32:
                identifiant = P::CALG_AES_256;
                break;
            default:
                throw CreerExceptionEchecChiffrement();
        }
    } else if (AAlgorithme == P::BCRYPT_3DES_CBC_ALG_HANDLE && ACle.size() == 24) {
        FLongueurBloc = 8;
        identifiant = P::CALG_3DES;
    } else {
        throw CreerExceptionEchecChiffrement();
    }
    // Blob layout: an 8-byte header (type, version, two reserved bytes, algorithm identifier), the
    // key length in 4 bytes, then the key. A 32-byte key makes a blob of 44 bytes.
    plateforme::OctetsSecrets blob(ACle.size() + 12);
    blob[0] = P::PLAINTEXTKEYBLOB;
    blob[1] = P::CUR_BLOB_VERSION;
    Ecrire32(&blob[4], identifiant);
    Ecrire32(&blob[8], static_cast<std::uint32_t>(ACle.size()));
    std::memcpy(&blob[12], ACle.data(), ACle.size());
    VXWinCryptExcept::CryptImportKey(TSingletonFournisseurCryptoMS::GetContexte(), blob.data(),
                                     static_cast<std::uint32_t>(blob.size()), 0,
                                     P::CRYPT_EXPORTABLE, &FCle);
    // The provider now holds its own copy of the key, so the clear blob is dropped without waiting
    // for the constructor to end.
    blob.Vider();
    std::uint8_t mode[4];
    Ecrire32(mode, P::CRYPT_MODE_CBC);
    VXWinCryptExcept::CryptSetKeyParam(FCle, P::KP_MODE, mode, 0);
}

TChiffreurSymetriqueCapi::~TChiffreurSymetriqueCapi() {
    if (FCle) P::CryptDestroyKey(FCle);
}

Octets TChiffreurSymetriqueCapi::Chiffrer(const void* ADonnees, std::size_t ATaille) {
    // Stopping at half the 32-bit range keeps the padded size below from overflowing.
    if (ATaille > std::numeric_limits<std::uint32_t>::max() / 2)
        throw CreerExceptionEchecChiffrement();
    const auto n = static_cast<std::uint32_t>(ATaille);
    // Padding adds at least one byte, so a full last block brings another: with 16-byte blocks, 10
    // bytes give 16 and 16 give 32.
    const std::uint32_t attendue = FLongueurBloc * (n / FLongueurBloc + 1);
    Octets resultat(attendue);
    if (n) std::memcpy(resultat.data(), ADonnees, n);
    std::uint32_t obtenue = n;
    // Works in place: obtenue goes in as the clear length and comes back as the enciphered length,
    // while attendue is the room available.
    VXWinCryptExcept::CryptEncrypt(FCle, 0, true, 0, resultat.data(), &obtenue, attendue);
    if (obtenue != attendue) throw CreerExceptionEchecChiffrement();
    return resultat;
}

bool TChiffreurSymetriqueCapi::EssayerDechiffrer(const void* ADonnees, std::size_t ATaille,
                                                 Octets& AClair) {
    AClair.clear();
    if (ATaille > std::numeric_limits<std::uint32_t>::max() / 2) return false;
    // CryptDecrypt overwrites its input, so it works on a copy that wipes itself; taille comes
    // back as the length without padding.
    plateforme::OctetsSecrets clair(ADonnees, ATaille);
    std::uint32_t taille = static_cast<std::uint32_t>(ATaille);
    if (!P::CryptDecrypt(FCle, 0, true, 0, clair.data(), &taille)) return false;
    AClair.assign(clair.data(), clair.data() + taille);
    return true;
}

}  // namespace vx
