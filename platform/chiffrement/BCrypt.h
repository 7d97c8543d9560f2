#pragma once
// Symmetric ciphers, digests and random bytes over OpenSSL, shaped like the
// primitive-cryptography interface the system was written for: algorithm
// handles (real ones, or the built-in pseudo-handles), named properties,
// symmetric keys, CBC enciphering with block padding, hash objects and a
// random generator. Calls answer a 32-bit status, negative on failure; no
// call raises.
//
// Algorithms: "MD5", "SHA1", "SHA256", "SHA384", "AES" and "3DES" (the two
// ciphers in CBC mode only, set through the "ChainingMode" property).
// Properties: "BlockLength", "HashDigestLength", "ObjectLength" (4 bytes
// each, read), "ChainingMode" (UTF-16 text, read and set).

#include <cstdint>

#include "platform/chiffrement/HandlesCng.h"

namespace vx::plateforme {

using NTSTATUS = std::int32_t;

inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001u);
inline constexpr NTSTATUS STATUS_INVALID_HANDLE = static_cast<NTSTATUS>(0xC0000008u);
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000Du);
inline constexpr NTSTATUS STATUS_NO_MEMORY = static_cast<NTSTATUS>(0xC0000017u);
inline constexpr NTSTATUS STATUS_BUFFER_TOO_SMALL = static_cast<NTSTATUS>(0xC0000023u);
inline constexpr NTSTATUS STATUS_DATA_ERROR = static_cast<NTSTATUS>(0xC000003Eu);
inline constexpr NTSTATUS STATUS_NOT_SUPPORTED = static_cast<NTSTATUS>(0xC00000BBu);
inline constexpr NTSTATUS STATUS_INVALID_BUFFER_SIZE = static_cast<NTSTATUS>(0xC0000206u);
inline constexpr NTSTATUS STATUS_NOT_FOUND = static_cast<NTSTATUS>(0xC0000225u);

// The pseudo-handles of the built-in algorithms: usable wherever an
// algorithm handle is, without opening anything. Each has 1 in its low four
// bits, which no real handle has.
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_MD5_ALG_HANDLE = 0x21;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA1_ALG_HANDLE = 0x31;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA256_ALG_HANDLE = 0x41;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA384_ALG_HANDLE = 0x51;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_SHA512_ALG_HANDLE = 0x61;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_3DES_CBC_ALG_HANDLE = 0x141;
inline constexpr BCRYPT_ALG_HANDLE BCRYPT_AES_CBC_ALG_HANDLE = 0x1A1;

inline constexpr std::uint32_t BCRYPT_BLOCK_PADDING = 0x00000001;
inline constexpr std::uint32_t BCRYPT_USE_SYSTEM_PREFERRED_RNG = 0x00000002;

inline constexpr const char16_t* BCRYPT_MD5_ALGORITHM = u"MD5";
inline constexpr const char16_t* BCRYPT_SHA1_ALGORITHM = u"SHA1";
inline constexpr const char16_t* BCRYPT_SHA256_ALGORITHM = u"SHA256";
inline constexpr const char16_t* BCRYPT_SHA384_ALGORITHM = u"SHA384";
inline constexpr const char16_t* BCRYPT_AES_ALGORITHM = u"AES";
inline constexpr const char16_t* BCRYPT_3DES_ALGORITHM = u"3DES";
inline constexpr const char16_t* BCRYPT_BLOCK_LENGTH = u"BlockLength";
inline constexpr const char16_t* BCRYPT_HASH_LENGTH = u"HashDigestLength";
inline constexpr const char16_t* BCRYPT_OBJECT_LENGTH = u"ObjectLength";
inline constexpr const char16_t* BCRYPT_CHAINING_MODE = u"ChainingMode";
inline constexpr const char16_t* BCRYPT_CHAIN_MODE_CBC = u"ChainingModeCBC";

// True for a value that stands for a built-in algorithm (low four bits 1).
constexpr bool EstPseudoHandleCng(HandleCng AHandle) {
    return (AHandle.Valeur() & 0xF) == 1;
}

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* AAlgorithme, const char16_t* AIdAlgorithme,
                                     const char16_t* AImplementation, std::uint32_t AIndicateurs);
NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE AAlgorithme, std::uint32_t AIndicateurs);
// With a null output, answers the property's size in ATailleResultat.
NTSTATUS BCryptGetProperty(HandleCng AObjet, const char16_t* APropriete, std::uint8_t* ASortie,
                           std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                           std::uint32_t AIndicateurs);
NTSTATUS BCryptSetProperty(HandleCng AObjet, const char16_t* APropriete,
                           const std::uint8_t* AEntree, std::uint32_t ATailleEntree,
                           std::uint32_t AIndicateurs);

// The key object buffer is optional and unused: keys keep their own memory.
NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_KEY_HANDLE* ACle,
                                    std::uint8_t* AObjetCle, std::uint32_t ATailleObjetCle,
                                    const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                                    std::uint32_t AIndicateurs);
NTSTATUS BCryptDestroyKey(BCRYPT_KEY_HANDLE ACle);

// CBC over whole blocks; with BCRYPT_BLOCK_PADDING the PKCS #7 padding is
// added (enciphering) or checked and removed (deciphering). AVecteur, one
// block, is updated with the last enciphered block so that calls chain. A
// null output answers the size needed. The input pointer must not be null,
// even for 0 bytes.
NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                       std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                       std::uint32_t ATailleVecteur, std::uint8_t* ASortie,
                       std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                       std::uint32_t AIndicateurs);
NTSTATUS BCryptDecrypt(BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                       std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                       std::uint32_t ATailleVecteur, std::uint8_t* ASortie,
                       std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                       std::uint32_t AIndicateurs);

// Hash objects; keyed hashes (a secret) are not supported.
NTSTATUS BCryptCreateHash(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_HASH_HANDLE* AHash,
                          std::uint8_t* AObjetHash, std::uint32_t ATailleObjetHash,
                          const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                          std::uint32_t AIndicateurs);
NTSTATUS BCryptHashData(BCRYPT_HASH_HANDLE AHash, const std::uint8_t* AEntree,
                        std::uint32_t ATailleEntree, std::uint32_t AIndicateurs);
// The output must have exactly the digest's length.
NTSTATUS BCryptFinishHash(BCRYPT_HASH_HANDLE AHash, std::uint8_t* ASortie,
                          std::uint32_t ATailleSortie, std::uint32_t AIndicateurs);
NTSTATUS BCryptDestroyHash(BCRYPT_HASH_HANDLE AHash);
NTSTATUS BCryptHash(BCRYPT_ALG_HANDLE AAlgorithme, const std::uint8_t* ASecret,
                    std::uint32_t ATailleSecret, const std::uint8_t* AEntree,
                    std::uint32_t ATailleEntree, std::uint8_t* ASortie,
                    std::uint32_t ATailleSortie);

// The system-preferred generator (flag BCRYPT_USE_SYSTEM_PREFERRED_RNG and
// no algorithm) is OpenSSL's CSPRNG.
NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE AAlgorithme, std::uint8_t* ATampon,
                         std::uint32_t ATaille, std::uint32_t AIndicateurs);

// How many algorithm providers are open (for checks of the callers' caches).
std::uint32_t NombreAlgorithmesOuverts();

}  // namespace vx::plateforme
