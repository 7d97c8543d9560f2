/*
 * Verifies one certificate against a set of trusted authorities and reports the outcome as one of
 * the header's codes. The authorities go into a store built for this call, the intermediates into
 * a separate stack that helps link the chain without being trusted. Whatever chain the library
 * built is copied out even when the verification fails.
 */
#include "platform/certificats/ChaineCertificats.h"

#include <openssl/err.h>
#include <openssl/x509_vfy.h>

namespace vx::plateforme {

namespace {

// Several reasons share a code: a certificate not yet valid answers CERT_E_EXPIRED just like an
// expired one. A reason without a case, such as a wrong purpose, becomes CERT_E_INVALID_POLICY.
CodeErreur CodeVerification(int AErreur) {
    switch (AErreur) {
        case X509_V_OK:
            return 0;
        case X509_V_ERR_CERT_HAS_EXPIRED:
        case X509_V_ERR_CERT_NOT_YET_VALID:
            return CERT_E_EXPIRED;
        case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
        case X509_V_ERR_CERT_UNTRUSTED:
            return CERT_E_UNTRUSTEDROOT;
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
        case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
        case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
            return CERT_E_CHAINING;
        case X509_V_ERR_CERT_REVOKED:
            return CERT_E_REVOKED;
        case X509_V_ERR_CERT_SIGNATURE_FAILURE:
            return TRUST_E_CERT_SIGNATURE;
        default:
            return CERT_E_INVALID_POLICY;
    }
}

}  // namespace

ResultatChaine ConstruireChaine(
    const CertificatX509& ACertificat,
    const std::vector<std::shared_ptr<CertificatX509>>& AAutorites,
    const std::vector<std::shared_ptr<CertificatX509>>& AIntermediaires) {
    ResultatChaine LResultat;
    X509_STORE* LMagasin = X509_STORE_new();
    STACK_OF(X509)* LIntermediaires = sk_X509_new_null();
    X509_STORE_CTX* LContexte = X509_STORE_CTX_new();
    if (!LMagasin || !LIntermediaires || !LContexte) {
        LResultat.Erreur = ERROR_NOT_ENOUGH_MEMORY;
    } else {
        for (const auto& LAutorite : AAutorites) X509_STORE_add_cert(LMagasin, LAutorite->Natif());
        // The push takes no reference, unlike the store, so the stack only borrows the caller's
        // certificates. That is why it is released below with sk_X509_free, which leaves its
        // members alone.
        for (const auto& LIntermediaire : AIntermediaires)
            sk_X509_push(LIntermediaires, LIntermediaire->Natif());
        ERR_clear_error();
        if (X509_STORE_CTX_init(LContexte, LMagasin, ACertificat.Natif(), LIntermediaires) != 1) {
            LResultat.Erreur = ERROR_NOT_ENOUGH_MEMORY;
        } else {
            const bool LValide = X509_verify_cert(LContexte) == 1;
            LResultat.Erreur = LValide ? 0 : CodeVerification(X509_STORE_CTX_get_error(LContexte));
            // A verification that fails without recording a reason must not be reported as 0,
            // which means success.
            if (LValide == false && LResultat.Erreur == 0) LResultat.Erreur = CERT_E_INVALID_POLICY;
            if (STACK_OF(X509)* LChaine = X509_STORE_CTX_get1_chain(LContexte)) {
                for (int i = 0; i < sk_X509_num(LChaine); ++i) {
                    X509* LElement = sk_X509_value(LChaine, i);
                    // The wrapper takes over one reference, while pop_free below drops the one
                    // held by the chain.
                    X509_up_ref(LElement);
                    LResultat.Elements.push_back(
                        std::make_shared<CertificatX509>(LElement, nullptr));
                }
                sk_X509_pop_free(LChaine, X509_free);
            }
        }
    }
    // Without a chain, even after a failed allocation, the result still holds the certificate
    // itself.
    if (LResultat.Elements.empty()) {
        X509_up_ref(ACertificat.Natif());
        LResultat.Elements.push_back(
            std::make_shared<CertificatX509>(ACertificat.Natif(), nullptr));
    }
    ERR_clear_error();
    X509_STORE_CTX_free(LContexte);
    sk_X509_free(LIntermediaires);
    X509_STORE_free(LMagasin);
    return LResultat;
}

}  // namespace vx::plateforme
