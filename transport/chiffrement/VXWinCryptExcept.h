#pragma once
// Guarded calls of the older cipher layer (platform/chiffrement/WinCrypt.h):
// each passes its arguments on unchanged and returns only when the call
// succeeded; a failure raises the base exception "Erreur interne ..." with
// the thread's last error as the code and the call's name (without the
// suffix of its wide form) as the detail.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "platform/chiffrement/WinCrypt.h"

namespace vx {

VX_RESOURCESTRING(VXWinCryptExcept_RS_ErreurInterne_DSS, u"Erreur interne (%2:s, 0x%0:.8x) : %1:s");
VX_RESOURCESTRING(VXWinCryptExcept_RS_NomCertificat_DSS,
                  u"Impossible d'obtenir le nom du certificat (%2:s, 0x%0:.8x) : %1:s");

namespace VXWinCryptExcept {

using plateforme::HCRYPTHASH;
using plateforme::HCRYPTKEY;
using plateforme::HCRYPTPROV;

// Returns when AResultat is True; otherwise raises ARes with the thread's
// last error. The guard of every call of this family (certificate names
// included).
void VerifierResultat(bool AResultat, const ChaineRessource& ARes, StringView AFonction);

void CryptAcquireContext(HCRYPTPROV* AContexte, const char16_t* AConteneur,
                         const char16_t* AFournisseur, std::uint32_t ATypeFournisseur,
                         std::uint32_t AIndicateurs);
void CryptSetKeyParam(HCRYPTKEY ACle, std::uint32_t AParametre, const std::uint8_t* ADonnees,
                      std::uint32_t AIndicateurs);
void CryptImportKey(HCRYPTPROV AContexte, const std::uint8_t* ADonnees, std::uint32_t ATaille,
                    HCRYPTKEY AClePublique, std::uint32_t AIndicateurs, HCRYPTKEY* ACle);
void CryptEncrypt(HCRYPTKEY ACle, HCRYPTHASH AHash, bool AFinal, std::uint32_t AIndicateurs,
                  std::uint8_t* ADonnees, std::uint32_t* ATailleDonnees,
                  std::uint32_t ATailleTampon);

}  // namespace VXWinCryptExcept

}  // namespace vx
