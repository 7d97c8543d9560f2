// Any bytes as an identity provider's metadata copy, read by both readers
// (SAML and WS-Federation). Nothing may raise; the state is scs_Contacte
// with no reason, or scs_Erreur with one; the claims of a complete reading
// are in order of description, and every certificate read is one.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "http/delegation/InterpreteurMetadata.h"

namespace {

void Verifier(bool ACondition) {
    if (!ACondition) __builtin_trap();
}

template <class R>
void VerifierResultat(const R& AResultat, const std::vector<vx::TypeClaim>& AClaims) {
    using namespace vx;
    if (AResultat.ServeurWsFedContacte == scs_Contacte) {
        Verifier(AResultat.Erreur.empty());
        Verifier(std::is_sorted(
            AClaims.begin(), AClaims.end(),
            [](const TypeClaim& A, const TypeClaim& B) { return A.Description < B.Description; }));
    } else {
        Verifier(AResultat.ServeurWsFedContacte == scs_Erreur);
        Verifier(!AResultat.Erreur.empty());
    }
    for (const auto& certificat : AResultat.CertificatsSignature) Verifier(certificat != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const Octets octets(AOctets, AOctets + ATaille);
    const auto saml = TInterpreteurMetadataSaml::InterpreterOctets(octets);
    VerifierResultat(saml, saml.Claims);
    const auto wsFed = TInterpreteurMetadataWsFed::InterpreterOctets(octets);
    VerifierResultat(wsFed, wsFed.ParamAuthWsFed.Claims);
    return 0;
}
