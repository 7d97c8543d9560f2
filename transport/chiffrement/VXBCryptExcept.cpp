#include "transport/chiffrement/VXBCryptExcept.h"

#include "transport/chiffrement/ExceptionChiffrement.h"

namespace vx::VXBCryptExcept {

namespace P = plateforme;

NTSTATUS VerifierStatut(NTSTATUS AStatut, const ChaineRessource& ARes, StringView AFonction,
                        bool AExceptionChiffrement) {
    if (AStatut >= 0) return AStatut;
    const auto code = static_cast<std::uint32_t>(AStatut);
    if (AExceptionChiffrement) throw CreerExceptionChiffrementRes(ARes, code, AFonction);
    throw CreerExceptionCryptographieRes(ARes, code, AFonction);
}

namespace {

NTSTATUS Interne(NTSTATUS AStatut, const char16_t* AFonction) {
    return VerifierStatut(AStatut, VXBCryptExcept_RS_ErreurInterne_DSS, AFonction, false);
}

NTSTATUS Hachage(NTSTATUS AStatut, const char16_t* AFonction) {
    return VerifierStatut(AStatut, VXBCryptExcept_RS_EchecHachage_DSS, AFonction, false);
}

}  // namespace

NTSTATUS BCryptOpenAlgorithmProvider(BCRYPT_ALG_HANDLE* AAlgorithme, const char16_t* AIdAlgorithme,
                                     const char16_t* AImplementation, std::uint32_t AIndicateurs) {
    return Interne(
        P::BCryptOpenAlgorithmProvider(AAlgorithme, AIdAlgorithme, AImplementation, AIndicateurs),
        u"BCryptOpenAlgorithmProvider");
}

NTSTATUS BCryptGetProperty(HandleCng AObjet, const char16_t* APropriete, std::uint8_t* ASortie,
                           std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                           std::uint32_t AIndicateurs) {
    return Interne(P::BCryptGetProperty(AObjet, APropriete, ASortie, ATailleSortie, ATailleResultat,
                                        AIndicateurs),
                   u"BCryptGetProperty");
}

NTSTATUS BCryptSetProperty(HandleCng AObjet, const char16_t* APropriete,
                           const std::uint8_t* AEntree, std::uint32_t ATailleEntree,
                           std::uint32_t AIndicateurs) {
    return Interne(P::BCryptSetProperty(AObjet, APropriete, AEntree, ATailleEntree, AIndicateurs),
                   u"BCryptSetProperty");
}

NTSTATUS BCryptCloseAlgorithmProvider(BCRYPT_ALG_HANDLE AAlgorithme, std::uint32_t AIndicateurs) {
    return Interne(P::BCryptCloseAlgorithmProvider(AAlgorithme, AIndicateurs),
                   u"BCryptCloseAlgorithmProvider");
}

NTSTATUS BCryptGenerateSymmetricKey(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_KEY_HANDLE* ACle,
                                    std::uint8_t* AObjetCle, std::uint32_t ATailleObjetCle,
                                    const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                                    std::uint32_t AIndicateurs) {
    return Interne(P::BCryptGenerateSymmetricKey(AAlgorithme, ACle, AObjetCle, ATailleObjetCle,
                                                 ASecret, ATailleSecret, AIndicateurs),
                   u"BCryptGenerateSymmetricKey");
}

NTSTATUS BCryptEncrypt(BCRYPT_KEY_HANDLE ACle, const std::uint8_t* AEntree,
                       std::uint32_t ATailleEntree, void* AInfosBourrage, std::uint8_t* AVecteur,
                       std::uint32_t ATailleVecteur, std::uint8_t* ASortie,
                       std::uint32_t ATailleSortie, std::uint32_t* ATailleResultat,
                       std::uint32_t AIndicateurs) {
    static const std::uint8_t kVide[1] = {0};
    if (ATailleEntree == 0) AEntree = kVide;
    return VerifierStatut(
        P::BCryptEncrypt(ACle, AEntree, ATailleEntree, AInfosBourrage, AVecteur, ATailleVecteur,
                         ASortie, ATailleSortie, ATailleResultat, AIndicateurs),
        VXBCryptExcept_RS_ChiffrementImpossible_DSS, u"BCryptEncrypt", true);
}

NTSTATUS BCryptCreateHash(BCRYPT_ALG_HANDLE AAlgorithme, BCRYPT_HASH_HANDLE* AHash,
                          std::uint8_t* AObjetHash, std::uint32_t ATailleObjetHash,
                          const std::uint8_t* ASecret, std::uint32_t ATailleSecret,
                          std::uint32_t AIndicateurs) {
    return Hachage(P::BCryptCreateHash(AAlgorithme, AHash, AObjetHash, ATailleObjetHash, ASecret,
                                       ATailleSecret, AIndicateurs),
                   u"BCryptCreateHash");
}

NTSTATUS BCryptHashData(BCRYPT_HASH_HANDLE AHash, const std::uint8_t* AEntree,
                        std::uint32_t ATailleEntree, std::uint32_t AIndicateurs) {
    return Hachage(P::BCryptHashData(AHash, AEntree, ATailleEntree, AIndicateurs),
                   u"BCryptHashData");
}

NTSTATUS BCryptFinishHash(BCRYPT_HASH_HANDLE AHash, std::uint8_t* ASortie,
                          std::uint32_t ATailleSortie, std::uint32_t AIndicateurs) {
    return Hachage(P::BCryptFinishHash(AHash, ASortie, ATailleSortie, AIndicateurs),
                   u"BCryptFinishHash");
}

NTSTATUS BCryptHash(BCRYPT_ALG_HANDLE AAlgorithme, const std::uint8_t* ASecret,
                    std::uint32_t ATailleSecret, const std::uint8_t* AEntree,
                    std::uint32_t ATailleEntree, std::uint8_t* ASortie,
                    std::uint32_t ATailleSortie) {
    return Hachage(P::BCryptHash(AAlgorithme, ASecret, ATailleSecret, AEntree, ATailleEntree,
                                 ASortie, ATailleSortie),
                   u"BCryptHash");
}

NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE AAlgorithme, std::uint8_t* ATampon,
                         std::uint32_t ATaille, std::uint32_t AIndicateurs) {
    return Interne(P::BCryptGenRandom(AAlgorithme, ATampon, ATaille, AIndicateurs),
                   u"BCryptGenRandom");
}

}  // namespace vx::VXBCryptExcept
