#pragma once
// Builds and checks a certificate's chain up to a trusted authority.

#include <memory>
#include <vector>

#include "platform/certificats/CertificatX509.h"

namespace vx::plateforme {

// Codes of chain checks.
inline constexpr CodeErreur CERT_E_EXPIRED = 0x800B0101;
inline constexpr CodeErreur CERT_E_CHAINING = 0x800B010A;
inline constexpr CodeErreur CERT_E_UNTRUSTEDROOT = 0x800B0109;
inline constexpr CodeErreur CERT_E_REVOKED = 0x800B010C;
inline constexpr CodeErreur TRUST_E_CERT_SIGNATURE = 0x80096004;
inline constexpr CodeErreur CERT_E_INVALID_POLICY = 0x800B0113;

struct ResultatChaine {
    // The certificate first, then each issuer found, up to the root when it
    // was reached (the chain as far as it could be built otherwise).
    std::vector<std::shared_ptr<CertificatX509>> Elements;
    // 0 when the chain leads to one of the authorities and every certificate
    // of it is valid now; else one of the codes above.
    CodeErreur Erreur = 0;
};

// AAutorites are trusted; AIntermediaires may be used to link the chain.
ResultatChaine ConstruireChaine(
    const CertificatX509& ACertificat,
    const std::vector<std::shared_ptr<CertificatX509>>& AAutorites,
    const std::vector<std::shared_ptr<CertificatX509>>& AIntermediaires);

}  // namespace vx::plateforme
