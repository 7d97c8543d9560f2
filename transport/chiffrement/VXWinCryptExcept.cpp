#include "transport/chiffrement/VXWinCryptExcept.h"

#include "platform/erreurs/ErreurSysteme.h"
#include "transport/primitives/ExceptionChiffrement.h"

namespace vx::VXWinCryptExcept {

namespace P = plateforme;

void VerifierResultat(bool AResultat, const ChaineRessource& ARes, StringView AFonction) {
    if (AResultat) return;
    // Read before anything else can change it.
    const std::uint32_t code = P::DerniereErreur();
    throw CreerExceptionCryptographieRes(ARes, code, AFonction);
}

namespace {

void Interne(bool AResultat, const char16_t* AFonction) {
    VerifierResultat(AResultat, VXWinCryptExcept_RS_ErreurInterne_DSS, AFonction);
}

}  // namespace

void CryptAcquireContext(HCRYPTPROV* AContexte, const char16_t* AConteneur,
                         const char16_t* AFournisseur, std::uint32_t ATypeFournisseur,
                         std::uint32_t AIndicateurs) {
    Interne(
        P::CryptAcquireContext(AContexte, AConteneur, AFournisseur, ATypeFournisseur, AIndicateurs),
        u"CryptAcquireContext");
}

void CryptSetKeyParam(HCRYPTKEY ACle, std::uint32_t AParametre, const std::uint8_t* ADonnees,
                      std::uint32_t AIndicateurs) {
    Interne(P::CryptSetKeyParam(ACle, AParametre, ADonnees, AIndicateurs), u"CryptSetKeyParam");
}

void CryptImportKey(HCRYPTPROV AContexte, const std::uint8_t* ADonnees, std::uint32_t ATaille,
                    HCRYPTKEY AClePublique, std::uint32_t AIndicateurs, HCRYPTKEY* ACle) {
    Interne(P::CryptImportKey(AContexte, ADonnees, ATaille, AClePublique, AIndicateurs, ACle),
            u"CryptImportKey");
}

void CryptEncrypt(HCRYPTKEY ACle, HCRYPTHASH AHash, bool AFinal, std::uint32_t AIndicateurs,
                  std::uint8_t* ADonnees, std::uint32_t* ATailleDonnees,
                  std::uint32_t ATailleTampon) {
    Interne(
        P::CryptEncrypt(ACle, AHash, AFinal, AIndicateurs, ADonnees, ATailleDonnees, ATailleTampon),
        u"CryptEncrypt");
}

}  // namespace vx::VXWinCryptExcept
