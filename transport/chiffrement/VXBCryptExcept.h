#pragma once
// Guarded calls of the primitive-cryptography layer (platform/chiffrement/
// BCrypt.h): each takes the arguments of the call it wraps, passes them on
// unchanged and returns only when the call succeeded (a non-negative
// status, which it returns). A failure raises, with the status as the code
// and the call's name as the detail:
//   - enciphering: EExceptionChiffrement "Chiffrement impossible ...";
//   - hash objects and digests: Exception "Échec de l'opération de hachage ...";
//   - everything else: Exception "Erreur interne ...".

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "platform/chiffrement/BCrypt.h"

namespace vx {

VX_RESOURCESTRING(VXBCryptExcept_RS_ErreurInterne_DSS, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXBCryptExcept_RS_ChiffrementImpossible_DSS,
                  u"Chiffrement impossible (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXBCryptExcept_RS_VerificationSignature_DSS,
                  u"La vérification de la signature a échoué (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXBCryptExcept_RS_EchecHachage_DSS,
                  u"Échec de l'opération de hachage (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXNCryptExcept_RS_SignatureImpossible_DSS,
                  u"Signature impossible (%2:s, 0x%0:.8x) : %1:s");

namespace VXBCryptExcept {

using plateforme::BCRYPT_ALG_HANDLE;
using plateforme::BCRYPT_HASH_HANDLE;
using plateforme::BCRYPT_KEY_HANDLE;
using plateforme::HandleCng;
using plateforme::NTSTATUS;

// Returns AStatut when it is not negative; otherwise raises ARes with it:
// EExceptionChiffrement when AExceptionChiffrement, else the base class.
// The guard of every status-returning call (signatures included).
NTSTATUS VerifierStatut(NTSTATUS AStatut, const ChaineRessource& ARes, StringView AFonction,
                        bool AExceptionChiffrement);

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* AAlgorithme, const char16_t* AIdAlgorithme,
                                     const char16_t* AImplementation, std::uint32_t AIndicateurs);
NTSTATUS BCryptGetProperty(HandleCng AObjet, const char16_t* APropriete, std::uint8_t* ASortie,
                           std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                           std::uint32_t AIndicateurs);
NTSTATUS BCryptSetProperty(HandleCng AObjet, const char16_t* APropriete,
                           const std::uint8_t* AEntree, std::uint32_t ATailleEntree,
                           std::uint32_t AIndicateurs);
NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE AAlgorithme, std::uint32_t AIndicateurs);
NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_KEY_HANDLE* ACle,
                                    std::uint8_t* AObjetCle, std::uint32_t ATailleObjetCle,
                                    const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                                    std::uint32_t AIndicateurs);
// An input of 0 bytes reaches the layer as a valid pointer to an empty
// buffer, whatever pointer the caller gave.
NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                       std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                       std::uint32_t ATailleVecteur, std::uint8_t* ASortie,
                       std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                       std::uint32_t AIndicateurs);
NTSTATUS BCryptCreateHash(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_HASH_HANDLE* AHash,
                          std::uint8_t* AObjetHash, std::uint32_t ATailleObjetHash,
                          const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                          std::uint32_t AIndicateurs);
NTSTATUS BCryptHashData(BCRYPT_HASH_HANDLE AHash, const std::uint8_t* AEntree,
                        std::uint32_t ATailleEntree, std::uint32_t AIndicateurs);
NTSTATUS BCryptFinishHash(BCRYPT_HASH_HANDLE AHash, std::uint8_t* ASortie,
                          std::uint32_t ATailleSortie, std::uint32_t AIndicateurs);
NTSTATUS BCryptHash(BCRYPT_ALG_HANDLE AAlgorithme, const std::uint8_t* ASecret,
                    std::uint32_t ATailleSecret, const std::uint8_t* AEntree,
                    std::uint32_t ATailleEntree, std::uint8_t* ASortie,
                    std::uint32_t ATailleSortie);
NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE AAlgorithme, std::uint8_t* ATampon,
                         std::uint32_t ATaille, std::uint32_t AIndicateurs);

}  // namespace VXBCryptExcept

}  // namespace vx
