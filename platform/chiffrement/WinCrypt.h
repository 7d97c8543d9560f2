#pragma once
// The older symmetric-cipher interface over OpenSSL: a provider context per
// caller, plain-text key blobs imported into it, CBC enciphering with the
// PKCS #7 padding of the final block and an all-zero starting vector. Calls
// answer False on failure and set the calling thread's last error
// (platform/erreurs) to one of the codes below; no call raises.

#include <cstdint>

#include "platform/erreurs/CodesErreur.h"

namespace vx::plateforme {

using HCRYPTPROV = std::uintptr_t;
using HCRYPTKEY = std::uintptr_t;
using HCRYPTHASH = std::uintptr_t;
using ALG_ID = std::uint32_t;

inline constexpr std::uint32_t PROV_RSA_AES = 24;
inline constexpr std::uint32_t CRYPT_VERIFYCONTEXT = 0xF0000000u;
inline constexpr std::uint32_t CRYPT_EXPORTABLE = 0x00000001u;
inline constexpr std::uint8_t PLAINTEXTKEYBLOB = 0x8;
inline constexpr std::uint8_t CUR_BLOB_VERSION = 2;
inline constexpr std::uint32_t KP_IV = 1;
inline constexpr std::uint32_t KP_MODE = 4;
inline constexpr std::uint32_t CRYPT_MODE_CBC = 1;

inline constexpr ALG_ID CALG_3DES = 0x6603;
inline constexpr ALG_ID CALG_AES_128 = 0x660E;
inline constexpr ALG_ID CALG_AES_192 = 0x660F;
inline constexpr ALG_ID CALG_AES_256 = 0x6610;

inline constexpr CodeErreur NTE_BAD_KEY = 0x80090003u;
inline constexpr CodeErreur NTE_BAD_LEN = 0x80090004u;
inline constexpr CodeErreur NTE_BAD_DATA = 0x80090005u;
inline constexpr CodeErreur NTE_BAD_ALGID = 0x80090008u;
inline constexpr CodeErreur NTE_BAD_FLAGS = 0x80090009u;
inline constexpr CodeErreur NTE_BAD_TYPE = 0x8009000Au;
inline constexpr CodeErreur NTE_PROV_TYPE_NOT_DEF = 0x80090017u;

// Only ephemeral contexts (no key container, CRYPT_VERIFYCONTEXT) of type
// PROV_RSA_AES; the provider's name is not checked.
bool CryptAcquireContext(HCRYPTPROV* AContexte, const char16_t* AConteneur,
                         const char16_t* AFournisseur, std::uint32_t ATypeFournisseur,
                         std::uint32_t AIndicateurs);
// Keys imported into the context become unusable.
bool CryptReleaseContext(HCRYPTPROV AContexte, std::uint32_t AIndicateurs);

// A PLAINTEXTKEYBLOB: type, version, 2 reserved bytes, the algorithm
// identifier, the key length (both little-endian 32-bit), the key.
bool CryptImportKey(HCRYPTPROV AContexte, const std::uint8_t* ADonnees, std::uint32_t ATaille,
                    HCRYPTKEY AClePublique, std::uint32_t AIndicateurs, HCRYPTKEY* ACle);
// KP_MODE (only CRYPT_MODE_CBC) and KP_IV (one block).
bool CryptSetKeyParam(HCRYPTKEY ACle, std::uint32_t AParametre, const std::uint8_t* ADonnees,
                      std::uint32_t AIndicateurs);
bool CryptDestroyKey(HCRYPTKEY ACle);

// In place, in a buffer of ATailleTampon bytes holding *ATailleDonnees
// bytes; *ATailleDonnees becomes the result's length. A final call pads
// (enciphering) or checks and removes the padding (deciphering), then the
// key restarts from its starting vector. A buffer too small for the result
// fails with ERROR_MORE_DATA and the length needed.
bool CryptEncrypt(HCRYPTKEY ACle, HCRYPTHASH AHash, bool AFinal, std::uint32_t AIndicateurs,
                  std::uint8_t* ADonnees, std::uint32_t* ATailleDonnees,
                  std::uint32_t ATailleTampon);
bool CryptDecrypt(HCRYPTKEY ACle, HCRYPTHASH AHash, bool AFinal, std::uint32_t AIndicateurs,
                  std::uint8_t* ADonnees, std::uint32_t* ATailleDonnees);

}  // namespace vx::plateforme
